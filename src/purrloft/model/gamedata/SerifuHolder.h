#pragma once
// The lines residents say when they move in, by action name.
#include <map>
#include <string>
#include <vector>

namespace purrloft {

class SerifuHolder {
public:
    static const std::map<std::string, std::vector<std::string>>& data();
};

}  // namespace purrloft
