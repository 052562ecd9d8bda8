#pragma once
// One source of the bottom banner. The manager shows and hides it and gives it up when it
// reports a failure.
#include "runtime/signals/Signal.h"

namespace tovaro {

class AdBanner {
public:
    // The sender of each event is the banner itself.
    using Signal = rt::Signal<AdBanner*>;

    virtual ~AdBanner() = default;
    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;

    // Makes the banner visible, loading an advert first when it has none.
    virtual void show() = 0;
    virtual void hide() = 0;
    // Asks for a fresh advert; false means the manager gives this source up.
    virtual bool refresh() = 0;
    virtual void dispose() = 0;

    // An advert was received (or the banner is on screen).
    Signal& sigSuccessReceiving() { return sigSuccessReceiving_; }
    // The source failed.
    Signal& sigFailureReceiving() { return sigFailureReceiving_; }
    // A banner that had an advert already was shown again.
    rt::Signal<>& sigReshowBanner() { return sigReshowBanner_; }

protected:
    AdBanner() = default;

private:
    Signal sigSuccessReceiving_, sigFailureReceiving_;
    rt::Signal<> sigReshowBanner_;
};

}  // namespace tovaro
