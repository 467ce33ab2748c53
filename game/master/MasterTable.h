#pragma once
// The shape every master table shares: the rows in authored order (Rows), an index by ID built on
// the first GetById, lookups that answer null with one error line, and the JSON form
// {"Rows": [...]}. A table owns its rows; callers get pointers to the table's own rows, valid until
// Rows next changes (LoadFromJson, or code that edits Rows), and must not change them through
// those pointers. Main thread only.
// A row type lists its fields once, as `template <class Self, class Visit> static void
// Fields(Self& row, Visit& visit)`, calling visit(name, field) or visit.Enum(name, field, count).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/master/MasterRowReader.h"

namespace Orrin::Game {

// What the manager needs of any table, whatever its rows.
class MasterTableBase {
public:
    virtual ~MasterTableBase() = default;
    MasterTableBase(const MasterTableBase&) = delete;
    MasterTableBase& operator=(const MasterTableBase&) = delete;

    // The table's class name ("CardMaster"), used in every line it logs.
    const std::string& TableName() const { return tableName_; }
    // Replaces the rows with those of `json` and drops the ID index. Text that is not a JSON
    // object, or whose "Rows" is not an array, logs one line, leaves the table empty and answers
    // false; an object without "Rows" is an empty table.
    virtual bool LoadFromJson(std::string_view json) = 0;
    virtual int Count() const = 0;

protected:
    explicit MasterTableBase(std::string tableName) : tableName_(std::move(tableName)) {}

    // The "Rows" array of `json`, or nothing (logged).
    std::optional<nlohmann::json> ParseRows(std::string_view json) const;
    // One line for an element of "Rows" that is not an object (it becomes a new row).
    void ReportRowNotObject(int index) const;
    // One summary line when the table had more problems than it logged.
    void ReportUnshown(const MasterRowReader::Problems& problems) const;
    void ReportBadIndex(int index) const;
    void ReportMissingId(int id) const;

private:
    std::string tableName_;
};

template <class RowT> class MasterTable : public MasterTableBase {
public:
    using Row = RowT;
    // The shape of the table's JSON text.
    struct Wrapper {
        std::vector<Row> Rows;
    };

    std::vector<Row> Rows;

    bool LoadFromJson(std::string_view json) override {
        Wrapper wrapper;
        const std::optional<nlohmann::json> rows = ParseRows(json);
        if (rows) {
            wrapper.Rows.reserve(rows->size());
            MasterRowReader::Problems problems;
            int index = 0;
            for (const nlohmann::json& element : *rows) {
                Row row;
                if (element.is_object()) {
                    MasterRowReader reader(TableName(), index, element, problems);
                    Row::Fields(row, reader);
                } else if (problems.Take()) {
                    ReportRowNotObject(index);
                }
                wrapper.Rows.push_back(std::move(row));
                ++index;
            }
            ReportUnshown(problems);
        }
        Rows = std::move(wrapper.Rows);
        idRows_.reset();
        return rows.has_value();
    }

    // The row at `index`, or null with one error line naming `index`.
    const Row* GetByIndex(int index) const {
        if (index < 0 || index >= Count()) {
            ReportBadIndex(index);
            return nullptr;
        }
        return &Rows[static_cast<std::size_t>(index)];
    }

    // The first row whose ID is `id`, or null (with one error line naming `id` when asked). The
    // index holds positions, never addresses, and is rebuilt when Rows changed length or a found
    // position no longer holds that ID, so rows added or replaced after a lookup are seen.
    const Row* GetById(int id, bool logIfMissing = true) const {
        if (!idRows_ || indexedCount_ != Rows.size()) {
            RebuildIndex();
        }
        auto found = idRows_->find(id);
        if (found != idRows_->end() && Rows[found->second].ID != id) {
            RebuildIndex();
            found = idRows_->find(id);
        }
        if (found != idRows_->end()) {
            return &Rows[found->second];
        }
        if (logIfMissing) {
            ReportMissingId(id);
        }
        return nullptr;
    }

    int Count() const override { return static_cast<int>(Rows.size()); }

protected:
    explicit MasterTable(std::string tableName) : MasterTableBase(std::move(tableName)) {}

private:
    void RebuildIndex() const {
        idRows_.emplace();
        idRows_->reserve(Rows.size());
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            idRows_->try_emplace(Rows[i].ID, i); // a later row of a taken ID is skipped
        }
        indexedCount_ = Rows.size();
    }

    // Only looked up, never walked, so an unordered map keeps lookups constant time.
    mutable std::optional<std::unordered_map<int, std::size_t>> idRows_;
    mutable std::size_t indexedCount_ = 0;
};

} // namespace Orrin::Game
