#pragma once
// Base of everything the catalogue hands out (templates, text, JSON, settings, sprites, clips).
// Assets are shared: the catalogue keeps one per address while someone holds a load of it (see
// Assets), and a caller may keep its std::shared_ptr longer. AssetSource is what a loader gets.
#include <filesystem>
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // Set by the catalogue when it loads the asset.
    const std::string& Address() const { return address_; }
    const std::string& Guid() const { return guid_; } // empty without one
    const std::string& Type() const { return type_; } // the catalogue type ("json", "template")

protected:
    Asset() = default;

private:
    friend class Assets;
    std::string address_;
    std::string guid_;
    std::string type_;
};

// A data asset's catalogue entry, as its loader sees it.
struct AssetSource {
    std::string address;
    std::string guid;
    std::string type;
    std::filesystem::path file; // as listed, relative to the assets folder
    std::filesystem::path path; // the file on disk

    // The file's text; throws std::runtime_error naming the file (the load then faults with it).
    std::string ReadText() const;
};

} // namespace engine
