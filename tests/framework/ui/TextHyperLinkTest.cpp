/*
 * Builds one label holding a Text with two links and a TextHyperLink, then taps computed screen
 * points and checks where each link id ends up. The id goes either to the OnClick subscribers,
 * collected in received, or, when there are none, to the UrlOpener, which is replaced here by a
 * recorder. Most tests compare both sinks, so an id that took the wrong route shows up. Link
 * positions are asked of the Text after a frame has run, so a test that changes the text or the
 * canvas steps again before tapping.
 */
#include "framework/ui/TextHyperLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "support/InputTestSupport.h"
#include "support/RecordingUrlOpener.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;
using engine::SceneObject;
using engine::Vector2;

// A 900 x 300 label with two links, tapped through the real pointer path; URLs are recorded.
class TextHyperLinkTest : public inputtest::UiFixture {
protected:
    // The recorder is shared: UrlOpener gets it as the process-wide opener, while the fixture
    // keeps its own pointer to read opened. Each test builds a new one, so URLs from an earlier
    // test cannot appear in the list.
    TextHyperLinkTest() : opener(std::make_shared<enginetest::RecordingUrlOpener>()) {
        engine::UrlOpener::SetOpener(opener);
        label = &Box("Label", nullptr, {540.0f, 960.0f}, {900.0f, 300.0f}, false);
        text = &label->AddComponent<engine::ui::Text>();
        text->SetFontSize(40);
        text->SetText("Read the <link=\"https://example.org/terms\">terms</link> and the "
                      "<link=\"https://example.org/privacy\">privacy policy</link>.");
        link = &label->AddComponent<Fw::TextHyperLink>();
        Step();
    }
    // The centre of a link's first run, in screen (pointer) pixels.
    Vector2 LinkCentre(std::size_t index) const {
        // EXPECT_FALSE records a failure but does not leave the function, and ASSERT cannot be
        // used in a function that returns a value. The conditional below therefore keeps runs[0]
        // from being read on an empty vector.
        const std::vector<engine::Rect> runs = text->LinkRects(index);
        EXPECT_FALSE(runs.empty());
        const Vector2 centre = runs.empty() ? Vector2() : runs[0].Center();
        const engine::ui::Canvas& canvas = *text->GetCanvas();
        // The run's centre is in the text's local space, so it goes from local to world, to
        // canvas, to screen. Starting from z 0 on the text's own plane lets the same helper serve
        // the turned world canvas further down.
        return canvas.CanvasToScreen(
            canvas.WorldToCanvas(text->GetRectTransform().TransformPoint({centre.x, centre.y, 0.0f})));
    }
    std::vector<std::string> received;
    std::shared_ptr<enginetest::RecordingUrlOpener> opener;
    SceneObject* label = nullptr;
    engine::ui::Text* text = nullptr;
    Fw::TextHyperLink* link = nullptr;
};

