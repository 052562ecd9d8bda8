/*
 * Builds the text key under which DisplayObjectContainerUtil caches lists of descendants.
 */
#include "velvane/display/helper/DisplayObjectUtil.h"

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace velvane {

DisplayObjectUtil::DisplayObjectUtil() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

std::string DisplayObjectUtil::getUniqueId(const rt::DisplayObject& o) {
    using rt::numberToString;
    // The separators keep neighbouring numbers apart: without them x 1 with y 23 would read the
    // same as x 12 with y 3.
    return o.toString() + "#" + numberToString(o.x()) + "@" + numberToString(o.y()) + "@" + numberToString(o.width()) +
           "@" + numberToString(o.height()) + "@" + numberToString(o.alpha()) + "@" + numberToString(o.rotation()) +
           "@" + (o.visible() ? "true" : "false");
}

}  // namespace velvane
