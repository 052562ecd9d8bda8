/*
 * Checks an HTML reader that turns markup into blocks of styled runs, with a title, a list of
 * links and a plain text form. parse() is given well formed, cut off and misnested markup and must
 * yield readable text for it, while fromPlainText() keeps its input's layout. resolve() and
 * declaredCharset() work on bare strings and need no document. In text() the blocks are joined by
 * newlines, so one comparison covers block splitting, whitespace and character references.
 */
#include "runtime/native/HtmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rt::native::HtmlDocument;

TEST(HtmlDocumentTest, TitleTextAndLinks) {
    auto doc = HtmlDocument::parse(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>
  あとがき  &amp; お礼 </title>
<style>body { color: red }</style><script>document.write("<p>no</p>")</script></head>
<body>
<h1>ロフトン</h1>
<p>遊んでくれて   ありがとう<br>
また <a href="https://example.com/pc/4koma">4コマ</a> を<b>見てね</b>。</p>
<!-- <p>hidden</p> -->
<ul><li>一つ目</li><li><a href="/shop">ショップ</a></li></ul>
<hr>
<p>A&lt;B &#x3042;&#12354; &nbsp;x &bogus; &#xD800;</p>
</body></html>)");
    EXPECT_EQ(doc.title(), "あとがき & お礼");
    // Whitespace collapses to one space, br and block ends become newlines, list items gain a
    // bullet and the rule becomes hyphens; style, script and comment contents vanish. &#x3042; and
    // &#12354; are one character in hex and decimal. The non-breaking space survives beside an
    // ordinary one, the unknown &bogus; stays as written, and the lone surrogate D800 becomes
    // U+FFFD.
    EXPECT_EQ(doc.text(),
              "ロフトン\n遊んでくれて ありがとう\nまた 4コマ を見てね。\n• 一つ目\n• ショップ\n----\n"
              "A<B ああ \xC2\xA0x &bogus; \xEF\xBF\xBD");
    EXPECT_EQ(doc.links(), (std::vector<std::string>{"https://example.com/pc/4koma", "/shop"}));
    ASSERT_GE(doc.blocks().size(), 3u);
    EXPECT_EQ(doc.blocks()[0].kind, HtmlDocument::Block::Heading);
    EXPECT_EQ(doc.blocks()[0].level, 1);
    // The br starts a new block, so block 0 is the heading, 1 the first line of the paragraph and
    // 2 the line with the link. Its five runs are plain, link, plain, bold and the closing full
    // stop.
    const auto& runs = doc.blocks()[2].runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "また ");
    EXPECT_EQ(runs[1].text, "4コマ");
    EXPECT_EQ(runs[1].href, "https://example.com/pc/4koma");
    EXPECT_EQ(runs[2].text, " を");
    EXPECT_EQ(runs[2].href, "");
    EXPECT_EQ(runs[3].text, "見てね");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_FALSE(runs[4].bold);
}

TEST(HtmlDocumentTest, BrokenMarkupNeverThrowsAndKeepsText) {
    // The inputs stop inside a tag, an attribute, an element or a title. The numeric reference is
    // too large for 32 bits, and the last string is three NUL bytes, built by count because a C
    // literal would end at the first.
    const std::string inputs[] = {"", "<", "<p", "<a href='x", "text < more", "<p>open<b>bold", "<script>never closed",
                                  "&#99999999999;", "<title>t", "<<>>", std::string(3, '\0')};
    for (const auto& html : inputs) EXPECT_NO_THROW(HtmlDocument::parse(html)) << html;
    EXPECT_EQ(HtmlDocument::parse("text < more").text(), "text < more");
    EXPECT_EQ(HtmlDocument::parse("<p>open<b>bold").text(), "openbold");
    // An unclosed script swallows the rest of the input, so none of its code shows up as text.
    EXPECT_EQ(HtmlDocument::parse("<script>never closed").text(), "");
}

