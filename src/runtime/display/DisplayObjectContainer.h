#pragma once
// An object with ordered children (index 0 drawn first). Adding dispatches "added" (bubbling)
// on the child and, when on the stage, "addedToStage" over the child's whole subtree, parent
// first; removing dispatches "removed" and "removedFromStage" before the child leaves.
#include <functional>
#include <optional>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Painter.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Returns the child. A child of another container is moved. Adding the container itself or
    // an ancestor throws ArgumentError; a bad index throws RangeError.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        addChild(child);
        return child;
    }
    // Does nothing when the object is not a child.
    DisplayObjectPtr removeChild(DisplayObject* child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    // endIndex -1 means the last child.
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    // Negative indexes count from the end; out of range throws RangeError.
    DisplayObjectPtr getChildAt(int index) const;
    // The first child with the name, or null.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // Whether the object is this container or inside it.
    bool contains(const DisplayObject* object) const;

    // Children are drawn and touched only inside this rectangle of the container's own space
    // (scissored in the renderer); none clips nothing. The bounds shrink to it too.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect);

    // Records the subtree's triangles on the next draw and replays them until unflatten();
    // this container's own transform, alpha and clip still apply.
    void flatten();
    void unflatten();
    bool isFlattened() const { return flattened_; }

    // Dispatches the event on every object of the subtree (this one first, then depth first).
    void broadcastEvent(Event& event);
    void broadcastEventWith(const std::string& type, std::any data = {});

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, double parentAlpha) override;
    void dispose() override;  // disposes the children too
    const char* className() const override { return "DisplayObjectContainer"; }

protected:
    DisplayObjectContainer() = default;
    // Objects of the subtree, this one first, in depth-first child order.
    void collectSubtree(std::vector<DisplayObjectPtr>& out);

private:
    std::vector<DisplayObjectPtr> children_;
    // Children whose removal events are running; removing one of them again meanwhile is a no-op.
    std::vector<const DisplayObject*> removing_;
    std::optional<Rectangle> clipRect_;
    bool flattened_ = false;
    bool cacheValid_ = false;
    Recording cache_;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

// The plain container that views are made of.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
    const char* className() const override { return "Sprite"; }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace rt
