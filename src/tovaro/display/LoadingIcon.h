#pragma once
// The modal loading indicator: a dark veil over the whole stage that takes every touch, a
// spinning icon and the back key held off. Requests nest: the first show() brings it up and the
// hide() that balances the last show() takes it away; a hide() too many does nothing.
#include <memory>

#include "runtime/display/Quad.h"
#include "tovaro/display/IconView.h"

namespace tovaro {

class LoadingIcon {
public:
    // The holder name under which the indicator keeps the Director's back key off.
    static constexpr const char* BACK_KEY_HOLDER = "LoadingIcon";

    // Construction fails: the class has static members only.
    LoadingIcon();

    static void show();
    // removeDark false leaves the veil up for the caller's removeDarkRect().
    static void hide(bool removeDark = true);
    static void removeDarkRect();

    static int numConnection();
    static const std::shared_ptr<IconView>& icon();
    static const rt::QuadPtr& darkRect();

    // Tests: take everything off the stage and count from 0.
    static void resetForTest();
};

}  // namespace tovaro
