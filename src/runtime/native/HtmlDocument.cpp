#include "runtime/native/HtmlDocument.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "runtime/base/Text.h"

namespace rt::native {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attributes;
};

// Reads a tag starting after '<'; returns the position after '>'.
size_t readTag(std::string_view html, size_t at, Tag& tag) {
    size_t i = at;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    size_t nameStart = i;
    while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-' || html[i] == ':')) ++i;
    tag.name = lower(html.substr(nameStart, i - nameStart));
    while (i < html.size() && html[i] != '>') {
        if (isBlank(html[i])) {
            ++i;
            continue;
        }
        if (html[i] == '/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        size_t an = i;
        while (i < html.size() && !isBlank(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
        std::string name = lower(html.substr(an, i - an));
        while (i < html.size() && isBlank(html[i])) ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && isBlank(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                char q = html[i++];
                size_t vs = i;
                while (i < html.size() && html[i] != q) ++i;
                value = std::string(html.substr(vs, i - vs));
                if (i < html.size()) ++i;
            } else {
                size_t vs = i;
                while (i < html.size() && !isBlank(html[i]) && html[i] != '>') ++i;
                value = std::string(html.substr(vs, i - vs));
            }
        }
        if (!name.empty()) tag.attributes.emplace(name, HtmlDocument::decodeEntities(value));
        if (i == an) ++i;
    }
    return i < html.size() ? i + 1 : i;
}

bool isBlockTag(const std::string& n) {
    static const char* names[] = {"p",       "div",    "br",     "h1",    "h2",     "h3",     "h4",
                                  "h5",      "h6",     "li",     "ul",    "ol",     "tr",     "table",
                                  "section", "article", "header", "footer", "nav",  "blockquote", "pre",
                                  "hr",      "dl",     "dt",     "dd",    "form",   "center", "main",
                                  "aside",   "figure", "figcaption", "address", "body", "html", "tbody"};
    return std::find(std::begin(names), std::end(names), n) != std::end(names);
}

bool isRawTextTag(const std::string& n) {
    return n == "script" || n == "style" || n == "noscript" || n == "template" || n == "svg" || n == "iframe" ||
           n == "object" || n == "textarea" || n == "select";
}

class Builder {
public:
    std::vector<HtmlDocument::Block> blocks;
    HtmlDocument::Block current;
    bool pendingSpace = false;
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
            auto& t = current.runs.back().text;
            while (!t.empty() && t.back() == ' ' && current.kind != HtmlDocument::Block::Preformatted) t.pop_back();
            if (!t.empty()) break;
            current.runs.pop_back();
        }
        if (!current.runs.empty() || current.kind == HtmlDocument::Block::Rule) blocks.push_back(current);
        current = HtmlDocument::Block{};
        if (pre) current.kind = HtmlDocument::Block::Preformatted;
        pendingSpace = false;
    }
    void text(const std::string& decoded) {
        for (char c : decoded) {
            if (!pre && isBlank(c)) {
                pendingSpace = true;
                continue;
            }
            if (pre && c == '\n') {
                auto kind = current.kind;
                flush();
                current.kind = kind;
                continue;
            }
            if (pendingSpace && !current.runs.empty()) append(' ');
            pendingSpace = false;
            append(c);
        }
    }
    void append(char c) {
        bool bold = boldDepth > 0 || current.kind == HtmlDocument::Block::Heading;
        if (current.runs.empty() || current.runs.back().href != href || current.runs.back().bold != bold)
            current.runs.push_back(HtmlDocument::Run{"", href, bold});
        current.runs.back().text += c;
    }
};

}  // namespace