TEST(HtmlDocumentTest, MalformedPagesReadAsABrowserReadsThem) {
    // A new p, li or td closes the one still open, text inside head is kept, cells of a row are
    // joined by a space, and &amp is decoded even without its semicolon.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>one<p>two", "one\ntwo"},
        {"<ul><li>a<li>b</ul>after", "• a\n• b\nafter"},
        {"<head><title>T</title>text in the head</head>", "text in the head"},
        {"<table><tr><td>a<td>b</table>", "a b"},
        {"fish &amp chips &lt;3", "fish & chips <3"},
        {"<b>bold<p>still bold</b> plain", "bold\nstill bold plain"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(HtmlDocument::parse(html).text(), text) << html;
    // Misnested tags are mended as a browser mends them: the bold and the link carry on.
    auto doc = HtmlDocument::parse("<b>bold<p>still bold</b> plain");
    ASSERT_EQ(doc.blocks().size(), 2u);
    ASSERT_EQ(doc.blocks()[1].runs.size(), 2u);
    EXPECT_TRUE(doc.blocks()[1].runs[0].bold);
    EXPECT_FALSE(doc.blocks()[1].runs[1].bold);
    // The open link carries on into the second paragraph. Each block then has its own link run, so
    // the same address is listed twice.
    EXPECT_EQ(HtmlDocument::parse("<a href=x>link<p>para</a>").links(), (std::vector<std::string>{"x", "x"}));
}

TEST(HtmlDocumentTest, PlainTextKeepsItsLines) {
    // CRLF counts as one line end. Spaces and the empty line are kept, but the final newline adds
    // no empty line.
    auto doc = HtmlDocument::fromPlainText("one\r\n  two  \n\nthree\n");
    EXPECT_EQ(doc.text(), "one\n  two  \n\nthree");
    EXPECT_EQ(doc.title(), "");
}

TEST(HtmlDocumentTest, ResolvesReferencesAsABrowserDoes) {
    // The base has a query and a fragment so that the cases show what each reference keeps:
    // "#part" keeps the query, "?p=2" replaces it, and the empty reference keeps it but drops the
    // fragment. Surplus ".." steps stop at the root, so four of them from /dir/ give /too-far.
    const std::string base = "https://host.example/dir/page.html?q=1#top";
    const std::pair<const char*, const char*> cases[] = {
        {"https://other.example/x", "https://other.example/x"},
        {"mailto:a@b.example", "mailto:a@b.example"},
        {"//cdn.example/a.png", "https://cdn.example/a.png"},
        {"/root.html", "https://host.example/root.html"},
        {"next.html", "https://host.example/dir/next.html"},
        {"../up.html?x=2", "https://host.example/up.html?x=2"},
        {"./a/./b/../c", "https://host.example/dir/a/c"},
        {"../../../../too-far", "https://host.example/too-far"},
        {"#part", "https://host.example/dir/page.html?q=1#part"},
        {"?p=2", "https://host.example/dir/page.html?p=2"},
        {"  spaced.html ", "https://host.example/dir/spaced.html"},
        {"", "https://host.example/dir/page.html?q=1"},
    };
    for (const auto& [ref, expected] : cases) EXPECT_EQ(HtmlDocument::resolve(base, ref), expected) << ref;
    // A base with no path gets the missing slash, and one that has no hierarchy, such as
    // about:blank, leaves the reference as it was.
    EXPECT_EQ(HtmlDocument::resolve("http://h.example", "a"), "http://h.example/a");
    EXPECT_EQ(HtmlDocument::resolve("about:blank", "a.html"), "a.html");
}

TEST(HtmlDocumentTest, DeclaredCharset) {
    // The charset name is returned in lower case, whether it has its own attribute or sits inside
    // a content value.
    EXPECT_EQ(HtmlDocument::declaredCharset(R"(<meta charset="Shift_JIS">)"), "shift_jis");
    EXPECT_EQ(HtmlDocument::declaredCharset(R"(<META http-equiv="Content-Type" content="text/html; charset=EUC-JP">)"),
              "euc-jp");
    EXPECT_EQ(HtmlDocument::declaredCharset("<p>none</p>"), "");
}

}  // namespace
