/*
 * Keeps named byte arrays in one store file, sealed under a key kept in a file beside it. An
 * object holds just the paths: a lookup or change loads the whole store file, and a change writes
 * it back whole through save(). Record names stay readable in the file and are also sealed with
 * the data, so finding a record needs no key. setItem makes the key when there is none, getItem
 * requires it to exist, and removeItem and reset do not touch it.
 */
#include "runtime/storage/EncryptedLocalStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"

namespace rt {

namespace {

// A store file opens with these five bytes; a file with content that starts otherwise counts as
// damaged. Each record follows as name length in 2 bytes, name, box length in 4 bytes and box,
// with the high byte of a number first. The name ab with 3 data bytes takes 2 + 2 + 4 + 47 = 55
// bytes.
constexpr char MAGIC[] = {'P', 'L', 'E', 'S', 1};
constexpr size_t MAGIC_SIZE = sizeof(MAGIC);
constexpr size_t KEY_SIZE = crypto_secretbox_KEYBYTES;
constexpr size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr size_t MAC_SIZE = crypto_secretbox_MACBYTES;

using Bytes = std::vector<uint8_t>;

struct Record {
    std::string name;
    Bytes box;  // nonce, then the sealed bytes
};

struct Contents {
    std::vector<Record> records;
    bool damaged = false;  // the file held more than the records read from it
};

// The key is wiped from memory when it goes.
struct Key {
    std::array<uint8_t, KEY_SIZE> bytes{};
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

void requireSodium() {
    if (sodium_init() < 0) throw Error("Encrypted local store: the cipher library cannot start");
}

[[noreturn]] void ioFailure(const std::string& path, int error) {
    throw IOError("Error #2038: File I/O Error. " + path + ": " + std::strerror(error), 2038);
}

// The length is stored in two bytes, in the file and in the sealed text, so 65535 is the longest
// name. parse() stops at a length of zero, so an empty name must not be written.
void requireName(const std::string& name) {
    if (name.empty()) throw ArgumentError("Encrypted local store: a record needs a name");
    if (name.size() > 0xFFFF) throw ArgumentError("Encrypted local store: the record name is too long");
}

uint32_t readU32(const Bytes& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

void putU16(Bytes& b, size_t value) {
    b.push_back(uint8_t(value >> 8));
    b.push_back(uint8_t(value));
}

void putU32(Bytes& b, size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(uint8_t(value >> shift));
}

Contents parse(const Bytes& file) {
    Contents contents;
    if (file.empty()) return contents;
    if (file.size() < MAGIC_SIZE || std::memcmp(file.data(), MAGIC, MAGIC_SIZE) != 0) {
        contents.damaged = true;
        return contents;
    }
    size_t at = MAGIC_SIZE;
    // Reading stops at the first record that does not fit, and the records before it are kept.
    // Each length is compared with the bytes left, file.size() - at, so a huge value cannot push
    // an index past the end.
    while (at < file.size()) {
        if (file.size() - at < 2) break;
        const size_t nameLength = (size_t(file[at]) << 8) | file[at + 1];
        at += 2;
        if (nameLength == 0 || file.size() - at < nameLength + 4) break;
        std::string name(file.begin() + long(at), file.begin() + long(at + nameLength));
        at += nameLength;
        const size_t boxLength = readU32(file, at);
        at += 4;
        // openRecord() subtracts both sizes from the box size without a check of its own, so a
        // shorter box must not get through: with 24 and 16 bytes, the shortest box taken is 40.
        if (boxLength < NONCE_SIZE + MAC_SIZE || file.size() - at < boxLength) break;
        Bytes box(file.begin() + long(at), file.begin() + long(at + boxLength));
        at += boxLength;
        contents.records.push_back({std::move(name), std::move(box)});
    }
    contents.damaged = at != file.size();
    return contents;
}

Bytes serialise(const Contents& contents) {
    Bytes out(MAGIC, MAGIC + MAGIC_SIZE);
    for (const auto& record : contents.records) {
        putU16(out, record.name.size());
        out.insert(out.end(), record.name.begin(), record.name.end());
        putU32(out, record.box.size());
        out.insert(out.end(), record.box.begin(), record.box.end());
    }
    return out;
}

Contents load(const std::string& storeFile) {
    if (!File::exists(storeFile)) return {};
    return parse(File::readBytes(storeFile));
}

// Reads the key file; false when there is none. A file that cannot be the key is an error:
// replacing it would make every record unreadable for good.
bool readKey(const std::string& keyFile, Key& key) {
    const int fd = ::open(keyFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return false;
        ioFailure(keyFile, errno);
    }
    struct stat st {};
    const bool sane = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == off_t(KEY_SIZE);
    if (sane && (st.st_mode & 077) != 0) ::fchmod(fd, 0600);
    size_t got = 0;
    while (sane && got < KEY_SIZE) {
        const ssize_t n = ::read(fd, key.bytes.data() + got, KEY_SIZE - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    if (!sane || got != KEY_SIZE) throw Error("Encrypted local store: the key file is damaged: " + keyFile);
    return true;
}

// A new random key, published with link() so that a reader never sees half a key and a key
// made at the same moment by another process wins over ours.
void loadOrCreateKey(const std::string& folder, const std::string& keyFile, Key& key) {
    if (readKey(keyFile, key)) return;
    File::createDirectories(folder);
    ::chmod(folder.c_str(), 0700);
    std::string temp = folder + "/.key-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) ioFailure(keyFile, errno);
    randombytes_buf(key.bytes.data(), key.bytes.size());
    int error = 0;
    if (::fchmod(fd, 0600) != 0) error = errno;
    size_t put = 0;
    while (!error && put < KEY_SIZE) {
        const ssize_t n = ::write(fd, key.bytes.data() + put, KEY_SIZE - put);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        else put += size_t(n);
    }
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    // link() fails with EEXIST when the name is taken, where rename() would replace the other
    // process's key and make the records sealed with it unreadable.
    if (!error && ::link(temp.c_str(), keyFile.c_str()) != 0) error = errno;
    ::unlink(temp.c_str());
    // Another process was first: its key overwrites ours in memory, and nothing has been sealed
    // with ours yet.
    if (error == EEXIST) {
        if (!readKey(keyFile, key)) ioFailure(keyFile, ENOENT);
        return;
    }
    if (error) ioFailure(keyFile, error);
}

// The sealed text binds the record to its name, so records cannot be swapped between names.
Bytes plainText(const std::string& name, const ByteArray& data) {
    Bytes plain;
    plain.reserve(2 + name.size() + data.length());
    putU16(plain, name.size());
    plain.insert(plain.end(), name.begin(), name.end());
    plain.insert(plain.end(), data.data().begin(), data.data().end());
    return plain;
}

// Each call draws a new random nonce, as one key must not seal two texts with the same nonce, and
// puts it in front of the box for openRecord(). For the name ab and 3 data bytes, plain has 2 + 2
// + 3 = 7 bytes and the box 24 + 16 + 7 = 47.
Bytes seal(const Key& key, const std::string& name, const ByteArray& data) {
    Bytes plain = plainText(name, data);
    Bytes box(NONCE_SIZE + MAC_SIZE + plain.size());
    randombytes_buf(box.data(), NONCE_SIZE);
    crypto_secretbox_easy(box.data() + NONCE_SIZE, plain.data(), plain.size(), box.data(), key.bytes.data());
    sodium_memzero(plain.data(), plain.size());
    return box;
}

// Undoes seal(): a box of 47 bytes leaves 23 sealed and 7 plain bytes; a name length of 2 then
// puts the data at offset 4, 3 bytes long.
std::shared_ptr<ByteArray> openRecord(const Key& key, const Record& record) {
    const size_t sealedSize = record.box.size() - NONCE_SIZE;
    Bytes plain(sealedSize - MAC_SIZE);
    const bool opened = crypto_secretbox_open_easy(plain.data(), record.box.data() + NONCE_SIZE, sealedSize,
                                                   record.box.data(), key.bytes.data()) == 0;
    const size_t nameLength = plain.size() >= 2 ? ((size_t(plain[0]) << 8) | plain[1]) : 0;
    // A failed opening ends the test at once, and the length is checked before the name is cut
    // out. A wrong key, altered bytes and a box moved to another name all give the same error.
    if (!opened || plain.size() < 2 + nameLength ||
        std::string(plain.begin() + 2, plain.begin() + long(2 + nameLength)) != record.name)
        throw Error("Encrypted local store: the record " + record.name + " cannot be opened");
    auto data = std::make_shared<ByteArray>(Bytes(plain.begin() + long(2 + nameLength), plain.end()));
    sodium_memzero(plain.data(), plain.size());
    return data;
}

void save(const std::string& storeFile, const Contents& contents) {
    // A damaged store is kept aside once, before the records that could be read replace it.
    if (contents.damaged && File::exists(storeFile)) File::copy(storeFile, storeFile + ".damaged");
    File::writeAtomic(storeFile, serialise(contents));
    ::chmod(storeFile.c_str(), 0600);
}

}  // namespace

EncryptedLocalStore::EncryptedLocalStore(const std::string& folder)
    : folder_(folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "EncryptedLocalStore"),
      storeFile_(folder_ + "/store"),
      keyFile_(folder_ + "/key") {}

EncryptedLocalStore EncryptedLocalStore::current() {
    return EncryptedLocalStore(Directories::current().applicationStorageDirectory());
}

void EncryptedLocalStore::setItem(const std::string& name, const ByteArray& data) {
    requireName(name);
    requireSodium();
    Key key;
    // The key comes first: when it cannot be read or made, the call throws before the store file
    // is touched.
    loadOrCreateKey(folder_, keyFile_, key);
    Contents contents = load(storeFile_);
    Bytes box = seal(key, name, data);
    bool replaced = false;
    for (auto& record : contents.records) {
        if (record.name == name) {
            record.box = std::move(box);
            replaced = true;
            break;
        }
    }
    if (!replaced) contents.records.push_back({name, std::move(box)});
    save(storeFile_, contents);
}

std::shared_ptr<ByteArray> EncryptedLocalStore::getItem(const std::string& name) const {
    requireName(name);
    const Contents contents = load(storeFile_);
    for (const auto& record : contents.records) {
        if (record.name != name) continue;
        requireSodium();
        Key key;
        // A missing key is an error here and no reason to make one, as a new key could not open
        // this record.
        if (!readKey(keyFile_, key))
            throw Error("Encrypted local store: the key file is missing: " + keyFile_);
        return openRecord(key, record);
    }
    return nullptr;
}

void EncryptedLocalStore::removeItem(const std::string& name) {
    requireName(name);
    Contents contents = load(storeFile_);
    const size_t before = contents.records.size();
    std::erase_if(contents.records, [&](const Record& r) { return r.name == name; });
    // A damaged store is rewritten even when the name was not found; otherwise an unchanged store
    // is left alone. No key is needed, as the other boxes are written back still sealed.
    if (contents.records.size() != before || contents.damaged) save(storeFile_, contents);
}

// Loads the store just for its damaged flag, so that save() still keeps a copy of a damaged file.
// What remains is a store of the five opening bytes; when there is no store file, none is made.
void EncryptedLocalStore::reset() {
    if (File::exists(storeFile_)) save(storeFile_, Contents{{}, load(storeFile_).damaged});
}

}  // namespace rt
