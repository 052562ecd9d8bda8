#pragma once
// A bubble holding any content, with an arrow pointing at an origin: it opens on a side of the
// origin (the one asked for, or for ANY the first with room: below, above, right, left), stays
// inside the stage and points its arrow at the origin's centre. Shown on the stage, it closes
// when a touch begins outside it, dispatching CLOSE.
#include <memory>

#include "runtime/controls/Scale9Image.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace rt::controls {

class Callout : public DisplayObjectContainer {
public:
    static constexpr const char* CLOSE = "close";
    // The side of its origin the callout opens on; its arrow then points the other way.
    enum class Direction { ANY, UP, DOWN, LEFT, RIGHT };

    // Shows the content in a callout on the origin's stage; null when the origin is on none.
    static std::shared_ptr<Callout> show(DisplayObjectPtr content, DisplayObject& origin,
                                         Direction direction = Direction::ANY);

    explicit Callout(DisplayObjectPtr content);
    ~Callout() override;

    const DisplayObjectPtr& content() const { return content_; }
    // Places the callout beside a rectangle of the stage and points the arrow at its centre.
    void positionRelativeTo(const Rectangle& origin, Direction direction, double stageWidth, double stageHeight);
    // The side it opened on.
    Direction direction() const { return side_; }
    const std::shared_ptr<Image>& arrow() const { return arrow_; }
    // Takes it off the stage (disposing it unless asked not to) and dispatches CLOSE once.
    void close(bool dispose = true);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    const char* className() const override { return "Callout"; }

private:
    void watchStage(bool on);

    DisplayObjectPtr content_;
    Scale9ImagePtr panel_;
    std::shared_ptr<Image> arrow_;
    Direction side_ = Direction::DOWN;
    Connection stageTouch_;
    bool closed_ = false;
    double width_ = 0, height_ = 0;
};

using CalloutPtr = std::shared_ptr<Callout>;

}  // namespace rt::controls
