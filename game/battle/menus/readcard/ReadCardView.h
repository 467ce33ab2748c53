#pragma once
// The component on a display-only cell of the deck card list: its own rectangle, placed and scaled
// by the cell's presenter, and the card root the cell's face goes under. It has no input. Its parts
// belong to the cell's tree and are held by weak handles; ReadCardTemplate sets them.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class ReadCardView final : public engine::Component {
public:
    engine::RectTransform* CardRootTransform() const { return _cardRootTransform.Get(); }

    // Moves the cell under `parent`, keeping its world placement when worldPositionStays is set.
    void SetParent(engine::Transform* parent, bool worldPositionStays);
    // The cell's local scale; the card root's rotation back to none.
    void Setup(engine::Vector3 scale);

    // The template's field.
    void SetFields(engine::RectTransform* cardRootTransform) { _cardRootTransform = cardRootTransform; }

protected:
    void OnCreate() override; // takes its own rectangle

private:
    engine::Transform& OwnTransform();

    engine::Ref<engine::RectTransform> _cardRootTransform;
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace Orrin::Game::Quillon::Battle
