/*
 * Forms folder paths by joining text to the runtime's base directories, choosing the layout by
 * operating system on each call. On iOS the folders sit directly under the user directory;
 * elsewhere the application's own root is put in between, except for the documents directory,
 * which moves to application storage.
 */
#include "tovaro/path/Directories.h"

#include "runtime/base/Error.h"
#include "runtime/storage/Directories.h"
#include "tovaro/Platform.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {
std::string userDirectory() { return rt::Directories::current().userDirectory(); }
std::string applicationStorageDirectory() { return rt::Directories::current().applicationStorageDirectory(); }
}  // namespace

Directories::Directories() { throw rt::IllegalOperationError("インスタンスを作成することができません"); }

std::string Directories::APPLICATION_ROOT_DIR() { return "jp.co.orvel/" + Platform::appliSetting().id() + "/"; }

std::string Directories::documentsDirectory() {
    if (velvane::OsUtil::isIos()) return userDirectory() + "Documents/";
    return applicationStorageDirectory() + "Documents/";
}

// Same folder as documentsDirectory on iOS, but a different one elsewhere, so the two are not
// interchangeable there.
std::string Directories::oldDocumentsDirectory() {
    if (velvane::OsUtil::isIos()) return userDirectory() + "Documents/";
    return userDirectory() + APPLICATION_ROOT_DIR() + "Documents/";
}

std::string Directories::cachesDirectory() {
    if (velvane::OsUtil::isIos()) return userDirectory() + "Library/Caches/";
    return userDirectory() + APPLICATION_ROOT_DIR() + "Library/Caches/";
}

std::string Directories::tmpDirectory() {
    if (velvane::OsUtil::isIos()) return userDirectory() + "tmp/";
    return userDirectory() + APPLICATION_ROOT_DIR() + "tmp/";
}

}  // namespace tovaro
