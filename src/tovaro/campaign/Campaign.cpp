/*
 * Turns one decoded server object into an id and a half-open time span, and tests times against
 * it. Both dates are read in the initialiser list, so a bad date stops construction before the id
 * is looked at.
 */
#include "tovaro/campaign/Campaign.h"

#include "runtime/base/Error.h"
#include "tovaro/util/DateParser.h"

namespace tovaro {

namespace {
double date(const rt::Value& data, const char* name) {
    const rt::Value v = data.get(name);
    if (v.isDate()) return v.asDate();
    if (!v.isString()) throw rt::ArgumentError(std::string("キャンペーンの日付がありません: ") + name);
    return DateParser::parse(v.asString());
}
}  // namespace

Campaign::Campaign(const rt::Value& data) : startDate(date(data, "start")), endDate(date(data, "end")) {
    // A missing or null id becomes the empty string, and a number is kept as its text.
    const rt::Value v = data.get("id");
    id = v.isString() ? v.asString() : (v.isNullish() ? "" : v.toString());
}

bool Campaign::isInPeriod(double dateMs) const { return startDate <= dateMs && dateMs < endDate; }

}  // namespace tovaro
