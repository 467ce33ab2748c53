#pragma once
// The value of a stream whose values carry nothing (a click, a tick): Subject<Unit>.
namespace engine {

struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace engine
