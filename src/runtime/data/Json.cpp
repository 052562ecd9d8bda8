/*
 * Parsing feeds the library's SAX events to a builder that keeps a stack of the containers still
 * open and hangs each new value into the innermost one. Printing walks a Value recursively into
 * one string, with a set of the containers currently being written to detect cycles. Builder
 * callbacks report failure by returning false, which ends the parse and is turned into error #1132
 * at the entry point.
 */
#include "runtime/data/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/base/Text.h"

namespace rt {

namespace {

using OrderedJson = nlohmann::ordered_json;

[[noreturn]] void invalidInput() { throw Error("Error #1132: Invalid JSON parse input.", 1132); }

// Builds Values straight from the parser's events: no intermediate document, and the nesting
// limit is checked as the text is read.
class Builder : public nlohmann::json_sax<OrderedJson> {
public:
    // Moves the root out, so it can be taken once, after a successful parse.
    Value result() { return std::move(result_); }

    bool null() override { return add(nullptr); }
    bool boolean(bool b) override { return add(b); }
    bool number_integer(number_integer_t i) override { return add(Value::fromInt64(i)); }
    // The parser reports integers without a minus sign here and negative ones through
    // number_integer. 2147483647 stays an int, 2147483648 becomes a double.
    bool number_unsigned(number_unsigned_t u) override {
        return add(u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? Value(static_cast<int32_t>(u))
                                                                                   : Value(static_cast<double>(u)));
    }
    bool number_float(number_float_t d, const string_t&) override { return add(d); }
    bool string(string_t& s) override { return add(Value(std::move(s))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(Value::object()); }
    bool key(string_t& k) override {
        // The name waits in the object's frame until its value arrives. A nested container is
        // added to its parent before its own frame is pushed, so it still finds this name on top.
        frames_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_array() override { return close(); }

    // Returning false suppresses the library's own exception and makes sax_parse return false.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // The container here shares its storage with the value already placed in the parent, so
    // filling it through the frame fills the result.
    struct Frame {
        Value container;
        std::string key;
    };

    bool add(Value v) {
        // With no container open the value is the root of the document.
        if (frames_.empty()) {
            result_ = std::move(v);
        } else if (Frame& top = frames_.back(); top.container.isArray()) {
            top.container.asArray().push(std::move(v));
        } else {
            top.container.asObject().set(top.key, std::move(v));
        }
        return true;
    }

    bool open(Value container) {
        // Checked before the push: 512 nested arrays pass, and the 513th opening bracket ends the
        // parse.
        if (frames_.size() >= static_cast<size_t>(Json::kMaxDepth)) return false;
        add(container);
        frames_.push_back({std::move(container), {}});
        return true;
    }

    bool close() {
        // Dropping the frame is enough, as the container was attached to its parent when it was
        // opened.
        frames_.pop_back();
        return true;
    }

    Value result_;
    std::vector<Frame> frames_;
};

class Printer {
public:
    // An indent of 20 becomes 10 and a negative one becomes 0, which means compact output.
    explicit Printer(int indent) : indent_(std::clamp(indent, 0, 10)) {}

    std::string text(const Value& v) {
        write(v, 0);
        return std::move(out_);
    }

private:
    void newline(int level) {
        if (!indent_) return;
        out_.push_back('\n');
        out_.append(static_cast<size_t>(level * indent_), ' ');
    }

    void quote(std::string_view s) {
        out_.push_back('"');
        for (char32_t c : utf8ToCodePoints(s)) {
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\b': out_ += "\\b"; break;
                case '\f': out_ += "\\f"; break;
                case '\n': out_ += "\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                default:
                    if (c < 0x20) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                        out_ += buf;
                    } else {
                        appendUtf8(out_, c);
                    }
            }
        }
        out_.push_back('"');
    }

    void number(double d) { out_ += std::isfinite(d) ? numberToString(d) : "null"; }

    // Marks a container as open for the lifetime of this guard. Meeting its address again in that
    // time means it contains itself. The destructor takes the mark away, so one array used twice
    // side by side prints twice instead of counting as a cycle.
    struct Visit {
        Visit(std::unordered_set<const void*>& open, const void* p) : open_(open), p_(p) {
            if (!open_.insert(p_).second)
                throw Error("Error #1129: Cyclic structure cannot be converted to JSON string.", 1129);
        }
        ~Visit() { open_.erase(p_); }
        std::unordered_set<const void*>& open_;
        const void* p_;
    };

    // Calls back with the index of each element. An empty list prints as [] even when indenting,
    // because both line breaks depend on there being elements.
    template <typename Each>
    void list(size_t n, int level, Each each) {
        out_.push_back('[');
        for (size_t i = 0; i < n; ++i) {
            if (i) out_.push_back(',');
            newline(level + 1);
            each(i);
        }
        if (n) newline(level);
        out_.push_back(']');
    }

    void write(const Value& v, int level) {
        switch (v.type()) {
            case Value::Type::Undefined:
            case Value::Type::Null: out_ += "null"; break;
            case Value::Type::Bool: out_ += v.asBool() ? "true" : "false"; break;
            case Value::Type::Int:
            case Value::Type::Double: number(v.asNumber()); break;
            case Value::Type::String: quote(v.asString()); break;
            case Value::Type::Date: quote(v.toString()); break;
            case Value::Type::Bytes: out_ += "{}"; break;
            case Value::Type::Array: {
                const ValueArray& a = v.asArray();
                Visit visit(open_, &a);
                // Only the indexed elements are printed; named members of an array do not appear
                // in the text.
                list(a.size(), level, [&](size_t i) { write(a.elements()[i], level + 1); });
                break;
            }
            case Value::Type::Vector: {
                const TypedVector& vec = v.asVector();
                Visit visit(open_, &vec);
                list(vec.size(), level, [&](size_t i) { write(vec.get(i), level + 1); });
                break;
            }
            case Value::Type::Object: {
                const ValueObject& o = v.asObject();
                Visit visit(open_, &o);
                out_.push_back('{');
                // Tracks whether a member was printed, which the index cannot tell because
                // undefined ones are skipped: {a: undefined, b: 1} gives {"b":1} with no leading
                // comma.
                bool first = true;
                for (size_t i = 0; i < o.size(); ++i) {
                    const Value& member = o.valueAt(i);
                    if (member.isUndefined()) continue;
                    if (!first) out_.push_back(',');
                    first = false;
                    newline(level + 1);
                    quote(o.nameAt(i));
                    out_ += indent_ ? ": " : ":";
                    write(member, level + 1);
                }
                if (!first) newline(level);
                out_.push_back('}');
                break;
            }
        }
    }

    int indent_;
    std::string out_;
    std::unordered_set<const void*> open_;
};

}  // namespace

Value Json::parse(std::string_view text) {
    Builder builder;
    bool ok = false;
    try {
        // Strict by default: text left over after the first complete value fails the parse as
        // well.
        ok = OrderedJson::sax_parse(text, &builder);
    } catch (const nlohmann::json::exception&) {
        ok = false;
    }
    if (!ok) invalidInput();
    return builder.result();
}

std::string Json::stringify(const Value& value, int indent) { return Printer(indent).text(value); }

}  // namespace rt
