#pragma once
// The system's share sheet: a text, a picture or none and a link handed to it. Each share ends
// in one of complete, cancelled or failed and then closed, each on a later frame, never inside
// the call. The implementation made last that still exists is current().
#include <string>

#include "runtime/native/CurrentInstance.h"

#include "runtime/signals/Signal.h"

namespace rt {
class Bitmap;
}

namespace rt::native {

class ShareSheet : public CurrentInstance<ShareSheet> {
public:
    virtual ~ShareSheet() = default;
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;


    virtual bool isSupported() const = 0;
    // The picture is copied before the call returns.
    virtual void share(const std::string& text, const Bitmap* picture, const std::string& link = {}) = 0;

    Signal<>& sigComplete() { return sigComplete_; }
    Signal<>& sigCancelled() { return sigCancelled_; }
    // The reason.
    Signal<const std::string&>& sigFailed() { return sigFailed_; }
    Signal<>& sigClosed() { return sigClosed_; }

protected:
    ShareSheet() = default;

private:
    Signal<> sigComplete_, sigCancelled_, sigClosed_;
    Signal<const std::string&> sigFailed_;
};

}  // namespace rt::native
