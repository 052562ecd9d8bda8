#pragma once
// The building screen: the tower of floors in a vertical scroll view between the header and the
// tab bar.
#include <memory>

#include "purrloft/scenes/MyBaseScene.h"

namespace rt {
class Sprite;
}

namespace purrloft {

class ApartScene : public MyBaseScene {
public:
    static constexpr double FLOOR_HEIGHT = 90;
    // The roof and the ground around the floors.
    static constexpr double ROOF_AND_GROUND_HEIGHT = 120;

    ApartScene() = default;

    // Scroll over the seconds (0: at once) to the bottom (building height minus the view's
    // height), to the top (0), or by dy points from where the view is (positive goes down);
    // the position stays within the building.
    void scrollToBottom(double seconds);
    void scrollToTop(double seconds);
    void relativeScrollTo(int dy, double seconds);

    // Where the view is scrolled to (the target of a scroll under way).
    double verticalScrollPosition() const { return position_; }
    double maxVerticalScrollPosition() const;

protected:
    void initDisplay() override;

private:
    void scrollTo(double position, double seconds);
    std::shared_ptr<rt::Sprite> building_;
    double position_ = 0;
};

}  // namespace purrloft
