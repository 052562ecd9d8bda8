/*
 * Adds a delayed action to one page of the base view.
 */
#include "purrloft/tutorial/FirstMoneyTutorialView.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "velvane/Director.h"
#include "velvane/native_stage/NativeUi.h"

namespace purrloft {

void FirstMoneyTutorialView::showMessage(int index) {
    TutorialView::showMessage(index);
    // Pages count from 0.
    if (index != 3) return;
    // The function captures nothing of the view, so it does not need the view to exist still.
    $d().delayFunc(
        [] {
            $ud().enableRentNotification = true;
            $ud().enableInfoNotification = true;
            $g().sendMaxRentNotify([] {}, [] { velvane::NativeUi::toast(FAILURE_TOAST); });
        },
        1);
}

}  // namespace purrloft
