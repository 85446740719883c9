#pragma once
// The card catalogue: records built from the catalogue table, holding the sound bank's objects,
// and the voice fields that a lookup copies into the loaded card.
#include <array>
#include <vector>

#include "root/rider_member.h"
#include "root/root_tables.h"
#include "root/sound_bank.h"

namespace root {

// The voice fields that the catalogue table fills, in the order of `voiceColumns`; a record and
// the loaded card hold them alike.
inline constexpr std::array<SoundRef CardVoices::*, voiceColumns.size()> voiceFields = {
    &CardVoices::onlyNameSound,      &CardVoices::extraNameSound,        &CardVoices::henshinSound,
    &CardVoices::henshin09Sound,     &CardVoices::legendNameSound,       &CardVoices::legendHenshinSound,
    &CardVoices::legendFinishNameSound, &CardVoices::legendFinalNameSound, &CardVoices::legendFinalHenshinSound,
    &CardVoices::legendFinalAttackSound};
inline constexpr auto& entryVoices = voiceFields;
inline constexpr auto& loadedVoices = voiceFields;

// One record per row, in row order; each voice is the bank's object of that name (null when
// the row names none).
std::vector<CardEntry> buildCatalogue(const std::vector<CatalogueRow>& rows, const SoundBank& bank);

}  // namespace root
