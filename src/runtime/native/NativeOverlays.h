#pragma once
// Makes the native views laid over the stage: text fields and web views.
#include <memory>

#include "runtime/native/NativeTextField.h"
#include "runtime/native/NativeWebView.h"

namespace rt::native {

class NativeOverlays {
public:
    virtual ~NativeOverlays();
    NativeOverlays(const NativeOverlays&) = delete;
    NativeOverlays& operator=(const NativeOverlays&) = delete;

    // The overlays made last that still exist, or null.
    static NativeOverlays* current();

    // A new field, not yet attached; multiline is fixed for its life.
    virtual std::shared_ptr<NativeTextField> createTextField(bool multiline) = 0;
    // A new web view with an empty viewport, not yet attached.
    virtual std::shared_ptr<NativeWebView> createWebView() = 0;
    // The field that has the keyboard focus, or null.
    virtual NativeTextField* focusedField() const = 0;

protected:
    NativeOverlays();
};

}  // namespace rt::native
