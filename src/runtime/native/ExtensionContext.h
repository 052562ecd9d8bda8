#pragma once
// A context of a native extension, made for an extension id and a context type: the calls of
// the extension's native side by function name. The extensions this runtime simulates are
// installed under their ids; tests install their own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/Value.h"
#include "runtime/signals/Signal.h"

namespace rt::native {

class ExtensionContext {
public:
    using Handler = std::function<Value(const std::string& function, const std::vector<Value>& args)>;
    // Makes the handler of one context of the given context type.
    using Factory = std::function<Handler(const std::string& contextType)>;

    // Throws ArgumentError when no extension of that id is installed.
    static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                    const std::string& contextType);
    // Installs (or replaces) an extension; a null factory removes it.
    static void installExtension(const std::string& extensionId, Factory factory);
    static bool isInstalled(const std::string& extensionId);
    // Tests: only the simulated extensions again.
    static void resetForTest();

    ExtensionContext(std::string extensionId, std::string contextType, Handler handler);

    // Throws IllegalOperationError once disposed; whatever the native side throws passes on.
    Value call(const std::string& function, const std::vector<Value>& args = {});
    void dispose();
    // Status events of the native side: a code and a level.
    Signal<const std::string&, const std::string&>& sigStatus() { return sigStatus_; }
    bool disposed() const { return !handler_; }
    const std::string& extensionId() const { return extensionId_; }
    const std::string& contextType() const { return contextType_; }

private:
    std::string extensionId_;
    std::string contextType_;
    Handler handler_;
    Signal<const std::string&, const std::string&> sigStatus_;
};

}  // namespace rt::native
