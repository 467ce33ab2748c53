/*
 * Fills a shop page with item cells and lets the tabs choose the page. At start it subscribes to
 * the tab controller, and from then on a tab change selects the view with the same index.
 * StartDisplay works on one page at a time, cloning the item template into rows under the page's
 * content. The tab controller must therefore be set before the component starts, and the template
 * before a page is displayed.
 */
#include "framework/samples/SampleShopPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/samples/SampleScreenKit.h"
#include "framework/samples/ShopItem.h"
#include "framework/ui/ItemDisplayView.h"
#include "framework/ui/TabViewController.h"
#include "framework/util/TransformAxisExtensions.h"

namespace KestrelFramework::Fw {

void SampleShopPresenter::SetItemTemplate(std::shared_ptr<const engine::ObjectTemplate> itemTemplate) {
    itemTemplate_ = std::move(itemTemplate);
}

void SampleShopPresenter::SetTabViewController(TabViewController* controller) {
    _tabViewController = controller;
}

void SampleShopPresenter::OnStart() {
    TabViewController* tabs = _tabViewController.Get();
    if (tabs == nullptr) {
        engine::Log::Warning("SampleShopPresenter: no tab view controller; tabs change no page", this);
        return;
    }
    // The listener holds a weak handle, so it neither keeps the controller alive nor uses it after
    // its end.
    const engine::Ref<TabViewController> target(*tabs);
    tabChanged_ = tabs->OnTabChanged().Add([target](int tab, int) {
        if (TabViewController* controller = target.Get()) {
            controller->SelectView(tab, false);
        }
    });
}

engine::SceneObject& SampleShopPresenter::CreateRow(std::string_view name, engine::SceneObject& parent) {
    return SampleScreenKit::MakeRow(name, parent, kRowSpacing);
}

// Adds its rows to whatever the content already holds; a second call for the same page would
// append the items again.
void SampleShopPresenter::StartDisplay(ItemDisplayView& view) {
    engine::SceneObject* content = view.Content();
    if (content == nullptr) {
        engine::Log::Error("SampleShopPresenter: the page has no content; no items are shown", &view);
        return;
    }
    if (!itemTemplate_) {
        engine::Log::Error("SampleShopPresenter: no item template; no items are shown", this);
        return;
    }
    // The group is looked up once on the content object and shared by all cells of the page,
    // across its rows. It is null when the content carries none.
    engine::ui::ToggleGroup* group = content->GetComponent<engine::ui::ToggleGroup>();
    engine::SceneObject* row = nullptr;
    for (std::size_t i = 0; i < ItemIds.size(); ++i) {
        const int id = ItemIds[i];
        // A new row starts at each multiple of kItemsPerRow. With three per row, for example, the
        // items at 0, 3 and 6 open one, and the last row may stay partly filled.
        if (row == nullptr || i % kItemsPerRow == 0) {
            row = &CreateRow(kRowName, *content);
        }
        engine::SceneObject* cell = itemTemplate_->Instantiate(row);
        if (cell == nullptr) {
            return; // the template has logged why; the next items would fail the same way
        }
        TransformAxisExtensions::ResetLocal(cell->GetTransform());
        ShopItem* item = cell->GetComponent<ShopItem>();
        if (item == nullptr) {
            engine::Log::Error("SampleShopPresenter: the item template's root '" + cell->Name() +
                                   "' has no ShopItem; item " + std::to_string(id) + " shows as it was built",
                               this);
            // The cell stays in its row, so the items after it keep their places in the grid.
            continue;
        }
        item->SetToggleGroup(group);
        item->SetItemId(id);
        const bool unlocked =
            std::find(UnlockedItemIds.begin(), UnlockedItemIds.end(), id) != UnlockedItemIds.end();
        item->SetLocked(!unlocked);
        // Done last, when the item already has its group, id and lock state, so activating it
        // works on a fully set up cell.
        if (id == SelectedItemId) {
            item->SetActive();
        }
    }
}

} // namespace KestrelFramework::Fw
