/*
 * Plays belt sounds one after another and looks up the sounds and the shared record they depend
 * on. A chain is built by passing each following play as the completion step of the one before,
 * and it ends at the first link whose sound is empty.
 */
#include "belts/sound_chain.h"

#include "platform/display_object.h"
#include "root/app_root.h"

namespace belts {

bool playThen(platform::DisplayObject& owner, const platform::SoundPtr& sound, std::function<void()> next,
              int repeatCount) {
    if (!sound) return false;
    platform::Channel channel = sound->play(0, repeatCount);
    if (next) channel.onComplete(owner, std::move(next));
    return true;
}

void playVoiceTail(platform::DisplayObject& owner, const platform::SoundPtr& endSound,
                   const std::function<bool(const root::LoadedCard&)>& voice2009) {
    // The card loaded now picks the branch; only the link after the second name call reads the
    // record again. A card with both a second name call and a 2009 voice plays the name call, and
    // its 2009 voice is passed over.
    const root::LoadedCard& card = rider(owner).itemLeft;
    if (card.extraNameSound)
        playThen(owner, card.extraNameSound, [&owner] { playThen(owner, rider(owner).itemLeft.henshinSound); });
    else if (card.henshin09Sound && voice2009 && voice2009(card))
        playThen(owner, card.henshin09Sound);
    else if (card.henshinSound)
        playThen(owner, card.henshinSound);
    else
        playThen(owner, endSound);
}

void SoundSet::make(const platform::DisplayObject& owner, std::initializer_list<std::string_view> names) {
    make(owner, std::span<const std::string_view>(names.begin(), names.size()));
}

void SoundSet::make(const platform::DisplayObject& owner, std::span<const std::string_view> names) {
    for (std::string_view name : names) make(owner, name);
}

void SoundSet::make(const platform::DisplayObject& owner, const std::vector<std::string>& names) {
    for (const std::string& name : names) make(owner, name);
}

void SoundSet::make(const platform::DisplayObject& owner, std::string_view name) {
    // The sound is fetched before the map entry is made, so a throw leaves no empty entry; a
    // repeated name replaces the earlier object.
    sounds_[std::string(name)] = root::appRoot(owner).commonSound(std::string(name));
}

platform::SoundPtr SoundSet::operator[](std::string_view name) const {
    // Unlike the map's own operator[], find adds nothing for an unknown name.
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

root::RiderMember& rider(const platform::DisplayObject& anyClip) { return root::appRoot(anyClip).riderMember; }

}  // namespace belts
