#pragma once
// The base of the platform's login scenes: it fetches the install token and the providers on
// offer, runs at most one provider web login, asks for the app tokens when the web login ends
// and pops itself with the outcome for the scene below (the Director's return callback). From
// its first activation to its first deactivation a fault of the account service closes it.
// The back key leaves it as "return" does.
#include <memory>
#include <string>

#include "runtime/signals/Signal.h"
#include "velvane/display/Scene.h"

namespace tovaro {

class LoginController;
class ProviderList;

class AbstractLoginScene : public velvane::Scene {
public:
    ~AbstractLoginScene() override;

    // While a web login runs: getTokenAndTerminate instead, so the outcome follows the reply.
    // Otherwise one pop of a 0.2 s slide to the right carrying [success]; later calls do nothing.
    void terminateThisScene(bool success);
    bool isRunningLoginController() const { return static_cast<bool>(loginController_); }

    const std::shared_ptr<ProviderList>& providerList() const { return providerList_; }
    const std::shared_ptr<LoginController>& loginController() const { return loginController_; }
    bool isTerminated() const { return terminated_; }

    void disposeScene() override;

protected:
    AbstractLoginScene();

    // The install token, then the provider list, under the loading indicator.
    void publicAuthToken();
    void listAuthProviders();
    // Runs once the provider list has arrived; the base throws IllegalOperationError.
    virtual void doAfterGettingListAuthProviders();
    // Starts the web login of that provider unless one runs; nothing when the list lacks it.
    void runLoginController(const std::string& providerName);
    // Ends the web login and asks for the app tokens; pops with whether they came.
    virtual void getTokenAndTerminate();
    virtual void cancelLogin();

private:
    void onFault();
    void showIcon();
    void hideIcon();
    std::weak_ptr<AbstractLoginScene> weakSelf();

    std::shared_ptr<ProviderList> providerList_;
    std::shared_ptr<LoginController> loginController_;
    rt::Connection faultConnection_;
    int iconShown_ = 0;
    bool askingTokens_ = false;
    bool terminated_ = false;
};

}  // namespace tovaro
