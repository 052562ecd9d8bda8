#pragma once
// A loosely typed value as futures carry it: either a value of the data model (rt::Value,
// undefined by default, null included) or any other copyable object (a result record, an error,
// a list of entries, a future). Copies share the held object.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/data/Value.h"

namespace async {

class Any {
public:
    // Undefined: what a chained function that returns nothing gives.
    Any() = default;
    Any(rt::Value value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    Any(std::nullptr_t) : value_(nullptr) {}
    Any(const char* text) : value_(text) {}
    Any(std::string text) : value_(std::move(text)) {}
    Any(std::string_view text) : value_(text) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    Any(T number) : value_(fromNumber(number)) {}
    // Any other object is held as it is.
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Any> && !std::is_arithmetic_v<std::decay_t<T>> &&
                 !std::is_constructible_v<rt::Value, T>)
    Any(T&& object)  // NOLINT: implicit on purpose
        : object_(std::make_shared<Holder<std::decay_t<T>>>(std::forward<T>(object))) {}
    // The data model's containers (shared arrays, objects, byte arrays, vectors).
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Any> && !std::is_same_v<std::decay_t<T>, rt::Value> &&
                 !std::is_arithmetic_v<std::decay_t<T>> && std::is_constructible_v<rt::Value, T> &&
                 !std::is_convertible_v<T, std::string_view> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
    Any(T&& value)  // NOLINT: implicit on purpose
        : value_(std::forward<T>(value)) {}

    // Whether a data-model value is held (undefined and null included).
    bool isValue() const { return !object_; }
    bool isUndefined() const { return !object_ && value_.isUndefined(); }
    bool isNull() const { return !object_ && value_.isNull(); }
    // The data-model value; undefined when an object is held.
    const rt::Value& value() const { return object_ ? undefinedValue() : value_; }

    template <class T>
    bool is() const {
        return object_ && object_->type() == typeid(T);
    }
    // The held object; null when it is of another type.
    template <class T>
    const T* tryAs() const {
        return is<T>() ? static_cast<const T*>(object_->get()) : nullptr;
    }
    // The held object; throws rt::Error #1034 when it is of another type.
    template <class T>
    const T& as() const {
        if (const T* p = tryAs<T>()) return *p;
        throw rt::Error("Error #1034: Type Coercion failed: cannot convert " + typeName() + ".", 1034);
    }

    // A member of a held object value; undefined otherwise.
    Any member(std::string_view name) const;
    // An element of a held array value or of a held list of entries; undefined otherwise.
    Any element(size_t index) const;

    // The text the runtime's String(x) gives; errors read "Name: message".
    std::string toString() const;
    std::string typeName() const;
    // The same object (containers and objects by identity, scalars by value).
    bool sameAs(const Any& other) const;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual const std::type_info& type() const = 0;
        virtual const void* get() const = 0;
        virtual std::string text() const = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        template <class U>
        explicit Holder(U&& v) : held(std::forward<U>(v)) {}
        const std::type_info& type() const override { return typeid(T); }
        const void* get() const override { return &held; }
        std::string text() const override { return textOf(held); }
        T held;
    };

    template <class T>
    static rt::Value fromNumber(T number) {
        if constexpr (std::is_same_v<T, bool>) {
            return rt::Value(number);
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
                if (number > static_cast<T>(INT64_MAX)) return rt::Value(static_cast<double>(number));
            }
            return rt::Value::fromInt64(static_cast<int64_t>(number));
        } else {
            return rt::Value(static_cast<double>(number));
        }
    }

    template <class T>
    static std::string textOf(const T& held) {
        if constexpr (std::is_base_of_v<rt::Error, T>) {
            return std::string(held.name()) + ": " + held.message();
        } else if constexpr (std::is_base_of_v<std::exception, T>) {
            return held.what();
        } else if constexpr (requires { held.toString(); }) {
            return held.toString();
        } else if constexpr (requires { held->toString(); }) {
            return held ? held->toString() : std::string("null");
        } else if constexpr (std::is_same_v<T, std::exception_ptr>) {
            return exceptionText(held);
        } else {
            return "[object Object]";
        }
    }
    static std::string exceptionText(const std::exception_ptr& error);
    static const rt::Value& undefinedValue();

    rt::Value value_;
    std::shared_ptr<const HolderBase> object_;
};

// Lists of entries: the results of parallel, first and forEach.
using AnyArray = std::vector<Any>;

}  // namespace async
