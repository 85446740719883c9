#pragma once
// The card catalogue: records built from the catalogue table, holding the sound bank's objects,
// and the voice fields that a lookup copies into the loaded card.
#include <array>
#include <vector>

#include "root/rider_member.h"
#include "root/root_tables.h"
#include "root/sound_bank.h"

namespace root {

// The voice fields of a record and of the loaded card, in the order of `voiceColumns`.
inline constexpr std::array<SoundRef CardEntry::*, voiceColumns.size()> entryVoices = {
    &CardEntry::onlyNameSound,      &CardEntry::extraNameSound,        &CardEntry::henshinSound,
    &CardEntry::henshin09Sound,     &CardEntry::legendNameSound,       &CardEntry::legendHenshinSound,
    &CardEntry::legendFinishNameSound, &CardEntry::legendFinalNameSound, &CardEntry::legendFinalHenshinSound,
    &CardEntry::legendFinalAttackSound};
inline constexpr std::array<SoundRef LoadedCard::*, voiceColumns.size()> loadedVoices = {
    &LoadedCard::onlyNameSound,      &LoadedCard::extraNameSound,        &LoadedCard::henshinSound,
    &LoadedCard::henshin09Sound,     &LoadedCard::legendNameSound,       &LoadedCard::legendHenshinSound,
    &LoadedCard::legendFinishNameSound, &LoadedCard::legendFinalNameSound, &LoadedCard::legendFinalHenshinSound,
    &LoadedCard::legendFinalAttackSound};

// One record per row, in row order; each voice is the bank's object of that name (null when
// the row names none).
std::vector<CardEntry> buildCatalogue(const std::vector<CatalogueRow>& rows, const SoundBank& bank);

}  // namespace root
