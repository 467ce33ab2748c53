#pragma once
// The game-over panel of the battle canvas: a full-screen notice over the battle (a backdrop that
// takes every tap beneath, a dark ribbon with a broken heart and the localized "game over" line).
// The view is active when the scene loads and, once before its first frame, hides itself and sets
// its text; Show and Hide make its object active or inactive. A show after that first frame pops
// the ribbon open and drops the heart in over EntranceSeconds (unscaled time, so a held or paused
// game does not stall it). Nothing it holds reacts to input. Its parts belong to its tree and are
// held by weak handles; the template sets them.
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/gameover/GameOverTextSlot.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Text;
}

namespace Orrin::Game::Quillon::Battle {

class GameOverView final : public engine::Component {
public:
    using TextArray = std::array<engine::ui::Text*, static_cast<std::size_t>(GameOverTextSlot::Count)>;
    static constexpr float EntranceSeconds = 0.35f;
    static constexpr engine::Vector3 BandStartScale{1.0f, 0.05f, 1.0f};
    static constexpr engine::Vector3 EmblemStartScale{1.8f, 1.8f, 1.0f};

    // A SetActive(true) before the first frame stands: the view does not hide itself over it.
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Sets the label at that slot; a slot without a label (or out of range) changes nothing.
    void SetText(GameOverTextSlot slot, std::string text);
    engine::ui::Text* Text(GameOverTextSlot slot) const;

    // The template's fields; the ribbon and the heart may be left empty (no entrance then).
    void SetFields(const TextArray& texts, engine::RectTransform* band, engine::RectTransform* emblem);

protected:
    // Hides the view (unless shown already) and sets the localized game-over text.
    void OnStart() override;

private:
    void PlayEntrance();

    std::array<engine::Ref<engine::ui::Text>, static_cast<std::size_t>(GameOverTextSlot::Count)> _texts;
    engine::Ref<engine::RectTransform> band_;
    engine::Ref<engine::RectTransform> emblem_;
    bool shownBeforeStart_ = false;
};

} // namespace Orrin::Game::Quillon::Battle
