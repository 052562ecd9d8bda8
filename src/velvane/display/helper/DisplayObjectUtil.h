#pragma once
// A key describing a display object by its class and its look; equal for equal-looking objects
// of one class, so it is no identity.
#include <string>

#include "runtime/display/DisplayObject.h"

namespace velvane {

class DisplayObjectUtil {
public:
    // Construction fails: the class has static members only.
    DisplayObjectUtil();

    // Text form, "#", then x, y, width, height, alpha, rotation and visibility joined by "@".
    static std::string getUniqueId(const rt::DisplayObject& object);
};

}  // namespace velvane
