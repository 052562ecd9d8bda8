/*
 * Builds a padded panel around some content, places it beside an origin rectangle and closes it on
 * an outside touch. show runs the whole sequence: construct, position, add to the stage, then
 * watch the stage's touches. The size is measured in the constructor, and positioning relies on it
 * to choose a side and to set both the callout and its arrow. close undoes the watching and the
 * placement on the stage, and runs its work once.
 */
#include "runtime/controls/Callout.h"

#include <algorithm>

#include "runtime/base/Error.h"
#include "runtime/controls/Theme.h"
#include "runtime/display/Stage.h"

namespace rt::controls {

namespace {

constexpr double kOverlap = 2;  // the arrow covers the panel's outline this far
constexpr double kMargin = 4;   // from the stage's edges
constexpr double kCorner = 12;  // the arrow stays off the panel's rounded corners

// The arrow points back at the origin, so its picture is the opposite of the side; DOWN gets
// "arrow_up" by way of the default.
const char* arrowFor(Callout::Direction side) {
    switch (side) {
        case Callout::Direction::UP: return "arrow_down";
        case Callout::Direction::LEFT: return "arrow_right";
        case Callout::Direction::RIGHT: return "arrow_left";
        default: return "arrow_up";
    }
}

// std::clamp is undefined when hi < lo, which happens when the callout is larger than its stage: a
// width of 120 on a stage of 100 gives hi = -24, and the result is the margin, 4.
double clampTo(double v, double lo, double hi) { return hi < lo ? lo : std::clamp(v, lo, hi); }

}  // namespace

std::shared_ptr<Callout> Callout::show(DisplayObjectPtr content, DisplayObject& origin, Direction direction) {
    Stage* stage = origin.stage();
    if (!stage) return nullptr;
    auto callout = std::make_shared<Callout>(std::move(content));
    callout->positionRelativeTo(origin.getBounds(nullptr), direction, stage->stageWidth(), stage->stageHeight());
    stage->addChild(callout);
    // Must follow addChild, because watchStage does nothing while the callout has no stage.
    callout->watchStage(true);
    return callout;
}

Callout::Callout(DisplayObjectPtr content) : content_(std::move(content)) {
    if (!content_) throw ArgumentError("A callout needs content");
    const Theme& theme = Theme::current();
    const Rectangle b = content_->bounds();
    width_ = b.width + 2 * theme.calloutPadding;
    height_ = b.height + 2 * theme.calloutPadding;
    panel_ = std::make_shared<Scale9Image>(theme.scale9("panel"), width_, height_);
    addChild(panel_);
    // Cancels the content's own bounds offset: content at x 5 whose bounds start at -3 goes to 18
    // with a padding of 10, so its bounds start at 10.
    content_->setPosition(content_->x() - b.x + theme.calloutPadding, content_->y() - b.y + theme.calloutPadding);
    addChild(content_);
    arrow_ = std::make_shared<Image>(theme.texture(arrowFor(side_)));
    addChild(arrow_);
}

// The touch listener holds a raw pointer to the callout, so it must not outlive it.
Callout::~Callout() { stageTouch_.disconnect(); }

void Callout::positionRelativeTo(const Rectangle& origin, Direction direction, double stageWidth, double stageHeight) {
    const Theme& theme = Theme::current();
    // The height of the up arrow serves as the reach on all four sides. A 12 high arrow gives 10.
    const double reach = theme.texture("arrow_up")->height() - kOverlap;  // how far the arrow stands out
    if (direction == Direction::ANY) {
        const double below = stageHeight - origin.bottom(), above = origin.top();
        const double right = stageWidth - origin.right(), left = origin.left();
        const double tall = height_ + reach + kMargin, wide = width_ + reach + kMargin;
        // Takes the first side with room for callout, arrow and margin; if none has it, the larger
        // of below and above. With a height of 100 and a reach of 10, a side needs 114.
        direction = below >= tall ? Direction::DOWN
                    : above >= tall ? Direction::UP
                    : right >= wide ? Direction::RIGHT
                    : left >= wide ? Direction::LEFT
                    : below >= above ? Direction::DOWN
                                     : Direction::UP;
    }
    side_ = direction;
    arrow_->setTexture(theme.texture(arrowFor(side_)));
    arrow_->readjustSize();
    const double cx = origin.x + origin.width / 2, cy = origin.y + origin.height / 2;
    const double aw = arrow_->width(), ah = arrow_->height();
    double x = 0, y = 0;
    if (side_ == Direction::DOWN || side_ == Direction::UP) {
        // Centred on the origin but pushed inside the margins: for a centre at 20 and a width of
        // 100, -30 becomes 4.
        x = clampTo(cx - width_ / 2, kMargin, stageWidth - kMargin - width_);
        y = side_ == Direction::DOWN ? origin.bottom() + reach : origin.top() - reach - height_;
        // The arrow is placed in the callout's own space, so the callout's position is subtracted
        // and its shift is made up for. Opening down with a 12 high arrow, it sits at y = -10,
        // which puts its tip on the origin's bottom edge.
        arrow_->setPosition(clampTo(cx - x - aw / 2, kCorner, width_ - kCorner - aw),
                            side_ == Direction::DOWN ? kOverlap - ah : height_ - kOverlap);
    } else {
        y = clampTo(cy - height_ / 2, kMargin, stageHeight - kMargin - height_);
        x = side_ == Direction::RIGHT ? origin.right() + reach : origin.left() - reach - width_;
        arrow_->setPosition(side_ == Direction::RIGHT ? kOverlap - aw : width_ - kOverlap,
                            clampTo(cy - y - ah / 2, kCorner, height_ - kCorner - ah));
    }
    setPosition(x, y);
}

void Callout::watchStage(bool on) {
    // Disconnecting first keeps at most one listener, whatever the argument.
    stageTouch_.disconnect();
    Stage* s = stage();
    if (!on || !s) return;
    stageTouch_ = s->addEventListener(Event::TOUCH, [this](Event& e) {
        const auto& touch = static_cast<TouchEvent&>(e);
        for (const Touch& t : touch.touches()) {
            if (t.phase == TouchPhase::BEGAN && !t.isTouching(this)) {
                close();
                // Returns at once, since close may have disposed the callout.
                return;
            }
        }
    });
}

void Callout::close(bool dispose) {
    if (closed_) return;
    // Set before anything else, so a CLOSE listener that calls close again returns at the check
    // above.
    closed_ = true;
    auto self = weak_from_this().lock();  // the listeners may hold the last reference
    stageTouch_.disconnect();
    removeFromParent();
    dispatchEventWith(CLOSE);
    // Disposal comes last, after the listeners have run. The parameter hides the method of the
    // same name, hence this->.
    if (dispose) this->dispose();
}

Rectangle Callout::getBounds(const DisplayObject* targetSpace) const {
    return DisplayObjectContainer::getBounds(targetSpace);
}

}  // namespace rt::controls
