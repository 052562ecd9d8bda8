/*
 * Exercises a key-value store that keeps its records sealed in one file and its key in another,
 * both in a folder given to the constructor. Several tests go behind the store's back: they write
 * records through it, change the store or key file with File, then read again through the same
 * object. The results form a scale: a missing record gives nullptr, a record that fails to open
 * throws, and an unreadable stretch of the store file is skipped and kept in a ".damaged" copy.
 * Each test works in its own temporary folder, so no key or record carries over.
 */
#include "runtime/storage/EncryptedLocalStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/storage/File.h"
#include "support/TempDir.h"

namespace {

using rt::ByteArray;
using rt::EncryptedLocalStore;
using rt::File;

ByteArray bytesOf(const std::string& text) { return ByteArray(std::vector<uint8_t>(text.begin(), text.end())); }

// Searches the raw bytes rather than lines or text, so a match amid binary data counts too.
bool fileContains(const std::string& path, const std::string& needle) {
    const auto bytes = File::readBytes(path);
    return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end()) != bytes.end();
}

// The mask drops the file type bits and leaves the permissions. A failed stat is recorded as a
// test failure and returns 0, as st starts zeroed.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
}

TEST(EncryptedLocalStoreTest, RecordsSurviveANewStoreObjectAndReplaceAsAWhole) {
    rt::test::TempDir dir;
    {
        EncryptedLocalStore store(dir.path());
        EXPECT_EQ(store.getItem("AUTH_TOKEN_Pd"), nullptr);
        store.setItem("AUTH_TOKEN_Pd", bytesOf("first-and-longer"));
        store.setItem("APP_TOKEN_Pd", bytesOf("app"));
        // The new value is shorter than the first one, so bytes left over from the old record
        // would show up in the comparison below.
        store.setItem("AUTH_TOKEN_Pd", bytesOf("second"));
    }
    // The first object is gone by now, so whatever this one returns must have come from the
    // folder.
    EncryptedLocalStore again(dir.path());
    auto auth = again.getItem("AUTH_TOKEN_Pd");
    ASSERT_NE(auth, nullptr);
    EXPECT_EQ(auth->toString(), "second");
    EXPECT_EQ(auth->position(), 0u);
    EXPECT_EQ(again.getItem("APP_TOKEN_Pd")->toString(), "app");
    again.removeItem("AUTH_TOKEN_Pd");
    // Removing a name that was never stored is no error and leaves the other records alone.
    again.removeItem("NOT_THERE");
    EXPECT_EQ(again.getItem("AUTH_TOKEN_Pd"), nullptr);
    EXPECT_EQ(again.getItem("APP_TOKEN_Pd")->toString(), "app");
    again.setItem("EMPTY", ByteArray());
    // An empty value is still a record: it comes back as an array of length 0, not as the nullptr
    // of a missing name.
    EXPECT_EQ(again.getItem("EMPTY")->length(), 0u);
    again.reset();
    EXPECT_EQ(again.getItem("APP_TOKEN_Pd"), nullptr);
    EXPECT_THROW(again.setItem("", bytesOf("x")), rt::ArgumentError);
}

TEST(EncryptedLocalStoreTest, TheFilesHoldNoSecretInClearAndTheKeyIsPrivate) {
    rt::test::TempDir dir;
    EncryptedLocalStore store(dir.path());
    const std::string secret = "access-token-7f3a9c";
    store.setItem("APP_TOKEN_Pd", bytesOf(secret));
    ASSERT_TRUE(File::exists(store.storeFile()));
    ASSERT_TRUE(File::exists(store.keyFile()));
    EXPECT_FALSE(fileContains(store.storeFile(), secret));
    // The tail of the secret is searched for by itself, so a file holding just a piece of it fails
    // as well.
    EXPECT_FALSE(fileContains(store.storeFile(), "7f3a9c"));
    EXPECT_FALSE(fileContains(store.keyFile(), secret));
    EXPECT_EQ(modeOf(store.keyFile()), 0600u);
    EXPECT_EQ(modeOf(store.storeFile()), 0600u);
    EXPECT_EQ(File::size(store.keyFile()), 32u);
    // Two installations have different keys: the same text seals differently.
    rt::test::TempDir other;
    EncryptedLocalStore second(other.path());
    second.setItem("APP_TOKEN_Pd", bytesOf(secret));
    EXPECT_NE(File::readBytes(store.keyFile()), File::readBytes(second.keyFile()));
}

