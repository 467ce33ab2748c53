#pragma once
// A "text" asset: the file's text as it is (licence texts, string tables read by their own code).
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace engine
