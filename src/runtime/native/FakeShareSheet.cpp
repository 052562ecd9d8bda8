/*
 * Records each share at once and queues its outcome, followed by a closed event.
 */
#include "runtime/native/FakeShareSheet.h"

namespace rt::native {

void FakeShareSheet::share(const std::string& text, const Bitmap* picture, const std::string& link) {
    shared.push_back({text, picture ? std::optional<Bitmap>(*picture) : std::nullopt, link});
    // The ending is copied now, so changing the member later affects only later shares.
    queue_.post([this, ending = ending] {
        switch (ending) {
            case Ending::Complete: sigComplete().dispatch(); break;
            case Ending::Cancelled: sigCancelled().dispatch(); break;
            case Ending::Failed: sigFailed().dispatch("the share failed"); break;
        }
    });
    // Posted second so that it follows the outcome.
    queue_.post([this] { sigClosed().dispatch(); });
}

}  // namespace rt::native
