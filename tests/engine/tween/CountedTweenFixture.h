#pragma once
// A float property whose writes are counted, for tween tests: Counted(end, duration) tweens it
// linearly from its current value.
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace enginetest {

class CountedTweenFixture : public EngineFixture {
protected:
    engine::Tween Counted(float end, float duration) {
        return engine::Tweens::To<float>([this] { return value; },
                                         [this](const float& v) {
                                             value = v;
                                             ++writes;
                                         },
                                         end, duration)
            .SetEase(engine::Ease::Linear);
    }

    float value = 0.0f;
    int writes = 0;
};

} // namespace enginetest