TEST(EncryptedLocalStoreTest, ForeignKeysAndTamperedRecordsAreErrorsNotData) {
    rt::test::TempDir dir;
    EncryptedLocalStore store(dir.path());
    store.setItem("A", bytesOf("alpha"));
    store.setItem("B", bytesOf("beta"));

    auto bytes = File::readBytes(store.storeFile());
    // B was stored last, so the final byte is its own. One flipped bit makes B throw while A still
    // opens, which shows that records are checked one by one.
    bytes.back() ^= 0x01;  // inside B's sealed bytes
    File::writeBytes(store.storeFile(), bytes);
    EXPECT_EQ(store.getItem("A")->toString(), "alpha");
    EXPECT_THROW(store.getItem("B"), rt::Error);

    // Another installation's key opens nothing.
    rt::test::TempDir other;
    EncryptedLocalStore foreign(other.path());
    foreign.setItem("X", bytesOf("x"));
    File::copy(foreign.keyFile(), store.keyFile());
    // This store has already read A with its own key, so the throw shows that a key file swapped
    // under a live object is noticed.
    EXPECT_THROW(store.getItem("A"), rt::Error);

    // A key file that cannot be a key is never replaced silently.
    File::writeBytes(store.keyFile(), std::vector<uint8_t>{1, 2, 3});
    // Writing a new key here would leave the sealed records without the key that opens them, so
    // the write fails and the 3-byte file stays as it was.
    EXPECT_THROW(store.setItem("A", bytesOf("again")), rt::Error);
    EXPECT_EQ(File::size(store.keyFile()), 3u);
    File::remove(store.keyFile());
    // With records on disk a missing key file is an error, not an empty store.
    EXPECT_THROW(store.getItem("A"), rt::Error);
}

TEST(EncryptedLocalStoreTest, ATruncatedStoreKeepsWhatItCanReadAndSetsTheRestAside) {
    rt::test::TempDir dir;
    EncryptedLocalStore store(dir.path());
    store.setItem("A", bytesOf("alpha"));
    store.setItem("B", bytesOf("beta"));
    auto bytes = File::readBytes(store.storeFile());
    // Three bytes less cut into B, the last record, and leave A whole. An incomplete record reads
    // as missing, whereas the altered one in the test above throws.
    bytes.resize(bytes.size() - 3);
    File::writeBytes(store.storeFile(), bytes);
    EXPECT_EQ(store.getItem("A")->toString(), "alpha");
    EXPECT_EQ(store.getItem("B"), nullptr);
    store.setItem("C", bytesOf("gamma"));
    // The next write sets the damaged file aside byte for byte, so the part that could not be read
    // is not lost when the store is written anew.
    EXPECT_EQ(File::readBytes(store.storeFile() + ".damaged"), bytes);
    EXPECT_EQ(store.getItem("A")->toString(), "alpha");
    EXPECT_EQ(store.getItem("C")->toString(), "gamma");

    File::writeText(store.storeFile(), "not a store at all");
    EXPECT_EQ(store.getItem("A"), nullptr);
    store.setItem("A", bytesOf("fresh"));
    EXPECT_EQ(store.getItem("A")->toString(), "fresh");
    // There is one ".damaged" file: the later damage takes the place of the truncated copy checked
    // above.
    EXPECT_EQ(File::readText(store.storeFile() + ".damaged"), "not a store at all");
}

}  // namespace
