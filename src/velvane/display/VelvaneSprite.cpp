/*
 * Forwards child removal and the layout shorthands to their helpers, and works out the class name
 * on demand.
 */
#include "velvane/display/VelvaneSprite.h"

#include <typeinfo>

#include "velvane/display/helper/DisplayObjectContainerUtil.h"
#include "velvane/display/helper/Layouter.h"
#include "velvane/util/TypeName.h"

namespace velvane {

VelvaneSprite::VelvaneSprite() : signals_(*this) {}

const char* VelvaneSprite::className() const {
    // Filled on the first call and not in the constructor, where typeid(*this) would still give
    // VelvaneSprite. Keeping the string in a member also keeps the returned pointer valid after
    // the call.
    if (className_.empty()) className_ = TypeName::of(typeid(*this));
    return className_.c_str();
}

void VelvaneSprite::removeChildByName(const std::string& name, bool dispose) {
    DisplayObjectContainerUtil::removeChildByName(*this, name, dispose);
}

Layouter VelvaneSprite::$(rt::DisplayObjectPtr object) { return Layouter::withObj(std::move(object)); }

Layouter VelvaneSprite::Z(rt::TexturePtr texture) { return Layouter::withTexture(std::move(texture)); }

Layouter VelvaneSprite::_(rt::TexturePtr texture, double top, double right, double bottom, double left) {
    return Layouter::withButtonTexture(std::move(texture), std::nullopt, top, right, bottom, left);
}

}  // namespace velvane
