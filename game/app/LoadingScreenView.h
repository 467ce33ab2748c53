#pragma once
// The loading screen on the application root's canvas: shown while a battle scene prepares, with a
// "loading" label and the application's version. The root shows and hides it through
// SetLoadingScreen; its labels belong to its object tree and are referenced here by slot.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace Orrin::Game::Quillon::Battle {

// The labels of the loading screen, by index into its text array.
enum class LoadingTextSlot : int {
    Loading = 0,
    AppVersion = 1,
    Count = 2,
};
inline constexpr int LoadingTextSlotCount = static_cast<int>(LoadingTextSlot::Count);
inline constexpr auto LoadingTextSlotNames = std::to_array<std::string_view>({"Loading", "AppVersion"});
static_assert(LoadingTextSlotNames.size() == LoadingTextSlotCount);

class LoadingScreenView final : public engine::Component {
public:
    // Written in front of the version in the AppVersion slot.
    static constexpr std::string_view VersionPrefix = "Ver. ";

    // The prefix followed directly by the installed application's version.
    static std::string VersionText();

    // The labels by slot; an empty array means none is set.
    void SetTexts(const std::vector<engine::ui::Text*>& texts);

    // Activate or deactivate this screen's object; neither waits nor fails.
    void Show();
    void Hide();
    // Shows the screen with DataDamagedText in place of the loading label: the game cannot start.
    void ShowDataDamaged();

    static constexpr int DataDamagedFontSize = 56;
    static constexpr std::string_view DataDamagedText =
        "The game's data is damaged.\nPlease reinstall the game.";

protected:
    void OnStart() override;

private:
    // Nothing when no array is set or the slot lies beyond it (or its label is gone).
    void SetText(LoadingTextSlot slot, const std::string& text);

    std::vector<engine::Ref<engine::ui::Text>> _texts;
};

} // namespace Orrin::Game::Quillon::Battle