std::string HtmlDocument::decodeEntities(std::string_view text) {
    static const std::map<std::string, std::string> named = {
        {"amp", "&"},   {"lt", "<"},     {"gt", ">"},      {"quot", "\""},  {"apos", "'"},   {"nbsp", "\xC2\xA0"},
        {"copy", "©"},  {"reg", "®"},    {"hellip", "…"},  {"mdash", "—"},  {"ndash", "–"},  {"laquo", "«"},
        {"raquo", "»"}, {"yen", "¥"},    {"middot", "·"},  {"times", "×"},  {"trade", "™"},  {"rarr", "→"},
        {"larr", "←"},  {"hearts", "♥"}, {"bull", "•"},    {"lsquo", "‘"},  {"rsquo", "’"},  {"ldquo", "“"},
        {"rdquo", "”"},
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        size_t semi = text.find(';', i);
        if (semi == std::string_view::npos || semi - i > 10) {
            out += '&';
            continue;
        }
        std::string_view ref = text.substr(i + 1, semi - i - 1);
        if (!ref.empty() && ref[0] == '#') {
            char32_t cp = 0;
            bool hex = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X');
            std::string_view digits = ref.substr(hex ? 2 : 1);
            bool valid = !digits.empty();
            for (char d : digits) {
                int v = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                        : hex && std::isxdigit(static_cast<unsigned char>(d)) ? std::tolower(d) - 'a' + 10
                                                                              : -1;
                if (v < 0 || cp > 0x10FFFF) {
                    valid = false;
                    break;
                }
                cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(v);
            }
            if (valid) {
                // Surrogates, NUL and values past Unicode become the replacement character.
                if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
                appendUtf8(out, cp);
                i = semi;
                continue;
            }
        } else if (auto it = named.find(std::string(ref)); it != named.end()) {
            out += it->second;
            i = semi;
            continue;
        }
        out += '&';
    }
    return out;
}

HtmlDocument HtmlDocument::parse(std::string_view html) {
    HtmlDocument doc;
    Builder b;
    size_t i = 0;
    std::string skipUntil;  // a raw-text element whose content is not shown
    bool inTitle = false;
    bool inHead = false;
    std::string titleText;
    while (i < html.size()) {
        if (html[i] == '<') {
            if (html.compare(i, 4, "<!--") == 0) {
                size_t end = html.find("-->", i + 4);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            if (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) {
                size_t end = html.find('>', i);
                i = end == std::string_view::npos ? html.size() : end + 1;
                continue;
            }
            if (i + 1 < html.size() && !std::isalpha(static_cast<unsigned char>(html[i + 1])) && html[i + 1] != '/') {
                if (skipUntil.empty() && !inTitle) b.text("<");
                ++i;
                continue;
            }
            Tag tag;
            i = readTag(html, i + 1, tag);
            const std::string& n = tag.name;
            if (!skipUntil.empty()) {
                if (tag.closing && n == skipUntil) skipUntil.clear();
                continue;
            }
            if (n == "title") {
                inTitle = !tag.closing;
                continue;
            }
            if (inTitle) continue;
            if (n == "head") {
                inHead = !tag.closing;
                continue;
            }
            if (!tag.closing && !tag.selfClosing && isRawTextTag(n)) {
                skipUntil = n;
                continue;
            }
            if (n == "b" || n == "strong" || n == "th") {
                b.boldDepth = std::max(0, b.boldDepth + (tag.closing ? -1 : 1));
                continue;
            }
            if (n == "a") {
                if (tag.closing) {
                    b.href.clear();
                } else if (auto it = tag.attributes.find("href"); it != tag.attributes.end()) {
                    // A space before a link's text belongs outside it.
                    if (b.pendingSpace && !b.current.runs.empty()) b.append(' ');
                    b.pendingSpace = false;
                    b.href = it->second;
                }
                continue;
            }
            if (n == "img" && !tag.closing) {
                auto it = tag.attributes.find("alt");
                if (it != tag.attributes.end() && !it->second.empty()) b.text("[" + it->second + "]");
                continue;
            }
            if (n == "td" && !tag.closing) {
                b.pendingSpace = true;
                continue;
            }
            if (isBlockTag(n)) {
                if (n == "pre") b.pre = !tag.closing;
                if (tag.closing || n == "br") {
                    b.startBlock(b.pre ? Block::Preformatted : Block::Paragraph);
                } else if (n.size() == 2 && n[0] == 'h' && n[1] >= '1' && n[1] <= '6') {
                    b.startBlock(Block::Heading, n[1] - '0');
                } else if (n == "li") {
                    b.startBlock(Block::ListItem);
                } else if (n == "hr") {
                    b.startBlock(Block::Rule);
                    b.flush();
                } else {
                    b.startBlock(b.pre ? Block::Preformatted : Block::Paragraph);
                }
                if (tag.closing) b.href.clear();
            }
            continue;
        }
        size_t next = html.find('<', i);
        if (next == std::string_view::npos) next = html.size();
        std::string decoded = decodeEntities(html.substr(i, next - i));
        if (inTitle) titleText += decoded;
        else if (skipUntil.empty() && !inHead) b.text(decoded);
        i = next;
    }
    b.flush();
    doc.blocks_ = std::move(b.blocks);
    // The title collapses white space too.
    std::string t;
    bool space = false;
    for (char c : titleText) {
        if (isBlank(c)) {
            space = !t.empty();
            continue;
        }
        if (space) t += ' ';
        space = false;
        t += c;
    }
    doc.title_ = t;
    return doc;
}

HtmlDocument HtmlDocument::fromPlainText(std::string_view text) {
    HtmlDocument doc;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(at, end - at));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Block block;
        block.kind = Block::Preformatted;
        if (!line.empty()) block.runs.push_back(Run{line, "", false});
        doc.blocks_.push_back(block);
        at = end + 1;
    }
    while (!doc.blocks_.empty() && doc.blocks_.back().runs.empty()) doc.blocks_.pop_back();
    return doc;
}

