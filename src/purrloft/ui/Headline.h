#pragma once
// A screen's headline: the headline strip with the title over it in yellow.
#include <string>

#include "velvane/display/VelvaneSprite.h"

namespace purrloft {

class Headline : public velvane::VelvaneSprite {
public:
    explicit Headline(const std::string& title);
};

}  // namespace purrloft
