#pragma once
// Reads one save record's fields out of its JSON object. A key that is absent leaves the field at
// its constructor default; a value of the wrong JSON type does too, with one error line naming the
// record and the key, so one damaged field never costs the player the rest of the save.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Orrin::Game {

class SaveJsonReader {
public:
    // Counts the values of the wrong type that readers report while it lives, on this thread, so a
    // caller can tell a damaged save from a clean one. Scopes nest; only the innermost counts.
    class WrongTypeScope {
    public:
        WrongTypeScope();
        ~WrongTypeScope();
        WrongTypeScope(const WrongTypeScope&) = delete;
        WrongTypeScope& operator=(const WrongTypeScope&) = delete;
        int Count() const { return count_; }

    private:
        friend class SaveJsonReader;
        int count_ = 0;
        WrongTypeScope* outer_;
    };

    SaveJsonReader(std::string recordName, const nlohmann::json& object);

    // 32-bit integers only: a fraction or a number beyond the 32-bit range counts as the wrong type.
    void Read(const char* key, int& field) const;
    void Read(const char* key, bool& field) const;
    // Every element must be a 32-bit integer, or the whole list keeps its default.
    void Read(const char* key, std::vector<int>& field) const;

    // The member `key` when it is an object; null when absent, and null with one error line when it
    // holds another type.
    const nlohmann::json* Object(const char* key) const;

private:
    const nlohmann::json* Find(const char* key) const;
    void ReportWrongType(const char* key, const char* expected, const nlohmann::json& value) const;

    std::string recordName_;
    const nlohmann::json& object_;
};

} // namespace Orrin::Game
