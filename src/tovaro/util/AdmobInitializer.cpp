/*
 * Sets up the ad network and keeps the result in one State for the whole process. initialize does
 * the set-up and leaves a listener that stores the advertising id when it arrives. createRequest
 * reads that id at the time of the call, so a request made before the id is known names no test
 * device.
 */
#include "tovaro/util/AdmobInitializer.h"

#include "runtime/base/Error.h"
#include "runtime/native/AdNetwork.h"
#include "tovaro/Platform.h"
#include "velvane/util/OsUtil.h"

namespace tovaro {

namespace {
struct State {
    bool alreadyInitialized = false;
    std::optional<std::string> advertisingIdInfo;
    // Owned by the State, so replacing the State in resetForTest also ends the listening.
    rt::ScopedConnection idListener;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

AdmobInitializer::AdmobInitializer() { throw rt::IllegalOperationError("インスタンスを生成できません"); }

rt::native::AdNetwork* AdmobInitializer::supportedNetwork() {
    rt::native::AdNetwork* network = rt::native::AdNetwork::current();
    return network && network->isSupported() ? network : nullptr;
}

void AdmobInitializer::initialize() {
    State& s = state();
    if (s.alreadyInitialized) return;
    rt::native::AdNetwork* network = supportedNetwork();
    // alreadyInitialized stays false here, so a later call can still do the set-up if a supported
    // network is there by then.
    if (!network) return;
    // Connected before the id is requested, so that an answer given during the request itself is
    // not missed.
    s.idListener = network->sigAdvertisingId().add([](const std::string& id) { state().advertisingIdInfo = id; });
    network->requestAdvertisingId();
    const ApplicationSetting& setting = Platform::appliSetting();
    network->initialize(velvane::OsUtil::isAndroid() ? setting.admobPublisherIdForAndroid()
                                                     : setting.admobPublisherIdForIos());
    s.alreadyInitialized = true;
}

bool AdmobInitializer::alreadyInitialized() { return state().alreadyInitialized; }

const std::optional<std::string>& AdmobInitializer::advertisingIdInfo() { return state().advertisingIdInfo; }

rt::native::AdRequest AdmobInitializer::createRequest() {
    rt::native::AdRequest request;
    if (Platform::isDevelopment() && state().advertisingIdInfo) request.addTestDevice(*state().advertisingIdInfo);
    return request;
}

void AdmobInitializer::resetForTest() { state() = State{}; }

}  // namespace tovaro
