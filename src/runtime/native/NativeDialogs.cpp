/*
 * Refuses both kinds of dialog by throwing IllegalOperationError at once, so the callback is never
 * called and a caller has to handle the error instead of awaiting an answer.
 */
#include "runtime/native/NativeDialogs.h"

#include "runtime/base/Error.h"

namespace rt::native {

void UnsupportedDialogs::showAlert(const std::string&, const std::string&, const std::string&, Callback) {
    throw IllegalOperationError("Native dialogs are not supported on this system");
}

void UnsupportedDialogs::showQuestion(const std::string&, const std::string&, const std::string&, const std::string&,
                                      Callback) {
    throw IllegalOperationError("Native dialogs are not supported on this system");
}

}  // namespace rt::native
