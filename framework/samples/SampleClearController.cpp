/*
 * Runs the roulette frame by frame: the clock gives a needle value, the meter shows it, the
 * weighted pick turns it into a segment index, and that index selects the multiplier text. Meter
 * and label are optional, and a missing one costs a warning at start and its part of the display.
 */
#include "framework/samples/SampleClearController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/Meter.h"
#include "framework/util/ThresholdPicker.h"

namespace KestrelFramework::Fw {

void SampleClearController::SetMeter(Meter* meter) {
    _meter = engine::Ref<Meter>(meter);
}

void SampleClearController::SetBonusText(engine::ui::Text* text) {
    _bonusText = engine::Ref<engine::ui::Text>(text);
}

// The pick looks at the weights alone and its index is then used on the rates, so both lists must
// keep the same length and order.
void SampleClearController::OnCreate() {
    bonusRates_ = {1.5f, 2.0f, 2.5f, 3.0f, 2.5f, 2.0f, 1.5f};
    bonusWeights_ = {1, 1, 1, 1, 1, 1, 1};
}

void SampleClearController::OnStart() {
    if (!_meter) {
        engine::Log::Warning("SampleClearController: no meter is set; the needle is not shown", this);
    }
    if (!_bonusText) {
        engine::Log::Warning("SampleClearController: no bonus label is set; the multiplier is not shown",
                             this);
    }
    // A period of 2 seconds is one sweep, so there and back takes 4. After 3 seconds the clock has
    // flipped once and stands at 1 second: step 5000 is mirrored to 4999, needle 0.4999.
    roulette_.emplace(kRoulettePeriod, true);
    roulette_->Spin(false);
}

void SampleClearController::OnUpdate() {
    if (!roulette_) {
        return;
    }
    roulette_->Tick(engine::Time::DeltaTime());
    const float needle = roulette_->NeedleValue();
    if (Meter* meter = _meter.Get()) {
        meter->SetValue(needle);
    }
    const int segment = SegmentAt(needle);
    if (segment < 0 || static_cast<std::size_t>(segment) >= bonusRates_.size()) {
        return; // the needle never leaves [0, 0.9999]; the label keeps its last multiplier
    }
    if (engine::ui::Text* label = _bonusText.Get()) {
        label->SetText(FormatRate(bonusRates_[static_cast<std::size_t>(segment)]));
    }
}

int SampleClearController::SegmentAt(float needleValue) const {
    return ThresholdPicker::Pick(bonusWeights_, needleValue);
}

std::string SampleClearController::FormatRate(float rate) {
    return fmt::format("{}", rate);
}

void SampleClearController::StopRoulette() {
    // Before the component has started there is nothing to freeze, and the call just writes the
    // reward line.
    if (roulette_) {
        roulette_->Stop();
    }
    GetBonusReward();
}

void SampleClearController::GetBonusReward() {
    engine::Log::Debug(kBonusRewardLine, this);
}

void SampleClearController::GetReward() {
    engine::Log::Debug(kRewardLine, this);
}

} // namespace KestrelFramework::Fw
