/*
 * Turns one section of a JSON file into a flat map of texts for the remote-config clients. Read
 * returns an empty map when the file or section is unusable, so callers need no error path.
 * Nothing is cached: each call reads and parses the whole file again.
 */
#include "framework/analytics/LocalRemoteConfigFile.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

namespace KestrelFramework::Fw {

namespace {
std::string TextOf(const nlohmann::json& value) {
    // Strings are taken as they are because dump would add quotes: "on" becomes on, while 12 and
    // true become 12 and true. A nested object or array becomes its compact JSON text.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    // The replace handler substitutes invalid UTF-8 instead of throwing.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

std::filesystem::path LocalRemoteConfigFile::ShippedPath() {
    return engine::Assets::Root() / std::string(kShippedFile);
}

std::map<std::string, std::string> LocalRemoteConfigFile::Read(const std::filesystem::path& file,
                                                               std::string_view section) {
    std::map<std::string, std::string> values;
    std::string text;
    std::string error;
    if (!engine::FileSystem::TryReadText(file, text, error)) {
        engine::Log::Warning("remote configuration file " + file.string() + " cannot be read (" + error +
                             "); every key reads its default");
        return values;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches together with valid JSON that is not an object.
    nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        engine::Log::Error("remote configuration file " + file.string() +
                           " is not a JSON object; every key reads its default");
        return values;
    }
    const auto found = data.find(std::string(section));
    // An absent section returns no values and logs nothing, unlike a section of the wrong type.
    if (found == data.end()) {
        return values;
    }
    if (!found->is_object()) {
        engine::Log::Error("remote configuration file " + file.string() + ": section \"" +
                           std::string(section) + "\" is not an object; every key reads its default");
        return values;
    }
    for (const auto& [key, value] : found->items()) {
        values.emplace(key, TextOf(value));
    }
    return values;
}

} // namespace KestrelFramework::Fw
