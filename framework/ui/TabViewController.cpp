/*
 * Runs two separate paths over lists that OnCreate builds once. Toggles report through their
 * listeners to ChangeTab, which looks up the position of the active toggle and passes it on;
 * SelectView takes a page number and swaps the pages. Positions in the lists are the tab and page
 * numbers, so OnCreate must run before either path has anything to work on.
 */
#include "framework/ui/TabViewController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/scenes/RemoveSelfScene.h"
#include "framework/ui/ItemDisplayView.h"

namespace KestrelFramework::Fw {

void TabViewController::SetTabGroup(engine::ui::ToggleGroup* group) {
    _tabGroup = group;
}

void TabViewController::OnCreate() {
    if (engine::ui::ToggleGroup* group = _tabGroup.Get()) {
        const engine::Ref<TabViewController> self(*this);
        for (engine::ui::Toggle* toggle : group->GetComponentsInChildren<engine::ui::Toggle>(false)) {
            // Toggles may outlive the controller: the listener holds it weakly.
            toggle->OnValueChanged().AddListener([self](bool isOn) {
                if (TabViewController* controller = self.Get()) {
                    controller->ChangeTab(isOn);
                }
            });
            // The position in this list becomes the tab's number, which TabNumber looks up later.
            tabs_.emplace_back(*toggle);
        }
    } else {
        engine::Log::Warning("TabViewController: no tab group; tabs report nothing", this);
    }
    if (engine::SceneObject* view = _mainView.Get()) {
        for (const auto& child : view->Children()) {
            // A child without a page still takes an entry, so page numbers match child positions:
            // with a plain child in the middle of three, the last is still page 2.
            pages_.emplace_back(child->GetComponent<ItemDisplayView>());
        }
        if (pages_.empty()) {
            engine::Log::Error("TabViewController: the main view has no children; there are no pages to show",
                               this);
        }
    } else {
        engine::Log::Error("TabViewController: no main view; there are no pages to show", this);
    }
}

void TabViewController::OnStart() {
    // Without pages the creation has said so already.
    if (!pages_.empty()) {
        // currentPage_ is already 0, so this takes the re-select branch: page 0 is activated
        // without a slide, and the other pages are not touched.
        SelectView(0, false);
    }
}

int TabViewController::TabNumber(const engine::ui::Toggle* toggle) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].Get() == toggle) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The listener passes only the new state, not which toggle sent it, so the group is asked which
// toggles are on. Turning on tab 2 and then tab 1 reports (2, 0) and then (1, 2); the 0 in the
// first report is just the initial value of lastTab_.
void TabViewController::ChangeTab(bool isOn) {
    engine::ui::ToggleGroup* group = _tabGroup.Get();
    if (!isOn || group == nullptr) {
        return;
    }
    for (const engine::ui::Toggle* toggle : group->ActiveToggles()) {
        const int tab = TabNumber(toggle);
        // Subscribers are called before lastTab_ moves on; the other way round, both arguments
        // would be the same. An unlisted toggle stores -1, which the next report then gives as the
        // previous tab.
        onTabChanged_.Invoke(tab, lastTab_);
        lastTab_ = tab;
    }
}

// All checks come before the first change to a page, so a false answer leaves both the pages and
// currentPage_ alone.
bool TabViewController::SelectView(int n, bool immediate) {
    const int count = PageCount();
    if (n < 0 || n >= count) {
        engine::Log::Error("TabViewController: page " + std::to_string(n) + " is outside the " +
                               std::to_string(count) + " pages; page " + std::to_string(currentPage_) +
                               " stays",
                           this);
        return false;
    }
    // The current page is a valid number here: it starts at 0 and only takes checked values.
    ItemDisplayView* old = pages_[currentPage_].Get();
    if (n == currentPage_) {
        if (old != nullptr) {
            old->SetActive(true);
        }
        // Re-selecting a page whose entry is empty answers false without a log line.
        return old != nullptr;
    }
    ItemDisplayView* next = pages_[n].Get();
    if (next == nullptr) {
        engine::Log::Error("TabViewController: page " + std::to_string(n) + " has no ItemDisplayView; page " +
                               std::to_string(currentPage_) + " stays",
                           this);
        return false;
    }
    // An empty current entry shows nothing, so there is nothing to hide: the new page still comes in
    // (else a controller whose page 0 is empty could never show a page).
    const bool toTheLeft = currentPage_ < n; // the content moves left
    if (immediate) {
        if (old != nullptr) {
            old->SetActive(false);
        }
        next->SetActive(true);
    } else {
        using Direction = ItemDisplayView::SlideDirection;
        // Going from page 0 to page 2, the old page gets Left and the new one Right, so both
        // travel the same way; going back swaps the two.
        if (old != nullptr) {
            old->SlideOut(toTheLeft ? Direction::Left : Direction::Right);
        }
        next->SlideIn(toTheLeft ? Direction::Right : Direction::Left);
    }
    // Written only after n passed the range check and its page was found, which keeps the index
    // above valid for the next call.
    currentPage_ = n;
    return true;
}

void TabViewController::RemoveScene() {
    RemoveSelfSceneAsync(engine::Ref<engine::SceneObject>(GetSceneObject())).ForgetAsRoutine();
}

} // namespace KestrelFramework::Fw
