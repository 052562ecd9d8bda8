/*
 * Loads a banner list once, keeps it in one static record and draws random entries from it.
 * initialize() starts the load or joins the one in progress, and every outcome passes through
 * endLoad(), which empties the pending slot before the waiting callers are told. choiceBanner()
 * reads only the kept list and starts no load, so initialize() has to succeed first.
 * getBannerImage() works on a single entry and does not touch the kept list.
 */
#include "tovaro/ad/MiniBannerCreator.h"

#include <cmath>
#include <exception>

#include "async/Completer.h"
#include "async/Futures.h"
#include "runtime/base/Error.h"
#include "runtime/data/Json.h"
#include "runtime/net/IOErrorEvent.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "tovaro/util/image/VelvaneImageLoader.h"
#include "velvane/display/texture/TextureManager.h"
#include "velvane/util/RandomUtil.h"

namespace tovaro {

namespace {

// Neither member set means idle, a completer alone means a load is running, and a list means that
// no further load is needed.
struct State {
    std::optional<rt::Value> bannerInfos;
    std::optional<async::Completer> initalizeCompleter;
};

State& state() {
    static State s;
    return s;
}

bool names(const rt::Value& list, const std::string& id) {
    if (!list.isArray()) return false;
    const auto& array = list.asArray();
    for (size_t i = 0; i < array.size(); ++i)
        if (array.at(i).isString() && array.at(i).asString() == id) return true;
    return false;
}

bool has(const rt::Value& entry, const char* member) { return entry.isObject() && entry.asObject().has(member); }

// Settles the load in progress and forgets it, so that a failure is tried anew.
void endLoad(const std::function<void(const async::Completer&)>& settle) {
    State& s = state();
    if (!s.initalizeCompleter) return;
    // The slot is emptied before settling, so a callback that calls initialize() again during the
    // settling does not join the load that has just ended.
    const async::Completer completer = *s.initalizeCompleter;
    s.initalizeCompleter.reset();
    settle(completer);
}

// Waiting callers can meet different kinds of error: a std::exception_ptr when parsing throws, the
// NO_ARRAY text when the parsed value is not an array, and an IOErrorEvent when the load itself
// fails.
void onListText(const async::Any& text) {
    rt::Value parsed;
    try {
        parsed = rt::Json::parse(text.value().toString());
    } catch (...) {
        endLoad([error = std::current_exception()](const async::Completer& c) { c.completeError(async::Any(error)); });
        return;
    }
    if (!parsed.isArray()) {
        endLoad([](const async::Completer& c) { c.completeError(async::Any(MiniBannerCreator::NO_ARRAY)); });
        return;
    }
    // Kept before the callers are told, so that their callbacks can already draw with
    // choiceBanner().
    state().bannerInfos = parsed;
    endLoad([parsed](const async::Completer& c) { c.complete(parsed); });
}

}  // namespace

MiniBannerCreator::MiniBannerCreator() { throw rt::IllegalOperationError("インスタンスを作成できません。"); }

async::FuturePtr MiniBannerCreator::initialize() {
    State& s = state();
    if (s.bannerInfos) return async::Futures::success(*s.bannerInfos);
    if (s.initalizeCompleter) return s.initalizeCompleter->future();
    // The kept copy and this local one stand for the same future. The local one is needed for the
    // return, because a load that fails at once has already emptied the slot.
    async::Completer completer;
    s.initalizeCompleter = completer;
    try {
        async::Futures::loadString(Platform::serverRoots().contentStorageRoot + LIST_PATH)
            ->then([](const async::Any& text) { onListText(text); },
                   [](const async::Any& error) {
                       const rt::net::IOErrorEvent event{rt::net::IOErrorEvent::IO_ERROR, error.toString(), 2032};
                       endLoad([event](const async::Completer& c) { c.completeError(async::Any(event)); });
                   });
    } catch (...) {
        endLoad([error = std::current_exception()](const async::Completer& c) { c.completeError(async::Any(error)); });
    }
    return completer.future();
}

// Exclusion wins over inclusion: with exclude_target ["a"] and include_target ["a", "b"], "a" is
// refused, "b" accepted and "c" refused. An exclude_target that is not an array excludes nobody,
// while such an include_target admits nobody. An entry with neither member is meant for everyone.
bool MiniBannerCreator::isCandidate(const rt::Value& entry, const std::string& applicationId) {
    if (has(entry, "exclude_target") && names(entry.get("exclude_target"), applicationId)) return false;
    if (has(entry, "include_target")) return names(entry.get("include_target"), applicationId);
    return true;
}

rt::Value MiniBannerCreator::choiceBanner(int count) {
    rt::Value result = rt::Value::array();
    const State& s = state();
    if (!s.bannerInfos || !s.bannerInfos->isArray()) return result;
    const std::string id = Platform::appliSetting().id();
    std::vector<rt::Value> candidates;
    const auto& list = s.bannerInfos->asArray();
    for (size_t i = 0; i < list.size(); ++i)
        if (isCandidate(list.at(i), id)) candidates.push_back(list.at(i));
    // Drawing is without replacement, so asking for 3 with 2 candidates gives 2, and a count of 0
    // or less gives none.
    for (int n = 0; n < count && !candidates.empty(); ++n) {
        const double r = velvane::RandomUtil::random();
        // With 3 candidates, r = 0.5 gives floor(1.5) = 1, the middle one. The clamp on the next
        // line covers an r that reaches 1, which would give index 3.
        auto index = static_cast<size_t>(std::floor(r * static_cast<double>(candidates.size())));
        if (index >= candidates.size()) index = candidates.size() - 1;
        result.asArray().push(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

async::FuturePtr MiniBannerCreator::getBannerImage(const rt::Value& entry) {
    async::Completer completer;
    // An image that is not a string becomes an empty name, and the loader is still asked, with the
    // bare folder as the address.
    const rt::Value image = entry.get("image");
    const std::string name = image.isString() ? image.asString() : std::string();
    VelvaneImageLoader::getImage(
        name, Platform::serverRoots().contentStorageRoot + IMAGE_FOLDER + name,
        [completer](const std::shared_ptr<rt::Bitmap>& bitmap) { completer.complete(async::Any(bitmap)); },
        [completer](const rt::net::IOErrorEvent& event) { completer.completeError(async::Any(event)); });
    return completer.future();
}

rt::ImagePtr MiniBannerCreator::createSelfAdImage() {
    const std::string id = Platform::tovaroFukidashiAtlasDefinition()->id();
    return std::make_shared<rt::Image>(velvane::TextureManager::instance().getTexture(id, "self_ad0000"));
}

const std::optional<rt::Value>& MiniBannerCreator::bannerInfos() { return state().bannerInfos; }

void MiniBannerCreator::resetForTest() { state() = State{}; }

}  // namespace tovaro
