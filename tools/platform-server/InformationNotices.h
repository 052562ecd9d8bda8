#pragma once
// The "information" service of the local server: the notices of the applications, answered by
// "listCachedPublicAppInfo" and "listPublicAppInfo" with the application id and the count. A
// default set is built in (its newest, important notice dated when the server starts); a JSON
// file can replace it. Dates are written "YYYY/MM/DD HH:MM:SS" in Japan time (UTC+9).
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace platform_server {

class PlatformServer;

class InformationNotices {
public:
    // Registers the two methods on the server.
    explicit InformationNotices(PlatformServer& server);

    // The built-in notices for a server at root started at nowSeconds (since the epoch).
    static nlohmann::json defaultNotices(const std::string& root, double nowSeconds);
    // "YYYY/MM/DD HH:MM:SS" of that moment in Japan time.
    static std::string formatDate(double epochSeconds);

    // Replaces the notices: a JSON array of objects; anything else throws std::invalid_argument.
    void setNotices(nlohmann::json notices);
    // setNotices from a file; throws std::runtime_error naming the file when it cannot be read
    // or holds no array of objects.
    void loadFile(const std::string& path);
    nlohmann::json notices() const;
    // Sets the default set again for the server's root (the server does it when it starts,
    // unless notices were given).
    void useDefaults(const std::string& root, double nowSeconds);

private:
    nlohmann::json answer(const nlohmann::json& params) const;

    mutable std::mutex mutex_;
    nlohmann::json notices_ = nlohmann::json::array();
    bool given_ = false;
};

}  // namespace platform_server
