#pragma once
// The calls FirebaseApp makes into the Firebase services: the dependency check, the installation id
// and the two analytics event forms. LocalFirebaseClient is the stand-in used on this machine; tests
// hand FirebaseApp a recording fake. The FirebaseApp that holds a client owns it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace KestrelFramework::Fw {

class FirebaseClient {
public:
    enum class DependencyStatus : std::int32_t {
        Available = 0,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdaterequired,
        UnavailableUpdating,
        UnavailableOther
    };
    static std::string_view StatusName(DependencyStatus status);

    struct Parameter {
        std::string name;
        std::string value;
        bool operator==(const Parameter&) const = default;
    };

    // Delivered once, on any thread: a status, or no status and the text of the error that ended
    // the check.
    using DependencyCallback = std::function<void(std::optional<DependencyStatus> status, std::string error)>;

    virtual ~FirebaseClient() = default;
    virtual void CheckAndFixDependenciesAsync(DependencyCallback onCompleted) = 0;
    // The default installation's id; faults with engine::Error when it cannot be had.
    virtual engine::Task<std::string> GetIdAsync() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
};

} // namespace KestrelFramework::Fw
