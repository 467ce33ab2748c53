#pragma once
// Divides a screen's canvas into a top and a bottom panel, once, when the component starts: the
// split line lies `_topPanelRatio` of the safe area's height down from the top of the screen, and
// an entry with IsSafeAreaEnabled also pulls the panels' outer edges in to the safe area. It does
// not follow later changes of orientation or safe area. The panels are held weakly; the object
// template sets the fields. Its object must be a UI object.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace Orrin::Game {

// One pair of panels to split; an entry lacking either panel is left alone, both panels untouched.
struct SplitParam {
    engine::Ref<engine::RectTransform> TopPanel;
    engine::Ref<engine::RectTransform> BottomPanel;
    bool IsSafeAreaEnabled = false;
};

class CanvasSplitter : public engine::Component {
public:
    static constexpr float DefaultTopPanelRatio = 0.5f;

    // For the object template; read once, when the component starts.
    float TopPanelRatio() const { return _topPanelRatio; }
    void SetTopPanelRatio(float ratio) { _topPanelRatio = ratio; }
    const std::vector<SplitParam>& SplitParamList() const { return _splitParamList; }
    void SetSplitParamList(std::vector<SplitParam> list) { _splitParamList = std::move(list); }

protected:
    // Entries in list order. A screen or display resolution with a zero width or height leaves
    // every panel as it was.
    void OnStart() override;

private:
    float _topPanelRatio = DefaultTopPanelRatio;
    std::vector<SplitParam> _splitParamList;
};

} // namespace Orrin::Game
