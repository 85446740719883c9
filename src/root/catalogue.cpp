/*
 * Turns checked catalogue rows into card records that refer to the bank's sounds.
 */
#include "root/catalogue.h"

namespace root {

std::vector<CardEntry> buildCatalogue(const std::vector<CatalogueRow>& rows, const SoundBank& bank) {
    std::vector<CardEntry> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        CardEntry& e = out.emplace_back();
        e.name = row.name;
        e.base = row.base;
        e.cardType = row.cardType;
        e.originType = row.originType;
        // Column v fills field v, so both arrays must keep one order; legendMagnumSound has no
        // column and stays null.
        for (size_t v = 0; v < entryVoices.size(); ++v)
            if (!row.voices[v].empty()) e.*entryVoices[v] = bank.find(row.voices[v]);
    }
    return out;
}

}  // namespace root
