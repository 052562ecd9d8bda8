#pragma once
// Converts an animation archive into playable form in the background: the zip is decoded on a
// worker thread and the result (or the failure) is delivered on the frame thread, in the
// Deliver phase of the next frame of the current app, through sigComplete or sigError. Make it
// with std::make_shared; one converter converts one archive.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/VectorAnimArchive.h"
#include "runtime/anim/VectorAnimBundle.h"
#include "runtime/anim/VectorAnimation.h"
#include "runtime/signals/Signal.h"

namespace rt {

class VectorAnimConverter : public std::enable_shared_from_this<VectorAnimConverter> {
public:
    VectorAnimConverter() = default;
    ~VectorAnimConverter();
    VectorAnimConverter(const VectorAnimConverter&) = delete;
    VectorAnimConverter& operator=(const VectorAnimConverter&) = delete;

    // Every animation of the archive, by id (bundle()).
    void convertBundle(std::vector<uint8_t> archive, std::string source = "archive");
    // The archive's one animation (asset()); an archive without animations fails.
    void convertSingle(std::vector<uint8_t> archive, std::string source = "archive");

    Signal<>& sigComplete() { return sigComplete_; }
    // The failure's message.
    Signal<const std::string&>& sigError() { return sigError_; }

    bool isConverting() const { return converting_; }
    const VectorAnimBundlePtr& bundle() const { return bundle_; }
    const VectorAnimationPtr& asset() const { return asset_; }

    // Tests: the next `count` conversions fail with `message`, delivered as real failures are.
    static void injectFailures(int count, std::string message = "injected conversion failure");
    static int pendingInjectedFailures();
    static void resetForTest();

private:
    void start(std::vector<uint8_t> archive, std::string source, bool single);
    void deliver();

    Signal<> sigComplete_;
    Signal<const std::string&> sigError_;
    std::future<VectorAnimArchive> work_;
    ScopedConnection hook_;
    std::string injectedFailure_;
    bool single_ = false;
    bool converting_ = false;
    bool started_ = false;
    VectorAnimBundlePtr bundle_;
    VectorAnimationPtr asset_;
};

using VectorAnimConverterPtr = std::shared_ptr<VectorAnimConverter>;

}  // namespace rt
