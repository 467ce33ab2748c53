// Every attack the cards name is a registered template that builds with its art, on the
// PlayerAttack layer, with a trigger the view drives.
#include "game/battle/units/playerattack/PlayerAttackTemplate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PlayerAttackTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "game/master/CardData.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using playerattacktest::PlayerAttackScene;

// Walks the card data to collect the attack addresses, then loads each template, builds it twice
// and releases it, to check its parts and the lifetime of its art. The template keeps the art
// loaded, while the thrown objects share it. The handle counts are therefore read once after the
// objects are destroyed and again after the release, with a frame run before each reading.
class PlayerAttackAssets : public PlayerAttackScene {};

TEST_F(PlayerAttackAssets, EveryCardsAttackBuildsWithItsArtOnThePlayerAttackLayer) {
    // Labels are gathered in a set, so cards sharing an attack are tested once and the count below
    // is of distinct addresses.
    std::set<std::string> addresses;
    // Levels are read from 1 upwards until one has no cards, so a gap in the master data's levels
    // would end the walk early.
    for (int level = 1;; ++level) {
        const CardData::List cards = CardData::FindAllByLevel(level);
        if (cards.empty()) {
            break;
        }
        for (const auto& card : cards) {
            addresses.insert(card->AttackAssetLabel());
        }
    }
    ASSERT_EQ(addresses.size(), PlayerAttackTemplate::Chains.size() * PlayerAttackTemplate::TopLevel);
    EXPECT_EQ(engine::Layers::LayerToName(BattleLayers::PlayerAttack), "PlayerAttack");

    engine::LogCapture capture;
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        auto loaded = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(address);
        ASSERT_TRUE(loaded);
        engine::SceneObject* object = loaded.Value()->Instantiate();
        ASSERT_NE(object, nullptr);
        auto* view = object->GetComponent<PlayerAttackView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(object->Layer(), BattleLayers::PlayerAttack);
        ASSERT_NE(view->Collision(), nullptr);
        ASSERT_NE(view->Collision()->Collider(), nullptr);
        EXPECT_TRUE(view->Collision()->Collider()->IsTrigger());
        ASSERT_NE(view->AttackImage(), nullptr);
        auto* image = view->AttackImage()->GetSceneObject().GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->GetSprite(), nullptr) << "its art is drawn";
        // rfind with position 0 tests for a prefix: it returns 0 only if the address starts with
        // the thunder's. Both sides are booleans, so the check fails for a thunder with particles
        // as well as for another attack without them.
        EXPECT_EQ(view->Particles() == nullptr, address.rfind("attack/thunder_", 0) == 0)
            << "every attack but the thunder leaves a trail";
        // A second throw shares the first one's art, which outlives both while the template lives.
        const std::string art = "art/attack_" + address.substr(std::string("attack/").size());
        engine::SceneObject* second = loaded.Value()->Instantiate();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetComponent<PlayerAttackView>()
                      ->AttackImage()
                      ->GetSceneObject()
                      .GetComponent<engine::ui::Image>()
                      ->GetSprite(),
                  image->GetSprite());
        engine::SceneObject::Destroy(*object);
        engine::SceneObject::Destroy(*second);
        // Lets the destruction of both objects finish, so that the one handle counted next is the
        // template's.
        Frames(1);
        EXPECT_EQ(engine::Assets::HandleCount(art), 1) << "one load for every throw";
        EXPECT_TRUE(engine::Assets::IsLoaded(art)) << "no throw in flight, yet the art stays drawn";
        engine::Assets::Release(address);
    }
    Frames(1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
    for (const std::string& address : addresses) {
        // Cuts the attack/ prefix, so an address such as attack/thunder_1 leads to the art at
        // art/attack_thunder_1.
        const std::string chainLevel = address.substr(std::string("attack/").size());
        EXPECT_EQ(engine::Assets::HandleCount("art/attack_" + chainLevel), 0)
            << "the art goes back with the template";
    }
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle
