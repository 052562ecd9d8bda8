/*
 * Turns HTML or plain text into a flat list of blocks made of styled runs, and resolves link
 * addresses. For HTML, Gumbo builds the tree, the Walker visits it in document order and the
 * Builder gathers characters into the current block, which joins the list when flushed. Plain text
 * skips the tree and becomes one preformatted block per line. The links and the text are then read
 * back from the blocks.
 */
#include "runtime/native/HtmlDocument.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>

namespace rt::native {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative values, which bytes above 127 can
    // be where char is signed.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The match is exact, so the name must already be lower case. Tags not listed here or handled by
// name in the walker are treated as inline.
bool isBlockTag(const std::string& n) {
    static const char* names[] = {"p",       "div",    "br",     "h1",    "h2",     "h3",     "h4",
                                  "h5",      "h6",     "li",     "ul",    "ol",     "tr",     "table",
                                  "section", "article", "header", "footer", "nav",  "blockquote", "pre",
                                  "hr",      "dl",     "dt",     "dd",    "form",   "center", "main",
                                  "aside",   "figure", "figcaption", "address", "body", "html", "tbody"};
    return std::find(std::begin(names), std::end(names), n) != std::end(names);
}

// The walker returns at these tags before visiting their children, so a title inside an svg does
// not become the document's title.
bool isRawTextTag(const std::string& n) {
    return n == "script" || n == "style" || n == "noscript" || n == "template" || n == "svg" || n == "iframe" ||
           n == "object" || n == "textarea" || n == "select";
}

// Holds the block being built and the style for the next characters. The walker changes boldDepth,
// href and pre around an element's children and puts them back afterwards.
class Builder {
public:
    std::vector<HtmlDocument::Block> blocks;
    HtmlDocument::Block current;
    // White space seen but not yet written; it becomes one space when more text follows in the
    // block.
    bool pendingSpace = false;
    // A depth rather than a flag, so closing an inner bold element leaves the outer one in force.
    int boldDepth = 0;
    std::string href;
    bool pre = false;

    void startBlock(HtmlDocument::Block::Kind kind, int level = 0) {
        flush();
        current.kind = kind;
        current.level = level;
    }
    void flush() {
        // Trailing white space of a block is dropped.
        while (!current.runs.empty()) {
            // Trimming goes back over several runs, since a run may hold nothing but a space.
            // Preformatted blocks keep their spaces.
            auto& t = current.runs.back().text;
            while (!t.empty() && t.back() == ' ' && current.kind != HtmlDocument::Block::Preformatted) t.pop_back();
            if (!t.empty()) break;
            current.runs.pop_back();
        }
        // Blocks without runs vanish, so nested or adjacent block tags add no blank blocks. A rule
        // has no text by nature and is kept.
        if (!current.runs.empty() || current.kind == HtmlDocument::Block::Rule) blocks.push_back(current);
        current = HtmlDocument::Block{};
        if (pre) current.kind = HtmlDocument::Block::Preformatted;
        pendingSpace = false;
    }
    void text(const std::string& decoded) {
        for (char c : decoded) {
            if (!pre && isBlank(c)) {
                // A stretch of blanks only sets the flag: "a", three blanks and "b" come out as "a
                // b".
                pendingSpace = true;
                continue;
            }
            if (pre && c == '\n') {
                // Each preformatted line is its own block. The flush resets the kind, so it is put
                // back; a list item inside pre thus stays a list item on its next line.
                auto kind = current.kind;
                flush();
                current.kind = kind;
                continue;
            }
            // Without runs there is nothing to separate, so a block never begins with collapsed
            // white space.
            if (pendingSpace && !current.runs.empty()) append(' ');
            pendingSpace = false;
            append(c);
        }
    }
    void append(char c) {
        // The style is taken when the character is written, so a delayed space joins the text
        // after it: "a <b>b</b>" gives a plain run "a" and a bold run " b".
        bool bold = boldDepth > 0 || current.kind == HtmlDocument::Block::Heading;
        if (current.runs.empty() || current.runs.back().href != href || current.runs.back().bold != bold)
            current.runs.push_back(HtmlDocument::Run{"", href, bold});
        current.runs.back().text += c;
    }
};

}  // namespace

namespace {

// Trims both ends and reduces inner blanks to one space, so "  My   page " becomes "My page". The
// space is written only when another character follows.
std::string collapsed(const std::string& text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (isBlank(c)) {
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += c;
    }
    return out;
}

std::string tagName(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    // Gumbo has no normalized name for a tag it does not know, so the name is cut from the source:
    // "<My-Tag x>" gives "my-tag". The original text must still be in memory.
    GumboStringPiece original = element.original_tag;
    gumbo_tag_from_original_text(&original);
    return lower(std::string_view(original.data, original.length));
}

// Null means the attribute is absent, which differs from an empty value. The pointer belongs to
// the parse tree and dies with it.
const char* attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&element.attributes, name);
    return a ? a->value : nullptr;
}

void textOf(const GumboNode& node, std::string& out) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE || node.type == GUMBO_NODE_CDATA) {
        out += node.v.text.text;
        return;
    }
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return;
    const GumboVector& children = node.v.element.children;
    for (unsigned i = 0; i < children.length; ++i) textOf(*static_cast<const GumboNode*>(children.data[i]), out);
}

// Turns the tree a browser would build into blocks of runs.
class Walker {
public:
    Builder b;
    std::string title;

    void walk(const GumboNode& node) {
        switch (node.type) {
            case GUMBO_NODE_DOCUMENT: children(node.v.document.children); return;
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA: b.text(node.v.text.text); return;
            case GUMBO_NODE_ELEMENT: element(node); return;
            default: return;  // comments, and templates, which show nothing
        }
    }

private:
    void children(const GumboVector& list) {
        for (unsigned i = 0; i < list.length; ++i) walk(*static_cast<const GumboNode*>(list.data[i]));
    }

    void element(const GumboNode& node) {
        const GumboElement& e = node.v.element;
        const std::string n = tagName(e);
        if (n == "title") {
            // The first title with text wins; its white space is collapsed later, in parse.
            if (title.empty()) textOf(node, title);
            return;
        }
        // The head shows nothing but its title; raw-text elements show nothing at all.
        if (n == "head") {
            for (unsigned i = 0; i < e.children.length; ++i) {
                const auto* child = static_cast<const GumboNode*>(e.children.data[i]);
                if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_TITLE) walk(*child);
            }
            return;
        }
        if (isRawTextTag(n)) return;
        if (n == "b" || n == "strong" || n == "th") {
            ++b.boldDepth;
            children(e.children);
            b.boldDepth = std::max(0, b.boldDepth - 1);
            // Keeps neighbouring cells apart: "<th>a</th><th>b</th>" reads "a b". The flag adds
            // nothing if the block ends here.
            if (n == "th") b.pendingSpace = true;
            return;
        }
        if (n == "a") {
            const char* href = attribute(e, "href");
            // An anchor without an address is plain text, and keeps the style and link around it.
            if (!href) {
                children(e.children);
                return;
            }
            // A space before a link's text belongs outside it.
            if (b.pendingSpace && !b.current.runs.empty()) b.append(' ');
            b.pendingSpace = false;
            // Saved so that text after the element returns to the surrounding link, if there is
            // one.
            const std::string outer = b.href;
            b.href = href;
            children(e.children);
            b.href = outer;
            return;
        }
        if (n == "img") {
            const char* alt = attribute(e, "alt");
            // Going through text gives the alternative text the same space handling, style and
            // link as its surroundings.
            if (alt && *alt) b.text("[" + std::string(alt) + "]");
            return;
        }
        if (n == "td") {
            b.pendingSpace = true;
            children(e.children);
            b.pendingSpace = true;
            return;
        }
        if (!isBlockTag(n)) {
            children(e.children);
            return;
        }
        using Kind = HtmlDocument::Block::Kind;
        // Saved before the tag can switch pre on, so leaving any block, nested ones included,
        // restores the mode around it.
        const bool outerPre = b.pre;
        if (n == "pre") b.pre = true;
        if (n == "br") {
            b.startBlock(b.pre ? Kind::Preformatted : Kind::Paragraph);
            return;
        }
        if (n.size() == 2 && n[0] == 'h' && n[1] >= '1' && n[1] <= '6') {
            // The digit is the level: for "h3", '3' - '0' is 3.
            b.startBlock(Kind::Heading, n[1] - '0');
        } else if (n == "li") {
            b.startBlock(Kind::ListItem);
        } else if (n == "hr") {
            b.startBlock(Kind::Rule);
            // Flushed at once, so that the text that follows opens a block of its own and does not
            // join the rule.
            b.flush();
            return;
        } else {
            b.startBlock(b.pre ? Kind::Preformatted : Kind::Paragraph);
        }
        children(e.children);
        b.pre = outerPre;
        // Text after the closing tag belongs to a new block. The mode is restored first, so that
        // this block gets the outer kind.
        b.startBlock(b.pre ? Kind::Preformatted : Kind::Paragraph);
    }
};

