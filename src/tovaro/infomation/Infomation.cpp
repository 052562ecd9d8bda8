/*
 * Turns one loosely typed server item into plain fields, and its date text into an instant.
 * Callers are expected to ask isNoticeItem first; the constructor itself accepts any value and
 * leaves the defaults when it is no object. Members go through small converters that replace
 * missing or mistyped values, and the date text is then parsed by a cursor that must consume the
 * whole string. A date that cannot be read does not reject the item: it becomes NaN, which makes
 * every later "newer than" comparison false.
 */
#include "tovaro/infomation/Infomation.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>

namespace tovaro {

namespace {

// 100 million days of 86,400,000 ms, on either side of the epoch.
constexpr double MAX_DATE_MS = 8.64e15;

std::string text(const rt::Value& v) { return v.isNullish() ? std::string() : v.toString(); }

// The runtime's truthiness of a member.
bool truthy(const rt::Value& v) {
    switch (v.type()) {
        case rt::Value::Type::Undefined:
        case rt::Value::Type::Null:
            return false;
        case rt::Value::Type::Bool:
            return v.asBool();
        case rt::Value::Type::Int:
        case rt::Value::Type::Double: {
            const double d = v.asNumber();
            return d != 0 && !std::isnan(d);
        }
        case rt::Value::Type::String:
            return !v.asString().empty();
        default:
            return true;
    }
}

// The texts of an array member; absent when the member is no array.
std::optional<std::vector<std::string>> texts(const rt::Value& v) {
    // Entries that are not strings are skipped, so an array can give a present but empty list;
    // hasLink and hasImage count that as none.
    if (!v.isArray()) return std::nullopt;
    std::vector<std::string> out;
    const auto& array = v.asArray();
    for (size_t i = 0; i < array.size(); ++i)
        if (array.at(i).isString()) out.push_back(array.at(i).asString());
    return out;
}

std::string withoutCarriageReturns(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Only a CR directly before an LF is dropped; a lone CR stays in the text.
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
        out.push_back(s[i]);
    }
    return out;
}

// A forward cursor over the text. It keeps a reference, so the string must outlive it. A failed
// take moves nothing, but a failed number has already consumed its digits, so the caller has to
// give up rather than try another form.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}
    bool done() const { return i_ == s_.size(); }
    bool peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
    bool take(char c) {
        if (!peek(c)) return false;
        ++i_;
        return true;
    }
    // Exactly that many digits, or from min to max digits.
    bool number(int& out, size_t min, size_t max) {
        size_t n = 0;
        out = 0;
        while (n < max && i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            out = out * 10 + (s_[i_++] - '0');
            ++n;
        }
        return n >= min;
    }
    void skipDigits() {
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
    }

private:
    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace

double Infomation::invalidDate() { return std::numeric_limits<double>::quiet_NaN(); }

Infomation::Infomation(const rt::Value& item) {
    if (!item.isObject()) return;
    title = text(item.get("title"));
    content = withoutCarriageReturns(text(item.get("content")));
    url = text(item.get("url"));
    formattedPublicDate = text(item.get("formattedPublicDate"));
    publicDate = parseDate(formattedPublicDate);
    important = truthy(item.get("important"));
    relations = texts(item.get("relations"));
    imageUrls = texts(item.get("images"));
}

// Only presence is checked: an empty title or an unreadable date text still passes.
bool Infomation::isNoticeItem(const rt::Value& item) {
    if (!item.isObject()) return false;
    for (const char* name : {"title", "content", "formattedPublicDate"})
        if (item.get(name).isNullish()) return false;
    return true;
}

double Infomation::parseDate(const std::string& s) {
    Reader r(s);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!r.number(year, 4, 4)) return invalidDate();
    // The first separator decides the second, so "2012/03-04" is refused.
    const char separator = r.peek('/') ? '/' : '-';
    if (!r.take(separator) || !r.number(month, 1, 2) || !r.take(separator) || !r.number(day, 1, 2))
        return invalidDate();
    if (!r.take(' ') && !r.take('T')) return invalidDate();
    if (!r.number(hour, 1, 2) || !r.take(':') || !r.number(minute, 2, 2)) return invalidDate();
    if (r.take(':')) {
        if (!r.number(second, 2, 2)) return invalidDate();
        if (r.take('.')) r.skipDigits();
    }
    // Stays unset when the text names no zone, which selects local time below; "Z" sets 0, and
    // that is not the same as unset.
    std::optional<int> offsetMinutes;
    r.take(' ');
    if (r.take('Z')) {
        offsetMinutes = 0;
    } else if (r.peek('+') || r.peek('-')) {
        // For "+09:00" the sign is 1 and the offset 540 minutes; the comma expression consumes the
        // "-" and yields -1.
        const int sign = r.take('+') ? 1 : (r.take('-'), -1);
        int hh = 0, mm = 0;
        if (!r.number(hh, 2, 2)) return invalidDate();
        r.take(':');
        if (!r.number(mm, 2, 2) || hh > 23 || mm > 59) return invalidDate();
        offsetMinutes = sign * (hh * 60 + mm);
    }
    if (!r.done() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
        return invalidDate();

    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Lets mktime work out whether daylight saving time applies on that day.
    tm.tm_isdst = -1;
    // The conversions normalise tm in place, so the fields as parsed are kept for the comparison
    // after them.
    std::tm check = tm;
    // The offset is subtracted to reach UTC: 09:00 at +09:00 is 09:00 minus 32,400 seconds, which
    // is 00:00 UTC.
    const std::time_t seconds = offsetMinutes ? timegm(&tm) - *offsetMinutes * 60 : std::mktime(&tm);
    // A day the month does not have (31 April) is rolled over by the conversion: refuse it.
    if (tm.tm_mday != check.tm_mday || tm.tm_mon != check.tm_mon) return invalidDate();
    const double ms = static_cast<double>(seconds) * 1000;
    if (!std::isfinite(ms) || std::fabs(ms) > MAX_DATE_MS) return invalidDate();
    return ms;
}

}  // namespace tovaro