TEST_F(TextHyperLinkTest, TapOnTheSecondLinkGivesItsIdToTheSubscriberAndOpensNothing) {
    engine::Subscription subscription =
        link->OnClick([this](const std::string& id) { received.push_back(id); });
    // Index 1 is the second link tag in the text, the privacy one. It is tapped first, so code
    // that always reported the first link would fail at once.
    pointer_.TapAt(LinkCentre(1));
    EXPECT_EQ(received, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_TRUE(opener->opened.empty());

    // received is not cleared between the taps, so the second expectation checks the order as well
    // as the ids.
    pointer_.TapAt(LinkCentre(0));
    EXPECT_EQ(received,
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(TextHyperLinkTest, WithoutSubscribersTheTappedLinkIsOpened) {
    pointer_.TapAt(LinkCentre(1));
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://example.org/privacy"}));

    // Once its last subscriber has gone, a link is opened again.
    engine::Subscription subscription =
        link->OnClick([this](const std::string& id) { received.push_back(id); });
    // The subscription ends before the tap, so received has to stay empty and the opener has to
    // gain the second URL.
    subscription.Dispose();
    pointer_.TapAt(LinkCentre(0));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(opener->opened,
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
}

TEST_F(TextHyperLinkTest, TapsBesideEveryLinkDoNothing) {
    engine::Subscription subscription =
        link->OnClick([this](const std::string& id) { received.push_back(id); });
    const Vector2 first = LinkCentre(0);
    const Vector2 second = LinkCentre(1);
    // Halfway between the two link centres at the height of the first. The second point has y 820,
    // 10 above the label's lower edge at 960 - 150 = 810, so it still hits the label.
    const Vector2 between((first.x + second.x) / 2.0f, first.y); // on " and the "
    const Vector2 below(second.x, 960.0f - 140.0f);              // inside the rect, under the line
    for (Vector2 point : {between, below}) {
        pointer_.TapAt(point);
    }
    // The same points are tapped again without a subscriber. A false hit would reach received in
    // the first round and the opener in this one, so both routes are covered.
    subscription.Dispose();
    for (Vector2 point : {between, below}) {
        pointer_.TapAt(point);
    }
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(TextHyperLinkTest, LinkThatIsNoWebAddressIsRefusedWithOneLogLine) {
    text->SetText("Open <link=\"settings\">settings</link> or <link=\"file:///etc/passwd\">this</link>");
    Step();
    // The capture starts after the frame that lays out the new text, so the total of two entries
    // below counts the taps alone.
    engine::LogCapture log;
    pointer_.TapAt(LinkCentre(0));
    pointer_.TapAt(LinkCentre(1));
    EXPECT_TRUE(opener->opened.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused to open 'settings'"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "refused to open 'file:///etc/passwd'"), 1u);
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST_F(TextHyperLinkTest, HitTestUsesThePositionOfTheClickItself) {
    engine::Subscription subscription =
        link->OnClick([this](const std::string& id) { received.push_back(id); });
    // The label covers x 90 to 990 and y 810 to 1110, so this tap misses it. The handler is then
    // called directly with a different position, and a hit test that read the live pointer would
    // find no link.
    pointer_.TapAt({20.0f, 20.0f}); // the pointer now rests far from the text
    engine::input::PointerEventData click;
    click.position = LinkCentre(1);
    link->OnPointerClick(click);
    EXPECT_EQ(received, (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST_F(TextHyperLinkTest, TapOnAWorldCanvasIsTracedThroughItsCamera) {
    // The canvas turned 60 degrees away and seen in perspective from 10 units in front: a tap is
    // traced onto the text's own plane, not onto a plane facing the camera.
    engine::SceneObject& cameraObject = SceneObject::Create("WorldCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(false);
    camera.SetFieldOfView(60.0f);
    auto& canvas = *canvasObject_->GetComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    engine::RectTransform& canvasRect = *canvasObject_->GetRectTransform();
    canvasRect.SetAnchorMin({0.5f, 0.5f});
    canvasRect.SetAnchorMax({0.5f, 0.5f});
    canvasRect.SetSizeDelta({1080.0f, 1920.0f});
    canvasObject_->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    // At 1/192 the 1080 x 1920 canvas becomes 5.625 x 10 world units. A 60 degree view from 10
    // units away is about 11.5 units high at the canvas's centre, so the label around that centre
    // is in view.
    canvasObject_->GetTransform().SetLocalScale({1.0f / 192.0f, 1.0f / 192.0f, 1.0f / 192.0f});
    canvasObject_->GetTransform().SetLocalEulerAngles({0.0f, 60.0f, 0.0f});
    // Runs a frame with the new camera, render mode and transform before LinkCentre converts
    // through them.
    Step();

    engine::Subscription subscription =
        link->OnClick([this](const std::string& id) { received.push_back(id); });
    pointer_.TapAt(LinkCentre(1));
    pointer_.TapAt(LinkCentre(0));
    EXPECT_EQ(received,
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
}

TEST_F(TextHyperLinkTest, ObjectWithoutTextLogsOneErrorAndOpensNothing) {
    // Spans y 250 to 350, well clear of the fixture's label, so the tap reaches only the object
    // that lacks a Text.
    SceneObject& plain = Box("Plain", nullptr, {540.0f, 300.0f}, {200.0f, 100.0f});
    plain.AddComponent<Fw::TextHyperLink>();
    Step();
    engine::LogCapture log;
    pointer_.Tap(plain);
    EXPECT_EQ(log.Count(LogLevel::Error, "no Text"), 1u);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(opener->opened.empty());
}

} // namespace
