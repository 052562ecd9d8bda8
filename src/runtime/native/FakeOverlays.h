#pragma once
// Native overlays for headless tests: fields a test can type into and scriptable web views,
// one keyboard focus among the fields, and a record of everything made.
#include <memory>
#include <vector>

#include "runtime/native/FakeTextField.h"
#include "runtime/native/FakeWebView.h"
#include "runtime/native/NativeOverlays.h"
#include "runtime/signals/Signal.h"

namespace rt {
class App;
}

namespace rt::native {

class FakeOverlays : public NativeOverlays {
public:
    // With an app, web views complete their loads in its Deliver phase; without one, call step().
    explicit FakeOverlays(App* app = nullptr);
    ~FakeOverlays() override;

    std::shared_ptr<NativeTextField> createTextField(bool multiline) override;
    std::shared_ptr<NativeWebView> createWebView() override;
    NativeTextField* focusedField() const override { return focused_; }

    // Every field and web view made that still exists, in creation order.
    std::vector<FakeTextField*> fields() const { return fields_; }
    // Those on screen.
    std::vector<FakeTextField*> shownFields() const;
    // The shown field whose text is text, or null.
    FakeTextField* fieldWithText(const std::string& text) const;
    std::vector<FakeWebView*> webViews() const { return webViews_; }
    int fieldsCreated() const { return fieldsCreated_; }

    void step();

private:
    friend class FakeTextField;
    friend class FakeWebView;
    void focus(FakeTextField* field, FakeTextField* asking);
    void forget(FakeTextField* field);
    void forget(FakeWebView* view);

    std::vector<FakeTextField*> fields_;
    std::vector<FakeWebView*> webViews_;
    FakeTextField* focused_ = nullptr;
    int fieldsCreated_ = 0;
    ScopedConnection hook_;
};

}  // namespace rt::native
