/*
 * Implements the placement and coordinate math shared by display objects. The setters only store
 * numbers; matrices are built from them on demand, so nothing here needs invalidating after a
 * change. Bounds, sizes, hit tests and point conversion all rest on getTransformationMatrix, which
 * walks the parent links. The name-based property access at the end goes through the same getters
 * and setters.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) { x_ = v; }
void DisplayObject::setY(double v) { y_ = v; }
void DisplayObject::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
}
void DisplayObject::setPivotX(double v) { pivotX_ = v; }
void DisplayObject::setPivotY(double v) { pivotY_ = v; }
void DisplayObject::setScaleX(double v) { scaleX_ = v; }
void DisplayObject::setScaleY(double v) { scaleY_ = v; }
void DisplayObject::setScale(double v) { scaleX_ = scaleY_ = v; }
void DisplayObject::setRotation(double radians) { rotation_ = radians; }
void DisplayObject::setAlpha(double v) { alpha_ = std::clamp(v, 0.0, 1.0); }

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double v) {
    // The current width is measured unscaled, so the new scale reaches the width exactly.
    scaleX_ = 1;
    const double actual = width();
    // An object 50 wide at scale 1 gets scale 2 for a width of 100. One with no width cannot be
    // scaled to reach any, so it stays at scale 1.
    if (actual != 0) scaleX_ = v / actual;
}

void DisplayObject::setHeight(double v) {
    scaleY_ = 1;
    const double actual = height();
    if (actual != 0) scaleY_ = v / actual;
}

// Null when the topmost ancestor is not a Stage, as in a detached subtree.
Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(base()); }

DisplayObject* DisplayObject::base() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    // Without rotation b and c keep their defaults, which saves the sine and cosine.
    if (rotation_ == 0) {
        m.a = scaleX_;
        m.d = scaleY_;
    } else {
        const double c = std::cos(rotation_), s = std::sin(rotation_);
        m.a = scaleX_ * c;
        m.b = scaleX_ * s;
        m.c = -scaleY_ * s;
        m.d = scaleY_ * c;
    }
    // The translation puts the pivot point exactly at (x, y). With x = 100, pivotX = 10 and scale
    // 2, tx is 80, and local 10 maps to 10 * 2 + 80 = 100.
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

// Goes up from this object to a common ancestor, then down to the target by inverting the target's
// own way up. The two early returns cover the frequent cases without building the ancestor list.
Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace && targetSpace == parent_) return transformationMatrix();

    // Up from this object to the first ancestor that targetSpace also has (or to the top).
    std::vector<const DisplayObject*> ancestors;
    for (const DisplayObject* o = this; o; o = o->parent_) ancestors.push_back(o);
    const DisplayObject* common = nullptr;
    if (targetSpace) {
        for (const DisplayObject* o = targetSpace; o && !common; o = o->parent_) {
            if (std::find(ancestors.begin(), ancestors.end(), o) != ancestors.end()) common = o;
        }
    }
    Matrix up;
    // The innermost transform comes first, so each step carries the result one parent higher. With
    // no target, common is null and the walk includes the topmost object's own transform.
    for (const DisplayObject* o = this; o != common; o = o->parent_) up = up.concat(o->transformationMatrix());
    if (!targetSpace) return up;
    Matrix targetUp;
    for (const DisplayObject* o = targetSpace; o != common; o = o->parent_) {
        targetUp = targetUp.concat(o->transformationMatrix());
    }
    // For siblings at x = 10 and x = 30, local 0 becomes 10 in the parent and then -20 in the
    // target. Objects without a common ancestor are related as if their topmost parents shared one
    // space.
    return up.concat(targetUp.inverted());
}

Rectangle DisplayObject::bounds() const { return getBounds(parent_); }

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).transform(local.x, local.y);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global.x, global.y);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    // Tested in the object's own space, so the caller must already have converted the point
    // through this object's transform.
    return getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        // The parent does the removal, so its events are sent and the child list stays in step
        // with parent_.
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    // The object stays attached to its parent; only the flag and the listeners change here.
    disposed_ = true;
    removeEventListeners();
}

// On an unknown name out is left untouched, so subclasses can try this first and then add their
// own names.
bool DisplayObject::getProperty(std::string_view name, double& out) const {
    if (name == "x") out = x_;
    else if (name == "y") out = y_;
    else if (name == "scaleX") out = scaleX_;
    else if (name == "scaleY") out = scaleY_;
    else if (name == "pivotX") out = pivotX_;
    else if (name == "pivotY") out = pivotY_;
    else if (name == "rotation") out = rotation_;
    else if (name == "alpha") out = alpha_;
    else if (name == "width") out = width();
    else if (name == "height") out = height();
    else return false;
    return true;
}

// Uses the setters rather than the fields, so alpha is clamped and overridden setWidth and
// setHeight take effect.
bool DisplayObject::setProperty(std::string_view name, double value) {
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else if (name == "scaleX") setScaleX(value);
    else if (name == "scaleY") setScaleY(value);
    else if (name == "pivotX") setPivotX(value);
    else if (name == "pivotY") setPivotY(value);
    else if (name == "rotation") setRotation(value);
    else if (name == "alpha") setAlpha(value);
    else if (name == "width") setWidth(value);
    else if (name == "height") setHeight(value);
    else return false;
    return true;
}

std::string DisplayObject::toString() const { return std::string("[object ") + className() + "]"; }

// Bubbling follows the display tree through the current parent.
EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

}  // namespace rt
