/*
 * Serves the Firebase client calls from this machine, without contacting the service. The
 * dependency check answers through a callback on a worker thread kept in workers_, so that
 * callback must do its own hand-over to the main thread. The installation id comes from entropy_
 * on first use and from LocalPrefs afterwards, which needs the store open beforehand. Both
 * LogEvent forms write the same JSON shape to one journal.
 */
#include "framework/analytics/LocalFirebaseClient.h"

#include <random>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "framework/analytics/AnalyticsJournal.h"
#include "framework/storage/LocalPrefs.h"

namespace KestrelFramework::Fw {

std::string_view FirebaseClient::StatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
        return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value that matches no enumerator above, such as an integer cast to the
    // enum.
    return "Unknown";
}

LocalFirebaseClient::LocalFirebaseClient(std::function<std::uint64_t()> entropy)
    : entropy_(std::move(entropy)) {
    if (!entropy_) {
        entropy_ = [] {
            std::random_device device;
            // Each draw of the device gives 32 bits, so two are joined: draws 1 and 2 give
            // 0x0000000100000002.
            return (static_cast<std::uint64_t>(device()) << 32) ^ device();
        };
    }
}

LocalFirebaseClient::~LocalFirebaseClient() {
    // Destroying a std::thread that is still joinable terminates the program, so the workers are
    // joined before the members go.
    WaitForDependencyCheck();
}

void LocalFirebaseClient::WaitForDependencyCheck() {
    // Blocks until each started callback has returned, so it must not be called from inside one.
    // The list is emptied afterwards, which makes a second call return at once.
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
    workers_.clear();
}

// The real check may download or update services, so it never answers on the caller's thread;
// the stand-in keeps that shape so the wrapper's thread hand-over is exercised on every run.
void LocalFirebaseClient::CheckAndFixDependenciesAsync(DependencyCallback onCompleted) {
    // The callback is moved into the thread, which owns it for its whole run. An exception leaving
    // it would end the process, as nothing catches it here.
    workers_.emplace_back(
        [onCompleted = std::move(onCompleted)] { onCompleted(DependencyStatus::Available, {}); });
}

engine::Task<std::string> LocalFirebaseClient::GetIdAsync() {
    if (!LocalPrefs::IsOpen()) {
        throw engine::Error("LocalFirebaseClient: the local store is not open, no installation id");
    }
    // An empty stored text counts as no id, so a new one replaces it.
    if (auto stored = LocalPrefs::GetString(kInstallationIdKey); stored && !stored->empty()) {
        co_return *stored;
    }
    // Made once per installation and kept, like the service's own id: 128 random bits in hex.
    const std::uint64_t high = entropy_();
    const std::uint64_t low = entropy_();
    // Zero padding keeps the id at 32 digits: halves 1 and 255 give 0000000000000001 followed by
    // 00000000000000ff.
    std::string id = fmt::format("{:016x}{:016x}", high, low);
    LocalPrefs::SetString(kInstallationIdKey, id);
    co_return id;
}

void LocalFirebaseClient::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters) {
        // Fields keep the order of the parameters; a repeated name keeps its first place but takes
        // the last value.
        fields[parameter.name] = parameter.value;
    }
    AnalyticsJournal::Append(kJournal, {{"event", name}, {"parameters", std::move(fields)}});
}

void LocalFirebaseClient::LogEvent(const std::string& name, const std::string& parameterName,
                                   const std::string& parameterValue) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    fields[parameterName] = parameterValue;
    AnalyticsJournal::Append(kJournal, {{"event", name}, {"parameters", std::move(fields)}});
}

} // namespace KestrelFramework::Fw
