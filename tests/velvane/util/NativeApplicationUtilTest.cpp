/*
 * Checks how the version number is taken from the application descriptor's XML, both for the
 * installed descriptor and for given texts. Whatever goes wrong, the caller receives a fixed
 * message in place of a number, not an exception.
 */
#include "velvane/util/NativeApplicationUtil.h"

#include <gtest/gtest.h>

#include "runtime/app/ApplicationDescriptor.h"

namespace velvane {
namespace {

constexpr const char* NOT_FOUND = "versionNumberを取得できません";

TEST(NativeApplicationUtilTest, InstalledVersionNumber) {
    EXPECT_EQ(NativeApplicationUtil::versionNumber(), rt::ApplicationDescriptor::VERSION_NUMBER);
    rt::ApplicationDescriptor::setXmlForTest("<application xmlns=\"urn:a\"><id>x</id></application>");
    EXPECT_EQ(NativeApplicationUtil::versionNumber(), NOT_FOUND);
    // Removes the override, which is static and would affect later tests.
    rt::ApplicationDescriptor::setXmlForTest(std::nullopt);
}

TEST(NativeApplicationUtilTest, OnlyAChildInTheRootsNamespaceCounts) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    // The first match wins. Namespaces are compared by URI and not by prefix, so q: matches p:
    // when both stand for "urn:a". Nested elements do not count, and broken or empty XML gives the
    // message.
    const Case cases[] = {
        {"<application xmlns=\"urn:a\"><versionNumber>1.2.3</versionNumber><versionNumber>9</versionNumber></application>",
         "1.2.3"},
        {"<application xmlns=\"urn:a\"><versionNumber xmlns=\"urn:b\">9</versionNumber>"
         "<versionNumber>2.0</versionNumber></application>",
         "2.0"},
        {"<p:application xmlns:p=\"urn:a\"><versionNumber>9</versionNumber><p:versionNumber>3.1</p:versionNumber>"
         "</p:application>",
         "3.1"},
        {"<p:application xmlns:p=\"urn:a\" xmlns:q=\"urn:a\"><q:versionNumber>4</q:versionNumber></p:application>", "4"},
        {"<application><versionNumber>0.9</versionNumber></application>", "0.9"},
        {"<application xmlns=\"urn:a\"><meta><versionNumber>5</versionNumber></meta></application>", NOT_FOUND},
        {"<application", NOT_FOUND},
        {"", NOT_FOUND},
    };
    for (const Case& c : cases) EXPECT_EQ(NativeApplicationUtil::versionNumberOf(c.xml), c.expected) << c.xml;
}

}  // namespace
}  // namespace velvane
