#pragma once
// Reads the members of one row object of a master table's JSON text into the row's fields. A row
// type lists its fields once (its static Fields(row, visit)); this reader is the visitor used by
// LoadFromJson. A missing member leaves the field as it is; a member of the wrong JSON type (a
// number beyond its field's range counts as one), or an enumeration value outside its range, logs
// one line naming the table, the row and the field. The readers of one table share a Problems
// budget: the first kShownPerTable lines are logged, the rest only counted for one summary line.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Orrin::Game {

class MasterRowReader {
public:
    // The problems of one table's read: how many there were, and how many of them were logged.
    class Problems {
    public:
        static constexpr int kShownPerTable = 5;
        // Counts one problem; true while it may still be logged.
        bool Take() { return ++count_ <= kShownPerTable; }
        int Count() const { return count_; }
        int Unshown() const { return count_ > kShownPerTable ? count_ - kShownPerTable : 0; }

    private:
        int count_ = 0;
    };

    // `row` and `problems` must outlive the reader; `rowIndex` is the row's place in the table's Rows.
    MasterRowReader(std::string_view table, int rowIndex, const nlohmann::json& row, Problems& problems);

    void operator()(std::string_view name, int& field);
    void operator()(std::string_view name, float& field);
    void operator()(std::string_view name, std::string& field);
    // An enumeration stored by number: values 0 to count - 1 are taken; any other number logs and
    // reads as the enumeration's 0; a non-integer logs and leaves the field as it is.
    template <class E> void Enum(std::string_view name, E& field, int count) {
        if (const std::optional<int> value = ReadEnum(name, count)) {
            field = static_cast<E>(*value);
        }
    }

private:
    const nlohmann::json* Member(std::string_view name) const;
    std::optional<int> ReadEnum(std::string_view name, int count);
    void ReportWrongType(std::string_view name, std::string_view wanted, const nlohmann::json& value) const;

    std::string_view table_;
    int rowIndex_;
    const nlohmann::json& row_;
    Problems& problems_;
};

} // namespace Orrin::Game
