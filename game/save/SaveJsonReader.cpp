/*
 * Looks up a key, checks the JSON type and range, and assigns the field only when the value
 * passes. The Read overloads and Object all go through Find and report a mismatch through
 * ReportWrongType, which also adds to the innermost WrongTypeScope of the thread. Scopes form a
 * stack through currentScope and outer_.
 */
#include "game/save/SaveJsonReader.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game {

namespace {

bool IsInt32(const nlohmann::json& value) {
    // Unsigned values are tested first because is_number_integer is true for them too, and a huge
    // one read as signed could wrap: 18446744073709551615 would look like -1 and pass. 2147483647
    // is accepted, 2147483648 is not, and 1.0 fails both tests because it is a float.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        return number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

// Top of this thread's scope stack, null when no scope is open; reports are then only logged.
thread_local SaveJsonReader::WrongTypeScope* currentScope = nullptr;

} // namespace

SaveJsonReader::WrongTypeScope::WrongTypeScope() : outer_(currentScope) {
    currentScope = this;
}

SaveJsonReader::WrongTypeScope::~WrongTypeScope() {
    // Restoring the outer scope is right only when scopes end in reverse order of construction, as
    // local variables do.
    currentScope = outer_;
}

// Only a reference to the object is kept, so the JSON must outlive the reader.
SaveJsonReader::SaveJsonReader(std::string recordName, const nlohmann::json& object)
    : recordName_(std::move(recordName)), object_(object) {}

const nlohmann::json* SaveJsonReader::Find(const char* key) const {
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

void SaveJsonReader::ReportWrongType(const char* key, const char* expected,
                                     const nlohmann::json& value) const {
    if (currentScope != nullptr) {
        ++currentScope->count_;
    }
    engine::Log::Error(fmt::format("Save data {}.{}: expected {}, found {} ({}); the default is kept",
                                   recordName_, key, expected, value.type_name(),
                                   value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

void SaveJsonReader::Read(const char* key, int& field) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    if (!IsInt32(*value)) {
        ReportWrongType(key, "a 32-bit integer", *value);
        return;
    }
    field = static_cast<int>(value->get<std::int64_t>());
}

void SaveJsonReader::Read(const char* key, bool& field) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_boolean()) {
        ReportWrongType(key, "a boolean", *value);
        return;
    }
    field = value->get<bool>();
}

void SaveJsonReader::Read(const char* key, std::vector<int>& field) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return;
    }
    // The whole array is checked before anything is converted, so [1, 2, "x"] leaves the field
    // untouched instead of half filled. An empty array is valid and replaces the default with an
    // empty list.
    bool valid = value->is_array();
    if (valid) {
        for (const nlohmann::json& element : *value) {
            if (!IsInt32(element)) {
                valid = false;
                break;
            }
        }
    }
    if (!valid) {
        ReportWrongType(key, "an array of 32-bit integers", *value);
        return;
    }
    std::vector<int> list;
    list.reserve(value->size());
    for (const nlohmann::json& element : *value) {
        list.push_back(static_cast<int>(element.get<std::int64_t>()));
    }
    field = std::move(list);
}

const nlohmann::json* SaveJsonReader::Object(const char* key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return nullptr;
    }
    if (!value->is_object()) {
        ReportWrongType(key, "an object", *value);
        return nullptr;
    }
    return value;
}

} // namespace Orrin::Game
