#pragma once
// Base of everything on the display tree: transform, alpha, visibility, touchability, name,
// bounds, coordinate conversion and the numeric properties tweens animate by name.
// Objects are held by std::shared_ptr (children by their parent); dispose() releases resources
// and listeners, is idempotent and never destroys the object.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/base/Geom.h"
#include "runtime/display/EventDispatcher.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class Painter;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    double x() const { return x_; }
    void setX(double v);
    double y() const { return y_; }
    void setY(double v);
    void setPosition(double x, double y);
    double pivotX() const { return pivotX_; }
    void setPivotX(double v);
    double pivotY() const { return pivotY_; }
    void setPivotY(double v);
    double scaleX() const { return scaleX_; }
    void setScaleX(double v);
    double scaleY() const { return scaleY_; }
    void setScaleY(double v);
    void setScale(double v);  // both
    double rotation() const { return rotation_; }  // radians
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    void setAlpha(double v);  // clamped to 0..1
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Size of the bounds in the parent's space; setting scales the object to reach it.
    double width() const;
    virtual void setWidth(double v);
    double height() const;
    virtual void setHeight(double v);

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage the object is on, or null.
    Stage* stage() const;
    // The topmost ancestor (the stage when on it).
    DisplayObject* base() const;

    // Local space to the parent's space.
    Matrix transformationMatrix() const;
    // Local space to the target's space; null means the stage's (global) space.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds in the target's space; null means global.
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    Rectangle bounds() const;  // in the parent's space
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object hit at a local point, or null. Invisible or untouchable objects are never hit;
    // alpha 0 still is.
    virtual DisplayObject* hitTest(Point local);

    virtual void removeFromParent(bool dispose = false);
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Draws the object with the painter's matrix already including its transform.
    virtual void render(Painter& painter, double parentAlpha) = 0;

    // Numeric properties by name (x, y, scaleX, scaleY, pivotX, pivotY, rotation, alpha, width,
    // height, and what subclasses add). False when the name is unknown.
    virtual bool getProperty(std::string_view name, double& out) const;
    virtual bool setProperty(std::string_view name, double value);

    // The runtime's text form of an object: "[object ClassName]".
    virtual std::string toString() const;
    virtual const char* className() const = 0;

    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }
    template <class T>
    std::shared_ptr<T> selfAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

protected:
    DisplayObject() = default;
    EventDispatcher* bubbleParent() const override;

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* p) { parent_ = p; }

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
