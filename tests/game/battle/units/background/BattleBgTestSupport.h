#pragma once
// The background's test scene: a live engine with the battle clocks running, the generated art, and
// the battle's heads-up canvas holding the background, plus sprites of chosen sizes registered
// under background ids of their own. Frames are 1/64 s, which sums exactly.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/background/BattleBgView.h"

namespace bgtest {

namespace Battle = Orrin::Game::Quillon::Battle;

inline constexpr float Frame = 1.0f / 64.0f;

class BattleBgFixture : public hudtest::HudFixture {
protected:
    BattleBgFixture() {
        LoadArt();
        canvas = &Battle::MainCanvasTemplate::Build(nullptr);
        view = canvas->BattleBgView();
        Step(Frame); // the background wakes and centres itself
    }

    // A sprite of `width` x `height` pixels under background id `bgId`.
    static void RegisterSprite(int bgId, float width, float height) {
        engine::Assets::RegisterCode(
            fmt::format(fmt::runtime(Battle::BattleBgView::AddressFormat), bgId), "sprite", [width, height] {
                auto texture = engine::Texture::FromImage(engine::Image(8, 8));
                return std::make_shared<engine::Sprite>(texture, engine::Rect(0.0f, 0.0f, width, height));
            });
    }

    engine::RectTransform& Own() const { return *view->GetSceneObject().GetRectTransform(); }
    engine::SceneObject* Child(std::string_view name) const {
        for (const auto& child : view->GetSceneObject().Children()) {
            if (child->Name() == name) {
                return child.get();
            }
        }
        return nullptr;
    }

    Battle::MainCanvas* canvas = nullptr;
    Battle::BattleBgView* view = nullptr;
};

} // namespace bgtest
