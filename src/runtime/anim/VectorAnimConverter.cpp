/*
 * Decodes an archive on its own thread and hands the outcome to listeners from a frame hook.
 * start() launches the work and registers the hook; deliver() runs once, collects the result,
 * builds the textures on the frame thread and dispatches exactly one of the two signals. Failures
 * injected for tests skip the decoding but take the same way out.
 */
#include "runtime/anim/VectorAnimConverter.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"

namespace rt {

namespace {

struct Injection {
    int count = 0;
    std::string message;
};

// One state for all converters, so an injected count is used up by whichever conversions start
// next.
Injection& injection() {
    static Injection state;
    return state;
}

}  // namespace

VectorAnimConverter::~VectorAnimConverter() {
    hook_.disconnect();
    // The worker reads only its own copy of the bytes; waiting for it keeps no thread behind.
    if (work_.valid()) work_.wait();
}

void VectorAnimConverter::convertBundle(std::vector<uint8_t> archive, std::string source) {
    start(std::move(archive), std::move(source), false);
}

void VectorAnimConverter::convertSingle(std::vector<uint8_t> archive, std::string source) {
    start(std::move(archive), std::move(source), true);
}

void VectorAnimConverter::start(std::vector<uint8_t> archive, std::string source, bool single) {
    if (started_) throw IllegalOperationError("a converter converts one archive");
    App* app = App::current();
    if (!app) throw IllegalOperationError("no app runs to deliver the conversion");
    std::weak_ptr<VectorAnimConverter> weak = weak_from_this();
    if (weak.expired()) throw IllegalOperationError("a converter must be made with std::make_shared");
    // Set only after the checks above, so a refused call does not use the converter up.
    started_ = true;
    converting_ = true;
    single_ = single;
    if (injection().count > 0) {
        --injection().count;
        injectedFailure_ = injection().message;
    } else {
        work_ = std::async(std::launch::async, [bytes = std::move(archive), source = std::move(source)] {
            return VectorAnimArchive::decode(bytes, source);
        });
    }
    // The hook holds only a weak reference and so does not keep an abandoned converter alive.
    hook_ = app->addFrameHook(FramePhase::Deliver, [weak] {
        if (auto self = weak.lock()) self->deliver();
    });
}

void VectorAnimConverter::deliver() {
    hook_.disconnect();
    // Listeners may drop the last reference to this converter.
    auto self = shared_from_this();
    converting_ = false;
    std::string failure = injectedFailure_;
    if (failure.empty()) {
        try {
            // Waits here if the worker is still decoding, and rethrows on this thread whatever the
            // worker threw.
            VectorAnimArchive archive = work_.get();
            if (single_ && archive.animations.empty()) throw Error("the animation archive holds no animation");
            auto bundle = std::make_shared<VectorAnimBundle>(std::move(archive));
            if (single_) asset_ = bundle->first();
            else bundle_ = std::move(bundle);
        } catch (const std::exception& e) {
            failure = e.what();
            // An empty message would read as success below, so it gets a text.
            if (failure.empty()) failure = "animation conversion failed";
        }
    }
    if (failure.empty()) sigComplete_.dispatch();
    else sigError_.dispatch(failure);
}

void VectorAnimConverter::injectFailures(int count, std::string message) {
    injection().count = count;
    injection().message = message.empty() ? "injected conversion failure" : std::move(message);
}

int VectorAnimConverter::pendingInjectedFailures() { return injection().count; }

void VectorAnimConverter::resetForTest() { injection() = {}; }

}  // namespace rt
