/*
 * Drives the shop and stage select presenters directly, with no scene loaded, against a page and
 * cell templates built in code. A test adds a presenter to the shared presenter object, gives it
 * its templates and any lists, then starts the display on the view. The outcome is read back from
 * the content object, whose children are rows and whose grandchildren are cells, and from the log
 * lines captured meanwhile. Templates, lists and content have to be in place before the start
 * call, since that call builds the cells.
 */
#include "framework/samples/SampleShopPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/samples/SampleStageSelectPresenter.h"
#include "framework/samples/ShopItem.h"
#include "framework/samples/StageGroup.h"
#include "framework/samples/StageIcon.h"
#include "framework/ui/ItemDisplayView.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;

// A presenter fed by hand: a page whose content is a plain object (no toggle group unless a test
// adds one) and templates built in code, so each case shows one fault.
class SamplePresenterTest : public enginetest::EngineFixture {
protected:
    SamplePresenterTest() {
        // Page and content are siblings under the holder, so SetContent is what ties them
        // together, not the hierarchy.
        SceneObject& holder = SceneObject::CreateUI("Holder");
        view = &SceneObject::CreateUI("Page", &holder).AddComponent<Fw::ItemDisplayView>();
        content = &SceneObject::CreateUI("Content", &holder);
        view->SetContent(content);
        presenterObject = &SceneObject::CreateUI("Presenter", &holder);
    }
    // An item cell; `withParts` false leaves out the toggle and the lock, `withItem` false the ShopItem.
    static std::shared_ptr<const engine::ObjectTemplate> ItemTemplate(bool withParts = true,
                                                                      bool withItem = true) {
        // The lambda captures both flags by value, because the template may run it long after this
        // call has returned.
        return std::make_shared<engine::ObjectTemplate>(
            [=](engine::TemplateContext& context) -> SceneObject& {
                SceneObject& root = context.CreateUIRoot("Cell");
                // The filler check in the stage list test reads this 100 by 100 size back, so the
                // two must change together.
                root.GetRectTransform()->SetSizeDelta({100.0f, 100.0f});
                if (withItem) {
                    auto& item = root.AddComponent<Fw::ShopItem>();
                    if (withParts) {
                        item.SetLockImage(
                            &SceneObject::CreateUI("Lock", &root).AddComponent<engine::ui::Image>());
                        // The toggle sits on the cell's root and the lock on a child. The item is
                        // handed both explicitly; without these calls ItemToggle stays null.
                        item.SetItemToggle(&root.AddComponent<engine::ui::Toggle>());
                    }
                }
                return root;
            });
    }
    // Ids row by row, in child order. A cell with no ShopItem reads as -1, so the shape of the
    // grid can still be checked when the template lacks the component.
    std::vector<std::vector<int>> Grid() const {
        std::vector<std::vector<int>> rows;
        for (const auto& row : content->Children()) {
            std::vector<int> ids;
            for (const auto& cell : row->Children()) {
                const auto* item = cell->GetComponent<Fw::ShopItem>();
                ids.push_back(item ? item->ItemId() : -1);
            }
            rows.push_back(ids);
        }
        return rows;
    }
    Fw::ShopItem& Item(int id) const {
        for (const auto& row : content->Children()) {
            for (const auto& cell : row->Children()) {
                if (auto* item = cell->GetComponent<Fw::ShopItem>(); item && item->ItemId() == id) {
                    return *item;
                }
            }
        }
        // The result is a reference, so a missing id cannot come back as null; the exception fails
        // the test and names the id.
        throw std::runtime_error("no item " + std::to_string(id));
    }
    // Lists the ids in grid order. Each cell must have a ShopItem with a toggle, as neither
    // pointer is checked, so use it with the full template.
    std::vector<int> OnItems() const {
        std::vector<int> on;
        for (const auto& row : content->Children()) {
            for (const auto& cell : row->Children()) {
                const auto* item = cell->GetComponent<Fw::ShopItem>();
                if (item->ItemToggle()->IsOn()) {
                    on.push_back(item->ItemId());
                }
            }
        }
        return on;
    }

