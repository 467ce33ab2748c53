/*
 * Checks that a meter clamps its value to 0..1 and moves a needle across the width of its
 * background. Needle x is (value - 0.5) times the width, which is measured once, on creation. The
 * fixture therefore builds the meter on an inactive object, sets its parts and activates it last.
 * Further cases cover a stored value that is not yet shown and a missing background or needle.
 */
#include "framework/ui/Meter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::SceneObject;

// A meter on a 400-wide background whose needle (a child centred on it) starts at x = 37, y = 12.
class MeterTest : public enginetest::EngineFixture {
protected:
    // Both child objects are built in every case; the flags decide only whether the meter is told
    // about them. A test can thus watch a needle that the meter does not know.
    Fw::Meter& Create(bool withBackground = true, bool withNeedle = true) {
        SceneObject& object = SceneObject::CreateUI("Meter", nullptr, false);
        auto& meter = object.AddComponent<Fw::Meter>();
        SceneObject& background = SceneObject::CreateUI("Background", &object);
        background.GetRectTransform()->SetSizeDelta({400.0f, 40.0f});
        SceneObject& needle = SceneObject::CreateUI("Needle", &background);
        needle.GetRectTransform()->SetSizeDelta({10.0f, 60.0f});
        needle.GetTransform().SetLocalPosition({37.0f, 12.0f, 0.0f});
        needleTransform = &needle.GetTransform();
        if (withBackground) {
            meter.SetBackgroud(&background.AddComponent<engine::ui::Image>());
        }
        if (withNeedle) {
            meter.SetNeedle(&needle.AddComponent<engine::ui::Image>());
        }
        backgroundRect = background.GetRectTransform();
        // The meter wakes up here and measures its background, so size and parts have to be set by
        // now.
        object.SetActive(true);
        return meter;
    }
    engine::Transform* needleTransform = nullptr;
    engine::RectTransform* backgroundRect = nullptr;
};

// What is written, what Value() returns after clamping, and where the needle stands on a 400-wide
// background: 0.25 gives (0.25 - 0.5) * 400 = -100.
struct MeterCase {
    float written;
    float value;
    float needleX;
};

TEST_F(MeterTest, WrittenValueIsClampedAndPlacesTheNeedleAcrossTheBackground) {
    Fw::Meter& meter = Create();
    EXPECT_FLOAT_EQ(meter.Width(), 400.0f);
    const MeterCase cases[] = {
        {0.0f, 0.0f, -200.0f}, {0.5f, 0.5f, 0.0f},     {1.0f, 1.0f, 200.0f},
        {1.7f, 1.0f, 200.0f},  {-3.0f, 0.0f, -200.0f}, {0.25f, 0.25f, -100.0f},
    };
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.written);
        meter.SetValue(c.written);
        EXPECT_FLOAT_EQ(meter.Value(), c.value);
        engine::Vector3 position = needleTransform->LocalPosition();
        EXPECT_FLOAT_EQ(position.x, c.needleX);
        // The designed height of 12 would be lost if the whole position were replaced.
        EXPECT_FLOAT_EQ(position.y, 12.0f); // only x moves
        EXPECT_FLOAT_EQ(position.z, 0.0f);
    }
}

// Built by hand, not with Create(), because the stored value must be in place before the object
// becomes active.
TEST_F(MeterTest, StoredValueIsNotShownUntilFirstWritten) {
    SceneObject& object = SceneObject::CreateUI("Meter", nullptr, false);
    auto& meter = object.AddComponent<Fw::Meter>();
    SceneObject& background = SceneObject::CreateUI("Background", &object);
    background.GetRectTransform()->SetSizeDelta({400.0f, 40.0f});
    SceneObject& needle = SceneObject::CreateUI("Needle", &background);
    needle.GetTransform().SetLocalPosition({37.0f, 12.0f, 0.0f});
    meter.SetBackgroud(&background.AddComponent<engine::ui::Image>());
    meter.SetNeedle(&needle.AddComponent<engine::ui::Image>());
    meter.SetSerializedValue(0.75f);
    object.SetActive(true);
    // Three frames show that neither the start nor an update moves the needle from its designed x
    // of 37.
    Steps(3);

    EXPECT_FLOAT_EQ(meter.Value(), 0.75f);
    EXPECT_FLOAT_EQ(needle.GetTransform().LocalPosition().x, 37.0f);
    // Writes the value the meter already has. It must not be skipped as unchanged: the needle goes
    // to (0.75 - 0.5) * 400 = 100.
    meter.SetValue(meter.Value());
    EXPECT_FLOAT_EQ(needle.GetTransform().LocalPosition().x, 100.0f);
}

TEST_F(MeterTest, TravelIsMeasuredOnceWhenCreated) {
    Fw::Meter& meter = Create();
    // Measured again, the new width would put the needle at 400; the first measurement keeps it at
    // 200.
    backgroundRect->SetSizeDelta({800.0f, 40.0f});
    meter.SetValue(1.0f);
    EXPECT_FLOAT_EQ(needleTransform->LocalPosition().x, 200.0f);
}

TEST_F(MeterTest, WithoutBackgroundTheNeedleStaysAtTheCentreAndOneWarningIsLogged) {
    // Opened before Create(), since the warning is logged while the meter is being created.
    engine::LogCapture log;
    Fw::Meter& meter = Create(false, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no background"), 1u);
    meter.SetValue(1.0f);
    EXPECT_FLOAT_EQ(meter.Value(), 1.0f);
    // The travel is 0 without a background, so each value lands on the centre; the needle did
    // move, from 37 to 0.
    EXPECT_FLOAT_EQ(needleTransform->LocalPosition().x, 0.0f);
}

TEST_F(MeterTest, WithoutNeedleTheValueIsStillStored) {
    Fw::Meter& meter = Create(true, false);
    meter.SetValue(0.4f);
    EXPECT_FLOAT_EQ(meter.Value(), 0.4f);
    // The needle object exists but was never handed over, so it keeps its designed x.
    EXPECT_FLOAT_EQ(needleTransform->LocalPosition().x, 37.0f);
}

} // namespace
