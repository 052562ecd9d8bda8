/*
 * Forwards the global accessor to the service's instance(), which callers reach by reference.
 */
#include "purrloft/GlobalAccessors.h"

#include "purrloft/dev/DebugService.h"

purrloft::DebugService& $debug() { return purrloft::DebugService::instance(); }
