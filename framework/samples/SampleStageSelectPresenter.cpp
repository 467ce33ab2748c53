/*
 * Fills the two pages of the stage select and decides which of them shows. Each fill method is
 * called with a page's view, checks the view's content and its own template, and then instantiates
 * cells under that content. The card made for the first page gets a button listener that leads to
 * the second, while the subscription made in OnStart leads back to the first on any tab change.
 * The controller and both templates must be set before these methods run; whatever is absent is
 * logged and skipped.
 */
#include "framework/samples/SampleStageSelectPresenter.h"

#include <string>
#include <utility>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/samples/SampleScreenKit.h"
#include "framework/samples/StageGroup.h"
#include "framework/samples/StageIcon.h"
#include "framework/ui/ItemDisplayView.h"
#include "framework/ui/TabViewController.h"
#include "framework/util/TransformAxisExtensions.h"

namespace KestrelFramework::Fw {

void SampleStageSelectPresenter::SetGroupTemplate(
    std::shared_ptr<const engine::ObjectTemplate> groupTemplate) {
    groupTemplate_ = std::move(groupTemplate);
}

void SampleStageSelectPresenter::SetIconTemplate(std::shared_ptr<const engine::ObjectTemplate> iconTemplate) {
    iconTemplate_ = std::move(iconTemplate);
}

void SampleStageSelectPresenter::SetTabViewController(TabViewController* controller) {
    _tabViewController = controller;
}

void SampleStageSelectPresenter::OnStart() {
    TabViewController* tabs = _tabViewController.Get();
    if (tabs == nullptr) {
        engine::Log::Warning("SampleStageSelectPresenter: no tab view controller; tabs change no page", this);
        return;
    }
    const engine::Ref<TabViewController> target(*tabs);
    // Both arguments are ignored because the tabs do not map to pages: the scene has three world
    // tabs but only two pages. Choosing the third tab therefore shows page 0, not a page 2.
    tabChanged_ = tabs->OnTabChanged().Add([target](int, int) {
        if (TabViewController* controller = target.Get()) {
            controller->SelectView(0, true);
        }
    });
}

engine::SceneObject& SampleStageSelectPresenter::CreateRow(std::string_view name,
                                                           engine::SceneObject& parent) {
    return SampleScreenKit::MakeRow(name, parent, kRowSpacing);
}

// Both checks come before anything is instantiated, so a failed one leaves the content as it was.
// The method only adds to the content and clears nothing, so a second call on the same view would
// add a second card.
void SampleStageSelectPresenter::StartStageGroups(ItemDisplayView& view) {
    engine::SceneObject* content = view.Content();
    if (content == nullptr) {
        engine::Log::Error("SampleStageSelectPresenter: the group page has no content; no group is shown",
                           &view);
        return;
    }
    if (!groupTemplate_) {
        engine::Log::Error("SampleStageSelectPresenter: no group template; no group is shown", this);
        return;
    }
    engine::SceneObject* card = groupTemplate_->Instantiate(content);
    if (card == nullptr) {
        return; // the template has logged why
    }
    TransformAxisExtensions::ResetLocal(card->GetTransform());
    StageGroup* group = card->GetComponent<StageGroup>();
    if (group == nullptr) {
        engine::Log::Error("SampleStageSelectPresenter: the group template's root '" + card->Name() +
                               "' has no StageGroup",
                           this);
        return;
    }
    group->SetStageGroupText(std::string(kGroupTitle));
    // The maximum goes first and the value second, here 10 and 4. Both are plain ints, so the
    // compiler would accept them swapped.
    group->SetGroupInfo(kGroupMax, kGroupValue);
    // A card without a button still shows its title and progress; only the way to page 1 is lost,
    // hence a warning and not an error.
    if (engine::ui::Button* button = group->Button()) {
        // The listener lives with the group's button and may outlive the controller.
        const engine::Ref<TabViewController> target(_tabViewController);
        button->OnClick().AddListener([target] {
            if (TabViewController* controller = target.Get()) {
                // Page 1 is the stage list. The false asks for the slide, where OnStart passes
                // true to show its page at once.
                controller->SelectView(1, false);
            }
        });
    } else {
        engine::Log::Warning("SampleStageSelectPresenter: the group has no button; its stages cannot open",
                             this);
    }
}

void SampleStageSelectPresenter::StartStageList(ItemDisplayView& view) {
    engine::SceneObject* content = view.Content();
    if (content == nullptr) {
        engine::Log::Error("SampleStageSelectPresenter: the list page has no content; no stages are shown",
                           &view);
        return;
    }
    if (!iconTemplate_) {
        engine::Log::Error("SampleStageSelectPresenter: no icon template; no stages are shown", this);
        return;
    }
    engine::SceneObject* row = nullptr;
    for (int i = 0; i < kStageCount; ++i) {
        // A new row starts at i = 0, 4, 8 and so on up to 28. That gives seven full rows and an
        // eighth that holds only stages 29 and 30.
        if (row == nullptr || i % kIconsPerRow == 0) {
            row = &CreateRow(kRowName, *content);
        }
        engine::SceneObject* cell = iconTemplate_->Instantiate(row);
        if (cell == nullptr) {
            return; // the template has logged why; the next icons would fail the same way
        }
        TransformAxisExtensions::ResetLocal(cell->GetTransform());
        // A cell without a StageIcon is logged and kept in its place, and the loop goes on, so the
        // stages after it keep their numbers and positions.
        if (StageIcon* icon = cell->GetComponent<StageIcon>()) {
            icon->SetStageId(std::to_string(i + 1));
        } else {
            engine::Log::Error("SampleStageSelectPresenter: the icon template's root '" + cell->Name() +
                                   "' has no StageIcon; stage " + std::to_string(i + 1) + " has no number",
                               this);
        }
    }
    // The fillers keep the last row as wide as the others.
    engine::Vector2 cellSize{0.0f, 0.0f};
    // The size comes from the template's prototype, so the fillers follow any change to the icon's
    // size. Without a prototype or its rect they stay 0 by 0 and only the row's spacing widens it.
    if (const engine::SceneObject* prototype = iconTemplate_->Prototype()) {
        if (const engine::RectTransform* rect = prototype->GetRectTransform()) {
            cellSize = rect->SizeDelta();
        }
    }
    // Here row is still the last row made. It holds 30 % 4 = 2 icons, so two fillers bring it to
    // four and stages 29 and 30 line up under 25 and 26; without them the short row would be
    // centred. kFillerCount is a constant, so it must change together with kStageCount or
    // kIconsPerRow.
    for (int f = 0; f < kFillerCount; ++f) {
        engine::SceneObject& filler = engine::SceneObject::CreateUI(std::string(kFillerName), row);
        filler.GetRectTransform()->SetSizeDelta(cellSize);
        TransformAxisExtensions::ResetLocal(filler.GetTransform());
    }
}

} // namespace KestrelFramework::Fw
