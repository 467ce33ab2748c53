/*
 * Sizes a UI canvas, converts points between screen, canvas and world space, and draws the object
 * tree below it. Render mode, scale and view camera are read from the root canvas, found by
 * walking up the parents, so nested canvases share its coordinate space. Setters that affect the
 * size end in RefreshRootRect, which refits an overlay root to the screen. Drawing enters through
 * Render, which lets separately drawn canvases into Draw; Draw applies what lies above the canvas,
 * then DrawObject recurses downward. The root's camera is held for the length of a draw pass.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteMask.h"

namespace engine::ui {

namespace {
// Nearest enabled canvas on a strict ancestor; others on the same object are not considered. A
// disabled canvas is passed over, so switching one off hands its nested canvases to the next one
// up or makes them roots.
const Canvas* ParentCanvas(const Canvas& canvas) {
    for (const SceneObject* at = canvas.GetSceneObject().Parent(); at; at = at->Parent()) {
        for (Canvas* found : at->GetComponents<Canvas>()) {
            if (found->Enabled()) {
                return found;
            }
        }
    }
    return nullptr;
}
} // namespace

// Leaving overlay mode keeps the rect as last fitted, since RefreshRootRect does nothing in the
// other modes.
void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == renderMode_) {
        return;
    }
    renderMode_ = mode;
    RefreshRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera ? Ref<Camera>(*camera) : Ref<Camera>();
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    scaleMode_ = mode;
    RefreshRootRect();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as negated comparisons so that NaN is rejected along with zero and negatives;
    // ScaleFactor divides by both components and takes a logarithm.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Log::Error("Canvas: the reference resolution must be positive", this);
        return;
    }
    referenceResolution_ = resolution;
    RefreshRootRect();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    RefreshRootRect();
}

void Canvas::SetConstantScaleFactor(float factor) {
    // Size and ScreenToCanvas divide by this factor, so zero and NaN must not get in.
    if (!(factor > 0.0f)) {
        Log::Error("Canvas: the scale factor must be positive", this);
        return;
    }
    constantScaleFactor_ = factor;
    RefreshRootRect();
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) {
        root = parent;
    }
    return *root;
}

Canvas& Canvas::RootCanvas() {
    // The cast only restores access the caller already has: the walk starts at this non-const
    // canvas and goes through the mutable pointers GetComponents returns.
    return const_cast<Canvas&>(static_cast<const Canvas&>(*this).RootCanvas());
}

bool Canvas::DrawsSeparately() const {
    return overrideSorting_ || IsRootCanvas();
}

int Canvas::EffectiveSortingOrder() const {
    if (DrawsSeparately()) {
        return sortingOrder_;
    }
    // ParentCanvas cannot be null here, because a canvas without a parent draws separately. The
    // recursion therefore stops at the nearest overriding canvas, or at the root.
    return ParentCanvas(*this)->EffectiveSortingOrder();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (&root != this) {
        return root.ScaleFactor();
    }
    // Constant pixel size applies in world space too; any other scale mode there answers 1.
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize || renderMode_ == RenderMode::WorldSpace) {
        return scaleMode_ == CanvasScaleMode::ConstantPixelSize ? constantScaleFactor_ : 1.0f;
    }
    // Matching in log space keeps a screen twice as wide and half as tall at scale one with
    // match 0.5, where a linear mix would not.
    const Vector2 screen = Screen::Size();
    const float logWidth = Mathf::Log(screen.x / referenceResolution_.x) / Mathf::Log(2.0f);
    const float logHeight = Mathf::Log(screen.y / referenceResolution_.y) / Mathf::Log(2.0f);
    // For a 1920x1080 reference on a 3840x1080 screen the logs are 1 and 0; match 0.5 gives 0.5,
    // and 2^0.5 is a scale of about 1.41.
    const float logScale = Mathf::LerpUnclamped(logWidth, logHeight, match_);
    return Mathf::Pow(2.0f, logScale);
}

// In canvas units, not pixels: a 3840x1080 screen at scale 2 is 1920x540. A world-space root uses
// its own rect instead.
Vector2 Canvas::Size() const {
    const Canvas& root = RootCanvas();
    if (&root != this) {
        return root.Size();
    }
    if (renderMode_ == RenderMode::WorldSpace) {
        const RectTransform* rect = GetSceneObject().GetRectTransform();
        return rect ? rect->Rect().Size() : Vector2::Zero();
    }
    return Screen::Size() / ScaleFactor();
}

const Camera* Canvas::ViewCamera() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode_ != RenderMode::WorldSpace) {
        return nullptr;
    }
    // During a pass the stored answer is final even when null, so everything drawn in it agrees on
    // one camera and the lookup is not repeated.
    if (root.inDrawPass_) {
        return root.drawPassCamera_;
    }
    if (const Camera* camera = root.worldCamera_.Get(); camera && camera->IsActiveAndEnabled()) {
        return camera;
    }
    return Camera::Main();
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    const Canvas& root = RootCanvas();
    if (root.renderMode_ != RenderMode::WorldSpace) {
        return screenPoint / root.ScaleFactor();
    }
    // The point on the plane of the canvas's origin; exact for a canvas facing the camera.
    if (const Camera* camera = ViewCamera()) {
        // ScreenToWorldPoint needs a depth, so the canvas origin's own depth is passed back in.
        const float depth = camera->WorldToScreenPoint(root.GetTransform().Position()).z;
        return root.WorldToCanvas(camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, depth)));
    }
    const Vector2 screen = Screen::Size();
    // Without a camera the screen centre is world (0, 0) at kWorldPixelsPerUnit. WorldToScreen and
    // ScreenView use the same mapping and must change with it, or hits and drawing drift apart.
    const Vector3 world((screenPoint.x - screen.x / 2.0f) / kWorldPixelsPerUnit,
                        (screenPoint.y - screen.y / 2.0f) / kWorldPixelsPerUnit,
                        root.GetTransform().Position().z);
    return root.WorldToCanvas(world);
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    const Canvas& root = RootCanvas();
    if (root.renderMode_ != RenderMode::WorldSpace) {
        return canvasPoint * root.ScaleFactor();
    }
    return root.WorldToScreen(root.CanvasToWorld(canvasPoint));
}

Vector2 Canvas::WorldToCanvas(Vector3 world) const {
    const Canvas& root = RootCanvas();
    const RectTransform* rect = root.GetSceneObject().GetRectTransform();
    if (!rect) {
        return {world.x, world.y};
    }
    const Vector3 local = rect->InverseTransformPoint(world);
    const Rect bounds = rect->Rect();
    // Canvas points count from the rect's x and y corner, not its pivot: with bounds at (-100,
    // -50), local (0, 0) becomes (100, 50). Local z is dropped, so CanvasToWorld restores only
    // points in the rect's plane.
    return {local.x - bounds.x, local.y - bounds.y};
}

Vector3 Canvas::CanvasToWorld(Vector2 canvasPoint) const {
    const Canvas& root = RootCanvas();
    const RectTransform* rect = root.GetSceneObject().GetRectTransform();
    if (!rect) {
        return Vector3(canvasPoint.x, canvasPoint.y);
    }
    const Rect bounds = rect->Rect();
    return rect->TransformPoint(Vector3(canvasPoint.x + bounds.x, canvasPoint.y + bounds.y));
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Canvas& root = RootCanvas();
    if (root.renderMode_ != RenderMode::WorldSpace) {
        return root.WorldToCanvas(world) * root.ScaleFactor();
    }
    if (const Camera* camera = ViewCamera()) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    const Vector2 screen = Screen::Size();
    return {world.x * kWorldPixelsPerUnit + screen.x / 2.0f, world.y * kWorldPixelsPerUnit + screen.y / 2.0f};
}

WorldView Canvas::ScreenView() const {
    const Canvas& root = RootCanvas();
    const Vector2 screen = Screen::Size();
    // At least one pixel each way, so the divisions below hold for an empty screen.
    const Vector2 extent(Mathf::Max(screen.x, 1.0f), Mathf::Max(screen.y, 1.0f));
    const Rect pixels(0.0f, 0.0f, extent.x, extent.y);
    // Screen pixels to clip space over the whole screen; depth is unused inside a canvas.
    const Matrix4x4 pixelsToClip = Matrix4x4::Translate(Vector3(-1.0f, -1.0f, 0.0f)) *
                                   Matrix4x4::Scale(Vector3(2.0f / extent.x, 2.0f / extent.y, 1.0f));
    if (root.renderMode_ == RenderMode::WorldSpace) {
        if (const Camera* camera = ViewCamera()) {
            return {camera->WorldToClipMatrix(), camera->WorldToCameraMatrix(), camera->PixelRect()};
        }
        // The rightmost matrix applies first: scale to pixels, then move the origin to the screen
        // centre. On an 800 wide screen world x 0 becomes pixel 400, then clip 0.
        const Matrix4x4 worldToPixels =
            Matrix4x4::Translate(Vector3(screen.x / 2.0f, screen.y / 2.0f, 0.0f)) *
            Matrix4x4::Scale(Vector3(kWorldPixelsPerUnit, kWorldPixelsPerUnit, 1.0f));
        return {pixelsToClip * worldToPixels, Matrix4x4::Identity(), pixels};
    }
    const float scale = root.ScaleFactor();
    Matrix4x4 worldToPixels = Matrix4x4::Scale(Vector3(scale, scale, 1.0f));
    if (const RectTransform* rect = root.GetSceneObject().GetRectTransform()) {
        const Rect bounds = rect->Rect();
        // Right to left: world to rect local, rect corner to zero, then canvas units to pixels,
        // the same steps WorldToScreen takes for a point.
        worldToPixels = worldToPixels * Matrix4x4::Translate(Vector3(-bounds.x, -bounds.y, 0.0f)) *
                        rect->WorldToLocalMatrix();
    }
    return {pixelsToClip * worldToPixels, Matrix4x4::Identity(), pixels};
}

void Canvas::RefreshRootRect() {
    // A nested canvas keeps its own layout, and a world-space root keeps the rect that Size reads.
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) {
        return;
    }
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect) {
        return;
    }
    const Vector2 size = Size();
    rect->SetRootRect(Rect(0.0f, 0.0f, size.x, size.y));
    // Anchors at 0 and 1 with no size delta or offset make the rect fill the root rect exactly,
    // whatever layout it had before.
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::One());
    rect->SetSizeDelta(Vector2::Zero());
    rect->SetAnchoredPosition(Vector2::Zero());
}

void Canvas::OnEnable() {
    RefreshRootRect();
    CanvasRegistry::Add(*this);
}

void Canvas::OnDisable() {
    CanvasRegistry::Remove(*this);
}

void Canvas::Draw(Renderer& renderer) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The root's view camera, found once for the pass (a nested canvas drawn inside the root's
    // pass keeps the root's).
    const Canvas& root = RootCanvas();
    // The destructor ends the pass on every exit, including the early return for a hidden canvas.
    // Only the call that opened the pass clears it, so a nested Draw leaves the outer one intact.
    struct DrawPass {
        const Canvas& root;
        bool owns;
        ~DrawPass() {
            if (owns) {
                root.inDrawPass_ = false;
                root.drawPassCamera_ = nullptr;
            }
        }
    } pass{root, !root.inDrawPass_};
    if (pass.owns) {
        // Look up the camera before raising the flag; with the flag up, ViewCamera would answer
        // the still empty drawPassCamera_.
        root.drawPassCamera_ = ViewCamera();
        root.inDrawPass_ = true;
    }
    SceneObject& self = GetSceneObject();
    // A nested canvas drawn on its own still takes the groups and masks above it.
    float alpha = 1.0f;
    std::size_t clips = 0;
    if (self.Parent()) {
        if (CanvasGroup::HiddenByFacingAt(*self.Parent(), *this)) {
            return;
        }
        alpha = CanvasGroup::AlphaAt(*self.Parent());
        std::vector<RectMask2D*> masks;
        for (const SceneObject* at = self.Parent(); at; at = at->Parent()) {
            for (RectMask2D* mask : at->GetComponents<RectMask2D>()) {
                if (mask->IsActiveAndEnabled()) {
                    masks.push_back(mask);
                }
            }
        }
        // Masks were gathered from the nearest outward, so reverse order pushes the outermost
        // first, as a walk down from the root would.
        for (auto it = masks.rbegin(); it != masks.rend(); ++it) {
            renderer.PushClipRect((*it)->ScreenClip(*this));
            ++clips;
        }
        for (const SceneObject* at = self.Parent(); at; at = at->Parent()) {
            clips += SpriteMask::PushClips(renderer, *at, *this);
        }
    }
    // Passing true keeps DrawObject from skipping this object because of its own sorting override.
    DrawObject(renderer, self, alpha, true);
    for (; clips > 0; --clips) {
        renderer.PopClipRect();
    }
}

void Canvas::Render(Renderer& renderer) {
    // A nested canvas without an override is drawn by the walk of the canvas above it; drawing it
    // here as well would show it twice.
    if (DrawsSeparately()) {
        Draw(renderer);
    }
}

// Draws one object, then its children in index order, so later siblings come after earlier ones.
// Alpha is passed down by value, while clips sit on the renderer's stack and must be popped before
// returning; the early returns all come before the first push.
void Canvas::DrawObject(Renderer& renderer, SceneObject& object, float alpha, bool isRoot) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (!isRoot) {
        for (Canvas* nested : object.GetComponents<Canvas>()) {
            if (nested->Enabled() && nested->OverrideSorting()) {
                return; // drawn on its own, at its own order
            }
        }
    }
    bool ignoreParents = false;
    float own = 1.0f;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled() && group->HideWhenFacingAway() && group->FacesAway(*this)) {
            return; // its back is turned to the viewer: nothing of it shows
        }
    }
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled()) {
            own = own * group->Alpha();
            ignoreParents = ignoreParents || group->IgnoreParentGroups();
        }
    }
    // One group that ignores its parents drops the inherited alpha for the whole object: inherited
    // 0.5 with own 0.4 gives 0.2, or 0.4 when ignoring.
    alpha = ignoreParents ? own : alpha * own;
    std::size_t clips = 0;
    // Pushed before the graphics, so a rect mask clips its own object as well as the children.
    for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (mask->Enabled()) {
            renderer.PushClipRect(mask->ScreenClip(*this));
            ++clips;
        }
    }
    if (alpha > 0.0f) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->Enabled()) {
                graphic->DrawGraphic(renderer, *this, alpha);
            }
        }
        for (const auto& component : object.Components()) {
            auto* renderable = SceneObject::Match<Renderable>(*component);
            if (renderable && renderable->IsActiveAndEnabled() && renderable->DrawsWithCanvas()) {
                WorldView view = ScreenView();
                view.alpha = alpha;
                renderable->Draw(renderer, view);
            }
        }
    }
    // A sprite mask clips the children only, not its own object's graphics.
    clips += SpriteMask::PushClips(renderer, object, *this);
    // Children are walked even at zero alpha: a child group may ignore its parents.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        DrawObject(renderer, object.Child(i), alpha, false);
    }
    // Pops rect and sprite mask clips together, after the children, so siblings of this object are
    // not clipped by them.
    for (; clips > 0; --clips) {
        renderer.PopClipRect();
    }
}

} // namespace engine::ui