    Fw::ItemDisplayView* view = nullptr;
    // The fixture deletes none of these objects. A test that destroys the content must store a new
    // one here and pass it to the view before going on.
    SceneObject* content = nullptr;
    SceneObject* presenterObject = nullptr;
};

TEST_F(SamplePresenterTest, ShopContentWithoutToggleGroupStillGetsTenItemsWhoseTogglesWorkAlone) {
    auto& shop = presenterObject->AddComponent<Fw::SampleShopPresenter>();
    shop.SetItemTemplate(ItemTemplate());
    engine::LogCapture capture;
    shop.StartDisplay(*view);
    // Ten ids in rows of three give 3 + 3 + 3 + 1, so the last row holds 110 alone.
    EXPECT_EQ(Grid(),
              (std::vector<std::vector<int>>{{101, 102, 103}, {104, 105, 106}, {107, 108, 109}, {110}}));
    for (const auto& row : content->Children()) {
        EXPECT_EQ(row->Name(), Fw::SampleShopPresenter::kRowName);
    }
    EXPECT_EQ(Item(104).ItemToggle()->Group(), nullptr);
    EXPECT_EQ(OnItems(), std::vector<int>{102});
    // With no group to switch the others off, 102 stays on beside 105.
    Item(105).SetActive();
    EXPECT_EQ(OnItems(), (std::vector<int>{102, 105}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SamplePresenterTest, ShopItemsFollowTheListsTheSceneSets) {
    auto& shop = presenterObject->AddComponent<Fw::SampleShopPresenter>();
    shop.SetItemTemplate(ItemTemplate());
    // Added before the display starts, so that the toggles built by it can join the group.
    content->AddComponent<engine::ui::ToggleGroup>();
    shop.ItemIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    shop.UnlockedItemIds = {4};
    shop.SelectedItemId = 7; // locked, yet preselected: the lock only stops the player's taps
    shop.StartDisplay(*view);
    EXPECT_EQ(Grid(), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}}));
    EXPECT_EQ(OnItems(), std::vector<int>{7});
    // The lock image and the toggle's interactable flag move in opposite directions: 4 is
    // unlocked, so image off and taps on; 7 is the reverse.
    EXPECT_FALSE(Item(4).LockImage()->Enabled());
    EXPECT_TRUE(Item(4).ItemToggle()->Interactable());
    EXPECT_TRUE(Item(7).LockImage()->Enabled());
    EXPECT_FALSE(Item(7).ItemToggle()->Interactable());
    EXPECT_EQ(Item(1).ItemToggle()->Group(), content->GetComponent<engine::ui::ToggleGroup>());
    Item(4).SetActive(); // one group: the other goes off
    EXPECT_EQ(OnItems(), std::vector<int>{4});

    // Locking and unlocking again toggles both parts.
    Item(4).SetLocked(true);
    EXPECT_TRUE(Item(4).LockImage()->Enabled());
    EXPECT_FALSE(Item(4).ItemToggle()->Interactable());
    Item(4).SetLocked(false);
    EXPECT_FALSE(Item(4).LockImage()->Enabled());
    EXPECT_TRUE(Item(4).ItemToggle()->Interactable());
}

