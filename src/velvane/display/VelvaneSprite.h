#pragma once
// The framework's base container: stage and touch signals created on first access, and the
// unqualified class name of its dynamic type for the runtime's text form.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Texture.h"
#include "velvane/display/DisplaySignals.h"

namespace velvane {

class Layouter;

class VelvaneSprite : public rt::Sprite {
public:
    VelvaneSprite();

    // Each created on first access; earlier events are not reported.
    DisplaySignals::EventSignal& sigAddedToStage() { return signals_.addedToStage(); }
    DisplaySignals::EventSignal& sigAdded() { return signals_.added(); }
    DisplaySignals::EventSignal& sigRemovedFromStage() { return signals_.removedFromStage(); }
    DisplaySignals::EventSignal& sigRemoved() { return signals_.removed(); }
    DisplaySignals::TouchSignal& sigRawTouch() { return signals_.rawTouch(); }

    const char* className() const override;

    // Removes the first child of that name, disposing it when asked; no such child: nothing.
    void removeChildByName(const std::string& name, bool dispose = false);

protected:
    // The sprite itself, for closures that must keep it alive.
    std::shared_ptr<VelvaneSprite> _self() { return selfAs<VelvaneSprite>(); }

    // Layout shorthands (include "velvane/display/helper/Layouter.h" to use them): a chain on an
    // object, on a new image of a texture, on a new image button whose touch area reaches the
    // margins beyond the image.
    Layouter $(rt::DisplayObjectPtr object);
    Layouter Z(rt::TexturePtr texture);
    Layouter _(rt::TexturePtr texture, double top = 10, double right = 10, double bottom = 10, double left = 10);

private:
    DisplaySignals signals_;
    mutable std::string className_;
};

using VelvaneSpritePtr = std::shared_ptr<VelvaneSprite>;

}  // namespace velvane
