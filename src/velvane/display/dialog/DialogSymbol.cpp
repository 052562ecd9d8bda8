/*
 * Throws from the base create(), so a request can be shown only if its subclass overrides it.
 */
#include "velvane/display/dialog/DialogSymbol.h"

#include "runtime/base/Error.h"

namespace velvane {

AbstractDialogPtr DialogSymbol::create() {
    throw rt::IllegalOperationError("DialogSymbolは抽象クラスです。サブクラスでshowメソッドを実装してください。");
}

}  // namespace velvane
