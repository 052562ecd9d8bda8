/*
 * Fans one message out to a posting thread per provider and gathers the outcomes. The constructor
 * builds the threads, run starts them together and waits, and complete reads their responses and
 * dispatches them.
 */
#include "tovaro/sns/ShareThread.h"

#include "runtime/base/Error.h"
#include "runtime/threads/ParallelExecutor.h"
#include "tovaro/sns/FacebookPostThread.h"
#include "tovaro/sns/MixiVoiceThread.h"
#include "tovaro/sns/TwitterUpdateStatusThread.h"

namespace tovaro {

// An unknown name throws while the list is being built, before any post has started. A name given
// twice gets two threads and so posts twice.
ShareThread::ShareThread(const std::vector<std::string>& providers, const std::string& message,
                         std::optional<std::string> imageUrl)
    : PlatformThread("ShareThread") {
    for (const std::string& name : providers) {
        if (name == "mixi")
            threads_.push_back(std::make_shared<MixiVoiceThread>(message, imageUrl));
        else if (name == "twitter")
            threads_.push_back(std::make_shared<TwitterUpdateStatusThread>(message, imageUrl));
        else if (name == "facebook")
            threads_.push_back(std::make_shared<FacebookPostThread>(message, imageUrl));
        else
            throw rt::ArgumentError("provider_name=" + name + " is illegal provider name");
    }
}

void ShareThread::run() {
    auto executor = std::make_shared<rt::threads::ParallelExecutor>();
    for (const auto& thread : threads_) executor->addThread(thread);
    executor->start(*scheduler());
    // The join must precede the collecting step, since the responses are filled in while the
    // posting threads run.
    join(executor);
    next([this] { complete(); });
}

// Reads in the order of threads_, not in the order of the answers, so a slow first network still
// comes first.
void ShareThread::complete() {
    std::vector<ShareResponse> responses;
    responses.reserve(threads_.size());
    for (const auto& thread : threads_) responses.push_back(thread->response());
    sigComplete_.dispatch(responses);
}

}  // namespace tovaro
