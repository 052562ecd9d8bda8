/*
 * Where object_ is set the typed holder answers and value_ is ignored; otherwise the question goes
 * to value_.
 */
#include "async/Any.h"

#include <exception>

namespace async {

const rt::Value& Any::undefinedValue() {
    static const rt::Value undefined;
    return undefined;
}

Any Any::member(std::string_view name) const {
    if (object_) return {};
    return value_.get(name);
}

Any Any::element(size_t index) const {
    // A held list has to be tried before the object_ check, which would answer undefined for it.
    if (const auto* list = tryAs<AnyArray>()) return index < list->size() ? (*list)[index] : Any();
    if (object_) return {};
    return value_.at(index);
}

std::string Any::toString() const { return object_ ? object_->text() : value_.toString(); }

std::string Any::typeName() const {
    if (!object_) return value_.typeName();
    return object_->type().name();
}

bool Any::sameAs(const Any& other) const {
    // When only one side holds an object, its pointer is compared with null, which gives false.
    if (object_ || other.object_) return object_ == other.object_;
    return value_.sameAs(other.value_);
}

std::string Any::exceptionText(const std::exception_ptr& error) {
    if (!error) return "null";
    try {
        // The pointer hides the exception's type, so it is thrown again for the handlers to sort.
        std::rethrow_exception(error);
    } catch (const rt::Error& e) {
        return std::string(e.name()) + ": " + e.message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace async
