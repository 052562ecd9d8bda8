/*
 * Checks percent-encoding, decoding and form bodies against fixed strings and by encoding and
 * decoding in turn. Form bodies are built from encoded names and values, so an & or = inside a
 * value does not split a field when the body is parsed again.
 */
#include "runtime/net/UrlEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::net::UrlEncoding;

TEST(UrlEncodingTest, FormComponentsKeepOnlyUnreservedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {" ", "%20"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"\t\n\r", "%09%0A%0D"},
        {"*@/:?#%", "%2A%40%2F%3A%3F%23%25"},
        {"家賃MAX!", "%E5%AE%B6%E8%B3%83MAX%21"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(UrlEncoding::formComponent(text), encoded) << text;
}

TEST(UrlEncodingTest, ExtraKeptCharactersAreAsciiOnly) {
    // The slash is in the kept set and stays; the colon, ? and = are not and become %3A, %3F and
    // %3D.
    EXPECT_EQ(UrlEncoding::percentEncode("https://a.b/c?x=1 @*_+-.", "@*_+-./"), "https%3A//a.b/c%3Fx%3D1%20@*_+-.");
    // A UTF-8 byte never matches a kept character.
    EXPECT_EQ(UrlEncoding::percentEncode("é", "\xC3\xA9"), "%C3%A9");
}

TEST(UrlEncodingTest, DecodingReversesEncodingForEveryByte) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    all += "ログ\tline1\r\nline2";
    EXPECT_EQ(UrlEncoding::decode(UrlEncoding::formComponent(all)), all);
    EXPECT_EQ(UrlEncoding::decode("a+b%20c"), "a b c");
    // false leaves a plus sign alone; by default it decodes to a space.
    EXPECT_EQ(UrlEncoding::decode("a+b", false), "a+b");
    // Malformed sequences stay as they are.
    EXPECT_EQ(UrlEncoding::decode("100%"), "100%");
    // zz is not hexadecimal and %4 lacks its second digit.
    EXPECT_EQ(UrlEncoding::decode("%zz%4"), "%zz%4");
    EXPECT_EQ(UrlEncoding::decode("%e3%83%ad"), "ロ");
}

TEST(UrlEncodingTest, FormBodiesRoundTrip) {
    std::vector<std::pair<std::string, std::string>> fields = {{"body", "エラー\n\tat x"}, {"empty", ""}, {"a b", "c&d=e"}};
    std::string body = UrlEncoding::formBody(fields);
    EXPECT_EQ(body, "body=%E3%82%A8%E3%83%A9%E3%83%BC%0A%09at%20x&empty=&a%20b=c%26d%3De");
    EXPECT_EQ(UrlEncoding::parseForm(body), fields);
    EXPECT_EQ(UrlEncoding::formBody({{"body", ""}}), "body=");
    // A piece without = is a name with an empty value; the empty pieces after the doubled and the
    // last & are dropped.
    auto parsed = UrlEncoding::parseForm("x&&y=1&");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0], (std::pair<std::string, std::string>{"x", ""}));
    EXPECT_EQ(parsed[1], (std::pair<std::string, std::string>{"y", "1"}));
}

}  // namespace
