/*
 * Runs one network post as a thread and records how it ended. run creates the service, registers a
 * fault listener and posts with a result callback; whichever answers fills response_ and wakes the
 * waiting thread.
 */
#include "tovaro/sns/ServiceThread.h"

#include <charconv>

#include "runtime/base/Error.h"
#include "tovaro/JsonRpcService.h"

namespace tovaro {

namespace {

// The whole string must be a number that fits 32 bits: "-12" gives -12, while "12a", an empty
// string or an overflowing value gives 0.
int32_t numericCode(const std::string& code) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    return error == std::errc() && end == code.data() + code.size() ? value : 0;
}

}  // namespace

ServiceThread::ServiceThread(std::string providerName, std::string message, std::optional<std::string> imageUrl)
    : PlatformThread("ServiceThread"), message_(std::move(message)), imageUrl_(std::move(imageUrl)) {
    response_.providerName = std::move(providerName);
}

void ServiceThread::postMessage(const std::string&, std::function<void()>) {
    throw rt::IllegalOperationError("ServiceThread#postMessageはサブクラスで実装する必要があります");
}

void ServiceThread::postImage(const std::string&, const std::string&, std::function<void()>) {
    throw rt::IllegalOperationError("ServiceThread#postImageはサブクラスで実装する必要があります");
}

std::shared_ptr<JsonRpcService> ServiceThread::createService() {
    throw rt::IllegalOperationError("ServiceThread#crateServiceはサブクラスで実装する必要があります");
}

void ServiceThread::run() {
    service = createService();
    service->setDisplayDialogAtError(false);
    auto wake = waitCallback([this] { response_.complete = true; });
    // Both listeners lock this weak pointer before they touch members, because an answer may
    // arrive after the thread object is gone.
    std::weak_ptr<rt::threads::Thread> weak = weak_from_this();
    faultConnection_ = service->sigFault().addOnce([this, weak, wake](const std::string& code, const std::string& message) {
        if (!weak.lock()) return;
        response_.result = false;
        response_.errorCode = numericCode(code);
        response_.errorMessage = message;
        wake();
    });
    auto answered = [this, weak, wake] {
        if (!weak.lock()) return;
        // Dropping the fault listener keeps a later fault from turning a recorded success into a
        // failure.
        faultConnection_.disconnect();
        response_.result = true;
        wake();
    };
    if (imageUrl_)
        postImage(message_, *imageUrl_, answered);
    else
        postMessage(message_, answered);
}

// Releases the service and the listener, but response_ stays readable for whoever collects the
// outcome.
void ServiceThread::finalize() {
    faultConnection_.disconnect();
    service.reset();
}

}  // namespace tovaro
