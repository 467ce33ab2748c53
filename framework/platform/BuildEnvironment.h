#pragma once
// Which kind of build is running. This program always ships as a production build; the analytics
// hub sends the value's name, so the names table below is part of the analytics data.
#include <cstdint>
#include <string_view>

namespace KestrelFramework::Fw {

class BuildEnvironment {
public:
    enum class EnvironmentType : std::int32_t { Production = 0, Release = 1, Debug = 2 };

    static EnvironmentType Current() { return EnvironmentType::Production; }
    static bool IsProduction(EnvironmentType type) { return type == EnvironmentType::Production; }
    // "Production", "Release", "Debug"; the empty text for a value outside the enumeration.
    static std::string_view Name(EnvironmentType type);
};

} // namespace KestrelFramework::Fw
