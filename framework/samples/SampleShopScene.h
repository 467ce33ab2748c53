#pragma once
// The shop sample as a scene of its own, loaded by its name kSceneName through the scene manager:
// a "Shop" banner, three tabs over a TabViewController's three pages, each page filled by the
// SampleShopPresenter with a grid of ten items (a gem icon, the lock drawn over locked items, the
// gold selection frame with its check on the selected one). Drawn with the catalogue's
// art/sample_ui_* and art/sample_shop_* sprites. Register() adds the builder to
// engine::SceneRegistry; call it with the other asset registrations (again after a test reset).
#include <array>
#include <string_view>

namespace engine {
class Scene;
}

namespace KestrelFramework::Fw {

class SampleShopScene {
public:
    static constexpr std::string_view kSceneName = "SampleShop";

    // Names of the screen's objects. The root is the canvas, named kSceneName; its last child
    // kControllerName carries the TabViewController and the SampleShopPresenter; the pages are the children
    // of kPagesName, each with its ItemDisplayView and a kContentName child holding the rows.
    static constexpr std::string_view kControllerName = "ShopController";
    static constexpr std::string_view kHeaderName = "Header";
    static constexpr std::string_view kTabsName = "Tabs";
    static constexpr std::array<std::string_view, 3> kTabCaptions{"Weapons", "Armor", "Items"};
    static constexpr std::string_view kPagesName = "Pages";
    static constexpr std::array<std::string_view, 3> kPageNames{"WeaponsPage", "ArmorPage", "ItemsPage"};
    static constexpr std::string_view kContentName = "Content";
    static constexpr std::string_view kItemName = "ShopItem";
    static constexpr std::string_view kIconName = "Icon";
    static constexpr std::string_view kLockName = "Lock";
    static constexpr std::string_view kCheckName = "Check";

    static void Register();

private:
    // Builds the screen inactive, wires it, then activates it, so the pages measure themselves and
    // the components have their fields before they wake.
    static void Build(engine::Scene& scene);
};

} // namespace KestrelFramework::Fw
