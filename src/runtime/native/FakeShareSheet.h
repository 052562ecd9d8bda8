#pragma once
// A share sheet for tests: support and the way each share ends chosen by the test; every share
// is recorded. The events come in the app's Deliver phase (without an app, on step()).
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/DeliveryQueue.h"
#include "runtime/data/Bitmap.h"
#include "runtime/native/ShareSheet.h"

namespace rt::native {

class FakeShareSheet : public ShareSheet {
public:
    enum class Ending { Complete, Cancelled, Failed };
    struct Shared {
        std::string text;
        std::optional<Bitmap> picture;
        std::string link;
    };

    explicit FakeShareSheet(App* app = nullptr) : queue_(app) {}

    bool isSupported() const override { return supported; }
    void share(const std::string& text, const Bitmap* picture, const std::string& link = {}) override;
    void step() { queue_.deliverNow(); }

    bool supported = true;
    Ending ending = Ending::Complete;
    std::vector<Shared> shared;

private:
    DeliveryQueue queue_;
};

}  // namespace rt::native
