#pragma once
// The notices of the platform server. Until they are fetched from the server, no notice is
// known: the important ones are always an empty list.
#include <functional>
#include <memory>
#include <vector>

#include "tovaro/infomation/Infomation.h"

namespace tovaro {

class InfomationService {
public:
    using Infomations = std::vector<std::shared_ptr<Infomation>>;

    static InfomationService& instance();
    // Tests: forget the singleton.
    static void resetForTest();

    // Direct construction fails; use instance().
    InfomationService();

    // The important notices published after the last popup; onError when no list can be had.
    void getImportantInfomation(std::function<void(const Infomations&)> onSuccess, std::function<void()> onError);
    // Wall-clock milliseconds of the last notice popup; NaN until one is recorded.
    void recordPopupTime(double ms) { lastPopupTime_ = ms; }
    double lastPopupTime() const { return lastPopupTime_; }

private:
    double lastPopupTime_;
};

}  // namespace tovaro
