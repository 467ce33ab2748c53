#pragma once
// A scene for pointer tests: a live Engine, an overlay canvas at the reference size (canvas
// pixels are canvas units), an event system with its pointer module, a simulator driving the
// real input path, and a handler recorder.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace inputtest {

// Records every pointer event it receives as "<object>:<event>".
class Recorder : public engine::Component,
                 public engine::input::IPointerDownHandler,
                 public engine::input::IPointerUpHandler,
                 public engine::input::IPointerClickHandler,
                 public engine::input::IPointerEnterHandler,
                 public engine::input::IPointerExitHandler,
                 public engine::input::IInitializePotentialDragHandler,
                 public engine::input::IBeginDragHandler,
                 public engine::input::IDragHandler,
                 public engine::input::IEndDragHandler,
                 public engine::input::IDropHandler {
public:
    explicit Recorder(enginetest::CallLog& log) : log_(log) {}
    void OnPointerDown(engine::input::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(engine::input::PointerEventData&) override { Add("Up"); }
    void OnPointerClick(engine::input::PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(engine::input::PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(engine::input::PointerEventData&) override { Add("Exit"); }
    void OnInitializePotentialDrag(engine::input::PointerEventData&) override { Add("InitDrag"); }
    void OnBeginDrag(engine::input::PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(engine::input::PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(engine::input::PointerEventData&) override { Add("EndDrag"); }
    void OnDrop(engine::input::PointerEventData&) override { Add("Drop"); }

private:
    void Add(const std::string& event) { log_.Add(GetSceneObject().Name() + ":" + event); }
    enginetest::CallLog& log_;
};

class UiFixture : public enginetest::EngineFixture {
protected:
    UiFixture() : pointer_(GetEngine()) {
        canvasObject_ = &engine::SceneObject::CreateUI("Canvas");
        canvasObject_->AddComponent<engine::ui::Canvas>();
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        Step();
    }

    // A rect of `size` centred at `center` of the parent's rect (from its bottom-left), with a
    // raycast-target image unless `image` is false.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject* parent, engine::Vector2 center,
                             engine::Vector2 size, bool image = true) {
        engine::SceneObject& object = engine::SceneObject::CreateUI(name, parent ? parent : canvasObject_);
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        if (image) {
            object.AddComponent<engine::ui::Image>();
        }
        return object;
    }

    engine::SceneObject* canvasObject_ = nullptr;
    engine::input::PointerSimulator pointer_;
    enginetest::CallLog log_;
};

} // namespace inputtest
