/*
 * Feeds small property files to the parser and checks which field each line ends up in. The
 * constructor does the whole job: it reads the file, splits it into lines, matches each line
 * against known key prefixes and stores the text after the "=". Failure is reported through
 * isSuccess() and not by an exception.
 */
#include "velvane/util/CheckAndroidProp.h"

#include <gtest/gtest.h>

#include "runtime/storage/File.h"
#include "support/TempDir.h"
#include "velvane/development/Console.h"

namespace velvane {
namespace {

using Lines = std::vector<std::string>;

class CheckAndroidPropTest : public ::testing::Test {
protected:
    // The output function in the last test captures a local vector by reference, so it must not
    // outlive that test.
    void TearDown() override { Console::setOutputForTest(nullptr); }
    // Each call overwrites the same file; the returned object carries the parsed values.
    CheckAndroidProp read(const std::string& content) {
        const std::string path = dir.file("build.prop");
        rt::File::writeText(path, content);
        return CheckAndroidProp(path);
    }
    rt::test::TempDir dir;
};

TEST_F(CheckAndroidPropTest, LinesSplitAtEveryKindOfLineBreak) {
    EXPECT_EQ(CheckAndroidProp::convertStringToArray("a\r\nb\rc\nd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(CheckAndroidProp::convertStringToArray("a\n"), (Lines{"a", ""}));
    // A "\r\n" pair counts as one break and a lone "\r" as another, so this text has two breaks
    // and three empty lines.
    EXPECT_EQ(CheckAndroidProp::convertStringToArray("\r\r\n"), (Lines{"", "", ""}));
    EXPECT_EQ(CheckAndroidProp::convertStringToArray(""), (Lines{""}));
}

TEST_F(CheckAndroidPropTest, EachLineIsTakenByTheFirstKeyItBeginsWith) {
    const CheckAndroidProp prop = read(
        "# begin build properties\n"
        "ro.build.id=KTU84P\n"
        "ro.build.date=Tue Jun  3 23:44:42 UTC 2014\n"
        "ro.build.date.utc=1401839082\n"
        "ro.product.cpu.abi=armeabi-v7a\n"
        "ro.product.cpu.abi2=armeabi\n"
        "ro.product.model=Nexus 5\n"
        "ro.product.model=Nexus 5X\n"
        "ro.build.version.release_extra=4.4.4\n"
        "ro.build.fingerprint=google/hammerhead=user\n"
        "ro.product.brand\n"
        " ro.product.name=leading blank is no match\n"
        "RO.PRODUCT.DEVICE=case matters\n");
    EXPECT_TRUE(prop.isSuccess());
    EXPECT_EQ(prop.build_id(), "KTU84P");
    // "ro.build.date.utc" also begins with "ro.build.date", and a later line wins. The longer key
    // must therefore be tried first, or the number would replace this text; the same goes for abi2
    // and abi.
    EXPECT_EQ(prop.build_date(), "Tue Jun  3 23:44:42 UTC 2014");
    EXPECT_EQ(prop.build_date_utc(), "1401839082");
    EXPECT_EQ(prop.product_cpu_abi(), "armeabi-v7a");
    EXPECT_EQ(prop.product_cpu_abi2(), "armeabi");
    EXPECT_EQ(prop.product_model(), "Nexus 5X");  // the later line wins
    EXPECT_EQ(prop.build_version_release(), "4.4.4");  // a longer key still begins with the prefix
    EXPECT_EQ(prop.build_fingerprint(), "google/hammerhead");  // cut at the second "="
    EXPECT_EQ(prop.product_brand(), std::nullopt);  // no "=" at all
    // A key that no line matched leaves an empty string, unlike a matched line without "=", which
    // leaves no value.
    EXPECT_EQ(prop.product_name(), "");
    EXPECT_EQ(prop.product_device(), "");
    EXPECT_EQ(prop.product_locale_region(), "");
}

TEST_F(CheckAndroidPropTest, CarriageReturnLinesParseLikeLineFeedLines) {
    const CheckAndroidProp cr = read("ro.product.model=A1\rro.build.version.release=9\r");
    const CheckAndroidProp crlf = read("ro.product.model=A1\r\nro.build.version.release=9\r\n");
    for (const CheckAndroidProp* prop : {&cr, &crlf}) {
        EXPECT_EQ(prop->product_model(), "A1");
        EXPECT_EQ(prop->build_version_release(), "9");
    }
}

TEST_F(CheckAndroidPropTest, UnreadableOrEmptyFileIsNoSuccess) {
    std::vector<std::string> lines;
    Console::setOutputForTest([&](const std::string& line) { lines.push_back(line); });
    // A file that cannot be opened is logged once, and the fields keep their empty defaults.
    const CheckAndroidProp missing(dir.file("none.prop"));
    EXPECT_FALSE(missing.isSuccess());
    EXPECT_EQ(missing.product_model(), "");
    EXPECT_EQ(lines, (Lines{"openerror"}));

    // This file can be opened, yet without content it does not count as a success either.
    const CheckAndroidProp empty = read("");
    EXPECT_FALSE(empty.isSuccess());
    EXPECT_EQ(empty.build_version_release(), "");
}

}  // namespace
}  // namespace velvane
