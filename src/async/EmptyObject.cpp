/*
 * Knows the marker by its type, so copies count too.
 */
#include "async/EmptyObject.h"

#include "async/Any.h"

namespace async {

const EmptyObject EmptyObject::instance{};

bool EmptyObject::isEmpty(const Any& x) { return x.is<EmptyObject>(); }

}  // namespace async
