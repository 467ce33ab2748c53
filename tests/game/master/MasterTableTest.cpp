/*
 * Runs one set of checks over eleven master table types: reading rows from JSON, looking them up
 * by ID or index, and reporting bad data. The tests know no field names of their own; Row::Fields
 * hands a row's fields to a visitor, and small visitors here fill a row, write it as JSON or list
 * its fields. A typical test builds sample JSON, loads it through LoadFromJson, turns the
 * resulting rows back into JSON and compares. A LogCapture opened just before the step under test
 * counts the lines it logs. Further tests cover enumerations, later changes to Rows and the limit
 * on logged lines.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/master/BattleDeckMaster.h"
#include "game/master/BattleSettingsMaster.h"
#include "game/master/BattleStageMCMaster.h"
#include "game/master/BattleStageMaster.h"
#include "game/master/BattleWorldMaster.h"
#include "game/master/CardMCMaster.h"
#include "game/master/CardMaster.h"
#include "game/master/EnemyMaster.h"
#include "game/master/PlayerCarryOverMaster.h"
#include "game/master/PlayerHpMaster.h"
#include "game/master/PlayerMaster.h"

namespace {

using namespace Orrin::Game;
using engine::LogLevel;
using nlohmann::json;

// Gives every field its own value, different from the new-row value: ints 101, 102, ...,
// floats 1.5, 2.5, ..., texts "text3", ..., enumerations their last value.
struct SampleFiller {
    // Ints, floats and texts share this counter, so an int, a float and a text in that order get
    // 101, 2.5 and "text3". Two swapped fields therefore show up as a difference.
    int next = 1;
    void operator()(std::string_view, int& field) { field = 100 + next++; }
    // A half is exact in binary, so the value survives the trip through JSON text and can be
    // compared for equality.
    void operator()(std::string_view, float& field) { field = static_cast<float>(next++) + 0.5f; }
    void operator()(std::string_view, std::string& field) { field = "text" + std::to_string(next++); }
    // Assumes the values run from 0 to count - 1; with a count of 4 the field gets 3. The shared
    // counter does not advance.
    template <class E> void Enum(std::string_view, E& field, int count) { field = static_cast<E>(count - 1); }
};

// A row as the JSON object the table reads it from.
struct JsonWriter {
    json object = json::object();
    template <class F> void operator()(std::string_view name, const F& field) {
        object[std::string(name)] = field;
    }
    // Enumerations are stored as plain integers in the JSON, so the value is cast before it is
    // written.
    template <class E> void Enum(std::string_view name, const E& field, int) {
        object[std::string(name)] = static_cast<int>(field);
    }
};

enum class FieldKind { Number, Text, Enumeration };
struct FieldInfo {
    std::string name;
    FieldKind kind;
    int count = 0; // enumerations only
};
// Picks the overload by the field's type and ignores its value. Ints and floats both become
// Number; a test that must tell them apart looks at the sample JSON instead.
struct FieldLister {
    std::vector<FieldInfo> fields;
    void operator()(std::string_view name, const int&) {
        fields.push_back({std::string(name), FieldKind::Number});
    }
    void operator()(std::string_view name, const float&) {
        fields.push_back({std::string(name), FieldKind::Number});
    }
    void operator()(std::string_view name, const std::string&) {
        fields.push_back({std::string(name), FieldKind::Text});
    }
    template <class E> void Enum(std::string_view name, const E&, int count) {
        fields.push_back({std::string(name), FieldKind::Enumeration, count});
    }
};

// Rows are compared through this form throughout, so a mismatch prints as readable JSON and Row
// needs no equality operator.
template <class Row> json ToJson(const Row& row) {
    JsonWriter writer;
    Row::Fields(row, writer);
    return writer.object;
}

template <class Row> Row SampleRow(int id) {
    Row row;
    SampleFiller filler;
    Row::Fields(row, filler);
    // Set after the fill, because the filler has just written its own number into ID.
    row.ID = id;
    return row;
}

template <class Row> std::vector<FieldInfo> FieldsOf() {
    const Row row;
    FieldLister lister;
    Row::Fields(row, lister);
    return lister.fields;
}

// Wraps the rows in the object that LoadFromJson expects: one row with ID 9 becomes
// {"Rows":[{"ID":9}]}.
std::string TableText(const std::vector<json>& rows) {
    return json{{"Rows", rows}}.dump();
}

template <class Table> class MasterTableTest : public testing::Test {
protected:
    using Row = typename Table::Row;
    // Must stay declared before name, whose initialiser calls through this pointer; members are
    // initialised in order of declaration.
    std::shared_ptr<Table> table = Table::Create();
    std::string name = table->TableName();
};

using AllTables = testing::Types<BattleDeckMaster, BattleSettingsMaster, BattleStageMaster,
                                 BattleStageMCMaster, BattleWorldMaster, CardMaster, CardMCMaster,
                                 EnemyMaster, PlayerCarryOverMaster, PlayerHpMaster, PlayerMaster>;
TYPED_TEST_SUITE(MasterTableTest, AllTables);

TYPED_TEST(MasterTableTest, ReadsEveryFieldIgnoresUnknownMembersAndDefaultsMissingOnes) {
    using Row = typename TestFixture::Row;
    json full = ToJson(SampleRow<Row>(4));
    full["NotAField"] = "ignored";
    // The library reads a list of string-and-value pairs as an object, so this is {"ID": 9} and
    // leaves the other fields out.
    const json onlyId = {{"ID", 9}};

    engine::LogCapture capture;
    ASSERT_TRUE(this->table->LoadFromJson(TableText({full, onlyId})));

    ASSERT_EQ(this->table->Count(), 2);
    EXPECT_EQ(ToJson(this->table->Rows[0]), ToJson(SampleRow<Row>(4)));
    // Missing members must end up as a newly constructed row has them, whatever those defaults
    // are.
    Row expectedDefault;
    expectedDefault.ID = 9;
    EXPECT_EQ(ToJson(this->table->Rows[1]), ToJson(expectedDefault));
    EXPECT_TRUE(capture.Entries().empty());
}

TYPED_TEST(MasterTableTest, LooksRowsUpByIdAndIndexWithOneErrorLineForAMiss) {
    using Row = typename TestFixture::Row;
    const std::string& name = this->name;
    engine::LogCapture capture;

    // An empty table answers none to everything, each with its line.
    EXPECT_EQ(this->table->Count(), 0);
    EXPECT_EQ(this->table->GetByIndex(0), nullptr);
    EXPECT_EQ(this->table->GetById(1), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, name + ": no row at index 0"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, name + ": no row with ID 1"), 1u);

    // Indexes 0, 1 and 2 hold the IDs 5, 7 and 5 again, the last with nothing but its ID.
    ASSERT_TRUE(this->table->LoadFromJson(
        TableText({ToJson(SampleRow<Row>(5)), ToJson(SampleRow<Row>(7)), json{{"ID", 5}}})));
    // Drops the lines from the lookups in the empty table, so the counts below start from zero.
    capture.Clear();

    // The first row of a duplicated ID wins, every time; the later one is reachable by index.
    EXPECT_EQ(this->table->GetById(5), &this->table->Rows[0]);
    // Asked twice so that an answer from an index that already exists is checked as well as the
    // first one.
    EXPECT_EQ(this->table->GetById(5), &this->table->Rows[0]);
    EXPECT_EQ(this->table->GetById(7), &this->table->Rows[1]);
    EXPECT_EQ(this->table->GetByIndex(2), &this->table->Rows[2]);
    EXPECT_EQ(this->table->GetByIndex(this->table->Count() - 1), &this->table->Rows.back());
    EXPECT_TRUE(capture.Entries().empty());

    // Passing false silences the miss but still returns null.
    EXPECT_EQ(this->table->GetById(9, false), nullptr);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(this->table->GetById(9), nullptr);
    EXPECT_EQ(this->table->GetByIndex(-1), nullptr);
    EXPECT_EQ(this->table->GetByIndex(3), nullptr);
    // Three misses that log, one by ID and two by index; the silenced lookup adds nothing.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_EQ(capture.Count(LogLevel::Error, name + ": no row with ID 9"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, name + ": no row at index -1"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, name + ": no row at index 3"), 1u);

    // A new load drops the index built above.
    ASSERT_TRUE(this->table->LoadFromJson(TableText({json{{"ID", 9}}})));
    EXPECT_EQ(this->table->GetById(9), &this->table->Rows[0]);
    EXPECT_EQ(this->table->GetById(5, false), nullptr);
}

TYPED_TEST(MasterTableTest, TextThatHoldsNoTableLeavesItEmptyWithOneLine) {
    using Row = typename TestFixture::Row;
    // Three different failures: a top level that is no object, a "Rows" that is no array, and text
    // that does not parse.
    for (const std::string text : {"[1, 2]", "{\"Rows\": 3}", "not json"}) {
        // Loads a good row first, so the checks below prove that a failed load also removes the
        // rows held before.
        ASSERT_TRUE(this->table->LoadFromJson(TableText({ToJson(SampleRow<Row>(1))})));
        engine::LogCapture capture;
        EXPECT_FALSE(this->table->LoadFromJson(text)) << text;
        EXPECT_EQ(this->table->Count(), 0) << text;
        // Looks up silently, as a logged miss would spoil the count of one line below.
        EXPECT_EQ(this->table->GetById(1, false), nullptr) << text;
        EXPECT_EQ(capture.Count(LogLevel::Error, this->name + ":"), 1u) << text;
        EXPECT_EQ(capture.Entries().size(), 1u) << text;
    }
    // An object without "Rows" is an empty table, quietly.
    engine::LogCapture capture;
    EXPECT_TRUE(this->table->LoadFromJson("{}"));
    EXPECT_EQ(this->table->Count(), 0);
    EXPECT_TRUE(capture.Entries().empty());
}

TYPED_TEST(MasterTableTest, AMemberOfTheWrongTypeKeepsTheNewRowValueWithOneLine) {
    using Row = typename TestFixture::Row;
    const json sample = ToJson(SampleRow<Row>(3));
    // Holds the values a rejected field must fall back to.
    const json fresh = ToJson(Row{});
    for (const FieldInfo& field : FieldsOf<Row>()) {
        // Texts get a number; numbers and enumerations a text, an array, and (ints only) a fraction.
        std::vector<json> wrongValues;
        if (field.kind == FieldKind::Text) {
            wrongValues = {json(12), json::array()};
        } else {
            wrongValues = {json("12"), json::array({1})};
            // A fraction is wrong only for fields stored as integers. Sample floats end in .5 and
            // so are not JSON integers, which keeps them out of this branch.
            if (sample[field.name].is_number_integer()) {
                wrongValues.push_back(json(2.5));
            }
        }
        for (const json& wrong : wrongValues) {
            json row = sample;
            row[field.name] = wrong;
            engine::LogCapture capture;
            // The bad row comes second, after a valid one, so the logged "row 1" shows that
            // positions count from zero.
            ASSERT_TRUE(this->table->LoadFromJson(TableText({json{{"ID", 1}}, row})));
            json expected = sample;
            // Only the damaged field falls back; its neighbours in the same row keep their sample
            // values.
            expected[field.name] = fresh[field.name];
            EXPECT_EQ(ToJson(this->table->Rows[1]), expected) << field.name << " = " << wrong.dump();
            ASSERT_EQ(capture.Entries().size(), 1u) << field.name << " = " << wrong.dump();
            EXPECT_EQ(capture.Count(LogLevel::Error, this->name + " row 1: field '" + field.name + "'"), 1u)
                << capture.Entries()[0].text;
        }
    }
}

TYPED_TEST(MasterTableTest, AnIntegerBeyond32BitsIsOfTheWrongType) {
    using Row = typename TestFixture::Row;
    engine::LogCapture capture;
    // 4294967297 is 2^32 + 1 and would become a plausible 1 if it were cut to 32 bits, so it must
    // be refused. -2147483648 is the smallest int and must be read.
    ASSERT_TRUE(this->table->LoadFromJson(R"({"Rows":[{"ID":4294967297},{"ID":-2147483648}]})"));
    EXPECT_EQ(this->table->Rows[0].ID, Row{}.ID);
    EXPECT_EQ(this->table->Rows[1].ID, -2147483648);
    EXPECT_EQ(capture.Count(LogLevel::Error, this->name + " row 0: field 'ID'"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

// The tables whose rows store enumerations.
template <class Table> class MasterTableEnumTest : public MasterTableTest<Table> {};
using TablesWithEnums = testing::Types<CardMaster, CardMCMaster, EnemyMaster>;
TYPED_TEST_SUITE(MasterTableEnumTest, TablesWithEnums);

TYPED_TEST(MasterTableEnumTest, AnEnumerationOutOfRangeReadsAsZeroWithOneLine) {
    using Row = typename TestFixture::Row;
    const json sample = ToJson(SampleRow<Row>(3));
    int enumFields = 0;
    for (const FieldInfo& field : FieldsOf<Row>()) {
        if (field.kind != FieldKind::Enumeration) {
            continue;
        }
        ++enumFields;
        // Tries the first value past the end, one below the start and one far outside. With a
        // count of 4 the valid values are 0 to 3, and 4 is refused.
        for (const int value : {field.count, -1, 1000}) {
            json row = sample;
            row[field.name] = value;
            engine::LogCapture capture;
            ASSERT_TRUE(this->table->LoadFromJson(TableText({row})));
            json expected = sample;
            // An integer outside the range reads as 0, whereas a value of the wrong type falls
            // back to the new row's value.
            expected[field.name] = 0;
            EXPECT_EQ(ToJson(this->table->Rows[0]), expected) << field.name << " = " << value;
            ASSERT_EQ(capture.Entries().size(), 1u) << field.name << " = " << value;
            EXPECT_EQ(capture.Count(LogLevel::Error, this->name + " row 0: field '" + field.name + "' is " +
                                                         std::to_string(value)),
                      1u)
                << capture.Entries()[0].text;
        }
        // The last value of the range is read as it is (the sample row holds it).
        engine::LogCapture capture;
        ASSERT_TRUE(this->table->LoadFromJson(TableText({sample})));
        EXPECT_EQ(ToJson(this->table->Rows[0])[field.name], field.count - 1);
        EXPECT_TRUE(capture.Entries().empty());
    }
    // Fails if a listed table has no enumeration, since the loop would then have checked nothing.
    EXPECT_GT(enumFields, 0);
}

// The ID index answers the rows as they are now, even when Rows changed after the first lookup
// (growing moves every row; the sanitizer build would catch a stale address being read).
TEST(MasterTableRows, LookupByIdFollowsRowsAddedOrRemovedAfterTheFirstLookup) {
    auto table = CardMaster::Create();
    ASSERT_TRUE(table->LoadFromJson(R"({"Rows":[{"ID":2,"Damage":5}]})"));
    ASSERT_EQ(table->GetById(2), &table->Rows[0]);

    // Adds the IDs 3 to 39, enough to make the vector reallocate. Damage is ten times the ID, so a
    // row can be recognised by its content.
    for (int id = 3; id < 40; ++id) {
        CardMaster::Row row;
        row.ID = id;
        row.Damage = id * 10;
        table->Rows.push_back(row);
    }
    const CardMaster::Row* first = table->GetById(2);
    ASSERT_EQ(first, &table->Rows[0]);
    EXPECT_EQ(first->Damage, 5);
    EXPECT_EQ(table->GetById(39), &table->Rows.back());

    // Moves the remaining rows down by one: ID 3 goes from index 1 to index 0, and the lookup must
    // follow.
    table->Rows.erase(table->Rows.begin());
    engine::LogCapture capture;
    EXPECT_EQ(table->GetById(2, false), nullptr);
    EXPECT_EQ(table->GetById(3), &table->Rows[0]);
    EXPECT_EQ(table->GetById(3)->Damage, 30);
    EXPECT_TRUE(capture.Entries().empty());

    // A row given another ID in place: its old ID no longer finds it.
    table->Rows[0].ID = 100;
    // Row 0 still occupies the place where ID 3 was last found, so a remembered position must be
    // checked against the row's present ID.
    EXPECT_EQ(table->GetById(3, false), nullptr);
    EXPECT_EQ(table->GetById(100), &table->Rows[0]);
}

TEST(MasterTableRows, ARowThatIsNotAnObjectReadsAsANewRowWithOneLine) {
    auto table = CardMaster::Create();
    engine::LogCapture capture;
    // The bare 7 still takes up a row, so the count is 2 and rows after it would keep their
    // positions.
    ASSERT_TRUE(table->LoadFromJson(R"({"Rows":[{"ID":2,"Damage":5}, 7]})"));
    ASSERT_EQ(table->Count(), 2);
    EXPECT_EQ(table->Rows[0].Damage, 5);
    EXPECT_EQ(table->Rows[1].ID, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error, "CardMaster row 1: not an object"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

// A table with many bad numbers (one per row here) logs a few lines and one summary, not a line
// for every field; a number beyond a float's range is refused rather than narrowed.
TEST(MasterTableRows, ManyProblemsInOneTableLogAFewLinesAndOneSummary) {
    json rows = json::array();
    for (int i = 0; i < 40; ++i) {
        // Damage is too large for an int in all 40 rows, and 1e39 exceeds the largest float (about
        // 3.4e38) in row 0 alone: 41 problems.
        rows.push_back({{"ID", i}, {"Damage", 4294967297u}, {"RotateSpeed", i == 0 ? 1e39 : 2.0}});
    }
    auto table = CardMaster::Create();
    engine::LogCapture capture;
    ASSERT_TRUE(table->LoadFromJson(json{{"Rows", rows}}.dump()));
    ASSERT_EQ(table->Count(), 40);
    EXPECT_EQ(table->Rows[0].RotateSpeed, 0.0f); // kept its default
    EXPECT_EQ(table->Rows[1].RotateSpeed, 2.0f);
    // Row 0 has two problems and rows 1 to 3 one each, which uses up the five lines shown. Row 5
    // is past that limit, yet its bad value is still refused.
    EXPECT_EQ(table->Rows[5].Damage, 0);
    // The summary text below fixes the constant at 5, as 41 - 36 = 5, so changing it means
    // changing that text too. The extra entry is the summary line.
    const std::size_t shown = MasterRowReader::Problems::kShownPerTable;
    EXPECT_EQ(capture.Entries().size(), shown + 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "CardMaster row 0: field 'RotateSpeed' holds number"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "CardMaster: 36 more problems not shown (41 in all)"), 1u);

    // The budget is per read: a clean table logs nothing, a second bad read logs afresh.
    engine::LogCapture again;
    // One problem is within the limit, so there is a single line and no summary.
    ASSERT_TRUE(table->LoadFromJson(R"({"Rows":[{"ID":1,"Damage":"x"}]})"));
    EXPECT_EQ(again.Entries().size(), 1u);
}

} // namespace
