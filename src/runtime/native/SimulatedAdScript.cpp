/*
 * Turns a string map of settings into a typed script, starting from the struct's defaults and
 * overwriting only what a present key states. An absent key keeps its default, while a present but
 * unknown value throws, so a misspelt value is reported instead of ignored. Misspelt keys are not
 * noticed, since only the expected ones are looked up.
 */
#include "runtime/native/SimulatedAdScript.h"

#include <charconv>

#include "runtime/base/Error.h"

namespace rt::native {

namespace {

// The pointer aims into the map, so it is valid only while the map's entry lives. Null means the
// key is absent, which differs from a present empty value.
const std::string* find(const std::map<std::string, std::string>& settings, const char* key) {
    auto it = settings.find(key);
    return it == settings.end() ? nullptr : &it->second;
}

void readLoad(const std::map<std::string, std::string>& settings, const char* key, SimulatedAdScript::Load& out) {
    const std::string* v = find(settings, key);
    if (!v) return;
    if (*v == "fill")
        out = SimulatedAdScript::Load::FILL;
    else if (*v == "nofill")
        out = SimulatedAdScript::Load::NO_FILL;
    else if (*v == "fail")
        out = SimulatedAdScript::Load::FAIL;
    else
        throw ArgumentError(std::string(key) + " expects fill, nofill or fail, not \"" + *v + "\"");
}

// yes is the word that sets out to true, whatever it means: for the show settings that word is
// "fail".
void readChoice(const std::map<std::string, std::string>& settings, const char* key, const char* yes, const char* no,
                bool& out) {
    const std::string* v = find(settings, key);
    if (!v) return;
    if (*v == yes)
        out = true;
    else if (*v == no)
        out = false;
    else
        throw ArgumentError(std::string(key) + " expects " + yes + " or " + no + ", not \"" + *v + "\"");
}

int readCount(const std::map<std::string, std::string>& settings, const char* key, int fallback, int minimum) {
    const std::string* v = find(settings, key);
    if (!v) return fallback;
    int n = 0;
    // from_chars takes no leading space or plus sign and stops at the first non-digit, so the end
    // check rejects "5s", which would otherwise read as 5. An overflow is reported through ec.
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
    if (v->empty() || ec != std::errc() || end != v->data() + v->size() || n < minimum || n > 3600000)
        throw ArgumentError(std::string(key) + " expects a whole number from " + std::to_string(minimum) + ", not \"" +
                            *v + "\"");
    return n;
}

}  // namespace

SimulatedAdScript SimulatedAdScript::fromSettings(const std::map<std::string, std::string>& settings) {
    SimulatedAdScript s;
    readLoad(settings, "ads.banner", s.banner);
    readLoad(settings, "ads.interstitial", s.interstitial);
    readLoad(settings, "ads.video", s.video);
    readChoice(settings, "ads.banner-show", "fail", "ok", s.bannerShowFails);
    readChoice(settings, "ads.interstitial-show", "fail", "ok", s.interstitialShowFails);
    readChoice(settings, "ads.video-show", "fail", "ok", s.videoShowFails);
    readChoice(settings, "ads.rewarded-video", "true", "false", s.rewardedVideo);
    s.delayMs = readCount(settings, "ads.delay-ms", static_cast<int>(s.delayMs), 0);
    s.videoSeconds = readCount(settings, "ads.video-seconds", s.videoSeconds, 1);
    return s;
}

}  // namespace rt::native
