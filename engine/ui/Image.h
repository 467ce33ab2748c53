#pragma once
// A UI graphic showing a sprite (or a plain colour without one) over its rect, tinted by its
// colour. Simple stretches the sprite (preserveAspect fits it inside, centred); Sliced keeps a
// sprite's 9-slice border at its pixel size; Filled shows the fillAmount (0..1) share, cut
// horizontally, vertically or as a radial sweep. Implements the animator's colour and sprite
// targets. engine::Image (render) is the pixel buffer; this is engine::ui::Image.
//
// A material scrolls a Simple image's sprite by its texture offset, wrapped by its wrap modes, and
// tints it by its colour. The image shares the material it is given: images given one material
// scroll together, and an image that scrolls alone gets a material of its own, copied per image
// (SetMaterial(std::make_shared<Material>(image.MaterialCopy()))), so that its offset reaches no
// other image, whatever sprite they share.
#include <memory>

#include "engine/anim/AnimationTargets.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic, public IColorTarget, public ISpriteTarget, public ILayoutElement {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    // A new sprite, or a type change to or from Sliced, is told to the layout (preferred size).
    void SetSprite(std::shared_ptr<const Sprite> sprite) override;
    Color GetColor() const override { return Graphic::GetColor(); }
    void SetColor(const Color& color) override { Graphic::SetColor(color); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // For Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    int GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to 0..1
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    // The material the image draws with; null (the default) draws the sprite as it is.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // A copy of the material the image draws with, or of the default one (no offset, clamped on
    // both axes, white) when it has none: the start of a material of the image's own.
    Material MaterialCopy() const;

    // Sizes the rect to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void DrawGraphic(Renderer& renderer, const Canvas& canvas, float alpha) override;

private:
    void DrawFilled(Renderer& renderer, const Canvas& canvas, const Rect& local, Color tint);
    void DrawRadial(Renderer& renderer, const Canvas& canvas, const Rect& local, Color tint);

    std::shared_ptr<const Sprite> sprite_;
    std::shared_ptr<Material> material_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

} // namespace engine::ui
