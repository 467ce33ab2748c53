#pragma once
// What one card face is made from: the card it shows, the cell's card root it is placed under, the
// card's index in its list (copied into CardState), a flag carried for the cells (the face does not
// read it) and an optional object the face moves under its root. Fixed at construction; the factory
// shares it with the face's child scope. The parent and the root object belong to the cell and are
// held weakly: they read null once destroyed.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/master/CardData.h"

namespace Orrin::Game::Quillon::Battle {

class CardInitParam {
public:
    CardInitParam(std::shared_ptr<const Game::CardData> cardData, engine::RectTransform& parent, int index,
                  bool useFlag, engine::SceneObject* rootObject = nullptr)
        : cardData_(std::move(cardData)), parent_(parent), index_(index), useFlag_(useFlag),
          rootObject_(rootObject) {}

    // Never null for a face the factory makes (Create refuses a param without a card).
    const std::shared_ptr<const Game::CardData>& CardData() const { return cardData_; }
    engine::RectTransform* Parent() const { return parent_.Get(); }
    int Index() const { return index_; }
    bool UseFlag() const { return useFlag_; }
    engine::SceneObject* RootObject() const { return rootObject_.Get(); }

private:
    std::shared_ptr<const Game::CardData> cardData_;
    engine::Ref<engine::RectTransform> parent_;
    int index_;
    bool useFlag_;
    engine::Ref<engine::SceneObject> rootObject_;
};

} // namespace Orrin::Game::Quillon::Battle
