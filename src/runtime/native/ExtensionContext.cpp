/*
 * Keeps a table of factories by extension id and makes contexts from it. Creating a context runs
 * the factory once with the context type, and the handler it returns then serves each call() until
 * dispose() drops it.
 */
#include "runtime/native/ExtensionContext.h"

#include "runtime/base/Error.h"
#include "runtime/native/AdVolumeExtension.h"
#include "runtime/native/FreeStorageExtension.h"

namespace rt::native {

namespace {

std::map<std::string, ExtensionContext::Factory> simulated() {
    return {{FreeStorageExtension::ID, FreeStorageExtension::factory()},
            {AdVolumeExtension::ID, AdVolumeExtension::factory()}};
}

// The table is filled with the simulated extensions on first use, so it is ready even for callers
// that run during static initialization.
std::map<std::string, ExtensionContext::Factory>& installed() {
    static std::map<std::string, ExtensionContext::Factory> extensions = simulated();
    return extensions;
}

}  // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::createExtensionContext(const std::string& extensionId,
                                                                           const std::string& contextType) {
    auto it = installed().find(extensionId);
    // An entry with an empty factory counts as not installed, since calling it would throw
    // std::bad_function_call.
    if (it == installed().end() || !it->second)
        throw ArgumentError("No native extension is installed with the id " + extensionId);
    return std::make_shared<ExtensionContext>(extensionId, contextType, it->second(contextType));
}

void ExtensionContext::installExtension(const std::string& extensionId, Factory factory) {
    if (factory)
        installed()[extensionId] = std::move(factory);
    else
        installed().erase(extensionId);
}

bool ExtensionContext::isInstalled(const std::string& extensionId) { return installed().count(extensionId) > 0; }

// Contexts made earlier hold their own handlers and go on working.
void ExtensionContext::resetForTest() { installed() = simulated(); }

ExtensionContext::ExtensionContext(std::string extensionId, std::string contextType, Handler handler)
    : extensionId_(std::move(extensionId)), contextType_(std::move(contextType)), handler_(std::move(handler)) {}

Value ExtensionContext::call(const std::string& function, const std::vector<Value>& args) {
    if (!handler_) throw IllegalOperationError("The extension context has been disposed");
    return handler_(function, args);
}

// The empty handler is itself the disposed state, which call() and disposed() test; disposing
// twice does no harm.
void ExtensionContext::dispose() { handler_ = nullptr; }

}  // namespace rt::native
