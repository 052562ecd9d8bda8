/*
 * Reads, writes and queries files through POSIX calls and std::filesystem, turning errno values
 * into IOError in ioError(). Reads and writes loop until the whole content has moved, as one call
 * may move less or be interrupted. writeBytes works on the target itself, while writeAtomic fills
 * a hidden temporary file beside it and renames that into place.
 */
#include "runtime/storage/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "runtime/base/Error.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ioError(const std::string& path, int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: throw IOError("Error #3003: File or directory does not exist. " + path, 3003);
        case EACCES:
        case EPERM:
        case EROFS: throw IOError("Error #3001: File or directory access denied. " + path, 3001);
        default: throw IOError("Error #2038: File I/O Error. " + path + ": " + std::strerror(error), 2038);
    }
}

// Closes the descriptor on every path out of a write.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error a delayed write may surface only here.
    int close() {
        const int result = ::close(fd_);
        // With -1 here the destructor does not close the number again, which may by then belong to
        // another open file.
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Returns an errno value and does not throw, so that writeAtomic can delete its temporary file
// first. A write may be short: if 65536 of 100000 bytes go out, the next round starts at byte
// 65536 with 34464 left.
int writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

std::string parentOf(const std::string& path) { return fs::path(path).parent_path().string(); }

void createParent(const std::string& path) {
    const std::string parent = parentOf(path);
    if (!parent.empty()) File::createDirectories(parent);
}

}  // namespace

// Any failure of stat() gives false, so a link whose target is gone or a path that may not be
// looked up also counts as absent.
bool File::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool File::isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

uint64_t File::size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) ioError(path, errno);
    return static_cast<uint64_t>(st.st_size);
}

std::vector<uint8_t> File::readBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ioError(path, errno);
    Descriptor file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) ioError(path, errno);
    // open() accepts a folder for reading, so it is turned away here, as #2038.
    if (S_ISDIR(st.st_mode)) ioError(path, EISDIR);
    std::vector<uint8_t> bytes;
    // The size is just a hint for the allocation; the loop reads to the end, so a file that
    // reports size 0 but has content is read in full.
    bytes.reserve(static_cast<size_t>(std::max<off_t>(st.st_size, 0)));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ioError(path, errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

std::string File::readText(const std::string& path) {
    const std::vector<uint8_t> bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void File::writeBytes(const std::string& path, const uint8_t* data, size_t size) {
    createParent(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ioError(path, errno);
    Descriptor file(fd);
    if (const int error = writeAll(fd, data, size)) ioError(path, error);
    // Closed by hand because the destructor would drop the error.
    if (const int error = file.close()) ioError(path, error);
}

void File::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeBytes(path, bytes.data(), bytes.size());
}

void File::writeText(const std::string& path, std::string_view text) {
    writeBytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void File::writeAtomic(const std::string& path, const uint8_t* data, size_t size) {
    createParent(path);
    const fs::path target(path);
    // The temporary file shares the target's folder because rename() cannot cross file systems:
    // a/b.txt gets a/.b.txt.tmp-XXXXXX, where mkstemp() fills in the last six characters.
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) ioError(path, errno);
    Descriptor file(fd);
    // The error is passed by value, so unlink() cannot change what is reported. A call to fail
    // ends in a throw, so the steps after it do not run.
    auto fail = [&](int error) {
        ::unlink(temp.c_str());
        ioError(path, error);
    };
    // Keep the permissions of the file being replaced (mkstemp makes it private).
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
    if (const int error = writeAll(fd, data, size)) fail(error);
    // The content must be on the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(fd) != 0) fail(errno);
    if (const int error = file.close()) fail(error);
    if (::rename(temp.c_str(), path.c_str()) != 0) fail(errno);
    // Make the rename itself durable; a folder that cannot be synced still holds the new file.
    const std::string parent = target.parent_path().empty() ? "." : target.parent_path().string();
    const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void File::writeAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeAtomic(path, bytes.data(), bytes.size());
}

// The source is read whole before the target is opened, so a source that cannot be read leaves the
// target as it was.
void File::copy(const std::string& from, const std::string& to) { writeBytes(to, readBytes(from)); }

void File::createDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) ioError(path, ec.value());
}

bool File::remove(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    ioError(path, errno);
}

bool File::removeAll(const std::string& path) {
    std::error_code ec;
    const auto removed = fs::remove_all(path, ec);
    if (ec) ioError(path, ec.value());
    return removed > 0;
}

std::vector<std::string> File::list(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(directory, ec);
    if (ec) ioError(directory, ec.value());
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) ioError(directory, ec.value());
        names.push_back(it->path().filename().string());
    }
    // A failed increment can end the loop by itself, so the error is looked at once more here.
    if (ec) ioError(directory, ec.value());
    std::sort(names.begin(), names.end());
    return names;
}

uint64_t File::freeSpace(const std::string& path) {
    std::error_code ec;
    // An absolute path lets the climb to an existing ancestor end at the root at the latest.
    fs::path p = fs::absolute(path.empty() ? "." : path, ec);
    if (ec) ioError(path, ec.value());
    while (!exists(p.string()) && p.has_parent_path() && p != p.parent_path()) p = p.parent_path();
    struct statvfs st {};
    if (::statvfs(p.c_str(), &st) != 0) ioError(path, errno);
    // Widened before multiplying so that the product has 64 bits. f_bavail counts blocks of
    // f_frsize bytes: 1000 blocks of 4096 give 4096000.
    return static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
}

}  // namespace rt
