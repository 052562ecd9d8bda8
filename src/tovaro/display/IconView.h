#pragma once
// The loading indicator's spinning circle: it turns 45 degrees, then sleeps 0.2 s, while it is on
// the stage and the frame loop runs.
#include <memory>
#include <numbers>

#include "runtime/display/Image.h"
#include "velvane/display/ActorSprite.h"

namespace tovaro {

class IconView : public velvane::ActorSprite {
public:
    static constexpr double rotate_value = std::numbers::pi / 4;

    IconView();

    const rt::ImagePtr& image() const { return image_; }
    const char* className() const override { return "IconView"; }

private:
    rt::ImagePtr image_;
};

}  // namespace tovaro
