/*
 * Defines the virtual destructor that lets derived ad objects be deleted through AdObject.
 */
#include "runtime/native/AdObject.h"

namespace rt::native {

AdObject::~AdObject() = default;

}  // namespace rt::native
