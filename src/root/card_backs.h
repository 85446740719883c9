#pragma once
// Which card back the legend driver's card slot shows for a card.
#include <string>
#include <string_view>

namespace root {

// The default card back, shown for every card without a back of its own.
inline constexpr std::string_view defaultCardBackside = "backside_kamenrider";

// The "backside_" class for the card name; the default back for every name without its own
// (an empty name included).
[[nodiscard]] std::string cardBacksideFor(std::string_view cardName);

}  // namespace root
