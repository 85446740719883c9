#pragma once
// The application's two settings, each with its one default. Everything else is fixed.
#include <string_view>

namespace root::settings {

// The page that the connectivity probe loads; any address that answers a plain GET while the
// device is online will do.
inline constexpr std::string_view probeAddress = "http://www.example.com/";

// The banner placement that the advert request asks the advert layer to fill.
inline constexpr std::string_view advertUnit = "cardbelt-banner-top";

}  // namespace root::settings