// Owns one Gumbo tree and frees it at the end of the scope. Copying is disabled because two owners
// would free the same tree twice. The input must outlive it, since the nodes point into the source
// text.
struct Parsed {
    GumboOutput* output;
    explicit Parsed(std::string_view html)
        : output(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size())) {}
    ~Parsed() {
        if (output) gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
};

void metaCharsets(const GumboNode& node, std::vector<std::string>& found) {
    if (node.type != GUMBO_NODE_ELEMENT) return;
    const GumboElement& e = node.v.element;
    if (e.tag == GUMBO_TAG_META) {
        // A charset attribute takes precedence over content on the same element. A content of
        // "text/html; charset=UTF-8" matches at 11, and skipping the 8 characters of "charset="
        // leaves "utf-8".
        if (const char* charset = attribute(e, "charset")) {
            found.push_back(lower(charset));
        } else if (const char* content = attribute(e, "content")) {
            const std::string value = lower(content);
            const size_t at = value.find("charset=");
            if (at != std::string::npos) {
                const std::string rest = value.substr(at + 8);
                found.push_back(rest.substr(0, rest.find_first_of("; \"'")));
            }
        }
    }
    for (unsigned i = 0; i < e.children.length; ++i)
        metaCharsets(*static_cast<const GumboNode*>(e.children.data[i]), found);
}

}  // namespace

HtmlDocument HtmlDocument::parse(std::string_view html) {
    HtmlDocument doc;
    const Parsed parsed(html);
    // Without a tree, the result is an empty document.
    if (!parsed.output) return doc;
    Walker w;
    w.walk(*parsed.output->document);
    // Text still in the current block reaches the list only through a flush.
    w.b.flush();
    doc.blocks_ = std::move(w.b.blocks);
    doc.title_ = collapsed(w.title);
    return doc;
}

HtmlDocument HtmlDocument::fromPlainText(std::string_view text) {
    HtmlDocument doc;
    size_t at = 0;
    // The bound includes the size, so a text ending in a line break yields a last empty line. "a",
    // a blank line and "b" with a final break give four lines; the empty one at the end is dropped
    // below, while the one in the middle stays as a block without runs.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(at, end - at));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Block block;
        block.kind = Block::Preformatted;
        if (!line.empty()) block.runs.push_back(Run{line, "", false});
        doc.blocks_.push_back(block);
        // Steps past the line break; after the last line this exceeds the size and ends the loop.
        at = end + 1;
    }
    while (!doc.blocks_.empty() && doc.blocks_.back().runs.empty()) doc.blocks_.pop_back();
    return doc;
}

std::vector<std::string> HtmlDocument::links() const {
    std::vector<std::string> out;
    for (const auto& block : blocks_) {
        // Starts afresh for each block, so a link spread over two blocks is listed twice. Plain
        // text between two links to the same address also separates them.
        std::string previous;
        for (const auto& run : block.runs) {
            // Runs of one link that differ in style are one link.
            if (!run.href.empty() && run.href != previous) out.push_back(run.href);
            previous = run.href;
        }
    }
    return out;
}

std::string HtmlDocument::text() const {
    std::string out;
    for (const auto& block : blocks_) {
        // The break goes before a block, so none follows the last. A heading "A" and a list item
        // "b" give "A" and "• b" on two lines.
        if (!out.empty()) out += '\n';
        if (block.kind == Block::ListItem) out += "• ";
        if (block.kind == Block::Rule) out += "----";
        for (const auto& run : block.runs) out += run.text;
    }
    return out;
}

