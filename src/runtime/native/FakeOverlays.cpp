/*
 * Makes fake fields and web views that the caller owns, and keeps plain pointers to them in
 * creation order. Each object calls forget from its destructor, so the lists hold live objects
 * only. Focus requests from the fields meet here, so at most one field is focused.
 */
#include "runtime/native/FakeOverlays.h"

#include <algorithm>

#include "runtime/app/App.h"

namespace rt::native {

FakeOverlays::FakeOverlays(App* app) {
    if (app) hook_ = app->addFrameHook(FramePhase::Deliver, [this] { step(); });
}

FakeOverlays::~FakeOverlays() {
    // Fields and views can outlive the overlays, and with a null owner their destructors skip
    // forget.
    for (auto* f : fields_) f->owner_ = nullptr;
    for (auto* v : webViews_) v->owner_ = nullptr;
}

std::shared_ptr<NativeTextField> FakeOverlays::createTextField(bool multiline) {
    auto field = std::make_shared<FakeTextField>(multiline, this);
    fields_.push_back(field.get());
    ++fieldsCreated_;
    return field;
}

std::shared_ptr<NativeWebView> FakeOverlays::createWebView() {
    auto view = std::make_shared<FakeWebView>(this);
    webViews_.push_back(view.get());
    return view;
}

std::vector<FakeTextField*> FakeOverlays::shownFields() const {
    std::vector<FakeTextField*> out;
    for (auto* f : fields_)
        if (f->shown()) out.push_back(f);
    return out;
}

FakeTextField* FakeOverlays::fieldWithText(const std::string& text) const {
    for (auto* f : fields_)
        if (f->shown() && f->text() == text) return f;
    return nullptr;
}

void FakeOverlays::step() {
    // Listeners may create or destroy views during a step, so the loop runs over a copy and looks
    // up each pointer in the live list before using it.
    auto views = webViews_;
    for (auto* v : views)
        if (std::find(webViews_.begin(), webViews_.end(), v) != webViews_.end()) v->step();
}

void FakeOverlays::focus(FakeTextField* field, FakeTextField* asking) {
    if (!field) {
        // Giving up the focus counts only for the field that holds it.
        if (focused_ == asking) {
            focused_ = nullptr;
            asking->setFocused(false);
        }
        return;
    }
    if (focused_ == field) return;
    FakeTextField* old = focused_;
    // The new holder is recorded before either field is told, so code run by setFocused already
    // sees it in focusedField.
    focused_ = field;
    if (old) old->setFocused(false);
    field->setFocused(true);
}

void FakeOverlays::forget(FakeTextField* field) {
    fields_.erase(std::remove(fields_.begin(), fields_.end(), field), fields_.end());
    if (focused_ == field) focused_ = nullptr;
}

void FakeOverlays::forget(FakeWebView* view) {
    webViews_.erase(std::remove(webViews_.begin(), webViews_.end(), view), webViews_.end());
}

}  // namespace rt::native
