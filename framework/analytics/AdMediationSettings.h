#pragma once
// The ad-mediation settings the analytics hub hands over at start-up: a privacy switch and a list
// of extra parameters. No ad-mediation service runs on this platform, so both do nothing; they stay
// so the start-up makes the same calls everywhere.
#include <string>
#include <variant>
#include <vector>

namespace KestrelFramework::Fw {

class AdMediationSettings {
public:
    using Parameter = std::variant<std::string, int>;

    static void SetDoNotSell(bool) {}
    static void SetExtraParameters(const std::vector<Parameter>&) {}
    static void SetTestDevices(const std::vector<std::string>&) {}
};

} // namespace KestrelFramework::Fw
