/*
 * Joins fixed file names, without extensions, to folders from Directories and touches no file
 * itself. SHARE_SETTING lies in the old documents directory, while the other files share the
 * caches directory.
 */
#include "tovaro/path/PlatformFile.h"

#include "runtime/base/Error.h"
#include "tovaro/path/Directories.h"

namespace tovaro {

PlatformFile::PlatformFile() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

// Outside iOS, oldDocumentsDirectory and documentsDirectory differ, so swapping one for the other
// here would lose sight of a setting file already written.
std::string PlatformFile::SHARE_SETTING() { return Directories::oldDocumentsDirectory() + "share_setting"; }
std::string PlatformFile::INFO() { return Directories::cachesDirectory() + "info"; }
std::string PlatformFile::INFO_STATUS() { return Directories::cachesDirectory() + "info_status"; }
std::string PlatformFile::INFO_STATUS_POPUP() { return Directories::cachesDirectory() + "info_status_popup"; }
std::string PlatformFile::APP() { return Directories::cachesDirectory() + "app"; }
std::string PlatformFile::ADS() { return Directories::cachesDirectory() + "ads"; }
std::string PlatformFile::FLAG() { return Directories::cachesDirectory() + "flag"; }
std::string PlatformFile::CAMPAIGNS() { return Directories::cachesDirectory() + "campaigns"; }
std::string PlatformFile::AD_BALANCE() { return Directories::cachesDirectory() + "ad_balance"; }
std::string PlatformFile::OPTIONAL() { return Directories::cachesDirectory() + "optional"; }

}  // namespace tovaro
