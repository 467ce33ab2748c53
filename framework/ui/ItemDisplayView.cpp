#include "framework/ui/ItemDisplayView.h"

#include <string>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace KestrelFramework::Fw {

namespace {

float StartX(ItemDisplayView::SlideDirection direction, float width, float otherwise) {
    switch (direction) {
    case ItemDisplayView::SlideDirection::Right:
        return ItemDisplayView::kSlideDistance * width;
    case ItemDisplayView::SlideDirection::Left:
        return -ItemDisplayView::kSlideDistance * width;
    default:
        return otherwise;
    }
}

bool Known(ItemDisplayView::SlideDirection direction) {
    return direction == ItemDisplayView::SlideDirection::Right ||
           direction == ItemDisplayView::SlideDirection::Left;
}

} // namespace

void ItemDisplayView::OnCreate() {
    if (const engine::RectTransform* rect = GetSceneObject().GetRectTransform()) {
        pageWidth_ = rect->Rect().width;
    } else {
        engine::Log::Warning("ItemDisplayView: no UI rectangle to measure; the page slides by 0", this);
    }
    GetSceneObject().SetActive(false);
}

void ItemDisplayView::OnStart() {
    _onStartDisplay.Invoke(*this);
}

void ItemDisplayView::SetActive(bool active) {
    CancelPending();
    if (active) {
        SetLocalX(0.0f);
    }
    GetSceneObject().SetActive(active);
}

void ItemDisplayView::SlideIn(SlideDirection direction) {
    CancelPending();
    if (!Known(direction)) {
        engine::Log::Error("ItemDisplayView: unknown slide direction " +
                               std::to_string(static_cast<int>(direction)) + "; sliding in from where it is",
                           this);
    }
    SetLocalX(StartX(direction, pageWidth_, GetTransform().LocalPosition().x));
    GetSceneObject().SetActive(true);
    TweenLocalX(0.0f);
}

void ItemDisplayView::SlideOut(SlideDirection direction) {
    CancelPending();
    if (!Known(direction)) {
        engine::Log::Error("ItemDisplayView: unknown slide direction " +
                               std::to_string(static_cast<int>(direction)) + "; the page hides at rest",
                           this);
    }
    SetLocalX(0.0f);
    TweenLocalX(StartX(direction, pageWidth_, 0.0f));
    // The hide is a routine of this component: showing the page again stops it, and so does the
    // component's destruction (or the object's deactivation, after which there is nothing to hide).
    hideRoutine_ = StartRoutine(HideLater());
}

void ItemDisplayView::CancelPending() {
    slide_.Kill();
    slide_ = engine::Tween();
    if (hideRoutine_ != 0) {
        StopRoutine(hideRoutine_);
        hideRoutine_ = 0;
    }
}

void ItemDisplayView::SetLocalX(float x) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void ItemDisplayView::TweenLocalX(float x) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 end = transform.LocalPosition();
    end.x = x;
    slide_ = engine::Tweens::LocalMoveTo(transform, end, kSlideSeconds);
    slide_.SetLink(*this);
}

engine::Task<void> ItemDisplayView::HideLater() {
    co_await engine::Delay(kHideDelaySeconds, DestroyCancellationToken(), engine::DelayType::Realtime);
    hideRoutine_ = 0;
    GetSceneObject().SetActive(false);
}

} // namespace KestrelFramework::Fw
