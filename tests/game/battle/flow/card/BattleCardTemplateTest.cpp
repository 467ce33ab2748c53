/*
 * Checks the card template twice, first as a structure and then as a picture. The structure test
 * loads the template and walks its prototype's objects without making a card. The picture test
 * makes two cards with the real card and face factories, draws them with the software renderer and
 * judges single pixels by their colour. Its fixture fixes the canvas at one unit per pixel, so
 * card positions and pixel positions can be computed from each other.
 */
#include "game/battle/flow/card/BattleCardTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/di/Lifetime.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/card/BattleCardFactory.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/battle/flow/cardface/CardFactory.h"
#include "game/time/ParticleController.h"
#include "support/UiTestSupport.h"

#include "BattleCardTestSupport.h"

namespace battlecardtest {
namespace {

class BattleCardTemplateTest : public enginetest::EngineFixture {};

TEST_F(BattleCardTemplateTest, BuildsTheViewTheCardRootBothSidesAndTheParticle) {
    // The template needs its loader registered before the wait below can find it; this fixture
    // registers no game assets of its own.
    BattleCardTemplate::Register();
    auto cardTemplate =
        engine::Assets::WaitForCompletion<engine::ObjectTemplate>(std::string(BattleCardTemplate::Address));
    ASSERT_TRUE(cardTemplate);
    // Reads the component from the template's prototype, so nothing has to be instantiated.
    auto* view = cardTemplate.Value()->GetPrototypeComponent<BattleCardView>();
    ASSERT_NE(view, nullptr);
    engine::RectTransform* root = view->CardRootTransform();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetSceneObject().Name(), BattleCardTemplate::CardRootName);
    EXPECT_EQ(view->GetSceneObject().GetRectTransform()->SizeDelta(), BattleCardTemplate::Size);
    ASSERT_NE(view->FrontRootTransform(), nullptr);
    // The front side's root hangs under the card root, so turning the card root turns the face
    // with it.
    EXPECT_EQ(view->FrontRootTransform()->GetTransform().Parent(), root);
    for (const std::string_view side : {BattleCardTemplate::FrontName, BattleCardTemplate::BackName}) {
        engine::SceneObject* object = nullptr;
        for (std::size_t i = 0; i < root->GetSceneObject().ChildCount(); ++i) {
            if (root->GetSceneObject().Child(i).Name() == side) {
                object = &root->GetSceneObject().Child(i);
            }
        }
        ASSERT_NE(object, nullptr) << side;
        auto* group = object->GetComponent<engine::ui::CanvasGroup>();
        ASSERT_NE(group, nullptr) << side;
        // Both sides need this flag: the card is turned over by rotating its root, and the side
        // that faces away must hide or it would show through the other.
        EXPECT_TRUE(group->HideWhenFacingAway()) << side;
    }
    // The `true` includes inactive objects; the particle is expected to be inactive until an
    // activation plays it, so a search without it could miss the particle.
    auto* particle = view->GetSceneObject().GetComponentInChildren<Orrin::Game::ParticleController>(true);
    ASSERT_NE(particle, nullptr);
    EXPECT_NE(particle->ParticleSystem(), nullptr);
    EXPECT_FALSE(particle->GetSceneObject().ActiveSelf());
}

// Two real battle cards, with real faces, on a 600 x 420 screen: one face up, one face down. The
// picture is written beside the test binary for a person to look at.
class BattleCardPicture : public BattleCardFixture {
protected:
    BattleCardPicture() {
        engine::SoftwareRendererOptions options;
        options.width = 600;
        options.height = 420;
        renderer = engine::SoftwareRenderer::Create(options);
        // The render system gets a plain pointer to the renderer, so it must go first; the
        // destructor resets it explicitly, and the member order would do the same.
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
        auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
        canvas->SetScaleMode(engine::ui::CanvasScaleMode::ConstantPixelSize);
        canvas->SetConstantScaleFactor(1.0f);
        engine::SceneObject& backdrop = engine::SceneObject::CreateUI("Lane", canvasObject);
        // As the first sibling the backdrop is drawn behind the cards added later.
        backdrop.GetTransform().SetAsFirstSibling();
        auto& rect = *backdrop.GetRectTransform();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        // With anchors at opposite corners, a zero size delta makes the backdrop fill the canvas.
        rect.SetSizeDelta({0.0f, 0.0f});
        backdrop.AddComponent<engine::ui::Image>().SetColor(engine::Color(0.16f, 0.19f, 0.24f, 1.0f));

        // The closing `false` leaves the fake face factory out, so the real one is the only
        // ICardFactory in the scope.
        BattleScope(
            [](engine::di::ContainerBuilder& builder) {
                builder.Register<BattleCardFactory>(engine::di::Lifetime::Singleton).As<IBattleCardFactory>();
                builder.Register<CardFactory>(engine::di::Lifetime::Singleton).As<ICardFactory>();
            },
            false);
    }
    ~BattleCardPicture() override {
        renderSystem.reset();
        if (battleScope) {
            battleScope->Dispose();
            // Cleared because the base destructor runs next and would dispose the scope a second
            // time.
            battleScope = nullptr;
        }
    }

