#pragma once
// A textured image that is a frame-loop actor while it is on the stage (falling coins and other
// image effects), with the same lazily created stage signals as VelvaneSprite.
#include <memory>
#include <string>

#include "runtime/display/Image.h"
#include "velvane/Actor.h"
#include "velvane/display/DisplaySignals.h"
#include "velvane/display/StageRegistration.h"

namespace velvane {

class ActorImage : public rt::Image, public Actor {
public:
    explicit ActorImage(rt::TexturePtr texture);

    DisplaySignals::EventSignal& sigAddedToStage() { return signals_.addedToStage(); }
    DisplaySignals::EventSignal& sigAdded() { return signals_.added(); }
    DisplaySignals::EventSignal& sigRemovedFromStage() { return signals_.removedFromStage(); }
    DisplaySignals::EventSignal& sigRemoved() { return signals_.removed(); }

    // Removes the image from its parent (disposing it when asked) and unregisters it.
    void removeFromParent(bool dispose = false) override;
    void dispose() override;
    const char* className() const override;

protected:
    std::shared_ptr<ActorImage> _self() { return selfAs<ActorImage>(); }

private:
    DisplaySignals signals_;
    StageRegistration registration_;
    mutable std::string className_;
};

using ActorImagePtr = std::shared_ptr<ActorImage>;

}  // namespace velvane
