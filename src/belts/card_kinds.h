#pragma once
// The card-kind sound table: each card kind's call in the two sets of kind calls. The kind
// "finalform", which no catalogue card holds, calls as "kamenride".
#include <string>
#include <string_view>
#include <vector>

namespace belts {

enum class KindCallSet { Ridecard, Darkdecade };

// The sound name of the kind's call in the set; empty for a kind outside the table (or empty).
[[nodiscard]] std::string kindCallName(KindCallSet set, std::string_view cardType);

// Every kind call of the set, each once, for the clips that make them when first shown.
[[nodiscard]] const std::vector<std::string>& kindCallNames(KindCallSet set);

}  // namespace belts
