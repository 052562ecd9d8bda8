/*
 * Copies a record's members into plain fields; an absent or null text becomes empty, and a value
 * of another type becomes its text form.
 */
#include "tovaro/appli/Application.h"

namespace tovaro {

namespace {
std::string text(const rt::Value& data, const char* name) {
    const rt::Value v = data.get(name);
    if (v.isNullish()) return "";
    return v.isString() ? v.asString() : v.toString();
}
}  // namespace

Application::Application(const rt::Value& data)
    : name(text(data, "name")), id(text(data, "id")), url(text(data, "url")), iconUrl(text(data, "iconUrl")) {
    const rt::Value flags = data.get("optional");
    optional = flags.isUndefined() ? rt::Value::null() : flags;
}

}  // namespace tovaro
