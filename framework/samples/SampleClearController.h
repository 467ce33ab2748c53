#pragma once
// The stage-clear sample: a bonus roulette whose needle sweeps back and forth across a Meter while
// a label shows the multiplier of the segment under the needle; the scene's stop button freezes
// the needle (StopRoulette) and its plain-reward button takes the reward as it is (GetReward).
// The sample grants nothing: both rewards write a line to the debug log. The scene owns the meter
// and the label (weak handles here) and sets them before the component starts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/samples/RouletteState.h"

namespace engine::ui {
class Text;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class Meter;

class SampleClearController : public engine::Component {
public:
    static constexpr float kRoulettePeriod = 2.0f;
    static constexpr std::string_view kBonusRewardLine = "Sample clear: the bonus reward is taken";
    static constexpr std::string_view kRewardLine = "Sample clear: the plain reward is taken";

    // For the stop button: freezes the needle, then takes the bonus reward.
    void StopRoulette();
    // Writes the bonus reward's line to the debug log.
    void GetBonusReward();
    // For the plain-reward button: writes its line to the debug log.
    void GetReward();

    // The roulette, made when the component starts; null before.
    const RouletteState* Roulette() const { return roulette_ ? &*roulette_ : nullptr; }
    // Segment i has multiplier BonusRates()[i] and weight BonusWeights()[i]; filled at creation.
    const std::vector<float>& BonusRates() const { return bonusRates_; }
    const std::vector<std::int32_t>& BonusWeights() const { return bonusWeights_; }
    // The segment the weighted pick gives for a needle value, or -1 when the value is outside [0, 1).
    int SegmentAt(float needleValue) const;
    // A multiplier as the label shows it: decimal text in shortest form (2 as "2", 2.5 as "2.5").
    static std::string FormatRate(float rate);

    // Set by the scene before the component starts.
    void SetMeter(Meter* meter);
    void SetBonusText(engine::ui::Text* text);

protected:
    void OnCreate() override;
    void OnStart() override;
    // Ticks the roulette by the scaled frame time and shows it, also once it has stopped, so the
    // label keeps the multiplier under the frozen needle.
    void OnUpdate() override;

private:
    engine::Ref<Meter> _meter;
    engine::Ref<engine::ui::Text> _bonusText;
    std::optional<RouletteState> roulette_;
    std::vector<float> bonusRates_;
    std::vector<std::int32_t> bonusWeights_;
};

} // namespace KestrelFramework::Fw
