#pragma once
// Posts one message (and image address) to several networks at once: one posting thread per
// network, run in parallel; when all have answered, sigComplete carries their responses in the
// order the networks were given.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/signals/Signal.h"
#include "tovaro/sns/ShareResponse.h"
#include "tovaro/thread/PlatformThread.h"

namespace tovaro {

class ServiceThread;

class ShareThread : public PlatformThread {
public:
    using CompleteSignal = rt::Signal<const std::vector<ShareResponse>&>;

    // Throws ArgumentError for a name other than "mixi", "twitter" and "facebook".
    ShareThread(const std::vector<std::string>& providers, const std::string& message,
                std::optional<std::string> imageUrl = std::nullopt);

    CompleteSignal& sigComplete() { return sigComplete_; }

protected:
    void run() override;

private:
    void complete();

    std::vector<std::shared_ptr<ServiceThread>> threads_;
    CompleteSignal sigComplete_;
};

}  // namespace tovaro
