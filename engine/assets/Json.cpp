/*
 * Wraps the JSON library so that its exceptions end here as log lines and empty results. The
 * public overloads only choose the document type; the shared work sits in the templates, where
 * reading a file goes on to parsing its text and writing a file starts from a dump.
 */
#include "engine/assets/Json.h"

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {

namespace {
// An empty answer can only mean failure, because every JSON value has some text: null dumps as
// "null" and an empty string as two quotes. WriteFileAtomic relies on this.
template <class J> std::string DumpAny(const J& value, int indent) {
    try {
        return value.dump(indent, ' ', false, J::error_handler_t::replace);
    } catch (const std::exception& error) {
        // With the replace handler nothing in the library should throw; a bad_alloc is the only
        // thing left, and a writer must still not crash on it.
        Log::Error(std::string("cannot write JSON text: ") + error.what());
        return {};
    }
}

// J decides the key order of the result: json sorts the keys, ordered_json keeps them as they
// stand in the text.
template <class J> std::optional<J> ParseAny(std::string_view text, std::string_view what) {
    try {
        return J::parse(text.begin(), text.end());
    } catch (const std::exception& error) {
        Log::Error(std::string(what) + ": malformed JSON: " + error.what());
        return std::nullopt;
    }
}

template <class J> std::optional<J> ReadAny(const std::filesystem::path& path) {
    auto text = FileSystem::ReadText(path);
    if (!text) {
        return std::nullopt;
    }
    return ParseAny<J>(*text, path.string());
}
} // namespace

std::string Json::Dump(const nlohmann::json& value, int indent) {
    return DumpAny(value, indent);
}

std::string Json::Dump(const nlohmann::ordered_json& value, int indent) {
    return DumpAny(value, indent);
}

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string_view what) {
    return ParseAny<nlohmann::json>(text, what);
}

std::optional<nlohmann::ordered_json> Json::ParseOrdered(std::string_view text, std::string_view what) {
    return ParseAny<nlohmann::ordered_json>(text, what);
}

std::optional<nlohmann::json> Json::ReadFile(const std::filesystem::path& path) {
    return ReadAny<nlohmann::json>(path);
}

std::optional<nlohmann::ordered_json> Json::ReadOrderedFile(const std::filesystem::path& path) {
    return ReadAny<nlohmann::ordered_json>(path);
}

bool Json::WriteFileAtomic(const std::filesystem::path& path, const nlohmann::ordered_json& value,
                           int indent) {
    // The text is complete before the file is touched, so a failed dump leaves the existing file
    // as it was.
    const std::string text = DumpAny(value, indent);
    if (text.empty()) {
        return false; // already logged; an empty file would read back as corrupt
    }
    return FileSystem::WriteTextAtomic(path, text);
}

} // namespace engine
