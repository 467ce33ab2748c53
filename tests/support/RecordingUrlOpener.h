#pragma once
// A URL opener that writes down what it is asked to open instead of starting a browser; install
// it with engine::UrlOpener::SetOpener (the test reset puts the system's back). `answer` is what
// the platform says to each request.
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace enginetest {

class RecordingUrlOpener final : public engine::IUrlOpener {
public:
    bool OpenChecked(const std::string& url) override {
        opened.push_back(url);
        return answer;
    }
    std::vector<std::string> opened;
    bool answer = true;
};

} // namespace enginetest
