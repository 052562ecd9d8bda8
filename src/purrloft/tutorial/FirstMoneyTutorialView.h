#pragma once
// The tutorial view after the first collection: a second after its fourth page it turns the
// player's notification switches on and schedules the rent-full notification.
#include "purrloft/tutorial/TutorialView.h"

namespace purrloft {

class FirstMoneyTutorialView : public TutorialView {
public:
    static constexpr const char* FAILURE_TOAST = "通知設定に失敗しました";

    using TutorialView::TutorialView;

protected:
    void showMessage(int index) override;
};

}  // namespace purrloft