std::vector<std::string> HtmlDocument::links() const {
    std::vector<std::string> out;
    for (const auto& block : blocks_) {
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
        if (!out.empty()) out += '\n';
        if (block.kind == Block::ListItem) out += "• ";
        if (block.kind == Block::Rule) out += "----";
        for (const auto& run : block.runs) out += run.text;
    }
    return out;
}

std::string HtmlDocument::declaredCharset(std::string_view html) {
    std::string head = lower(html.substr(0, std::min<size_t>(html.size(), 4096)));
    size_t at = 0;
    while ((at = head.find("<meta", at)) != std::string::npos) {
        Tag tag;
        size_t end = readTag(head, at + 1, tag);
        at = end;
        if (auto it = tag.attributes.find("charset"); it != tag.attributes.end()) return it->second;
        if (auto it = tag.attributes.find("content"); it != tag.attributes.end()) {
            size_t cs = it->second.find("charset=");
            if (cs != std::string::npos) {
                std::string value = it->second.substr(cs + 8);
                size_t stop = value.find_first_of("; \"'");
                return value.substr(0, stop);
            }
        }
    }
    return {};
}

namespace {

// Removes "." and ".." segments from a path (RFC 3986, 5.2.4).
std::string removeDots(const std::string& path) {
    std::vector<std::string> out;
    size_t at = 0;
    bool absolute = !path.empty() && path[0] == '/';
    std::string rest = absolute ? path.substr(1) : path;
    bool trailing = false;
    while (at <= rest.size()) {
        size_t slash = rest.find('/', at);
        std::string seg = rest.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        trailing = slash == std::string::npos && (seg == "." || seg == "..");
        if (seg == "..") {
            if (!out.empty()) out.pop_back();
        } else if (seg != ".") {
            out.push_back(seg);
        }
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    std::string joined = absolute ? "/" : "";
    for (size_t k = 0; k < out.size(); ++k) joined += (k ? "/" : "") + out[k];
    if (trailing && (joined.empty() || joined.back() != '/')) joined += '/';
    return joined;
}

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
    if (schemeEnd == std::string::npos) return ref;
    std::string scheme = base.substr(0, schemeEnd);
    size_t authorityEnd = base.find_first_of("/?#", schemeEnd + 3);
    std::string origin = base.substr(0, authorityEnd);
    std::string rest = authorityEnd == std::string::npos ? "" : base.substr(authorityEnd);
    std::string path = rest.substr(0, rest.find_first_of("?#"));
    std::string query;
    if (size_t q = rest.find('?'); q != std::string::npos) query = rest.substr(q, rest.find('#', q) - q);
    if (ref.empty()) return origin + (path.empty() ? "/" : path) + query;
    if (ref.rfind("//", 0) == 0) return scheme + ":" + ref;
    if (ref[0] == '#') return origin + (path.empty() ? "/" : path) + query + ref;
    if (ref[0] == '?') return origin + (path.empty() ? "/" : path) + ref;
    std::string refPath = ref.substr(0, ref.find_first_of("?#"));
    std::string refTail = ref.substr(refPath.size());
    std::string merged;
    if (!refPath.empty() && refPath[0] == '/') {
        merged = refPath;
    } else {
        std::string dir = path.empty() ? "/" : path.substr(0, path.rfind('/') + 1);
        merged = dir + refPath;
    }
    return origin + removeDots(merged) + refTail;
}

}  // namespace rt::native
