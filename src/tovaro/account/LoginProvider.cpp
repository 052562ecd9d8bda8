/*
 * Makes every attempt to construct the constants class throw an IllegalOperationError.
 */
#include "tovaro/account/LoginProvider.h"

#include "runtime/base/Error.h"

namespace tovaro {

LoginProvider::LoginProvider() { throw rt::IllegalOperationError("インスタンスは生成できません"); }

}  // namespace tovaro
