#pragma once
// Descendants of a container, the enclosing scene, and removal of children by type or name.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"

namespace velvane {

class Scene;

class DisplayObjectContainerUtil {
public:
    using ChildList = std::shared_ptr<const std::vector<rt::DisplayObjectPtr>>;

    // Construction fails: the class has static members only.
    DisplayObjectContainerUtil();

    // Every descendant, depth first (each child followed at once by its own descendants).
    // Without refresh, a list cached under the container's key (DisplayObjectUtil::getUniqueId)
    // is returned as it is, the same list object, for inner calls of a walk too; only the
    // outermost call stores its new list. The cache keeps no object alive: an entry lasts while
    // some caller holds its list.
    static ChildList getAllChildren(rt::DisplayObjectContainer& container, bool refresh = false, bool innerCall = false);
    // The nearest ancestor that is a Scene, starting from the parent; null when there is none.
    static std::shared_ptr<Scene> getParentScene(const rt::DisplayObject& object);
    // Removes, without disposing, every direct child that is a T, in child order.
    template <class T>
    static void removeChildrenWithType(rt::DisplayObjectContainer& container) {
        std::vector<rt::DisplayObject*> found;
        for (const auto& child : container.children())
            if (dynamic_cast<T*>(child.get())) found.push_back(child.get());
        for (rt::DisplayObject* child : found) container.removeChild(child);
    }
    // Removes the first direct child of that name, disposing it when asked; nothing when none.
    static void removeChildByName(rt::DisplayObjectContainer& container, const std::string& name, bool dispose = false);

    // Tests: forget the cache.
    static void resetForTest();
};

}  // namespace velvane