std::string HtmlDocument::declaredCharset(std::string_view html) {
    // A declaration counts only near the start, as browsers look for it.
    const Parsed parsed(html.substr(0, std::min<size_t>(html.size(), 4096)));
    if (!parsed.output) return {};
    std::vector<std::string> found;
    metaCharsets(*parsed.output->root, found);
    // The first declaration in document order wins, in lower case; an empty string means none was
    // found.
    return found.empty() ? std::string() : found.front();
}

namespace {

// Removes "." and ".." segments from a path (RFC 3986, 5.2.4).
std::string removeDots(const std::string& path) {
    std::vector<std::string> out;
    size_t at = 0;
    bool absolute = !path.empty() && path[0] == '/';
    std::string rest = absolute ? path.substr(1) : path;
    bool trailing = false;
    // The bound includes the size so that a final slash yields an empty last segment, which keeps
    // the slash when the parts are joined.
    while (at <= rest.size()) {
        size_t slash = rest.find('/', at);
        std::string seg = rest.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        trailing = slash == std::string::npos && (seg == "." || seg == "..");
        if (seg == "..") {
            // At the top there is nothing to remove, so "/../x" becomes "/x".
            if (!out.empty()) out.pop_back();
        } else if (seg != ".") {
            out.push_back(seg);
        }
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    std::string joined = absolute ? "/" : "";
    for (size_t k = 0; k < out.size(); ++k) joined += (k ? "/" : "") + out[k];
    // A final dot segment names a directory: "/a/b/.." gives "/a/", not "/a".
    if (trailing && (joined.empty() || joined.back() != '/')) joined += '/';
    return joined;
}

// True when a letter, then letters, digits, '+', '-' or '.', lead up to a colon. "mailto:x"
// passes; "a/b:c" fails at the slash.
bool hasScheme(const std::string& s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s) {
        if (c == ':') return true;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

}  // namespace

std::string HtmlDocument::resolve(const std::string& base, const std::string& refIn) {
    std::string ref = refIn;
    // Browsers ignore white space around an href.
    while (!ref.empty() && isBlank(ref.front())) ref.erase(ref.begin());
    while (!ref.empty() && isBlank(ref.back())) ref.pop_back();
    if (hasScheme(ref)) return ref;
    size_t schemeEnd = base.find("://");
    // A base without "://" has no origin to build on, so the reference is returned with only its
    // outer blanks removed.
    if (schemeEnd == std::string::npos) return ref;
    std::string scheme = base.substr(0, schemeEnd);
    size_t authorityEnd = base.find_first_of("/?#", schemeEnd + 3);
    std::string origin = base.substr(0, authorityEnd);
    std::string rest = authorityEnd == std::string::npos ? "" : base.substr(authorityEnd);
    std::string path = rest.substr(0, rest.find_first_of("?#"));
    std::string query;
    // When there is no '#', npos - q still exceeds what is left, and substr stops at the end.
    if (size_t q = rest.find('?'); q != std::string::npos) query = rest.substr(q, rest.find('#', q) - q);
    if (ref.empty()) return origin + (path.empty() ? "/" : path) + query;
    // Must come before the test for a leading slash below, which would take the host for a path.
    // Only the scheme comes from the base.
    if (ref.rfind("//", 0) == 0) return scheme + ":" + ref;
    // A fragment keeps the base's path and query, while a reference starting with '?' replaces the
    // query.
    if (ref[0] == '#') return origin + (path.empty() ? "/" : path) + query + ref;
    if (ref[0] == '?') return origin + (path.empty() ? "/" : path) + ref;
    std::string refPath = ref.substr(0, ref.find_first_of("?#"));
    // The query and fragment are set aside, so that dots inside them are not taken for path
    // segments.
    std::string refTail = ref.substr(refPath.size());
    std::string merged;
    if (!refPath.empty() && refPath[0] == '/') {
        merged = refPath;
    } else {
        // Keeps the base path up to its last slash. With base path "/a/b" and reference "../c?x",
        // the directory is "/a/", the merged path "/a/../c" shrinks to "/c", and "?x" is added
        // back.
        std::string dir = path.empty() ? "/" : path.substr(0, path.rfind('/') + 1);
        merged = dir + refPath;
    }
    return origin + removeDots(merged) + refTail;
}

}  // namespace rt::native
