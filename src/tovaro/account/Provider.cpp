/*
 * Copies one provider's fields out of the server's value as strings.
 */
#include "tovaro/account/Provider.h"

namespace tovaro {

namespace {
// Null counts as missing, and a value of another type, such as a number, is kept as its text.
std::string member(const rt::Value& data, const char* name) {
    const rt::Value v = data.get(name);
    if (v.isNullish()) return "";
    return v.isString() ? v.asString() : v.toString();
}
}  // namespace

Provider::Provider(const rt::Value& data)
    : _name(member(data, "name")),
      _icon(member(data, "icon")),
      _url(member(data, "url")),
      _smallIcon(member(data, "smallIcon")),
      _forgotUrl(member(data, "forgotUrl")) {}

}  // namespace tovaro
