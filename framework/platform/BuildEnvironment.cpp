/*
 * Turns a build kind into its text; the switch has no default, so unmatched values reach the final
 * empty return.
 */
#include "framework/platform/BuildEnvironment.h"

namespace KestrelFramework::Fw {

std::string_view BuildEnvironment::Name(EnvironmentType type) {
    switch (type) {
    case EnvironmentType::Production:
        return "Production";
    case EnvironmentType::Release:
        return "Release";
    case EnvironmentType::Debug:
        return "Debug";
    }
    return {};
}

} // namespace KestrelFramework::Fw
