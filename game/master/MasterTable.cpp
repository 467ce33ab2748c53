/*
 * Does the part of table loading and lookup that does not depend on the row type. ParseRows
 * reduces a JSON text to its row array, which the LoadFromJson template then walks, and the Report
 * methods word the errors met there and in the lookups.
 */
#include "game/master/MasterTable.h"

#include "engine/core/Log.h"

namespace Orrin::Game {

std::optional<nlohmann::json> MasterTableBase::ParseRows(std::string_view json) const {
    // Parse without exceptions: a broken text is one logged line, never a throw into the caller.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Log::Error(tableName_ + ": the JSON text cannot be parsed; the table is left empty");
        return std::nullopt;
    }
    // Needed before the member lookup: find on a non-object returns end(), so a text such as [1,
    // 2] would pass for an empty table without a log line.
    if (!parsed.is_object()) {
        engine::Log::Error(tableName_ + ": the JSON text is not an object; the table is left empty");
        return std::nullopt;
    }
    auto rows = parsed.find("Rows");
    // An empty array is still a value, so LoadFromJson answers true here; nullopt makes it answer
    // false.
    if (rows == parsed.end()) {
        return nlohmann::json::array(); // a missing member keeps the new wrapper's empty list
    }
    if (!rows->is_array()) {
        engine::Log::Error(tableName_ + ": the member \"Rows\" holds " + std::string(rows->type_name()) +
                           " where an array belongs; the table is left empty");
        return std::nullopt;
    }
    // Moves the array out of the local document; returning *rows plainly would copy every row.
    return std::move(*rows);
}

void MasterTableBase::ReportRowNotObject(int index) const {
    engine::Log::Error(tableName_ + " row " + std::to_string(index) +
                       ": not an object; it reads as a new row");
}

void MasterTableBase::ReportUnshown(const MasterRowReader::Problems& problems) const {
    if (problems.Unshown() > 0) {
        engine::Log::Error(tableName_ + ": " + std::to_string(problems.Unshown()) +
                           " more problems not shown (" + std::to_string(problems.Count()) + " in all)");
    }
}

void MasterTableBase::ReportBadIndex(int index) const {
    engine::Log::Error(tableName_ + ": no row at index " + std::to_string(index));
}

void MasterTableBase::ReportMissingId(int id) const {
    engine::Log::Error(tableName_ + ": no row with ID " + std::to_string(id));
}

} // namespace Orrin::Game
