/*
 * Joins a set prefix, a word from one fixed table and the suffix "Sound" into the sound name of a
 * card kind. The single lookup and the full list read the same table, so a non-empty name from the
 * first is also in the second.
 */
#include "belts/card_kinds.h"

#include <array>
#include <utility>

namespace belts {

namespace {

// Card kind, then the word its call is named by.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kKindWords = {{
    {"kamenride", "KamenRide"},
    {"finalform", "KamenRide"},
    {"attackride", "AttackRide"},
    {"finalattackride", "FinalAttackRide"},
    {"formride", "FormRide"},
    {"finalformride", "FinalFormRide"},
    {"finalkamenattackformride", "FinalKamenAttackFormRide"},
}};

std::string_view prefixOf(KindCallSet set) { return set == KindCallSet::Ridecard ? "ridecard" : "darkdecade"; }

}  // namespace

std::string kindCallName(KindCallSet set, std::string_view cardType) {
    for (const auto& [kind, word] : kKindWords)
        if (kind == cardType) return std::string(prefixOf(set)) + std::string(word) + "Sound";
    return {};
}

const std::vector<std::string>& kindCallNames(KindCallSet set) {
    static const auto build = [](KindCallSet s) {
        std::vector<std::string> names;
        for (const auto& [kind, word] : kKindWords) {
            // The kinds "kamenride" and "finalform" share a word, so the seven rows give six
            // names, kept in table order.
            std::string name = kindCallName(s, kind);
            bool seen = false;
            for (const auto& n : names) seen = seen || n == name;
            if (!seen) names.push_back(name);
        }
        return names;
    };
    // Both lists are built on the first call, whichever set is asked for, and the returned
    // reference stays valid until the program ends.
    static const std::vector<std::string> ridecard = build(KindCallSet::Ridecard);
    static const std::vector<std::string> darkdecade = build(KindCallSet::Darkdecade);
    return set == KindCallSet::Ridecard ? ridecard : darkdecade;
}

}  // namespace belts
