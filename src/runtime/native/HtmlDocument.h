#pragma once
// What the desktop web view shows of a page: its title and its text as blocks of styled runs,
// with the links. The page is read by libgumbo as a browser reads it, malformed or not; unknown
// tags show their content, scripts and styles are dropped, white space collapses as a
// browser's does.
#include <string>
#include <string_view>
#include <vector>

namespace rt::native {

class HtmlDocument {
public:
    struct Run {
        std::string text;
        std::string href;  // empty: not a link
        bool bold = false;
    };
    struct Block {
        enum Kind { Paragraph, Heading, ListItem, Rule, Preformatted };
        Kind kind = Paragraph;
        int level = 0;  // heading level 1 to 6
        std::vector<Run> runs;
    };

    static HtmlDocument parse(std::string_view html);
    // Plain text: one paragraph a line.
    static HtmlDocument fromPlainText(std::string_view text);

    const std::string& title() const { return title_; }
    const std::vector<Block>& blocks() const { return blocks_; }
    // Every link target in document order.
    std::vector<std::string> links() const;
    // The blocks' text, a line each.
    std::string text() const;

    // A reference read against a base address, as a browser resolves a link.
    static std::string resolve(const std::string& base, const std::string& ref);
    // The charset a document declares in a meta element near its start, in lower case; empty
    // when none.
    static std::string declaredCharset(std::string_view html);

private:
    std::string title_;
    std::vector<Block> blocks_;
};

}  // namespace rt::native
