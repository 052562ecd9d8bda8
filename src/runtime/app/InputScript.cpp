/*
 * Turns script text into a list of commands, each stamped with the frame it is due on. parse()
 * walks the text line by line and keeps a running frame count that wait and drag lines advance.
 * LineParser checks word counts and numbers, and turns a malformed line into an ArgumentError.
 * fromFile() reads the whole file and hands it to parse(), with the path as the script's name.
 */
#include "runtime/app/InputScript.h"

#include <SDL.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace rt {

namespace {

// Long enough for days of rent; short enough that frame counts stay exact.
constexpr double MAX_SECONDS = 1e6;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Drops blanks at both ends and carriage returns at the back, so CRLF files parse like the others.
// The result is a view into the caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits on runs of blanks, so no word is empty. The views point into the text behind s and must
// not outlive it.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

struct KeyName {
    const char* name;
    int32_t sym;
};

// Escape is the phone's back key on the desktop, so "back" presses it.
constexpr KeyName KEYS[] = {
    {"back", SDLK_ESCAPE}, {"menu", SDLK_MENU},  {"enter", SDLK_RETURN}, {"backspace", SDLK_BACKSPACE},
    {"tab", SDLK_TAB},     {"delete", SDLK_DELETE}, {"left", SDLK_LEFT},  {"right", SDLK_RIGHT},
    {"up", SDLK_UP},       {"down", SDLK_DOWN},     {"home", SDLK_HOME},  {"end", SDLK_END},
};

class LineParser {
public:
    LineParser(const std::string& name, int line) : name_(name), line_(line) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw ArgumentError(name_ + ":" + std::to_string(line_) + ": " + what);
    }

    // The whole word must be consumed, as from_chars alone would read "12px" as 12. It also parses
    // "inf" and "nan", which isfinite() turns away. The locale plays no part: the decimal
    // separator is a point on every machine.
    double number(std::string_view word, const char* what) const {
        double value = 0;
        const char* end = word.data() + word.size();
        auto [ptr, ec] = std::from_chars(word.data(), end, value);
        if (ec != std::errc() || ptr != end || !std::isfinite(value))
            fail(std::string(what) + " must be a number, not \"" + std::string(word) + "\"");
        return value;
    }

    // Rounds to the nearest frame: 0.5 gives 30, and 0.008 gives 0.48 and so 0. Each call rounds
    // on its own, so ten waits of 0.008 add up to 0 frames, while one of 0.08 gives 5.
    int64_t frames(std::string_view word) const {
        const double seconds = number(word, "SECONDS");
        if (seconds < 0 || seconds > MAX_SECONDS)
            fail("SECONDS must lie between 0 and " + numberToString(MAX_SECONDS) + ", not " + std::string(word));
        return std::llround(seconds * InputScript::FRAMES_PER_SECOND);
    }

    void expectWords(const std::vector<std::string_view>& w, size_t count, const char* usage) const {
        if (w.size() != count) fail(std::string("expected \"") + usage + "\"");
    }

private:
    // A reference, so the string must outlive the parser; parse() passes script.name_, which lives
    // through its loop.
    const std::string& name_;
    int line_;
};

}  // namespace

InputScript InputScript::parse(std::string_view text, const std::string& name) {
    InputScript script;
    script.name_ = name;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors write
    int64_t at = 0;
    int lineNumber = 0;
    size_t start = 0;
    // A last line without a newline sets end to text.size() and start one past it, which stops the
    // loop. Text ending in a newline yields one more, empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;

        const LineParser p(script.name_, lineNumber);
        const auto w = words(line);
        // trim() left at least one character that is not a blank, so w has a first word.
        const std::string_view verb = w.front();
        Command c;
        c.line = lineNumber;
        // The start of the command, before its own length is added: after "wait 0.5", a drag of 1
        // second is stamped 30 and moves at to 90.
        c.frame = at;
        if (verb == "wait") {
            p.expectWords(w, 2, "wait SECONDS");
            at += p.frames(w[1]);
            continue;
        }
        if (verb == "tap") {
            p.expectWords(w, 3, "tap X Y");
            c.kind = Command::Kind::Tap;
            c.x = p.number(w[1], "X");
            c.y = p.number(w[2], "Y");
        } else if (verb == "drag") {
            p.expectWords(w, 6, "drag X1 Y1 X2 Y2 SECONDS");
            c.kind = Command::Kind::Drag;
            c.x = p.number(w[1], "X1");
            c.y = p.number(w[2], "Y1");
            c.toX = p.number(w[3], "X2");
            c.toY = p.number(w[4], "Y2");
            // Even a drag of 0 seconds takes one frame, so the touch ends on a later frame than it
            // began.
            c.frames = std::max<int64_t>(1, p.frames(w[5]));
            at += c.frames;
        } else if (verb == "key") {
            p.expectWords(w, 2, "key NAME");
            c.kind = Command::Kind::Key;
            bool known = false;
            for (const KeyName& k : KEYS) {
                if (w[1] == k.name) {
                    c.sdlKey = k.sym;
                    known = true;
                }
            }
            if (!known) {
                std::string names;
                for (const KeyName& k : KEYS) names += std::string(names.empty() ? "" : ", ") + k.name;
                p.fail("unknown key \"" + std::string(w[1]) + "\" (known: " + names + ")");
            }
        } else if (verb == "type" || verb == "shot") {
            // The rest of the line after one separator, as it stands (a text may hold spaces and "#").
            std::string_view rest = raw.substr(raw.find(verb) + verb.size());
            // raw still carries the "\r" of a CRLF line, which must not be typed, while trailing
            // blanks of a typed text stay. Only one blank after the verb goes, so "type" followed
            // by two spaces and "hi" types " hi".
            if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
            if (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
            if (verb == "shot") rest = trim(rest);
            if (rest.empty()) p.fail(verb == "type" ? "expected \"type TEXT\"" : "expected \"shot FILE\"");
            c.kind = verb == "type" ? Command::Kind::Type : Command::Kind::Shot;
            c.text = std::string(rest);
        } else {
            p.fail("unknown command \"" + std::string(verb) + "\" (known: wait, tap, drag, key, type, shot)");
        }
        script.commands_.push_back(std::move(c));
    }
    // Waits after the last command count too, so a trailing wait lengthens the run.
    script.endFrame_ = at;
    return script;
}

InputScript InputScript::fromFile(const std::string& path) {
    std::error_code ec;
    // Tested first because on some systems a folder opens without error. With ec the test does not
    // throw, and a missing path goes on to the open below, which reports it.
    if (std::filesystem::is_directory(path, ec)) throw ArgumentError("the input file " + path + " is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArgumentError("cannot read the input file " + path + ": " + std::strerror(errno));
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, and so parses as a script without
    // commands.
    text << in.rdbuf();
    if (in.bad()) throw ArgumentError("cannot read the input file " + path);
    return parse(text.str(), path);
}

}  // namespace rt
