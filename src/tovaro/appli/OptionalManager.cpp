/*
 * Decides whether the wall and icon adverts may show by comparing the installed version with two
 * stored version strings. The constructor sets both strings and lays the cached flags over them;
 * setOptional() caches new flags and lays them over in the same way through apply().
 */
#include "tovaro/appli/OptionalManager.h"

#include <memory>

#include "runtime/base/Error.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/development/Console.h"
#include "velvane/util/NativeApplicationUtil.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro {

namespace {
struct Holder {
    std::unique_ptr<OptionalManager> instance;
    bool creating = false;
};
Holder& holder() {
    static Holder h;
    return h;
}
}  // namespace

OptionalManager& OptionalManager::instance() {
    Holder& h = holder();
    if (!h.instance) {
        // The constructor is public for make_unique, so this flag is how it recognises a call from
        // here. h.instance stays empty until it returns, so the constructor must not call
        // instance().
        h.creating = true;
        h.instance = std::make_unique<OptionalManager>();
        h.creating = false;
    }
    return *h.instance;
}

void OptionalManager::resetForTest() { holder().instance.reset(); }

OptionalManager::OptionalManager() {
    if (!holder().creating) throw rt::IllegalOperationError("OptionalManagerはシングルトンです");
    // Starting from the installed version keeps both adverts off until flags name another one:
    // with "1.2" installed, "1.2" != "1.2" is false; once "1.1" arrives, the test is true.
    disableWallVersion = velvane::NativeApplicationUtil::versionNumber();
    disableIconVersion = disableWallVersion;
    try {
        const rt::Value cached = velvane::ObjectUtil::readObject(PlatformFile::OPTIONAL());
        optional = cached.isUndefined() ? rt::Value::null() : cached;
        apply(optional);
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
}

void OptionalManager::setOptional(const rt::Value& flags) {
    optional = flags;
    try {
        velvane::ObjectUtil::writeObject(PlatformFile::OPTIONAL(), flags);
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
    apply(flags);
}

void OptionalManager::apply(const rt::Value& flags) {
    if (!flags.isObject()) return;
    auto& object = flags.asObject();
    for (auto [name, field] : {std::pair{"disableWallVersion", &disableWallVersion},
                               std::pair{"disableIconVersion", &disableIconVersion}}) {
        // A missing key keeps the earlier value, so flags that name one switch leave the other
        // alone.
        if (!object.has(name)) continue;
        const rt::Value v = object.get(name);
        *field = v.isString() ? v.asString() : v.toString();
    }
}

bool OptionalManager::enableWallAd() const {
    return velvane::NativeApplicationUtil::versionNumber() != disableWallVersion;
}

bool OptionalManager::enableIconAd() const {
    return velvane::NativeApplicationUtil::versionNumber() != disableIconVersion;
}

}  // namespace tovaro