TEST_F(SamplePresenterTest, ShopItemWithoutPartsTakesEveryCallQuietly) {
    auto& shop = presenterObject->AddComponent<Fw::SampleShopPresenter>();
    // Cells keep their ShopItem but have no lock or toggle. Item 102 is the one preselected by
    // default, so the display also has to select an item that has no toggle.
    shop.SetItemTemplate(ItemTemplate(false));
    engine::LogCapture capture;
    shop.StartDisplay(*view);
    EXPECT_EQ(Grid().size(), 4u);
    EXPECT_EQ(Item(102).ItemToggle(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SamplePresenterTest, ShopAndStageSelectLogOneLineAndBuildNothingWithoutContentOrTemplate) {
    struct Case {
        const char* name;
        bool content;
        bool withTemplate;
    };
    for (const Case& c : {Case{"no content", false, true}, Case{"no template", true, false}}) {
        SCOPED_TRACE(c.name);
        // Set in both passes, because the second needs the content that the first took away.
        view->SetContent(c.content ? content : nullptr);
        // The second pass adds a new pair of presenters, so the templates given in the first do
        // not carry over.
        auto& shop = presenterObject->AddComponent<Fw::SampleShopPresenter>();
        auto& stages = presenterObject->AddComponent<Fw::SampleStageSelectPresenter>();
        if (c.withTemplate) {
            shop.SetItemTemplate(ItemTemplate());
            stages.SetGroupTemplate(ItemTemplate());
            stages.SetIconTemplate(ItemTemplate());
        }
        // Made anew in each pass, so the counts start from zero and rise by one with each start
        // call.
        engine::LogCapture capture;
        shop.StartDisplay(*view);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        stages.StartStageGroups(*view);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
        stages.StartStageList(*view);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3u);
        EXPECT_EQ(content->ChildCount(), 0u);
    }
}

TEST_F(SamplePresenterTest, TemplatesWithoutTheirComponentLogAndLeaveTheCellsAsBuilt) {
    auto& shop = presenterObject->AddComponent<Fw::SampleShopPresenter>();
    // With the item left out the first flag has no effect, as the parts are made inside that
    // branch.
    shop.SetItemTemplate(ItemTemplate(true, false));
    engine::LogCapture capture;
    shop.StartDisplay(*view);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 10u); // one a cell, naming its id
    EXPECT_EQ(Grid(), (std::vector<std::vector<int>>{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1}}));

    SceneObject::Destroy(*content);
    Step();
    // The new content starts empty, so the child counts below cover the stage select alone.
    content = &SceneObject::CreateUI("Content2");
    view->SetContent(content);
    auto& stages = presenterObject->AddComponent<Fw::SampleStageSelectPresenter>();
    stages.SetGroupTemplate(ItemTemplate(true, false));
    stages.SetIconTemplate(ItemTemplate(true, false));
    stages.StartStageGroups(*view);
    // The capture still holds the shop's ten errors; the single group cell adds one.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 11u);
    EXPECT_EQ(content->ChildCount(), 1u);
    stages.StartStageList(*view);
    // Thirty stage icons add one error each: 11 + 30 = 41.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 41u);
    // Eight rows still, the last padded with fillers the template's size.
    ASSERT_EQ(content->ChildCount(), 9u);
    // Child 0 is the group cell and the rows follow it. Thirty stages in fours make seven full
    // rows and one of two, so child 8 is the last row and its cells 2 and 3 are fillers.
    const SceneObject& last = content->Child(8);
    ASSERT_EQ(last.ChildCount(), 4u);
    EXPECT_EQ(last.Child(3).Name(), Fw::SampleStageSelectPresenter::kFillerName);
    EXPECT_EQ(last.Child(3).GetRectTransform()->SizeDelta(), (engine::Vector2{100.0f, 100.0f}));
}

TEST_F(SamplePresenterTest, StageGroupWithoutButtonWarnsThatItsStagesCannotOpen) {
    auto& stages = presenterObject->AddComponent<Fw::SampleStageSelectPresenter>();
    stages.SetGroupTemplate(
        std::make_shared<engine::ObjectTemplate>([](engine::TemplateContext& context) -> SceneObject& {
            SceneObject& root = context.CreateUIRoot("Group");
            // The group has no button, label or slider. It is still built, and the absent button
            // costs one warning, not an error.
            root.AddComponent<Fw::StageGroup>();
            return root;
        }));
    engine::LogCapture capture;
    stages.StartStageGroups(*view);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    const auto* group = content->Child(0).GetComponent<Fw::StageGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->StageGroupText(), ""); // no label: the title goes nowhere
}

} // namespace
