#include "game/battle/menus/hud/ButtonView.h"

#include <gtest/gtest.h>

#include "engine/reactive/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::ButtonView;

class ButtonViewTest : public hudtest::HudFixture {
protected:
    // A button with a label, and a disable mask drawn above it as its sibling.
    void Build(bool withButton) {
        root = &Box("Root", nullptr, {0.0f, 0.0f}, {320.0f, 110.0f});
        engine::SceneObject& face = Box("Face", root, {0.0f, 0.0f}, {320.0f, 110.0f});
        face.AddComponent<engine::ui::Image>();
        button = withButton ? &face.AddComponent<engine::ui::Button>() : nullptr;
        label = &Box("Label", &face, {0.0f, 0.0f}, {320.0f, 110.0f}).AddComponent<engine::ui::Text>();
        mask = &Box("DisableMask", root, {0.0f, 0.0f}, {320.0f, 110.0f}).AddComponent<engine::ui::Image>();
        mask->SetEnabled(false);
        view = &root->AddComponent<ButtonView>();
        view->SetFields(button, label, mask);
    }

    engine::SceneObject* root = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* label = nullptr;
    engine::ui::Image* mask = nullptr;
    ButtonView* view = nullptr;
};

TEST_F(ButtonViewTest, SetInteractableTogglesTheDisableMaskOnly) {
    Build(true);
    view->SetInteractable(false);
    EXPECT_TRUE(mask->Enabled());
    EXPECT_TRUE(button->Interactable());
    view->SetInteractable(true);
    EXPECT_FALSE(mask->Enabled());
    EXPECT_TRUE(button->Interactable());

    button->SetInteractable(false);
    view->SetInteractable(true);
    EXPECT_FALSE(button->Interactable()); // the button's own flag is never touched
}

TEST_F(ButtonViewTest, WithoutAMaskSetInteractableDoesNothing) {
    Build(true);
    view->SetFields(button, label, nullptr);
    view->SetInteractable(false);
    EXPECT_FALSE(mask->Enabled());
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ButtonViewTest, EveryClickPlaysTheButtonSoundAndReachesTheOwnersSubscription) {
    InstallSounds();
    Build(true);
    int clicks = 0;
    engine::Subscription owner = view->OnClick().Subscribe([&clicks](const engine::Unit&) { ++clicks; });
    Step(); // the view subscribes its sound before its first frame
    ASSERT_EQ(ButtonSoundsPlaying(), 0);
    button->Press();
    EXPECT_EQ(ButtonSoundsPlaying(), 1);
    button->Press();
    EXPECT_EQ(ButtonSoundsPlaying(), 2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonViewTest, TheSoundEndsWithTheView) {
    InstallSounds();
    Build(true);
    // A second view of the same button, on an object of its own that goes first.
    engine::SceneObject& holder = Box("Holder", nullptr, {0.0f, 0.0f}, {10.0f, 10.0f});
    holder.AddComponent<ButtonView>().SetFields(button, label, mask);
    Step();
    button->Press();
    EXPECT_EQ(ButtonSoundsPlaying(), 2);
    engine::SceneObject::Destroy(holder);
    Step();
    button->Press();
    EXPECT_EQ(ButtonSoundsPlaying(), 3); // one more, from the view that is left
}

TEST_F(ButtonViewTest, WithoutAButtonThereIsNoSoundAndNoClickStream) {
    InstallSounds();
    Build(false);
    int clicks = 0;
    engine::Subscription owner = view->OnClick().Subscribe([&clicks](const engine::Unit&) { ++clicks; });
    Step();
    // A button added later is not the view's: its clicks make no sound through the view.
    auto& late = root->Child(0).AddComponent<engine::ui::Button>();
    late.Press();
    EXPECT_EQ(ButtonSoundsPlaying(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonViewTest, FillFromHierarchyTakesTheFirstButtonAndLabelBelow) {
    Build(true);
    view->SetFields(nullptr, nullptr, mask);
    view->FillFromHierarchy();
    EXPECT_EQ(view->GetButton(), button);
    EXPECT_EQ(view->ButtonText(), label);
    EXPECT_EQ(view->DisableMask(), mask);
}

} // namespace
