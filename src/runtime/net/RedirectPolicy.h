#pragma once
// Which redirects a request may follow: only to http or https, and never from https down to
// plain http, where whatever the request carries would travel in clear text.
#include <string_view>

namespace rt::net {

// fromUrl: the address that answered with the redirect; location: its Location header, absolute
// or relative (a relative one keeps the scheme of fromUrl).
bool mayFollowRedirect(std::string_view fromUrl, std::string_view location);

}  // namespace rt::net
