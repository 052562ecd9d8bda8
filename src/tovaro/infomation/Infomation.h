#pragma once
// One notice of the platform server: title, content, publication date, importance and links.
#include <string>

namespace tovaro {

class Infomation {
public:
    std::string title;
    std::string content;
    // Milliseconds since the epoch.
    double date = 0;
    bool isImportant = false;
    std::string linkUrl;
    std::string imageUrl;
};

}  // namespace tovaro
