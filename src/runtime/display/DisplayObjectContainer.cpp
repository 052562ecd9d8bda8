/*
 * Keeps the ordered child list and carries events, bounds, hits and drawing down the tree. List
 * order is drawing order, so the last child is on top and is hit first. Adding and removing send
 * events whose listeners may change the tree again; those methods therefore work on snapshots,
 * hold owning pointers and check the parent links again after each dispatch. A flattened container
 * records its children once and replays the recording until it is invalidated.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

constexpr const char* kInvalidIndex = "Invalid child index";
constexpr const char* kNotAChild = "The supplied DisplayObject must be a child of the caller.";

// A shared pointer to the object: its owner's when it has one, else one that owns nothing (a stage
// made on the stack), so snapshots can hold every object alike.
DisplayObjectPtr holdOrAlias(DisplayObject* object) {
    if (auto owned = object->weak_from_this().lock()) return owned;
    // The aliasing constructor with an empty owner stores the bare pointer: it neither deletes the
    // object nor keeps it alive, so the result must not outlast the object.
    return DisplayObjectPtr(DisplayObjectPtr(), object);
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive their parent; they must not point at it.
    for (auto& child : children_) child->setParent(nullptr);
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    return addChildAt(std::move(child), numChildren());
}

// Checks the arguments, detaches the child from its old parent, links it here, then sends "added"
// and, when on a stage, "added to stage" through the subtree.
DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw ArgumentError("Parameter child must be non-null.");
    if (index < 0 || index > numChildren()) throw RangeError(kInvalidIndex);
    // A cycle in the tree would make the walks along parent links, such as base() and contains(),
    // run forever.
    if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                                static_cast<DisplayObjectContainer*>(child.get())->contains(this))) {
        throw ArgumentError(
            "An object cannot be added as a child of itself or one of its children (or children's children, "
            "etc.).");
    }
    if (child->parent() == this) {
        // A child already here is only reordered, without events. An index equal to the count is
        // valid for adding but not for moving: with 3 children, 3 becomes 2.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    // Listeners may drop this container's last owner.
    auto self = weak_from_this().lock();

    if (child->parent()) {
        child->removeFromParent();
        // A listener of the removal may have put the child somewhere else; take it back quietly.
        if (DisplayObjectContainer* p = child->parent()) {
            // Also reached when the old parent is already in the middle of removing this child,
            // since removeChildAt then returns without unlinking it. The outer removal later sees
            // the changed parent and leaves the child alone.
            auto& siblings = p->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
            child->setParent(nullptr);
        }
        // The removal's listeners may also have changed this container.
        index = std::min(index, numChildren());
    }

    // The list and the parent link are both updated before any event, so listeners find the child
    // in its place and the event can bubble through this container.
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    child->dispatchEventWith(Event::ADDED, true);

    // Parent first over the subtree; an object that left the subtree or the stage meanwhile is skipped.
    if (child->parent() == this && stage()) {
        // Snapshot taken before dispatching, because listeners may add or remove objects below the
        // child.
        std::vector<DisplayObjectPtr> subtree;
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            container->collectSubtree(subtree);
        } else {
            subtree.push_back(child);
        }
        Event event(Event::ADDED_TO_STAGE);
        for (auto& object : subtree) {
            // Objects without a listener are skipped before the costlier walk up the parents.
            if (!object->hasEventListener(Event::ADDED_TO_STAGE)) continue;
            const bool inSubtree = object == child || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                                                       static_cast<DisplayObjectContainer*>(child.get())
                                                           ->contains(object.get()));
            if (inSubtree && object->stage()) object->dispatchEvent(event);
        }
    }
    return child;
}

// An object that is not a child here gives null rather than an error.
DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

// The child stays linked while "removed" and "removed from stage" are sent, so listeners still see
// its parent and stage; only then is it taken off the list.
DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) throw RangeError(kInvalidIndex);
    DisplayObjectPtr child = children_[index];
    // A listener that removes the same child again gets it back at once, without a second round of
    // events; the outer call finishes the job.
    if (std::find(removing_.begin(), removing_.end(), child.get()) != removing_.end()) return child;
    auto self = weak_from_this().lock();  // listeners may drop this container's last owner
    removing_.push_back(child.get());
    // Takes the child off the removing_ list on every way out, exceptions included. Being declared
    // after self, it is destroyed first, while the container that owns the list is still held.
    struct Done {
        std::vector<const DisplayObject*>& list;
        const DisplayObject* object;
        ~Done() { list.erase(std::find(list.begin(), list.end(), object)); }
    } done{removing_, child.get()};

    child->dispatchEventWith(Event::REMOVED, true);
    // A "removed" listener may already have taken the child away (and told about it).
    if (child->parent() == this) {
        if (stage()) {
            std::vector<DisplayObjectPtr> subtree;
            auto* container = dynamic_cast<DisplayObjectContainer*>(child.get());
            if (container) {
                container->collectSubtree(subtree);
            } else {
                subtree.push_back(child);
            }
            Event event(Event::REMOVED_FROM_STAGE);
            for (auto& object : subtree) {
                if (!object->hasEventListener(Event::REMOVED_FROM_STAGE)) continue;
                // Once the child has been taken away or this container has left the stage, the
                // remaining objects need no notice from this removal.
                if (child->parent() != this || !stage()) break;
                if (object == child || (container && container->contains(object.get()))) object->dispatchEvent(event);
            }
        }
        // Indexes may have shifted while listeners ran.
        if (child->parent() == this) {
            // Searched anew rather than erased at index, which listeners may have made stale.
            children_.erase(std::find(children_.begin(), children_.end(), child));
            child->setParent(nullptr);
        }
    }
    // Comes after the events, since disposing drops the child's listeners.
    if (dispose) child->dispose();
    return child;
}

// Both ends are inclusive, and an end that is negative or too large means the last child. With 5
// children, (1, -1) removes 1 to 4 and (2, 2) removes just one.
void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    if (beginIndex < 0) beginIndex = 0;
    // Also covers an empty container, where endIndex has become -1.
    if (beginIndex > endIndex) return;
    std::vector<DisplayObjectPtr> doomed(children_.begin() + beginIndex, children_.begin() + endIndex + 1);
    auto self = weak_from_this().lock();
    for (auto& child : doomed) {
        // Skips children that listeners of earlier removals have already taken away.
        if (child->parent() == this) removeChild(child.get(), dispose);
    }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    const int n = numChildren();
    // Negative indexes count from the end: with 4 children, -1 gives index 3, while -5 gives -1
    // and throws.
    if (index < 0) index += n;
    if (index < 0 || index >= n) throw RangeError(kInvalidIndex);
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        // The first match in child order wins when names repeat; grandchildren are not searched.
        if (child->name() == name) return child;
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

// The index is the child's final position: moving A to 2 in A, B, C gives B, C, A. No events are
// sent, as the parent does not change.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0) throw ArgumentError(kNotAChild);
    if (index < 0 || index >= numChildren()) throw RangeError(kInvalidIndex);
    if (old == index) return;
    DisplayObjectPtr keep = children_[old];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw ArgumentError(kNotAChild);
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || a >= numChildren() || b < 0 || b >= numChildren()) throw RangeError(kInvalidIndex);
    std::swap(children_[a], children_[b]);
}

void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // Stable, so children that compare equal keep their order and do not swap places on screen
    // between sorts.
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayObjectPtr& x, const DisplayObjectPtr& y) { return less(*x, *y); });
}

// Walks up from the object, so the cost depends on its depth and not on the size of this subtree.
// A container counts as containing itself.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void DisplayObjectContainer::setClipRect(std::optional<Rectangle> rect) {
    clipRect_ = rect;
    // The clip is part of the recording, so a flattened container must record again.
    cacheValid_ = false;
}

// Nothing is drawn here; the next render makes the recording. Calling it again on a flattened
// container discards the old recording, which is how later changes to the children become visible.
void DisplayObjectContainer::flatten() {
    flattened_ = true;
    cacheValid_ = false;
    cache_.clear();
}

void DisplayObjectContainer::unflatten() {
    flattened_ = false;
    cacheValid_ = false;
    cache_.clear();
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    // Each object in the subtree is addressed directly, so a bubbling event would reach the
    // ancestors again for each descendant.
    if (event.bubbles()) throw ArgumentError("Broadcast of bubbling events is prohibited");
    // The snapshot keeps the order fixed and the owned objects alive while listeners change the
    // tree. An object removed meanwhile still gets the event.
    std::vector<DisplayObjectPtr> subtree;
    collectSubtree(subtree);
    for (auto& object : subtree) {
        if (object->hasEventListener(event.type())) object->dispatchEvent(event);
    }
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, std::any data) {
    Event event(type, false, std::move(data));
    broadcastEvent(event);
}

// Depth first, with each container ahead of its children and siblings in list order.
void DisplayObjectContainer::collectSubtree(std::vector<DisplayObjectPtr>& out) {
    out.push_back(holdOrAlias(this));
    for (auto& child : children_) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            container->collectSubtree(out);
        } else {
            out.push_back(child);
        }
    }
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // With no children the result is a rectangle of zero size at the container's own origin, which
    // keeps the infinities below out of it.
    if (children_.empty()) {
        const Point p = getTransformationMatrix(targetSpace).transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    // Starting from inverted infinities lets the first child set all four edges. Children spanning
    // 10 to 30 and 50 to 60 give x = 10 and a width of 50.
    double l = std::numeric_limits<double>::infinity(), t = l;
    double r = -l, b = -l;
    for (const auto& child : children_) {
        const Rectangle rc = child->getBounds(targetSpace);
        l = std::min(l, rc.left());
        t = std::min(t, rc.top());
        r = std::max(r, rc.right());
        b = std::max(b, rc.bottom());
    }
    const Rectangle all{l, t, r - l, b - t};
    if (!clipRect_) return all;
    // The clip is in this container's own space and has to be brought into the target space before
    // the two are intersected.
    return all.intersection(getTransformationMatrix(targetSpace).transformRect(*clipRect_));
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (clipRect_ && !clipRect_->contains(local.x, local.y)) return nullptr;
    // Backwards, so the child drawn on top gets the first chance.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[i].get();
        const Matrix m = child->transformationMatrix();
        // A zero determinant means the matrix has no inverse, so the point cannot be converted to
        // the child's space.
        if (m.a * m.d - m.b * m.c == 0) continue;  // scaled to nothing
        if (DisplayObject* hit = child->hitTest(m.inverted().transform(local.x, local.y))) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter, double parentAlpha) {
    if (clipRect_ && clipRect_->isEmpty()) return;
    // Indexed, so a child that changes the list while drawing cannot invalidate the loop.
    auto drawChildren = [&](double alpha) {
        if (clipRect_) painter.pushClipRect(*clipRect_);
        for (size_t i = 0; i < children_.size(); ++i) {
            DisplayObjectPtr child = children_[i];
            // Children that would leave nothing visible are skipped before any painter state is
            // pushed.
            if (!child->visible() || child->alpha() == 0 || child->scaleX() == 0 || child->scaleY() == 0) continue;
            painter.pushMatrix();
            // The child's render expects the painter to hold its transform already; the push and
            // pop around it keep that from reaching the next sibling.
            painter.prependMatrix(child->transformationMatrix());
            child->render(painter, alpha);
            painter.popMatrix();
        }
        if (clipRect_) painter.popClipRect();
    };
    // Only this container's own alpha is multiplied in, as children apply theirs in turn. A parent
    // alpha of 0.5 and an own alpha of 0.5 pass on 0.25.
    const double alpha = parentAlpha * this->alpha();
    if (!flattened_) {
        drawChildren(alpha);
        return;
    }
    if (!cacheValid_) {
        // Recorded in this container's own space at full alpha, with its own clip, so its
        // transform, alpha and clip keep applying at every replay.
        cache_.clear();
        painter.pushMatrix();
        // Identity keeps the current position out of the recording, so moving the container needs
        // no new one.
        painter.setMatrix(Matrix{});
        painter.beginRecording(&cache_);
        drawChildren(1.0);
        painter.endRecording();
        painter.popMatrix();
        cacheValid_ = true;
    }
    // The painter's present matrix and the combined alpha are applied here, at replay.
    painter.drawRecording(cache_, alpha);
}

void DisplayObjectContainer::dispose() {
    // Works on a copy, so a child's dispose that changes the list cannot upset the loop. The
    // children are disposed but stay in children_.
    std::vector<DisplayObjectPtr> children = children_;
    for (auto& child : children) child->dispose();
    // Drops the recording, so the disposed container does not hold on to what was drawn.
    unflatten();
    DisplayObject::dispose();
}

}  // namespace rt
