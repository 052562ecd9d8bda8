#pragma once
// Shows important notices one after another as dialogs once it runs in the frame loop, then
// records the time of the last popup, leaves the frame loop and signals completion.
#include <memory>
#include <vector>

#include "runtime/signals/Signal.h"
#include "tovaro/infomation/Infomation.h"
#include "velvane/InvisibleActor.h"

namespace purrloft {

class PopupInfomationManger : public velvane::InvisibleActor {
public:
    // With no notices it completes after about 0.13 s.
    static constexpr double EMPTY_WAIT_SECONDS = 0.13;

    explicit PopupInfomationManger(std::vector<std::shared_ptr<tovaro::Infomation>> infos);

    rt::Signal<>& sigComplete() { return sigComplete_; }

private:
    void showNext();
    void complete();

    std::vector<std::shared_ptr<tovaro::Infomation>> infos_;
    size_t next_ = 0;
    bool waiting_ = false;
    rt::Signal<> sigComplete_;
};

}  // namespace purrloft
