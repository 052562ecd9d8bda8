/*
 * Composes report text from an exception and the Director's current actor. The pointer overload
 * rethrows to reach the exception's type, and has fixed words for a null pointer and for values of
 * other types.
 */
#include "velvane/error/ErrorUtil.h"

#include <typeinfo>

#include "runtime/display/DisplayObject.h"
#include "velvane/Actor.h"
#include "velvane/Director.h"
#include "velvane/util/TypeName.h"

namespace velvane {

std::string ErrorUtil::errorToString(const std::exception& error) { return error.what() + currentActorSuffix(); }

std::string ErrorUtil::errorToString(const std::exception_ptr& error) {
    if (!error) return "null" + currentActorSuffix();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Goes through the reference overload, which adds the actor, so the suffix appears once.
        return errorToString(e);
    } catch (...) {
        return "unknown exception" + currentActorSuffix();
    }
}

std::string ErrorUtil::currentActorSuffix() {
    // A throw while the actor is being named becomes fixed text, so describing one error does not
    // raise a second.
    try {
        const Director* director = Director::existing();
        const Actor* actor = director ? director->currentActor() : nullptr;
        if (!actor) return " null";
        if (const auto* display = dynamic_cast<const rt::DisplayObject*>(actor)) return " " + display->toString();
        return " [object " + TypeName::of(typeid(*actor)) + "]";
    } catch (...) {
        return "(scene error)";
    }
}

}  // namespace velvane
