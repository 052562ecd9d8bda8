#pragma once
// The first tutorial view on the building: while its first page shows, the building scrolls
// slowly up to the vertical position 485, so the player sees it move.
#include "purrloft/tutorial/TutorialView.h"

namespace purrloft {

class FirstApartTutorialView : public TutorialView {
public:
    static constexpr int32_t SCROLL_Y = 485;
    static constexpr double SCROLL_SECONDS = 6;

    using TutorialView::TutorialView;

protected:
    void showMessage(int index) override;
};

}  // namespace purrloft
