/*
 * Checks that values survive being written to a file and read back, and that the bytes are exactly
 * those of one AMF3 value. Writing creates folders and replaces old content; reading resolves
 * class aliases through a process-wide registry, so the same file can come back as a class or as a
 * plain object. The proxy functions use the wrapped value, either for writing or for making an
 * independent copy.
 */
#include "velvane/util/ObjectUtil.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/data/ClassAliasRegistry.h"
#include "runtime/storage/File.h"
#include "support/TempDir.h"

namespace velvane {
namespace {

using Bytes = std::vector<uint8_t>;

class ObjectUtilTest : public ::testing::Test {
protected:
    // Aliases registered by one test would change what the next one reads.
    void TearDown() override { rt::ClassAliasRegistry::resetForTesting(); }
    Bytes fileBytes(const std::string& path) { return rt::File::readBytes(path); }
    // {a: 1, b: "x"} as an anonymous object.
    static rt::Value smallObject() {
        rt::Value object = rt::Value::object();
        object.asObject().set("a", 1);
        object.asObject().set("b", "x");
        return object;
    }
    // Shared by several tests as the exact file content for smallObject(), so the two must be
    // changed together.
    static const Bytes& smallObjectBytes() {
        static const Bytes bytes = {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x06, 0x03, 'x', 0x01};
        return bytes;
    }
    rt::test::TempDir dir;
};

TEST_F(ObjectUtilTest, ConstructionIsRefused) {
    try {
        // The class offers only static functions; its constructor throws, and FAIL() is reached
        // only if it does not.
        ObjectUtil util;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "インスタンスを作成できません。");
    }
}

TEST_F(ObjectUtilTest, FileIsExactlyOneAmf3Value) {
    const std::string path = dir.file("info");
    ObjectUtil::writeObject(path, smallObject());
    EXPECT_EQ(fileBytes(path), smallObjectBytes());
    EXPECT_EQ(ObjectUtil::readObject(path), smallObject());

    // Reference tables start empty in each file: the repeated text is a reference to entry 0.
    ObjectUtil::writeObject(path, rt::Value::array({rt::Value("ab"), rt::Value("ab"), rt::Value(2.5)}));
    EXPECT_EQ(fileBytes(path), (Bytes{0x09, 0x07, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x00, 0x05, 0x40, 0x04, 0, 0, 0, 0,
                                      0, 0}));
}

TEST_F(ObjectUtilTest, RegisteredAliasesComeBackAsTheirClass) {
    // The default is 0.0 and the test stores 12.5, so the value read back must come from the file.
    rt::ClassAliasRegistry::instance().registerClassAlias("purrloft.model.persistence.Rent", {{"currentGold", 0.0}});
    rt::Value rent(rt::ClassAliasRegistry::instance().create("purrloft.model.persistence.Rent"));
    rent.asObject().set("currentGold", 12.5);
    const std::string path = dir.file("RENT");
    ObjectUtil::writeObject(path, rent);

    // Built up piece by piece so that the alias and the member name stay readable; the file must
    // contain the alias itself for the reader to find the class.
    Bytes expected = {0x0A, 0x13, 0x3F};
    const std::string alias = "purrloft.model.persistence.Rent";
    expected.insert(expected.end(), alias.begin(), alias.end());
    expected.push_back(0x17);
    for (char c : std::string("currentGold")) expected.push_back(static_cast<uint8_t>(c));
    for (uint8_t b : {0x05, 0x40, 0x29, 0, 0, 0, 0, 0, 0}) expected.push_back(b);
    EXPECT_EQ(fileBytes(path), expected);

    const rt::Value back = ObjectUtil::readObject(path);
    ASSERT_TRUE(back.isObject());
    EXPECT_EQ(back.asObject().className(), alias);
    EXPECT_EQ(back.get("currentGold").asNumber(), 12.5);

    // Without the alias the same file reads as a plain object with the member.
    rt::ClassAliasRegistry::resetForTesting();
    const rt::Value plain = ObjectUtil::readObject(path);
    EXPECT_TRUE(plain.asObject().traits()->isAnonymous());
    EXPECT_EQ(plain.get("currentGold").asNumber(), 12.5);
}

TEST_F(ObjectUtilTest, WritingOverALongerFileLeavesNoTail) {
    const std::string path = dir.file("app");
    // Much longer than the 13 bytes that follow, so anything left of it would show in the
    // comparison.
    ObjectUtil::writeObject(path, rt::Value(std::string(500, 'z')));
    ObjectUtil::writeObject(path, smallObject());
    EXPECT_EQ(fileBytes(path), smallObjectBytes());
}

TEST_F(ObjectUtilTest, WritingCreatesMissingFolders) {
    const std::string path = dir.file("mini_banner/a/b/img");
    ObjectUtil::writeObject(path, rt::Value(7));
    EXPECT_EQ(fileBytes(path), (Bytes{0x04, 0x07}));
}

TEST_F(ObjectUtilTest, MissingFileIsNullAndBadFilesAreErrors) {
    // A missing file is an ordinary result, null, which callers must check for. A file that exists
    // but holds no complete value throws instead.
    EXPECT_TRUE(ObjectUtil::readObject(dir.file("none")).isNull());

    const std::string empty = dir.file("empty");
    rt::File::writeBytes(empty, Bytes{});
    EXPECT_THROW(ObjectUtil::readObject(empty), rt::Error);

    const std::string cut = dir.file("cut");
    Bytes truncated = smallObjectBytes();
    // Keeps 7 of the 13 bytes, which ends the file in the middle of the object.
    truncated.resize(7);
    rt::File::writeBytes(cut, truncated);
    EXPECT_THROW(ObjectUtil::readObject(cut), rt::Error);

    const std::string junk = dir.file("junk");
    rt::File::writeBytes(junk, Bytes{0xFF, 0x00, 0x13});
    EXPECT_THROW(ObjectUtil::readObject(junk), rt::Error);
}

TEST_F(ObjectUtilTest, BytesAfterTheValueAreNeverRead) {
    const std::string path = dir.file("tail");
    Bytes bytes = smallObjectBytes();
    // Reading stops after the first value, so extra bytes are neither an error nor part of the
    // result.
    bytes.insert(bytes.end(), {0xDE, 0xAD});
    rt::File::writeBytes(path, bytes);
    EXPECT_EQ(ObjectUtil::readObject(path), smallObject());
}

TEST_F(ObjectUtilTest, UnwritablePlaceIsAnIOError) {
    // "plain" is a file, so it cannot serve as the folder for "child".
    rt::File::writeText(dir.file("plain"), "x");
    EXPECT_THROW(ObjectUtil::writeObject(dir.file("plain/child"), rt::Value(1)), rt::IOError);
}

TEST_F(ObjectUtilTest, ProxyIsWrittenAsItsWrappedValue) {
    rt::ObjectProxy proxy(smallObject());
    const std::string path = dir.file("optional");
    ObjectUtil::writeObjectProxy(path, proxy);
    // The proxy leaves no trace in the file: the bytes equal those of the bare object.
    EXPECT_EQ(fileBytes(path), smallObjectBytes());
    EXPECT_EQ(ObjectUtil::readObject(path), smallObject());
}

TEST_F(ObjectUtilTest, ProxyToObjectIsADeepPlainCopy) {
    // An int, a double of the same value and a date, to show that the copy keeps the kind of each
    // number.
    rt::Value inner = rt::Value::array({rt::Value(1), rt::Value(1.0), rt::Value::date(1.5e12)});
    rt::Value wrapped = rt::Value::object();
    wrapped.asObject().set("list", inner);
    // The same array is stored under two names, so the copy has to recognise a part it has already
    // copied.
    wrapped.asObject().set("again", inner);
    rt::ObjectProxy proxy(wrapped);

    const rt::Value copy = ObjectUtil::objectProxtyToObject(proxy);
    EXPECT_EQ(copy, wrapped);
    // Equal in content but not the same array; sameAs compares identity.
    EXPECT_FALSE(copy.get("list").sameAs(inner));
    EXPECT_TRUE(copy.get("list").sameAs(copy.get("again")));  // a shared part stays shared
    EXPECT_TRUE(copy.get("list").at(0).isInt());
    EXPECT_TRUE(copy.get("list").at(1).isDouble());
    EXPECT_TRUE(copy.get("list").at(2).isDate());

    // A change to the copy must not reach the source, which still has its three entries.
    copy.get("list").asArray().push(rt::Value(9));
    EXPECT_EQ(inner.asArray().size(), 3u);
}

}  // namespace
}  // namespace velvane
