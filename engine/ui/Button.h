#pragma once
// A clickable widget: a click (press and release on it, see input::PointerInputModule) while
// interactable raises onClick (listeners bound by the template builder, in add order), then the
// click stream. The stream is owned by the button and completes when it is destroyed.
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public input::IPointerClickHandler {
public:
    SceneEvent<>& OnClick() { return onClick_; }
    Observable<Unit> OnClickAsObservable() const { return clicked_.AsObservable(); }

    // Raises the click as a pointer click would (nothing while not interactable).
    void Press();
    void OnPointerClick(input::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    SceneEvent<> onClick_;
    Subject<Unit> clicked_;
};

} // namespace engine::ui
