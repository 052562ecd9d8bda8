/*
 * Wraps the POSIX file calls a save needs, turning their errors into rt::IOError. A caller writes
 * a temporary file, renames it over the real one, then syncs the folder: the flush inside write()
 * must come before the rename, or a power cut could leave the new name on incomplete contents. One
 * process-wide test hook is consulted before the open, write and rename steps.
 */
#include "tovaro/util/SyncedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "runtime/base/Error.h"
#include "runtime/storage/File.h"

namespace tovaro {

namespace {

SyncedFile::Fault& fault() {
    static SyncedFile::Fault f;
    return f;
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw rt::IOError("Error #2038: File I/O Error. " + what + " " + path + ": " + std::strerror(error), 2038);
}

}  // namespace

void SyncedFile::write(const std::string& path, const std::vector<uint8_t>& bytes, bool* opened) {
    if (opened) *opened = false;
    if (fault()) fault()("open", path);
    const std::string parent = std::filesystem::path(path).parent_path().string();
    if (!parent.empty()) rt::File::createDirectories(parent);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("open", path, errno);
    if (opened) *opened = true;
    // The file is already open at this point, so an exception from the hook must close and delete
    // it before passing on.
    if (fault()) {
        try {
            fault()("write", path);
        } catch (...) {
            ::close(fd);
            ::unlink(path.c_str());
            throw;
        }
    }
    // write() may take fewer bytes than asked: of 10 bytes, a return of 4 leaves 6 for the next
    // round. An interrupted call is repeated.
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno and is reported as a full disk, which also keeps the
            // loop from spinning.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(path.c_str());
            fail("write", path, error);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        // Kept first, because close and unlink may overwrite errno.
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        fail("fsync", path, error);
    }
    // After a failed close the descriptor is not closed again: its number may already belong to
    // another file.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        fail("close", path, error);
    }
}

void SyncedFile::rename(const std::string& from, const std::string& to) {
    if (fault()) fault()("rename", to);
    // POSIX rename replaces an existing target in one step, so a reader finds either the old file
    // or the new one.
    if (::rename(from.c_str(), to.c_str()) != 0) fail("rename", to, errno);
}

void SyncedFile::syncFolderOf(const std::string& path) {
    const std::string parent = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

void SyncedFile::removeQuietly(const std::string& path) {
    // The error_code overload reports failure through its argument instead of throwing.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

void SyncedFile::setFaultForTest(Fault f) { fault() = std::move(f); }

}  // namespace tovaro
