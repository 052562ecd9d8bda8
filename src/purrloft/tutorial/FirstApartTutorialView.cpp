/*
 * Adds a scroll to the base view's page 0, skipped while no building scene exists.
 */
#include "purrloft/tutorial/FirstApartTutorialView.h"

#include "purrloft/scenes/apart/ApartScene.h"

namespace purrloft {

void FirstApartTutorialView::showMessage(int index) {
    TutorialView::showMessage(index);
    if (index == 0 && ApartScene::instance) ApartScene::instance->scrollTo(SCROLL_Y, SCROLL_SECONDS);
}

}  // namespace purrloft
