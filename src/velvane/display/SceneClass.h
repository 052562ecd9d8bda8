#pragma once
// A scene class handed over to build scenes of it later (loading scenes, the pause view's title
// scene): its name and a constructor taking the arguments as one list.
//
//   auto detail = SceneClass::of<DetailScene, int, std::string>();
//   ScenePtr scene = detail.construct({7, std::string("x")});
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "velvane/display/Scene.h"
#include "velvane/util/TypeName.h"

namespace velvane {

class SceneClass {
public:
    using Args = std::vector<std::any>;
    using Constructor = std::function<ScenePtr(const Args&)>;

    SceneClass() = default;
    SceneClass(std::string name, Constructor constructor)
        : name_(std::move(name)), constructor_(std::move(constructor)) {}

    // The class T whose constructor takes exactly Params: construct() wants that many arguments,
    // each holding its type (ArgumentError otherwise), and builds the scene with make<T>.
    template <class T, class... Params>
    static SceneClass of() {
        std::string name = TypeName::of(typeid(T));
        return SceneClass(name, [name](const Args& args) -> ScenePtr {
            if (args.size() != sizeof...(Params))
                throw rt::ArgumentError("Error #1063: Argument count mismatch on " + name + "(). Expected " +
                                            rt::numberToString(static_cast<double>(sizeof...(Params))) + ", got " +
                                            rt::numberToString(static_cast<double>(args.size())) + ".",
                                        1063);
            return build<T, Params...>(name, args, std::index_sequence_for<Params...>{});
        });
    }

    // A new scene from the arguments; whatever the constructor throws passes on.
    ScenePtr construct(const Args& args = {}) const {
        if (!constructor_) throw rt::ArgumentError("scene class is null");
        return constructor_(args);
    }
    const std::string& name() const { return name_; }
    // As the runtime writes a class: "[class Name]".
    std::string toString() const { return "[class " + name_ + "]"; }
    explicit operator bool() const { return static_cast<bool>(constructor_); }

private:
    template <class T, class... Params, size_t... I>
    static ScenePtr build(const std::string& name, [[maybe_unused]] const Args& args, std::index_sequence<I...>) {
        auto values = [&] {
            try {
                return std::tuple<Params...>(std::any_cast<Params>(args[I])...);
            } catch (const std::bad_any_cast&) {
                throw rt::ArgumentError(
                    "Error #1034: Type Coercion failed: an argument of " + name + "() is not of its type.", 1034);
            }
        }();
        return std::apply([](auto&&... value) { return ScenePtr(make<T>(std::move(value)...)); }, std::move(values));
    }

    std::string name_;
    Constructor constructor_;
};

}  // namespace velvane
