#pragma once
// A tap in the middle of a display object as the player gives it: of a button's own area (its
// label or picture may reach beyond it), else of the object's bounds.
#include <gtest/gtest.h>

#include "runtime/display/DisplayObject.h"
#include "support/HeadlessApp.h"
#include "velvane/display/button/IButton.h"

namespace rt::test {

inline void tapOn(HeadlessApp& headless, const DisplayObjectPtr& object) {
    ASSERT_TRUE(object);
    if (auto* button = dynamic_cast<velvane::IButton*>(object.get())) {
        const Point p = object->localToGlobal({button->buttonWidth() / 2, button->buttonHeight() / 2});
        headless.tap(p.x, p.y);
        return;
    }
    const Rectangle r = object->getBounds(&headless.stage());
    headless.tap(r.x + r.width / 2, r.y + r.height / 2);
}

}  // namespace rt::test
