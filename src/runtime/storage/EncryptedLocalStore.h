#pragma once
// The encrypted local store: named byte arrays of one application, each sealed with libsodium's
// secretbox under a random per-installation key kept in a file of mode 0600 beside the store.
// No key is built into the program; without the key file the records cannot be read.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/data/ByteArray.h"

namespace rt {

class EncryptedLocalStore {
public:
    // The store in "EncryptedLocalStore/" of the given folder (it need not exist yet).
    explicit EncryptedLocalStore(const std::string& folder);
    // The store of the current application storage directory (rt::Directories::current()).
    static EncryptedLocalStore current();

    // Replaces the record as a whole. An empty name throws ArgumentError; file failures throw
    // IOError; a damaged key file throws Error. The record is written to disk before returning.
    void setItem(const std::string& name, const ByteArray& data);
    // A copy of the record (position 0), or null when there is none. A record that does not
    // open with this installation's key, or a damaged key file, throws Error.
    std::shared_ptr<ByteArray> getItem(const std::string& name) const;
    // Removes the record; nothing happens when there is none.
    void removeItem(const std::string& name);
    // Removes every record (the key stays).
    void reset();

    const std::string& storeFile() const { return storeFile_; }
    const std::string& keyFile() const { return keyFile_; }

private:
    std::string folder_;
    std::string storeFile_;
    std::string keyFile_;
};

}  // namespace rt
