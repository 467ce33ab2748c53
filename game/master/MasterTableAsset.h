#pragma once
// The data asset of one master table: the JSON text of a catalogue entry of type "master-table"
// ({"Rows": [...]}), read when the asset is loaded and parsed by the master-data manager into the
// table its address names. Shared like every asset; the text never changes after the load.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace Orrin::Game {

class MasterTableAsset : public engine::Asset {
public:
    static constexpr std::string_view kType = "master-table";

    explicit MasterTableAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

    // Registers the catalogue loader of kType (once per run; again after a test reset).
    static void RegisterLoader();

private:
    std::string text_;
};

} // namespace Orrin::Game
