/*
 * Each visit looks a member up by name, converts it, and assigns the field only when there is a
 * usable value, so a bad member costs its own field and the rest of the row is still read.
 * Rejected values go through the shared problem count before any log text is built. Nothing here
 * tells the visiting row that a field failed; that shows only in the log and the count.
 */
#include "game/master/MasterRowReader.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"

namespace Orrin::Game {

// Keeps a view of the table name, not a copy, so its characters must outlive the reader too.
MasterRowReader::MasterRowReader(std::string_view table, int rowIndex, const nlohmann::json& row,
                                 Problems& problems)
    : table_(table), rowIndex_(rowIndex), row_(row), problems_(problems) {}

// The pointer refers into the row itself. A row that is not an object yields null for every name,
// so its fields keep their values and nothing is logged here.
const nlohmann::json* MasterRowReader::Member(std::string_view name) const {
    if (!row_.is_object()) {
        return nullptr;
    }
    const auto found = row_.find(name);
    return found == row_.end() ? nullptr : &*found;
}

void MasterRowReader::operator()(std::string_view name, int& field) {
    const nlohmann::json* member = Member(name);
    if (member == nullptr) {
        return;
    }
    if (const std::optional<int> value = engine::Json::IntegerIn<int>(*member)) {
        field = *value;
        return;
    }
    ReportWrongType(name, "a 32-bit integer", *member);
}

void MasterRowReader::operator()(std::string_view name, float& field) {
    const nlohmann::json* member = Member(name);
    if (member == nullptr) {
        return;
    }
    // Checked before it narrows: a double beyond float's range has no float value.
    if (const std::optional<float> number = engine::Json::FloatIn(*member)) {
        field = *number;
        return;
    }
    ReportWrongType(name, "a number within a float's range", *member);
}

void MasterRowReader::operator()(std::string_view name, std::string& field) {
    const nlohmann::json* member = Member(name);
    if (member == nullptr) {
        return;
    }
    // A JSON null is a present member, so it is reported rather than treated as missing.
    if (member->is_string()) {
        field = member->get<std::string>();
        return;
    }
    ReportWrongType(name, "a string", *member);
}

std::optional<int> MasterRowReader::ReadEnum(std::string_view name, int count) {
    const nlohmann::json* member = Member(name);
    if (member == nullptr) {
        return std::nullopt;
    }
    const std::optional<int> value = engine::Json::IntegerIn<int>(*member);
    if (!value) {
        ReportWrongType(name, "an integer", *member);
        return std::nullopt;
    }
    // With a count of 4, 3 passes, while 4 and -1 become 0 even after the log budget is spent.
    if (*value < 0 || *value >= count) {
        // Reading as 0 keeps every stored enumeration a valid value for the code that switches on it.
        if (!problems_.Take()) {
            return 0;
        }
        engine::Log::Error(std::string(table_) + " row " + std::to_string(rowIndex_) + ": field '" +
                           std::string(name) + "' is " + std::to_string(*value) + ", outside 0 to " +
                           std::to_string(count - 1) + "; it reads as 0");
        return 0;
    }
    return value;
}

void MasterRowReader::ReportWrongType(std::string_view name, std::string_view wanted,
                                      const nlohmann::json& value) const {
    // Take also counts, so call it once per problem; the sixth returns here unlogged.
    if (!problems_.Take()) {
        return;
    }
    engine::Log::Error(std::string(table_) + " row " + std::to_string(rowIndex_) + ": field '" +
                       std::string(name) + "' holds " + value.type_name() + " where " + std::string(wanted) +
                       " belongs; it keeps its default");
}

} // namespace Orrin::Game
