/*
 * Ties tabs to views by position. A tab's report runs through the listener added in
 * OnViewsPrepared to SelectView; SelectTab uses the same route by turning the tab on, so it
 * changes a view only once those listeners exist.
 */
#include "framework/ui/TabViewSwitcher.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/ui/ToggleIndex.h"

namespace KestrelFramework::Fw {

// The range is tested before the list is indexed, and the handle last, since a tab in the list may
// be gone.
bool TabViewSwitcher::IsUsable(int k) const {
    return k >= 0 && k < static_cast<int>(_tabs.size()) && _tabs[k].Get() != nullptr;
}

void TabViewSwitcher::OnViewsPrepared() {
    // The view shown now: the first view, or view 0 when the first is not one of the views.
    const int first = CurrentView();
    if (IsUsable(first)) {
        _tabs[first]->SetIsOn(true);
    } else {
        engine::Log::Error("TabViewSwitcher: view " + std::to_string(first) + " has none of the " +
                               std::to_string(_tabs.size()) + " tabs; no tab is turned on",
                           this);
    }
    const engine::Ref<TabViewSwitcher> self(*this);
    for (std::size_t k = 0; k < _tabs.size(); ++k) {
        ToggleIndex* tab = _tabs[k].Get();
        if (tab == nullptr) {
            engine::Log::Error("TabViewSwitcher: tab " + std::to_string(k) + " is missing", this);
            // Skipping a missing tab does not renumber the rest: if tab 1 of three is missing, the
            // last one still selects view 2.
            continue;
        }
        // Numbered before the listener is added, so a report reaching this switcher carries the
        // position and not an Index set in the scene.
        tab->Index = static_cast<int>(k);
        // The tab may outlive the switcher: the listener holds it weakly.
        tab->OnToggleEvent().AddListener([self](int index) {
            if (TabViewSwitcher* switcher = self.Get()) {
                switcher->SelectView(index);
            }
        });
    }
}

bool TabViewSwitcher::SelectTab(int k) {
    if (!IsUsable(k)) {
        engine::Log::Error("TabViewSwitcher: tab " + std::to_string(k) + " is not one of the " +
                               std::to_string(_tabs.size()) + " tabs; nothing changes",
                           this);
        return false;
    }
    _tabs[k]->SetIsOn(true);
    // True means that the tab was told to turn on, not that a view was shown.
    return true;
}

} // namespace KestrelFramework::Fw
