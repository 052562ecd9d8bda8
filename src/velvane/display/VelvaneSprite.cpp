#include "velvane/display/VelvaneSprite.h"

#include <typeinfo>

#include "velvane/util/TypeName.h"

namespace velvane {

VelvaneSprite::VelvaneSprite() : signals_(*this) {}

const char* VelvaneSprite::className() const {
    if (className_.empty()) className_ = TypeName::of(typeid(*this));
    return className_.c_str();
}

}  // namespace velvane
