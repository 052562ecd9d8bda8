#pragma once
// Shows the important notices one at a time once it runs in the frame loop, from the last of
// the list to the first: a notice with a link and a picture as a picture popup (skipped when
// the picture cannot be had), any other as the framework's drawn alert. Then it stamps the
// notices' last-popup date with the device's present time, leaves the frame loop and sends
// sigComplete, also for an empty list.
#include <memory>
#include <vector>

#include "purrloft/ui/popup/PopupWithImage.h"
#include "runtime/signals/Signal.h"
#include "tovaro/infomation/Infomation.h"
#include "velvane/InvisibleActor.h"

namespace purrloft {

class PopupInfomationManger : public velvane::InvisibleActor {
public:
    // Seconds of frame time before the first popup.
    static constexpr double FIRST_SLEEP = 0.13;

    explicit PopupInfomationManger(std::vector<std::shared_ptr<tovaro::Infomation>> infos);

    rt::Signal<>& sigComplete() { return sigComplete_; }
    // The notices still to show.
    const std::vector<std::shared_ptr<tovaro::Infomation>>& infos() const { return infos_; }
    const PopupWithImagePtr& popup() const { return popup_; }

private:
    void nextInfomation(double dt);
    void complete(double dt);
    void resume();

    std::vector<std::shared_ptr<tovaro::Infomation>> infos_;
    PopupWithImagePtr popup_;
    rt::Signal<> sigComplete_;
};

}  // namespace purrloft
