#pragma once
// Shows the sprite of another image as a plain white silhouette (its shape, every pixel white at
// its own opacity), following that image's sprite from frame to frame: the player's damage overlay
// over the animated character. Sits on an object carrying an engine::ui::Image; the source image is
// held weakly. Each silhouette is made once per source sprite and kept while this component lives.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class Image;
}

namespace Orrin::Game::Quillon::Battle {

class SilhouetteImage final : public engine::Component {
public:
    // A white copy of `sprite`'s pixels keeping their alpha, with the same rect size, pivot, density
    // and border; null for a null sprite.
    static std::shared_ptr<const engine::Sprite>
    WhiteSilhouetteOf(const std::shared_ptr<const engine::Sprite>& sprite);

    void SetSource(engine::ui::Image& source) { source_ = source; }
    // Makes the silhouettes of sprites the source will show ahead of time (the template's poses).
    void Prepare(const std::shared_ptr<const engine::Sprite>& sprite);
    const std::shared_ptr<const engine::Sprite>& ShownSource() const { return shownSource_; }

protected:
    void OnCreate() override;
    // After the animators: the silhouette matches the pose drawn this frame.
    void OnLateUpdate() override;

private:
    void Follow();
    const std::shared_ptr<const engine::Sprite>&
    SilhouetteFor(const std::shared_ptr<const engine::Sprite>& sprite);

    engine::Ref<engine::ui::Image> source_;
    std::shared_ptr<const engine::Sprite> shownSource_;
    bool followed_ = false;
    // Few poses: a list searched in order, never iterated for anything else.
    std::vector<std::pair<std::shared_ptr<const engine::Sprite>, std::shared_ptr<const engine::Sprite>>>
        made_;
};

} // namespace Orrin::Game::Quillon::Battle
