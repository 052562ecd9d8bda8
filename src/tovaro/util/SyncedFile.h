#pragma once
// The save files' disk operations: whole writes that reach the disk before they return, renames
// within a folder, and a test hook that makes a chosen step fail as a full disk would.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tovaro {

class SyncedFile {
public:
    SyncedFile() = delete;

    // Creates or truncates the file (and its folders), writes every byte, flushes it to the disk
    // and closes it. Throws rt::IOError; a failed write leaves no file behind. opened, when
    // given, tells whether the open succeeded.
    static void write(const std::string& path, const std::vector<uint8_t>& bytes, bool* opened = nullptr);
    // Renames from over to (same folder). Throws rt::IOError.
    static void rename(const std::string& from, const std::string& to);
    // Makes the renames in the folder holding path durable; a folder that cannot be synced
    // still holds the renamed files.
    static void syncFolderOf(const std::string& path);
    // Deletes the file if there is one; never throws.
    static void removeQuietly(const std::string& path);

    // Tests: called before each open ("open"), before the bytes are written ("write") and before
    // each rename ("rename") with the path concerned;
    // an exception it throws fails that step. Null removes it.
    using Fault = std::function<void(const std::string& step, const std::string& path)>;
    static void setFaultForTest(Fault fault);
};

}  // namespace tovaro
