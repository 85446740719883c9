/*
 * Answers which back belongs to a card from a table compiled into the program, searched afresh on
 * each call. The search keeps no state, so calls may come in any order. A name that the table
 * lacks is no error and falls through to the default.
 */
#include "root/card_backs.h"

#include <array>
#include <utility>

namespace root {

namespace {

// The first ten series give their back to the hero, Final and EX cards; from the eleventh on,
// only EX cards have a back of their own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 48> backs = {{
    {"kuuga", "backside_kuuga"},       {"kuugaFinal", "backside_kuuga"},   {"kuugaEX", "backside_kuuga"},
    {"agito", "backside_agito"},       {"agitoFinal", "backside_agito"},   {"agitoEX", "backside_agito"},
    {"ryuki", "backside_ryuki"},       {"ryukiFinal", "backside_ryuki"},   {"ryukiEX", "backside_ryuki"},
    {"faiz", "backside_faiz"},         {"faizFinal", "backside_faiz"},     {"faizEX", "backside_faiz"},
    {"blade", "backside_blade"},       {"bladeFinal", "backside_blade"},   {"bladeEX", "backside_blade"},
    {"hibiki", "backside_hibiki"},     {"hibikiFinal", "backside_hibiki"}, {"hibikiEX", "backside_hibiki"},
    {"kabuto", "backside_kabuto"},     {"kabutoFinal", "backside_kabuto"}, {"kabutoEX", "backside_kabuto"},
    {"deno", "backside_deno"},         {"denoFinal", "backside_deno"},     {"denoEX", "backside_deno"},
    {"kiva", "backside_kiva"},         {"kivaFinal", "backside_kiva"},     {"kivaEX", "backside_kiva"},
    {"decade", "backside_decade"},     {"decadeFinal", "backside_decade"}, {"decadeEX", "backside_decade"},
    {"doubleEX", "backside_double"},   {"ozuEX", "backside_ozu"},          {"fourzeEX", "backside_fourze"},
    {"wizardEX", "backside_wizard"},   {"gaimEX", "backside_gaim"},        {"driveEX", "backside_drive"},
    {"ghostEX", "backside_ghost"},     {"exaidEX", "backside_exaid"},      {"buildEX", "backside_build"},
    {"zioEX", "backside_zio"},         {"zerooneEX", "backside_zeroone"},  {"saberEX", "backside_saber"},
    {"reviEX", "backside_revice"},     {"viceEX", "backside_revice"},      {"geatsEX", "backside_geats"},
    {"gotchardEX", "backside_gotchard"}, {"gavvEX", "backside_gavvEX"},   {"legendEX", "backside_legendex"},
}};

}  // namespace

// The array's declared size must equal the number of pairs. A larger one would leave pairs with
// empty names at the end, and an empty cardName would then match one and return an empty string
// instead of the default.
std::string cardBacksideFor(std::string_view cardName) {
    // Whole names are compared, case included: "doubleEX" gives "backside_double", while "double"
    // and "doubleFinal" match nothing and get the default.
    for (const auto& [card, back] : backs)
        if (card == cardName) return std::string(back);
    return std::string(defaultCardBackside);
}

}  // namespace root
