#pragma once
// A frame clip that runs on the shared animation clock only while it is on the stage: it joins
// the clock each time it is added to the stage and leaves it each time it is removed.
#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace velvane {

class XFrameClip : public rt::MovieClip {
public:
    // Throws rt::ArgumentError when the list is empty.
    XFrameClip(std::vector<rt::TexturePtr> textures, double fps);

    void dispose() override;
    const char* className() const override { return "XFrameClip"; }

private:
    void join();
    void leave();
};

using XFrameClipPtr = std::shared_ptr<XFrameClip>;

}  // namespace velvane
