/*
 * Queues a request for the application record and logs the reply. run() hands fetch() to next(),
 * and fetch() gives ApplicationsService a callback that captures nothing, so the callback does not
 * depend on this thread object.
 */
#include "tovaro/appli/InitApplicationThread.h"

#include <memory>

#include "tovaro/appli/ApplicationsService.h"
#include "velvane/development/Console.h"

namespace tovaro {

InitApplicationThread::InitApplicationThread() : PlatformThread("InitApplicationThread") {}

void InitApplicationThread::run() {
    next([this] { fetch(); });
    sleep(1);
}

void InitApplicationThread::fetch() {
    auto service = std::make_shared<ApplicationsService>();
    service->initApplication([](const std::shared_ptr<Application>& application) {
        velvane::Console::log("Complete getting application");
        velvane::Console::log("appli.id=" + application->id);
        velvane::Console::log("appli.name=" + application->name);
    });
}

}  // namespace tovaro
