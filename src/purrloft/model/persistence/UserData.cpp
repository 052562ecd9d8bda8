/*
 * Converts the player record to its stored form and back, and counts how many entries of its two
 * counter lists are positive. Writing pairs the names in MEMBERS with a value list in the same
 * order. Reading looks members up by name and passes them through helpers that check the type and,
 * where needed, the range, so a missing or malformed member takes its own fallback without
 * spoiling the others. The user level is not among the stored members and has to be set by the
 * caller.
 */
#include "purrloft/model/persistence/UserData.h"

#include <cmath>

namespace purrloft {

namespace {

// The order is tied to the value list in toValue(): names and values are paired by position, so a
// member must be added, removed or moved in both places. fromValue() reads by name and does not
// depend on the order.
const char* const MEMBERS[] = {"apartment",
                               "boxMaxGold",
                               "boxWidth",
                               "boxLevel",
                               "lastLotteryDate",
                               "nextLotteryRate",
                               "debt",
                               "nextInterestDate",
                               "enableBgm",
                               "enableSe",
                               "enableInfoNotification",
                               "enableRentNotification",
                               "workCount",
                               "findCount",
                               "buildCount",
                               "playerName",
                               "apartName",
                               "flags",
                               "startDate",
                               "nextNotifyDate",
                               "apartLastVerticalScrollPosition",
                               "buyRoomLastVerticalScrollPosition"};

// No text is stored as null, which storedText() reads back as no text.
rt::Value optionalText(const std::optional<std::string>& s) { return s ? rt::Value(*s) : rt::Value::null(); }

rt::Value optionalDate(const std::optional<double>& d) { return d ? rt::Value::date(*d) : rt::Value::null(); }

int32_t storedInt(const rt::Value& v, int32_t fallback) {
    if (v.isInt()) return v.asInt();
    // Unlike the helper of the same name in Floor.cpp, a fractional double is accepted;
    // Value::asInt() does the conversion.
    if (v.isDouble() && std::isfinite(v.asNumber())) return v.asInt();
    return fallback;
}

// An amount that is finite and not negative, else the fallback.
double storedAmount(const rt::Value& v, double fallback) {
    if (!v.isNumber()) return fallback;
    const double d = v.asNumber();
    return std::isfinite(d) && d >= 0 ? d : fallback;
}

// Lets negative numbers through, which the scroll positions need for their -1; storedAmount()
// would swap them for the fallback.
double storedReal(const rt::Value& v, double fallback) {
    if (!v.isNumber()) return fallback;
    const double d = v.asNumber();
    return std::isfinite(d) ? d : fallback;
}

bool storedBool(const rt::Value& v, bool fallback) { return v.isBool() ? v.asBool() : fallback; }

double storedDate(const rt::Value& v, double fallback) {
    // A plain number is not taken for a date, and a non-finite date gives the fallback.
    return v.isDate() && std::isfinite(v.asDate()) ? v.asDate() : fallback;
}

std::optional<std::string> storedText(const rt::Value& v) {
    if (v.isString()) return v.asString();
    return std::nullopt;
}

// The elements of a stored list of any form, for the counters and flags.
std::vector<rt::Value> storedList(const rt::Value& v) {
    std::vector<rt::Value> out;
    if (v.isVector()) {
        const auto& vec = v.asVector();
        out.reserve(vec.size());
        // Elements are fetched one at a time through get(), so int and object vectors alike come
        // out as plain Values.
        for (size_t i = 0; i < vec.size(); ++i) out.push_back(vec.get(i));
    } else if (v.isArray()) {
        out = v.asArray().elements();
    }
    return out;
}

std::vector<int32_t> storedCounts(const rt::Value& v, size_t size) {
    // The result has exactly size entries: with size 4, a stored list of 2 and 1 gives 2, 1, 0, 0,
    // and a longer list is cut.
    std::vector<int32_t> out(size, 0);
    const auto list = storedList(v);
    for (size_t i = 0; i < size && i < list.size(); ++i) {
        out[i] = storedInt(list[i], 0);
    }
    return out;
}

}  // namespace

UserData::UserData() : apartment(std::make_shared<Apartment>()) {}

int32_t UserData::buildRoomKindCount() const {
    int32_t n = 0;
    for (int32_t c : buildCount) {
        // A count above 1 still adds one kind; zero and negative counts add none.
        if (c > 0) ++n;
    }
    return n;
}

int32_t UserData::findMokopiKindCount() const {
    int32_t n = 0;
    for (int32_t c : findCount) {
        if (c > 0) ++n;
    }
    return n;
}

const std::shared_ptr<const rt::ClassTraits>& UserData::traits() {
    static const auto t = std::make_shared<const rt::ClassTraits>(
        ALIAS, std::vector<std::string>(std::begin(MEMBERS), std::end(MEMBERS)), false);
    return t;
}

rt::Value UserData::toValue() const {
    std::vector<rt::Value> flagValues;
    flagValues.reserve(flags.size());
    // Each flag is wrapped as a Value, since the flags are stored as an object vector of Boolean.
    for (bool f : flags) flagValues.emplace_back(f);
    return std::make_shared<rt::ValueObject>(
        traits(),
        std::vector<rt::Value>{apartment->toValue(),
                               boxMaxGold,
                               boxWidth,
                               boxLevel,
                               rt::Value::date(lastLotteryDate),
                               nextLotteryRate,
                               debt,
                               rt::Value::date(nextInterestDate),
                               enableBgm,
                               enableSe,
                               enableInfoNotification,
                               enableRentNotification,
                               workCount,
                               rt::TypedVector::ofInt(findCount),
                               rt::TypedVector::ofInt(buildCount),
                               optionalText(playerName),
                               optionalText(apartName),
                               rt::TypedVector::ofObject("Boolean", std::move(flagValues)),
                               rt::Value::date(startDate),
                               optionalDate(nextNotifyDate),
                               apartLastVerticalScrollPosition,
                               buyRoomLastVerticalScrollPosition});
}

std::shared_ptr<UserData> UserData::fromValue(const rt::Value& value, double now) {
    auto d = std::make_shared<UserData>();
    d->apartment = Apartment::fromValue(value.get("apartment"));
    // Outside (0, MAX_GOLD] the loader takes the limit of the box level instead.
    d->boxMaxGold = storedReal(value.get("boxMaxGold"), 0);
    d->boxWidth = storedInt(value.get("boxWidth"), 80);
    d->boxLevel = storedInt(value.get("boxLevel"), 1);
    // A missing or unusable date falls back to now, the same value a new record starts with.
    d->lastLotteryDate = storedDate(value.get("lastLotteryDate"), now);
    d->nextLotteryRate = storedInt(value.get("nextLotteryRate"), 30);
    // The fallback is the debt of a new record; it is beyond int32_t but below 2^53, so a double
    // holds it exactly.
    d->debt = storedAmount(value.get("debt"), 100000000000000);
    d->nextInterestDate = storedDate(value.get("nextInterestDate"), now + 24 * 60 * 60 * 1000);
    d->enableBgm = storedBool(value.get("enableBgm"), true);
    d->enableSe = storedBool(value.get("enableSe"), true);
    d->enableInfoNotification = storedBool(value.get("enableInfoNotification"), false);
    d->enableRentNotification = storedBool(value.get("enableRentNotification"), false);
    d->workCount = storedInt(value.get("workCount"), 0);
    d->findCount = storedCounts(value.get("findCount"), FIND_COUNT_SIZE);
    d->buildCount = storedCounts(value.get("buildCount"), BUILD_COUNT_SIZE);
    d->playerName = storedText(value.get("playerName"));
    d->apartName = storedText(value.get("apartName"));
    // Sized before the copy, so a shorter stored list leaves the rest false and stored flags
    // beyond FLAG_COUNT are dropped.
    d->flags.assign(FLAG_COUNT, false);
    const auto storedFlags = storedList(value.get("flags"));
    for (size_t i = 0; i < FLAG_COUNT && i < storedFlags.size(); ++i) d->flags[i] = storedBool(storedFlags[i], false);
    d->startDate = storedDate(value.get("startDate"), now);
    const rt::Value notify = value.get("nextNotifyDate");
    // This date has no fallback: without a finite stored one the member is left as constructed.
    if (notify.isDate() && std::isfinite(notify.asDate())) d->nextNotifyDate = notify.asDate();
    d->apartLastVerticalScrollPosition = storedReal(value.get("apartLastVerticalScrollPosition"), -1);
    d->buyRoomLastVerticalScrollPosition = storedReal(value.get("buyRoomLastVerticalScrollPosition"), -1);
    return d;
}

}  // namespace purrloft
