/*
 * Keeps one JSON array of notices and answers both information methods with its first entries. The
 * constructor registers handlers that call back into this object, so it must outlive their use by
 * the server. Notices come either from setNotices() and loadFile() or from the built-in set, and
 * given notices win whichever is applied first. The mutex guards the array and the flag that
 * records this choice.
 */
#include "platform-server/InformationNotices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform-server/AccountModel.h"
#include "platform-server/PlatformServer.h"

namespace platform_server {

namespace {
// A request for more is cut down to this number, not refused.
constexpr int MAX_COUNT = 100;
constexpr double JAPAN_OFFSET_SECONDS = 9 * 3600;

// Relations and images that are left out become JSON null, not an empty array.
nlohmann::json notice(std::string title, std::string content, double when, bool important,
                      nlohmann::json relations = nullptr, nlohmann::json images = nullptr) {
    return {{"title", std::move(title)},
            {"content", std::move(content)},
            {"url", ""},
            {"formattedPublicDate", InformationNotices::formatDate(when)},
            {"important", important},
            {"relations", std::move(relations)},
            {"images", std::move(images)}};
}
}  // namespace

InformationNotices::InformationNotices(PlatformServer& server) {
    for (const char* method : {"listCachedPublicAppInfo", "listPublicAppInfo"})
        server.rpc("information", method, [this](const RpcCall& call) { return answer(call.params); });
}

std::string InformationNotices::formatDate(double epochSeconds) {
    // Shifting the time by nine hours and then reading it as UTC gives Japan time whatever the
    // host's time zone. Moment 0 becomes "1970/01/01 09:00:00". The floor drops fractions
    // downwards, also for moments before the epoch.
    const auto t = static_cast<std::time_t>(std::floor(epochSeconds + JAPAN_OFFSET_SECONDS));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[80];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

nlohmann::json InformationNotices::defaultNotices(const std::string& root, double now) {
    constexpr double day = 86400;
    // Ordered from newest to oldest, at 0, 2, 5 and 9 days before now. The order matters because
    // answer() takes entries from the front and does not sort.
    return nlohmann::json::array({
        notice("ロフトンへようこそ！",
               "いつも遊んでいただきありがとうございます。\r\nクラゲもこぴのマンション経営、今日もがんばりましょう！\r\n"
               "住人が増えると家賃もどんどん増えていきます。",
               now, true),
        notice("新しい住人が見つかるかも？",
               "お部屋の種類によって、やってくる住人が変わります。\r\nいろいろなお部屋を建てて、図鑑をうめてみてください。",
               now - 2 * day, false, nullptr, nlohmann::json::array({root + "storage/small_banner/kurage_aquarium.png"})),
        notice("ほかのゲームもあそんでね",
               "トバロでは、ほかにもたくさんの無料ゲームを公開しています。",
               now - 5 * day, false, nlohmann::json::array({root + "?utm_source=PURRLOFT&utm_medium=TovaroAppli#/gamelist"})),
        notice("メンテナンス終了のお知らせ",
               "サーバーメンテナンスは終了しました。\r\nご協力ありがとうございました。",
               now - 9 * day, false),
    });
}

void InformationNotices::setNotices(nlohmann::json notices) {
    // All checks come before the assignment, so refused input leaves the earlier notices in place.
    // An empty array is accepted and also keeps the defaults away.
    if (!notices.is_array()) throw std::invalid_argument("the notices are not a JSON array");
    for (const auto& item : notices)
        if (!item.is_object()) throw std::invalid_argument("a notice is not a JSON object");
    std::lock_guard<std::mutex> lock(mutex_);
    notices_ = std::move(notices);
    given_ = true;
}

void InformationNotices::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the notices file " + path);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON yields a discarded value. That is not an array, so
    // setNotices() refuses it and it is reported with the file's name like any wrongly shaped
    // content.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    try {
        setNotices(std::move(parsed));
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

nlohmann::json InformationNotices::notices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return notices_;
}

void InformationNotices::useDefaults(const std::string& root, double nowSeconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing resets the flag, so once notices are given this call has no further effect.
    if (given_) return;
    notices_ = defaultNotices(root, nowSeconds);
}

nlohmann::json InformationNotices::answer(const nlohmann::json& params) const {
    // Further parameters are tolerated. The first must be a text, but it does not influence which
    // notices are returned.
    if (!params.is_array() || params.size() < 2 || !params[0].is_string() || !params[1].is_number_integer())
        throw RpcError(-32602, "invalid params");
    // A count of 250 becomes 100, and -3 becomes 0, which gives an empty list.
    const long long count = std::clamp<long long>(params[1].get<long long>(), 0, MAX_COUNT);
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : notices_) {
        if (static_cast<long long>(list.size()) >= count) break;
        list.push_back(item);
    }
    return list;
}

}  // namespace platform_server
