#pragma once
// The needle of a bonus roulette: a clock that runs from 0 to one period and, in ping-pong mode,
// back again on every second sweep, read as a needle value from 0 to 0.9999 in steps of 0.0001.
// It starts stopped; Spin runs it, Stop freezes it where it is. A plain value the owner ticks with
// its frame time.
namespace KestrelFramework::Fw {

class RouletteState {
public:
    // `period` is the length of one sweep in seconds and must be above 0.
    RouletteState(float period, bool pingPong);

    float Period() const { return period_; }
    bool PingPong() const { return pingPong_; }
    float Elapsed() const { return elapsed_; }
    bool Running() const { return running_; }
    bool Reversed() const { return reversed_; }

    // Runs the clock; `reset` starts again from 0 going forward, otherwise it resumes where it stopped.
    void Spin(bool reset);
    // Freezes the clock; the needle keeps its value.
    void Stop();
    // Advances a running clock by `deltaTime`, flipping the direction once per whole period passed.
    // A negative or non-finite step is ignored.
    void Tick(float deltaTime);

    // floor(Elapsed / Period * 10000), mirrored on a reversed ping-pong sweep, times 0.0001.
    float NeedleValue() const;

private:
    float period_;
    bool pingPong_;
    float elapsed_ = 0.0f;
    bool running_ = false;
    bool reversed_ = false;
};

} // namespace KestrelFramework::Fw
