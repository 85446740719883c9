/*
 * Runs the touch panel that the unit shows once its card is opened. A style lists a row of crests;
 * taking them in row order joins their words into inputSequence, which checkSequence() compares
 * with correctSequence. A full row starts a loop sound and allows transform(), after which crest
 * taps choose the voice, and on one panel the LED, that onSummonClick() uses. Sound chains mostly
 * read the panel's members when a link runs, so a later tap can change what an earlier chain says.
 * showState() derives the look of the panel from those members and has to run after they change.
 */
#include "units/led_panel.h"

#include <algorithm>
#include <stdexcept>

#include "belts/belt_holder.h"
#include "clips/area_animation_form.h"
#include "clips/symbol5_legend.h"
#include "platform/stage.h"
#include "root/app_root.h"
#include "units/ktouch_unit.h"

namespace units {

namespace {

constexpr int kLoopRepeats = 999;

const char* const kTap = "ktouchTapSound";
const char* const kTapEnd = "ktouchTapEndSound";
const char* const kSummonName = "ktouchNameKamenriderSound";
const char* const kSummonActive = "ktouchSummonActiveSound";
const char* const kSummon = "ktouchSummonSound";

// The order of a row is the order in which its crests must be taken, since correctSequence() joins
// the words as they stand.
std::vector<PanelStyle> makePanels() {
    PanelStyle complete;
    complete.className = "ktouchled_completecard";
    complete.row = {
        {"menuItemKuuga", "kuuga", "ridecardKuugaNameSound", "ktouchNameUltimateSound", ""},
        {"menuItemAgito", "agito", "ridecardAgitoNameSound", "ktouchNameShiningSound", ""},
        {"menuItemRyuki", "ryuki", "ridecardRyukiNameSound", "ktouchNameSurviveSound", ""},
        {"menuItemFaiz", "faiz", "ridecardFaizNameSound", "ktouchNameBlasterSound", ""},
        {"menuItemBlade", "blade", "ridecardBladeNameSound", "ktouchNameKingSound", ""},
        {"menuItemHibiki", "hibiki", "ridecardHibikiNameSound", "ktouchNameArmedSound", ""},
        {"menuItemKabuto", "kabuto", "ridecardKabutoNameSound", "ktouchNameHyperSound", ""},
        {"menuItemDeno", "deno", "ridecardDenoNameSound", "ktouchNameLinerSound", ""},
        {"menuItemKiva", "kiva", "ridecardKivaNameSound", "ktouchNameEmperorSound", ""},
    };
    // This crest lies outside the row, so it adds no word. Its name is also the transform
    // button's: one tap either transforms or, while that is not possible, acts as a crest.
    complete.outside = OutsideCrest{"menuItemDecade", "ridecardDecadeNameSound", "ridecardDecadeFinalNameSound"};
    complete.transformButton = "menuItemDecade";
    complete.summonButton = "menuItemSelect";
    complete.backButton = "menuItemBack";
    complete.startSound = "ktouchStartSound";
    complete.loopSound = "ktouchLoopSound";
    complete.henshinLed = "decadehenshin";
    complete.form = "decadecomplete";
    complete.transformationSounds = {"ktouchActiveSound", "ridecardFinalKamenRideSound", "ridecardDecadeNameSound",
                                     "ktouchHenshinExtendedSound"};
    complete.summonLed = "commonsumon";
    complete.backSound = "ktouchOutSound";

    PanelStyle c21;
    c21.className = "ktouchled_complete21card";
    // The pair {"Double", "double"} becomes the crest "menuItemDouble", the word "double", the
    // voices "ktouch21NameDoubleSound" and "ktouch21NameDoubleFinalSound", and the LED name
    // "decade21double".
    for (const auto& [hero, word] : std::vector<std::pair<std::string, std::string>>{
             {"Double", "double"}, {"Ozu", "ozu"}, {"Fourze", "fourze"}, {"Wizard", "wizard"}, {"Gaim", "gaim"},
             {"Drive", "drive"}, {"Ghost", "ghost"}, {"Exaid", "exaid"}, {"Build", "build"}, {"Zio", "zio"},
             {"Zeroone", "zeroone"}})
        c21.row.push_back({"menuItem" + hero, word, "ktouch21Name" + hero + "Sound", "ktouch21Name" + hero + "FinalSound",
                           "decade21" + word});
    // Both roles name one button, so setUp() binds a single handler that picks the role by
    // isHenshin. With no back button named, this panel stays transformed.
    c21.transformButton = "menuItemSelectOver";
    c21.summonButton = "menuItemSelectOver";
    c21.startSound = "ktouch21InsertCardSound";
    c21.startLed = "decade21start";
    c21.lights = PanelStyle::Lights::AddUp;
    c21.tapSounds = false;
    c21.remembersLed = true;
    c21.loopSound = "ktouch21LoopSound";
    c21.loopLed = "decade21loop";
    c21.henshinLed = "decade21henshin";
    c21.form = "decadecomplete21";
    c21.transformationSounds = {"ktouch21ActiveSound", "ktouch21NameComplete21Sound", "ktouch21HenshinSound"};
    c21.summonLed = "decade21summon";
    c21.summonNeedsVoice = true;

    PanelStyle diend;
    diend.className = "ktouchled_completediendcard";
    for (const auto& [hero, word] : std::vector<std::pair<std::string, std::string>>{
             {"G4", "g4"}, {"Ryuga", "ryuga"}, {"Orga", "orga"}, {"Glaive", "glaive"}, {"Kabuki", "kabuki"},
             {"Caucasus", "caucasus"}, {"Arc", "arc"}, {"Skull", "skull"}})
        diend.row.push_back({"menuItem" + hero, word, "ktouchName" + hero + "Sound", "ktouchSummon" + hero + "Sound", ""});
    diend.outside = OutsideCrest{"menuItemDiend", "ridecardDiendDiendNameSound", "ridecardDecadeFinalNameSound"};
    diend.transformButton = "menuItemDiend";
    diend.summonButton = "menuItemSelect";
    diend.backButton = "menuItemBack";
    diend.startSound = "ktouchStartSound";
    diend.lights = PanelStyle::Lights::OneAtATimeDarkAtTapEnd;
    diend.loopSound = "ktouchLoopSound";
    diend.henshinLed = "diendhenshin";
    diend.form = "diendcomplete";
    diend.transformation = PanelStyle::Transformation::AttachAtOnce;
    diend.transformationSounds = {"ktouchDiendHenshinSound"};
    diend.summonLed = "commonsumondiend";
    diend.backSound = "ktouchOutSound";

    return {complete, c21, diend};
}

}  // namespace

// The input "kuugaagito" passes against a sequence that begins "kuugaagitoryuki"; "agito" does
// not. An empty input counts as a prefix.
bool isRowPrefix(const std::string& input, const std::string& correct) { return correct.starts_with(input); }

std::string PanelStyle::correctSequence() const {
    std::string joined;
    for (const auto& r : row) joined += r.word;
    return joined;
}

// Null for the crest outside the row. The pointer refers into the row, so it lasts only as long as
// the style does.
const CrestRow* PanelStyle::crestRow(const std::string& crest) const {
    auto it = std::find_if(row.begin(), row.end(), [&](const CrestRow& r) { return r.crest == crest; });
    return it == row.end() ? nullptr : &*it;
}

std::vector<std::string> PanelStyle::sounds() const {
    // The start sound has to stay first, because setUp() makes it on its own and then drops the
    // front of this list.
    std::vector<std::string> names{startSound, kTap, kTapEnd, loopSound};
    names.insert(names.end(), transformationSounds.begin(), transformationSounds.end());
    names.insert(names.end(), {kSummonName, kSummonActive, kSummon});
    if (!backSound.empty()) names.push_back(backSound);
    for (const auto& r : row) names.insert(names.end(), {r.nameVoice, r.finalVoice});
    if (outside) names.insert(names.end(), {outside->nameVoice, outside->finalVoice});
    // Each made once: a sound named twice (a shared voice) keeps its first place.
    std::vector<std::string> once;
    for (auto& n : names)
        if (std::find(once.begin(), once.end(), n) == once.end()) once.push_back(n);
    return once;
}

const std::vector<PanelStyle>& PanelStyle::panels() {
    static const std::vector<PanelStyle> all = makePanels();
    return all;
}

const PanelStyle& PanelStyle::byClass(const std::string& className) {
    for (const auto& p : panels())
        if (p.className == className) return p;
    throw std::invalid_argument("no LED touch panel named " + className);
}

// ---------------------------------------------------------------- the panel

// The labels of the crests, the plates the panel is drawn as in the states of its line (the classes
// of its own name followed by these; "Next" by the place of the crest that comes next) and the
// classes its crests are drawn as once taken (this prefix followed by the crest's word), in one
// place: the panel's code and its fixedNames() read these.
struct LedTouchPanel::Names {
    static constexpr std::string_view kNone = "none", kActive = "active";
    static constexpr std::string_view kRowBroken = "RowBroken", kTransformed = "Transformed";
    static constexpr std::string_view kNext = "Next", kRowComplete = "RowComplete";
    static constexpr std::string_view kTakenCrest = "ktouchCrestTaken_";
};

LedTouchPanel::LedTouchPanel(platform::ClipInit init, const PanelStyle& style) : Clip(std::move(init)), style_(style) {
    expectChild("areaLed");
    // Only buttons that the style names are required. Crests of the row are not checked here, and
    // setUp() passes over one that is absent.
    for (const std::string* button : {&style_.transformButton, &style_.summonButton, &style_.backButton})
        if (!button->empty()) expectChild(*button);
    if (style_.outside) expectChild(style_.outside->crest);
    onFrame(1, [this] { setUp(); });
}

platform::FixedNames LedTouchPanel::fixedNames(const PanelStyle& style) {
    platform::FixedNames names;
    root::addCommonSounds(names, style.sounds());
    for (const CrestRow& crest : style.row) names.child(crest.crest, {Names::kNone, Names::kActive});
    if (style.outside) names.child(style.outside->crest, {Names::kNone, Names::kActive});
    const std::string& panel = style.className;
    names.clip(panel + std::string(Names::kRowBroken)).clip(panel + std::string(Names::kTransformed));
    for (const CrestRow& crest : style.row) names.clip(std::string(Names::kTakenCrest) + crest.word);
    // The count starts at 2 because an untouched row uses the panel's own drawing and needs no
    // plate. Nine crests give Next2 to Next9, and the full row has RowComplete.
    for (size_t next = 2; next <= style.row.size(); ++next) names.clip(panel + std::string(Names::kNext) + std::to_string(next));
    return names.clip(panel + std::string(Names::kRowComplete));
}

LedHolder& LedTouchPanel::areaLed() const { return child<LedHolder>("areaLed"); }

platform::Clip* LedTouchPanel::crestChild(const std::string& name) const {
    return dynamic_cast<platform::Clip*>(getChildByName(name));
}

void LedTouchPanel::setUp() {
    stop();
    // 1. the start sound (and on one panel its LED)
    sounds_.make(*this, style_.startSound);
    belts::playThen(*this, sound(style_.startSound));
    if (!style_.startLed.empty()) areaLed().itemReload(style_.startLed);
    // 2. the row
    isDragging = isHenshin = isIndriver = isHenshinAnimation = false;
    selectedItem = inputSequence = "";
    menuItems.clear();
    btnToChar.clear();
    for (const auto& r : style_.row) {
        menuItems.push_back(r.crest);
        btnToChar.emplace_back(r.crest, r.word);
    }
    correctSequence = style_.correctSequence();
    // 3. presses and releases anywhere; bound to the panel, so never called once it is dropped
    stage().addStageListener(*this, platform::PointerType::Press, [this](platform::PointerEvent&) { onStageMouseDown(); });
    stage().addStageListener(*this, platform::PointerType::Release, [this](platform::PointerEvent&) { onStageMouseUp(); });
    // 4. the crests of the row
    for (const auto& name : menuItems) {
        auto* crest = getChildByName(name);
        if (!crest) continue;
        crest->onPress([this, name](platform::PointerEvent&) { onBtnClick(name); });
        crest->onEnter([this, name](platform::PointerEvent&) { onBtnRollOver(name); });
    }
    // 5. the other sounds
    std::vector<std::string> rest = style_.sounds();
    rest.erase(rest.begin());
    sounds_.make(*this, rest);
    soundNameTap = soundNameFinalTap = nullptr;
    loopSoundChannel = {};
    tapLed.reset();
    // 6. the buttons
    if (style_.transformButton == style_.summonButton) {
        child<platform::DisplayObject>(style_.transformButton).onTap([this](platform::PointerEvent&) {
            if (isHenshin) onSummonClick();
            else onTransformClick();
        });
    } else {
        child<platform::DisplayObject>(style_.transformButton).onTap([this](platform::PointerEvent&) { onTransformClick(); });
        child<platform::DisplayObject>(style_.summonButton).onTap([this](platform::PointerEvent&) { onSummonClick(); });
    }
    if (!style_.backButton.empty())
        child<platform::DisplayObject>(style_.backButton).onTap([this](platform::PointerEvent&) { onBackClick(); });
}

// A press anywhere starts a drag, even beside the crests, so sliding on across them selects those
// entered that still take input, until the release.
void LedTouchPanel::onStageMouseDown() { isDragging = true; }
void LedTouchPanel::onStageMouseUp() { isDragging = false; }
// A crest whose input went off during this very event (the entry of a press that came while an
// earlier press was never released selects it first) takes neither the press nor the entry.
void LedTouchPanel::onBtnClick(const std::string& crest) {
    if (takesInput(crest)) handleSelect(crest);
}
void LedTouchPanel::onBtnRollOver(const std::string& crest) {
    if (isDragging && takesInput(crest)) handleSelect(crest);
}

bool LedTouchPanel::takesInput(const std::string& crest) const {
    const auto* c = getChildByName(crest);
    return c && c->mouseEnabled && c->mouseChildren;
}

void LedTouchPanel::clearAllLed() {
    for (const auto& name : menuItems)
        if (auto* crest = crestChild(name)) crest->gotoAndStop(Names::kNone);
    if (style_.outside)
        if (auto* crest = crestChild(style_.outside->crest)) crest->gotoAndStop(Names::kNone);
}

void LedTouchPanel::enableAllButton() {
    for (const auto& name : menuItems)
        if (auto* crest = getChildByName(name)) setInput(*crest, true);
}

void LedTouchPanel::checkSequence() {
    // Tapping menuItemRyuki after menuItemKuuga gives "kuugaryuki", which is no prefix of the row,
    // so all crests are released and the row starts from nothing; the wrong crest does not count
    // as a new first one. The next right crest makes the flag false again.
    rowBroken_ = !isRowPrefix(inputSequence, correctSequence);
    if (rowBroken_) {
        enableAllButton();
        inputSequence = "";
        clearAllLed();
    }
    showState();
}

size_t LedTouchPanel::crestsTaken() const {
    // The row's words joined up to the input: the crests accepted, when they make it up exactly.
    std::string joined;
    // For "kuugaagito" the loop joins "kuuga" (5 characters), then "kuugaagito" (10), stops as the
    // lengths meet and returns 2. An empty input skips the loop and gives 0, as does input that
    // ends inside a word.
    size_t taken = 0;
    while (taken < style_.row.size() && joined.size() < inputSequence.size()) joined += style_.row[taken++].word;
    return joined == inputSequence ? taken : 0;
}

const platform::ClipClass* LedTouchPanel::standIn(const std::string& className) const {
    return stage().library().clipClass(className);
}

void LedTouchPanel::showState() {
    // Transformed, every crest takes taps again: none is drawn as taken.
    const size_t taken = isHenshin ? 0 : crestsTaken();
    for (size_t i = 0; i < style_.row.size(); ++i)
        if (platform::Clip* crest = crestChild(style_.row[i].crest)) {
            // A lit crest keeps its own lit drawing; the taken drawing is for accepted crests that
            // have gone dark. Where lights add up, it therefore first appears when
            // completionTest() clears them.
            const bool drawnTaken = i < taken && crest->currentLabel() != Names::kActive;
            crest->drawAs(drawnTaken ? standIn(std::string(Names::kTakenCrest) + style_.row[i].word) : nullptr);
        }
    // The panel stays on its one frame: the plate of the state stands in for its own drawing, under
    // its crests and buttons; the row not begun has the panel's own line.
    std::string plate;
    // The first match wins, so the transformed plate hides the other states. With two of nine
    // crests taken the class is "ktouchled_completecardNext3". A broken row has an empty input, so
    // only the flag tells it from a row not begun.
    if (isHenshin) plate = Names::kTransformed;
    else if (rowBroken_) plate = Names::kRowBroken;
    else if (taken == style_.row.size()) plate = Names::kRowComplete;
    else if (taken > 0) plate = std::string(Names::kNext) + std::to_string(taken + 1);
    drawAs(plate.empty() ? nullptr : standIn(className() + plate), true);
}

void LedTouchPanel::handleSelect(const std::string& name) {
    const CrestRow* row = style_.crestRow(name);
    platform::Clip* crest = crestChild(name);
    if (!row || !crest) return;
    // Stored before any sound starts, since the chains begun below read these members when their
    // turn comes, not now.
    selectedItem = name;
    soundNameTap = sound(row->nameVoice);
    soundNameFinalTap = sound(row->finalVoice);
    if (style_.remembersLed) {
        tapLed.reset();
        tapLed = row->tapLed;
    }
    if (isHenshin) selectWhileTransformed(*crest);
    else selectWhileEntering(*row, *crest);
}

void LedTouchPanel::selectWhileEntering(const CrestRow& row, platform::Clip& crest) {
    if (style_.lights != PanelStyle::Lights::AddUp) clearAllLed();
    crest.gotoAndStop(Names::kActive);
    // Switched off so that the crest cannot add its word twice. It must come before
    // checkSequence(), which switches all crests on again when the row breaks; the other way
    // round, a wrong crest would stay dead.
    setInput(crest, false);
    inputSequence += row.word;
    checkSequence();
    if (!style_.tapSounds) {
        belts::playThen(*this, soundNameTap, [this] { completionTest(); });
        return;
    }
    const bool darkAtTapEnd = style_.lights == PanelStyle::Lights::OneAtATimeDarkAtTapEnd;
    belts::playThen(*this, sound(kTap), [this, darkAtTapEnd] {
        // The crest goes dark when the tap sound ends; showState() can then draw it as taken,
        // which it does not do for a lit one.
        if (darkAtTapEnd) {
            clearAllLed();
            showState();
        }
        // The name voice of the crest selected last, which may be a later one than this chain's.
        belts::playThen(*this, soundNameTap, [this] { completionTest(); });
        // Starts together with the name voice rather than after it, and nothing waits for its end.
        belts::playThen(*this, sound(kTapEnd));
    });
}

void LedTouchPanel::selectWhileTransformed(platform::Clip& crest) {
    clearAllLed();
    crest.gotoAndStop(Names::kActive);
    // A function instead of a sound: it is called when the tap sound has ended, so the voice is
    // that of the crest selected last by then.
    playTapVoices([this] { return soundNameTap; });
}

void LedTouchPanel::playTapVoices(const std::function<platform::SoundPtr()>& nameVoice, std::function<void()> afterName) {
    belts::playThen(*this, sound(kTap), [this, nameVoice, afterName] {
        belts::playThen(*this, nameVoice(), afterName);
        belts::playThen(*this, sound(kTapEnd));
    });
}

void LedTouchPanel::completionTest() {
    // Crests selected before the transformation end their chains here, so an unfinished row has to
    // be turned away. The channel test keeps a second chain from starting another loop over the
    // first.
    if (style_.row.empty() || selectedItem != style_.row.back().crest || inputSequence != correctSequence ||
        !loopSoundChannel.empty())
        return;
    if (!style_.loopLed.empty()) {
        clearAllLed();
        showState();
        areaLed().itemReload(style_.loopLed);
    }
    if (auto loop = sound(style_.loopSound)) loopSoundChannel = loop->play(0, kLoopRepeats);
}

void LedTouchPanel::onTransformClick() {
    // Only the entered words count, so a full row can transform before its last voice has ended or
    // the loop has begun. Otherwise the tap is ignored on a panel without an outside crest.
    if (!isHenshin && inputSequence == correctSequence) transform();
    else if (style_.outside) actAsCrest();
}

void LedTouchPanel::actAsCrest() {
    clearAllLed();
    child<platform::Clip>(style_.outside->crest).gotoAndStop(Names::kActive);
    showState();
    // Replaces the voice of the last row crest, so a summon that follows uses this one.
    // selectedItem and inputSequence stay as they are, so the tap does not disturb a partly
    // entered row.
    soundNameFinalTap = sound(style_.outside->finalVoice);
    const platform::SoundPtr voice = sound(style_.outside->nameVoice);
    playTapVoices([voice] { return voice; });
}

void LedTouchPanel::transform() {
    stage().stopAll();
    if (!loopSoundChannel.empty()) {
        loopSoundChannel.stop();
        // Emptied so that completionTest() can start the loop again when the row is entered anew
        // after a back tap.
        loopSoundChannel = {};
    }
    isHenshin = true;
    clearAllLed();
    enableAllButton();
    showState();
    if (!isHenshinAnimation) {
        // The form-change animation and the picture are shown for the first transformation after
        // setUp() only; a back tap does not clear this flag.
        isHenshinAnimation = true;
        auto& root = root::appRoot(*this);
        // Both ignore their own failures.
        if (auto* animation = root.areaIf<clips::areaAnimationForm>(root::AppRoot::Area::FormChange))
            animation->itemReload("decade");
        if (auto* form = root.areaIf<clips::Symbol5_legend>(root::AppRoot::Area::FormPicture))
            form->formBaseReload(style_.form);
    }
    areaLed().itemReload(style_.henshinLed);
    const auto& chain = style_.transformationSounds;
    if (chain.empty()) return;
    // In this mode the unit goes onto the belt as the sound starts, and only the first sound is
    // played. Otherwise it waits for the first sound to end, and the rest follow one by one.
    if (style_.transformation == PanelStyle::Transformation::AttachAtOnce) {
        belts::playThen(*this, sound(chain[0]));
        attach();
        return;
    }
    belts::playThen(*this, sound(chain[0]), [this] {
        attach();
        playTransformationTail(1);
    });
}

void LedTouchPanel::playTransformationTail(size_t from) {
    const auto& chain = style_.transformationSounds;
    if (from >= chain.size()) return;
    belts::playThen(*this, sound(chain[from]), [this, from] { playTransformationTail(from + 1); });
}

void LedTouchPanel::attach() {
    // The flag outlives a back tap, so a second transformation does not run the belt's attach step
    // again.
    if (isIndriver) return;
    isIndriver = true;
    // The belt holder drops every failure of the belt it holds.
    if (auto* holder = belts::beltHolder(*this))
        holder->setUnitToBelt();
}

void LedTouchPanel::onSummonClick() {
    if (!isHenshin) return;
    clearAllLed();
    if (style_.remembersLed) {
        if (tapLed) areaLed().itemReload(*tapLed);
        tapLed.reset();
    }
    // The one value a chain takes at its start.
    const platform::SoundPtr finalVoice = soundNameFinalTap;
    // Taken into the chain and cleared, so one selection serves one summon, and a crest tapped
    // while the chain plays is kept for the next. The last crest of the row still counts: after
    // menuItemKiva, a first summon uses "ktouchNameEmperorSound".
    soundNameFinalTap = nullptr;
    // One panel needs a fresh selection for this; the others start the chain even without a voice.
    if (!finalVoice && style_.summonNeedsVoice) return;
    belts::playThen(*this, sound(kTap), [this, finalVoice] {
        belts::playThen(*this, sound(kSummonName));
        belts::playThen(*this, sound(kSummonActive), [this, finalVoice] {
            belts::playThen(*this, finalVoice, [this] {
                areaLed().itemReload(style_.summonLed);
                belts::playThen(*this, sound(kSummon));
            });
        });
    });
}

void LedTouchPanel::onBackClick() {
    if (!isHenshin) return;
    // Cleared before showState(), which would otherwise keep the transformed plate. With the input
    // emptied as well, the panel gets its own drawing back. The crests need no switching on:
    // transform() did that, and taps since then left it so.
    isHenshin = false;
    stage().stopAll();
    inputSequence = "";
    clearAllLed();
    showState();
    // The LED display keeps its clip, but shows nothing of the transformation while the row is
    // asked for again: the next transformation's LED replaces it.
    areaLed().drawBlank();
    if (!style_.backSound.empty()) belts::playThen(*this, sound(style_.backSound));
}

}  // namespace units