    BattleCardView& MakeCard(bool isFrontFace, engine::Vector2 at) {
        auto& factory = battleScope->GetResolver().Resolve<IBattleCardFactory>();
        auto create = factory.Create(BattleCardInitParam::ForDeck(Card(2), 0, 1, isFrontFace, locators), {});
        // The template's load and the card's making are given two frames.
        Steps(2, kFrame64);
        // EXPECT rather than ASSERT: ASSERT returns from the function without a value, which a
        // function returning a reference can't do.
        EXPECT_TRUE(create.IsDone() && !create.IsFaulted());
        engine::SceneObject& deck = locators.Deck->GetSceneObject();
        // The newest card is the deck's last child. It is then moved to the canvas, away from the
        // deck locator's place outside the small screen.
        auto* view = deck.Child(deck.ChildCount() - 1).GetComponent<BattleCardView>();
        view->SetParent(&canvasObject->GetTransform(), false);
        auto& rect = *view->GetSceneObject().GetRectTransform();
        // Turns a screen position into an offset from the centre of 600 x 420: (160, 210) becomes
        // (-140, 0).
        rect.SetAnchoredPosition({at.x - 300.0f, at.y - 210.0f});
        rect.SetLocalScale({1.25f, 1.25f, 1.25f});
        return *view;
    }
    engine::Rgba8 At(float x, float y) { return renderer->ReadCanvasPixel({x, y}); }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

TEST_F(BattleCardPicture, AFaceUpCardShowsItsFaceAndAFaceDownCardItsBack) {
    BattleCardView& up = MakeCard(true, {160.0f, 210.0f});
    BattleCardView& down = MakeCard(false, {440.0f, 210.0f});
    // Pixels are read only after these frames, since the faces are not complete in the frame the
    // card is made.
    Steps(6, kFrame64); // the faces' icons and fit
    // Finds the running test binary through Linux's /proc, so the pictures land beside it whatever
    // the working directory is.
    const std::filesystem::path png =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "battle-card" / "front-and-back.png";
    std::filesystem::create_directories(png.parent_path());
    EXPECT_TRUE(renderer->SavePng(png.string()));

    // The back's gold emblem around the centre of the face-down card; its deep blue between emblem
    // and frame. The face-up card shows no back anywhere.
    // Offsets in the back's art, drawn 200 wide, as pixels on the card scaled 1.25.
    const float toPixels = 1.25f * BattleCardTemplate::Size.x / 200.0f;
    const engine::Rgba8 emblem = At(440.0f + 44.0f * toPixels, 210.0f);
    EXPECT_GT(emblem.r, 120);
    EXPECT_GT(emblem.r, emblem.b + 60);
    EXPECT_GT(emblem.g, emblem.b);
    // Only r and b are compared, with wide margins, so shading and small changes of the art don't
    // fail the test.
    const engine::Rgba8 backField = At(440.0f, 210.0f - 92.0f * toPixels);
    EXPECT_LT(backField.r, 90);
    EXPECT_GT(backField.b, backField.r + 40);
    for (const float y : {110.0f, 210.0f, 310.0f}) {
        // The condition denied here is the one the back's field met above: blue more than 40 over
        // red, and red under 90.
        const engine::Rgba8 face = At(160.0f, y);
        EXPECT_FALSE(face.b > face.r + 40 && face.r < 90) << y; // no card back on the front
    }

    // Turned face up, the second card shows its face, the right way round; then the first card's
    // activation sparks burst over it.
    down.Setup(true);
    up.PlayActivateParticle(1.0f);
    Steps(4, kFrame64);
    // The same point that showed the back's blue before the turn, so a card that did not turn
    // fails here.
    const engine::Rgba8 faceUp = At(440.0f, 210.0f - 92.0f * toPixels);
    EXPECT_FALSE(faceUp.b > faceUp.r + 40 && faceUp.r < 90);
    EXPECT_TRUE(renderer->SavePng((png.parent_path() / "turned-over-and-activated.png").string()));
}

} // namespace
} // namespace battlecardtest
