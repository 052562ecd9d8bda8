/*
 * Collects the descendants of a container by a recursive walk, finds enclosing scenes and removes
 * children by name. The walk merges the lists of inner containers into their parent's list, and
 * the outermost call leaves the finished list in a cache of weak pointers shared by all calls. A
 * later call without refresh gets that list back while a caller still holds it.
 */
#include "velvane/display/helper/DisplayObjectContainerUtil.h"

#include <map>

#include "runtime/base/Error.h"
#include "velvane/display/Scene.h"
#include "velvane/display/helper/DisplayObjectUtil.h"

namespace velvane {

namespace {

using List = std::vector<rt::DisplayObjectPtr>;

std::map<std::string, std::weak_ptr<const List>>& cache() {
    static std::map<std::string, std::weak_ptr<const List>> entries;
    return entries;
}

void store(const std::string& key, const std::shared_ptr<const List>& list) {
    auto& entries = cache();
    // Entries whose lists nobody holds any more only take room.
    std::erase_if(entries, [](const auto& entry) { return entry.second.expired(); });
    entries[key] = list;
}

}  // namespace

DisplayObjectContainerUtil::DisplayObjectContainerUtil() {
    throw rt::IllegalOperationError("インスタンスは作成できません");
}

DisplayObjectContainerUtil::ChildList DisplayObjectContainerUtil::getAllChildren(rt::DisplayObjectContainer& container,
                                                                                 bool refresh, bool innerCall) {
    const std::string key = DisplayObjectUtil::getUniqueId(container);
    if (!refresh) {
        // lock() gives null once the last holder has let the list go; the call then walks the
        // children as if there were no entry. A hit is not compared with the present children, so
        // refresh is what forces a new walk.
        const auto it = cache().find(key);
        if (it != cache().end())
            if (auto cached = it->second.lock()) return cached;
    }
    auto list = std::make_shared<List>();
    // A copy: the walk must not be disturbed by anything the children do.
    const List children = container.children();
    for (const auto& child : children) {
        list->push_back(child);
        if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(child.get())) {
            const ChildList descendants = getAllChildren(*inner, refresh, true);
            list->insert(list->end(), descendants->begin(), descendants->end());
        }
    }
    std::shared_ptr<const List> result = std::move(list);
    // A list built by an inner call is copied into its caller's list and then released, so a weak
    // entry for it would expire at once.
    if (!innerCall) store(key, result);
    return result;
}

std::shared_ptr<Scene> DisplayObjectContainerUtil::getParentScene(const rt::DisplayObject& object) {
    for (rt::DisplayObjectContainer* p = object.parent(); p; p = p->parent())
        if (auto* scene = dynamic_cast<Scene*>(p)) return scene->selfAs<Scene>();
    return nullptr;
}

void DisplayObjectContainerUtil::removeChildByName(rt::DisplayObjectContainer& container, const std::string& name,
                                                   bool dispose) {
    // The local shared pointer keeps the child alive through removeChild, which is handed only a
    // raw pointer.
    if (const rt::DisplayObjectPtr child = container.getChildByName(name)) container.removeChild(child.get(), dispose);
}

void DisplayObjectContainerUtil::resetForTest() { cache().clear(); }

}  // namespace velvane
