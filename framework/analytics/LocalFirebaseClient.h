#pragma once
// The Firebase stand-in of this machine: the dependency check answers Available from a worker
// thread, the installation id is a random id made on first use and kept in LocalPrefs, and events
// are appended to the "firebase" analytics journal. Main thread, except the check's worker, which
// the client owns and joins when it is destroyed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/analytics/FirebaseClient.h"

namespace KestrelFramework::Fw {

class LocalFirebaseClient final : public FirebaseClient {
public:
    static constexpr std::string_view kJournal = "firebase";
    static constexpr std::string_view kInstallationIdKey = "Fw.Firebase.InstallationId";

    // `entropy` feeds the installation id (default: the system's random device).
    explicit LocalFirebaseClient(std::function<std::uint64_t()> entropy = {});
    ~LocalFirebaseClient() override;
    LocalFirebaseClient(const LocalFirebaseClient&) = delete;
    LocalFirebaseClient& operator=(const LocalFirebaseClient&) = delete;

    void CheckAndFixDependenciesAsync(DependencyCallback onCompleted) override;
    // Needs the local store open; faults with engine::Error otherwise.
    engine::Task<std::string> GetIdAsync() override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;

    // Joins the worker of the last check (tests; the destructor does it too).
    void WaitForDependencyCheck();

private:
    std::function<std::uint64_t()> entropy_;
    std::vector<std::thread> workers_;
};

} // namespace KestrelFramework::Fw
