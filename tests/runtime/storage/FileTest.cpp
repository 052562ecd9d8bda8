/*
 * Checks the static file functions against a real temporary folder: plain and atomic writes,
 * reads, copies, removal, listing and free space. Writes and copies create the parent folders they
 * need, and failures surface as IOError with an error number and the path in the message. Removal
 * is the exception, since it answers with a bool when there is nothing to remove. Several cases
 * look at the disk itself through stat or a folder listing, because the content alone would not
 * reveal a stray file or a changed mode.
 */
#include "runtime/storage/File.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/base/Error.h"
#include "support/TempDir.h"

namespace {

using rt::File;
using Bytes = std::vector<uint8_t>;

TEST(FileTest, WritesCreateParentFoldersAndReadBack) {
    rt::test::TempDir dir;
    const std::string path = dir.file("a/b/mini_banner/img");
    File::writeBytes(path, Bytes{1, 2, 3});
    EXPECT_TRUE(File::exists(path));
    EXPECT_TRUE(File::isDirectory(dir.file("a/b")));
    EXPECT_EQ(File::size(path), 3u);
    EXPECT_EQ(File::readBytes(path), (Bytes{1, 2, 3}));
    // Each of these characters takes several bytes in UTF-8, so the round trip shows that text
    // passes through unchanged.
    File::writeText(dir.file("t"), "もこぴ");
    EXPECT_EQ(File::readText(dir.file("t")), "もこぴ");
}

TEST(FileTest, OverwritingALongerFileLeavesNoTail) {
    rt::test::TempDir dir;
    // The unary plus turns each lambda into a plain function pointer. Without it the two closures
    // have different types and the braced list has no common type to loop over.
    for (auto write : {+[](const std::string& p, const Bytes& b) { File::writeBytes(p, b); },
                       +[](const std::string& p, const Bytes& b) { File::writeAtomic(p, b); }}) {
        const std::string path = dir.file("f");
        write(path, Bytes(100, 7));
        // One byte over a hundred: a write that did not cut the file would leave 99 old bytes
        // behind the new one.
        write(path, Bytes{1});
        EXPECT_EQ(File::readBytes(path), (Bytes{1}));
    }
}

TEST(FileTest, AtomicWriteLeavesOnlyTheTarget) {
    rt::test::TempDir dir;
    const std::string path = dir.file("save/USER_DATA");
    File::writeAtomic(path, Bytes{5, 6});
    File::writeAtomic(path, Bytes{7});
    EXPECT_EQ(File::readBytes(path), (Bytes{7}));
    // The listing would show any helper file left beside the target after either write.
    EXPECT_EQ(File::list(dir.file("save")), (std::vector<std::string>{"USER_DATA"}));
}

TEST(FileTest, AtomicWriteKeepsThePermissions) {
    rt::test::TempDir dir;
    const std::string path = dir.file("f");
    File::writeBytes(path, Bytes{1});
    // chmod is not subject to the umask, so the mode before the write is exactly 0640 whatever the
    // test's environment.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    File::writeAtomic(path, Bytes{2});
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(FileTest, ErrorsAreIOErrorsNamingThePath) {
    rt::test::TempDir dir;
    const std::string missing = dir.file("missing");
    try {
        File::readBytes(missing);
        // Reached when the read returns normally. FAIL leaves the test by returning, so the catch
        // below does not swallow it.
        FAIL();
    } catch (const rt::IOError& e) {
        EXPECT_EQ(e.errorID(), 3003);
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_THROW(File::size(missing), rt::IOError);
    EXPECT_THROW(File::list(missing), rt::IOError);
    // On Linux a folder can be opened for reading, so a successful open does not yet prove that
    // the path is a file.
    EXPECT_THROW(File::readBytes(dir.path()), rt::IOError) << "a folder is no file";
    // A file where a folder should be.
    File::writeBytes(dir.file("plain"), Bytes{1});
    EXPECT_THROW(File::writeBytes(dir.file("plain/child"), Bytes{1}), rt::IOError);
    EXPECT_THROW(File::writeAtomic(dir.file("plain/child"), Bytes{1}), rt::IOError);
}

TEST(FileTest, FullDiskIsReportedNotSwallowed) {
    // /dev/full accepts the open and fails every write with "no space left".
    if (!File::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    try {
        // Ten bytes fit in an ordinary write buffer. With buffered output the failure would appear
        // no sooner than the flush or close, so those results count too.
        File::writeBytes("/dev/full", Bytes(10, 1));
        FAIL();
    } catch (const rt::IOError& e) {
        // The number differs from the 3003 of a missing file, so a caller can tell the two apart.
        EXPECT_EQ(e.errorID(), 2038);
        EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos);
    }
}

TEST(FileTest, RemoveCopyAndList) {
    rt::test::TempDir dir;
    File::writeBytes(dir.file("b"), Bytes{2});
    File::writeBytes(dir.file("a"), Bytes{1, 1});
    // The files were made as b, then a, yet are expected as a, b: the list is sorted and holds
    // bare names without the folder.
    EXPECT_EQ(File::list(dir.path()), (std::vector<std::string>{"a", "b"}));
    File::copy(dir.file("a"), dir.file("b"));
    EXPECT_EQ(File::readBytes(dir.file("b")), (Bytes{1, 1}));
    File::copy(dir.file("a"), dir.file("sub/c"));
    EXPECT_TRUE(File::exists(dir.file("sub/c")));
    EXPECT_THROW(File::copy(dir.file("none"), dir.file("b")), rt::IOError);
    EXPECT_EQ(File::readBytes(dir.file("b")), (Bytes{1, 1})) << "a failed copy leaves the target";
    EXPECT_TRUE(File::remove(dir.file("a")));
    // Removing what is already gone returns false instead of throwing; removeAll below behaves the
    // same way.
    EXPECT_FALSE(File::remove(dir.file("a")));
    EXPECT_TRUE(File::removeAll(dir.file("sub")));
    EXPECT_FALSE(File::removeAll(dir.file("sub")));
    EXPECT_EQ(File::list(dir.path()), (std::vector<std::string>{"b"}));
}

TEST(FileTest, FreeSpaceOfAPathNotYetMade) {
    rt::test::TempDir dir;
    // None of the three folders exists, so the figure has to come from a folder above them that
    // does.
    const uint64_t free = File::freeSpace(dir.file("not/yet/made"));
    EXPECT_GT(free, 0u);
    const uint64_t here = File::freeSpace(dir.path());
    const uint64_t slack = uint64_t{256} << 20;  // other writers on the same disk
    // Both values are unsigned, so the smaller is taken from the larger; the other way round the
    // difference would wrap to a huge number. The slack is 256 MiB.
    EXPECT_LT(free > here ? free - here : here - free, slack);
}

}  // namespace
