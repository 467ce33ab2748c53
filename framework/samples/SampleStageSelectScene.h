#pragma once
// The stage-select sample as a scene of its own, loaded by its name kSceneName through the scene
// manager: a "Stage Select" banner, three world tabs and a TabViewController's two pages, filled by
// the SampleStageSelectPresenter: page 0 the stage group's card (title, progress bar, its "Open"
// button), page 1 the 30 numbered stage icons in rows of four stacked by a vertical layout. A stage
// icon's play button writes kPlayLine and the stage's number to the debug log. Drawn with the
// catalogue's art/sample_ui_* and art/sample_stage_* sprites. Register() adds the builder to
// engine::SceneRegistry; call it with the other asset registrations (again after a test reset).
#include <array>
#include <string_view>

namespace engine {
class Scene;
}

namespace KestrelFramework::Fw {

class SampleStageSelectScene {
public:
    static constexpr std::string_view kSceneName = "SampleStageSelect";
    static constexpr std::string_view kPlayLine = "Sample stage select: play stage ";

    // Names of the screen's objects. The root is the canvas, named kSceneName; its last child
    // kControllerName carries the TabViewController and the SampleStageSelectPresenter; the pages
    // are the children of kPagesName, each with its ItemDisplayView and a kContentName child.
    static constexpr std::string_view kControllerName = "StageSelectController";
    static constexpr std::string_view kHeaderName = "Header";
    static constexpr std::string_view kTabsName = "Tabs";
    static constexpr std::array<std::string_view, 3> kTabCaptions{"World 1", "World 2", "World 3"};
    static constexpr std::string_view kPagesName = "Pages";
    static constexpr std::array<std::string_view, 2> kPageNames{"GroupPage", "StagePage"};
    static constexpr std::string_view kContentName = "Content";
    static constexpr std::string_view kGroupName = "StageGroup";
    static constexpr std::string_view kBarName = "ProgressBar";
    static constexpr std::string_view kFillName = "Fill";
    static constexpr std::string_view kOpenButtonName = "OpenButton";
    static constexpr std::string_view kIconName = "StageIcon";
    static constexpr std::string_view kPlayButtonName = "PlayButton";

    static void Register();

private:
    // Builds the screen inactive, wires it, then activates it, so the pages measure themselves and
    // the components have their fields before they wake.
    static void Build(engine::Scene& scene);
};

} // namespace KestrelFramework::Fw
