/*
 * Ties an image's removal and disposal to its place among the Director's actors.
 */
#include "velvane/display/ActorImage.h"

#include <typeinfo>

#include "velvane/Director.h"
#include "velvane/util/TypeName.h"

namespace velvane {

ActorImage::ActorImage(rt::TexturePtr texture)
    : rt::Image(std::move(texture)), signals_(*this), registration_(*this, *this) {}

void ActorImage::removeFromParent(bool dispose) {
    rt::Image::removeFromParent(dispose);
    if (Director* director = Director::existing()) director->removeActor(this);
}

void ActorImage::dispose() {
    registration_.onDispose();
    rt::Image::dispose();
}

const char* ActorImage::className() const {
    // typeid sees the dynamic type, so a subclass reports its own name. The text is kept in a
    // member because the returned pointer must outlive the call.
    if (className_.empty()) className_ = TypeName::of(typeid(*this));
    return className_.c_str();
}

}  // namespace velvane
