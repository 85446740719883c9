/*
 * Plays random but repeatable sessions on the shipped application and stops at the first broken
 * rule. `run` derives session lengths and seeds from one run seed until the event budget is spent,
 * and `replaySession` repeats one session from its own seed. In a Session, `plan` queues commands,
 * `perform` runs one of them, and `check` then holds the clip tree and the shared record against
 * the fault functions, which answer an empty string when nothing is wrong. The Report gathers
 * peaks, states reached and the failure. Adding, dropping or reordering random draws changes what
 * a known seed plays.
 */
#include "monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <regex>
#include <set>

#include "app/behaviours.h"
#include "belts/card_slot_clip.h"
#include "belts/legend_face.h"
#include "belts/legend_riser.h"
#include "belts/weapon_legend_magnum.h"
#include "belts/weapon_ridebook.h"
#include "platform/clip.h"
#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"
#include "root/app_root.h"
#include "units/kamenriser_unit.h"
#include "units/kamenriser_unit_body.h"
#include "units/ktouch_unit.h"
#include "units/led_panel.h"

namespace monkey {

namespace {

// splitmix64: small, and the same sequence on every platform and standard library.
struct Rng {
    // The whole sequence follows from this one number; the addition in `next` is unsigned and
    // wraps by design.
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number from 0 to n - 1. `n` is the divisor, so it must be above zero: a caller that picks
    // from a list has to know that the list is not empty.
    int64_t below(int64_t n) { return static_cast<int64_t>(next() % static_cast<uint64_t>(n)); }
    // chance(25) holds for the draws 0 to 24 out of 0 to 99; chance(0) never holds and chance(100)
    // always does.
    bool chance(int percent) { return below(100) < percent; }
};

// Uses session + 1 because a factor of 0 would leave the run seed unchanged for the first session,
// and `run` already draws the session lengths from that seed. One draw then mixes the result, so
// neighbouring sessions get unlike seeds.
uint64_t sessionSeedOf(uint64_t runSeed, int session) {
    Rng r{runSeed ^ (0x51ed270b27a1f3c5ULL * static_cast<uint64_t>(session + 1))};
    return r.next();
}

// Loaded at the first call and then shared by all sessions of the process. The pointer keeps the
// Library at one address, which the stages refer to.
const platform::Library& shippedLibrary() {
    static const auto library = [] {
        auto lib = std::make_unique<platform::Library>();
        // The behaviours are registered before the folder is loaded, the same order as in the
        // World fixture.
        app::registerBehaviours(*lib);
        lib->loadFolder(CARDBELT_LIBRARY_DIR);
        platform::SilentAudio audio;
        platform::headless::ScriptedHttp http;
        // This stage serves the validation only and is gone before the library is handed out.
        platform::Stage stage(*lib, audio, http);
        lib->validate(stage);
        return lib;
    }();
    return *library;
}

// Error messages with their numbers as N, so alike lines are counted together.
std::string shape(const std::string& message) {
    // Static, so the expression is compiled once and not for every error line. A run of digits
    // becomes a single N: "index 12 of 340" is counted as "index N of N".
    static const std::regex digits("[0-9]+");
    return std::regex_replace(message, digits, "N");
}

// These sets list the values the record may hold; a value the application newly uses must be added
// here or the session fails on it. The empty string stands in the unit, card kind and origin sets
// but not in those for belts, eras and menus, so these three fields must be filled from the start.
const std::set<std::string> belts = {"decadriver", "decade", "decade09", "darkdecade", "diend", "diend09"};
const std::set<std::string> units = {"", "ktouch", "ktouch21", "ktouchdiend", "kamenriser"};
const std::set<std::string> eras = {"heisei", "heisei2", "other"};
const std::set<std::string> menus = {
    "decade", "kuuga", "agito", "ryuki", "faiz", "blade", "hibiki", "kabuto", "deno", "kiva", "showa",
    "legend", "double", "ozu", "fourze", "wizard", "gaim", "drive", "ghost", "exaid", "build", "zio",
    "heisei1Finish", "heisei2Finish", "heisei3Finish", "heisei4Finish", "ktouchmenu", "kamenrisermenu"};
const std::set<std::string> cardKinds = {"", "kamenride", "attackride", "formride", "finalattackride", "finalformride",
                                         "finalkamenattackformride"};
const std::set<std::string> origins = {"", "legend", "special"};

// What is wrong with the shared record, or empty.
std::string recordFault(const root::AppRoot& root) {
    // The fields are tested in a fixed order and only the first fault is told, so a report with
    // one bad field says nothing about the ones after it.
    const root::RiderMember& m = root.riderMember;
    auto bad = [](const char* field, const std::string& value) { return std::string("riderMember.") + field + " = \"" + value + "\""; };
    if (!belts.count(m.henshinBelt)) return bad("henshinBelt", m.henshinBelt);
    if (!units.count(m.unitName)) return bad("unitName", m.unitName);
    if (!eras.count(m.menuRideEra)) return bad("menuRideEra", m.menuRideEra);
    if (!menus.count(m.menuSelect)) return bad("menuSelect", m.menuSelect);
    const root::LoadedCard& card = m.itemLeft;
    if (!cardKinds.count(card.cardType)) return bad("itemLeft.cardType", card.cardType);
    if (!origins.count(card.originType)) return bad("itemLeft.originType", card.originType);
    // This record holds the name as getNewCustomCardName gives it, so each catalogue name is
    // converted before the comparison. The Kamen Riser unit's record, checked in `riserFault`,
    // holds the catalogue name unconverted.
    if (!card.name.empty() &&
        std::none_of(root.BUCKLE.begin(), root.BUCKLE.end(),
                     [&](const root::CardEntry& e) { return root::AppRoot::getNewCustomCardName(e.name) == card.name; }))
        return bad("itemLeft.name", card.name) + ", which no catalogue record gives";
    // An empty slot may be pushed in (indriver), but no card's kind or voice stands without its name.
    if (card.name.empty() && (!card.cardType.empty() || card.onlyNameSound || card.extraNameSound || card.henshinSound))
        return "riderMember.itemLeft holds a card's kind or voice without its name";
    // The flags build on each other: isFinish needs isHenshin, and isHenshin needs the card in the
    // driver. A finish without a card in the driver is therefore caught by one of these two lines.
    if (m.isFinish && !m.isHenshin) return "riderMember.isFinish is set without isHenshin";
    if (m.isHenshin && !card.indriver) return "riderMember.isHenshin is set for a card not in the driver";
    return {};
}

// The weapon's secondary card is never filled by the application, only emptied at the weapon's
// take-out. So that a check of it can fail, each session fills it with this marker (nothing reads
// it), and after every event it must hold the marker still, or be empty when the event took the
// weapon away; it is filled again after that.
root::OtherCard otherMarker(platform::Stage& stage) {
    return {"monkeyMarkerCard", "legend", stage.makeSound("legendmagnumSoundClass"), stage.makeSound("legendmagnumAttackSoundClass")};
}

// All four fields count. `fillOther` writes the same marker into the record and into marker_, so
// the two are equal until an event changes one of the fields.
bool sameOther(const root::OtherCard& a, const root::OtherCard& b) {
    return a.cardName == b.cardName && a.originType == b.originType && a.onlyNameSound == b.onlyNameSound &&
           a.legendMagnumSound == b.legendMagnumSound;
}

// The weapon icon's label on the main screen, or "" when it is not on show.
std::string weaponIconLabel(const root::AppRoot& root) {
    // A cast of a null pointer gives null, so an icon that is not there and a child that is no
    // Clip both end as "".
    auto* icon = dynamic_cast<const platform::Clip*>(root.getChildByName("displayLegendWeapon"));
    return icon ? icon->currentLabel() : "";
}

// What is wrong with the weapon's secondary card after an event, or empty. `tookWeapon`: the event
// moved the weapon icon from "remove" to "none", which only its take-out does.
std::string otherFault(const root::OtherCard& other, const root::OtherCard& marker, bool tookWeapon) {
    // After the take-out every field must be empty; a record that still holds the marker is a
    // fault here, although it is the right state after any other event.
    if (tookWeapon) {
        if (!other.cardName.empty() || !other.originType.empty() || other.onlyNameSound || other.legendMagnumSound)
            return "riderMember.itemOther was not emptied when the weapon was taken away";
        return {};
    }
    // The order of these tests picks the message: an untouched marker passes, an empty name means
    // emptied too early, and anything else counts as changed, even when only a sound differs and
    // the name shown is still the marker's.
    if (sameOther(other, marker)) return {};
    if (other.cardName.empty()) return "riderMember.itemOther was emptied without the weapon's take-out";
    std::string fault = "riderMember.itemOther was changed (cardName \"";
    fault.append(other.cardName).append("\")");
    return fault;
}

// True when the unit's slot shows a card (not emptied) whose name the catalogue lacks.
bool holdsUncataloguedCard(const root::AppRoot& root, const units::KamenriserUnit& unit) {
    // The label is tested along with the clip: under "none" the slot counts as emptied whatever
    // cardOnShow gives. The card's class name is what is looked up in the catalogue.
    const belts::CardSlotClip& slot = unit.itemUnit().areaCard();
    const platform::Clip* shown = slot.cardOnShow();
    if (slot.currentLabel() == "none" || !shown) return false;
    return std::none_of(root.BUCKLE.begin(), root.BUCKLE.end(), [&](const root::CardEntry& e) { return e.name == shown->className(); });
}

// What is wrong with the own record of a Kamen Riser unit in the tree below `o`, or empty: the
// card is a catalogue card with that record's final voices, or no card and no flag.
std::string riserFault(const root::AppRoot& root, const platform::DisplayObject& o, std::set<std::string>& cards) {
    // Walks the tree depth first, so units at any depth are checked. The first fault ends the
    // walk, and the names of cards met on the way are added to `cards`.
    if (auto* unit = dynamic_cast<const units::KamenriserUnit*>(&o)) {
        const units::LegendMember& m = unit->legendMember;
        const root::LoadedCard& card = m.itemLeft;
        const std::string where = "the Kamen Riser unit's legendMember";
        if (card.name.empty()) {
            if (card.legendFinalNameSound || card.legendFinalHenshinSound || card.legendFinalAttackSound)
                return where + " holds a voice without a card";
            // A card that the catalogue lacks goes in with the record unchanged, so its flags stand
            // without a name: a touch-panel card, picked from the touch-panel list that the belt's card
            // icon opens again after that unit was swapped for this one. Only then.
            if ((card.indriver || m.isHenshin || m.isFinish) && !holdsUncataloguedCard(root, *unit))
                return where + " holds a flag without a card";
        } else {
            // Added before the lookup, so a name the catalogue lacks appears among the reached
            // cards too.
            cards.insert(card.name);
            auto entry = std::find_if(root.BUCKLE.begin(), root.BUCKLE.end(),
                                      [&](const root::CardEntry& e) { return e.name == card.name; });
            if (entry == root.BUCKLE.end()) return where + ".itemLeft.name = \"" + card.name + "\", which no catalogue record has";
            // The voices must be those of this very record; voices left over from the card before
            // would show here.
            if (card.legendFinalNameSound != entry->legendFinalNameSound ||
                card.legendFinalHenshinSound != entry->legendFinalHenshinSound ||
                card.legendFinalAttackSound != entry->legendFinalAttackSound)
                return where + " holds other final voices than the record of " + card.name;
        }
        // Holds with and without a card name, so it stands after both branches.
        if (m.isHenshin && !card.indriver) return where + ".isHenshin is set for a card not in the unit";
    }
    // Goes on below a unit as well, since a unit is a container like the others.
    if (auto* c = dynamic_cast<const platform::Container*>(&o))
        for (const auto& child : c->children())
            if (std::string fault = riserFault(root, *child, cards); !fault.empty()) return fault;
    return {};
}

// What is wrong with the weapons on show, or empty: the ridebook weapon's mode must agree with the
// runs its body, lever and blade part last played. The states met are added to `seen`.
std::string weaponFault(const root::AppRoot& root, std::set<std::string>& seen) {
    // Only notes which state was reached, for the report; this weapon has no rule of its own here.
    if (auto* magnum = dynamic_cast<const belts::LegendMagnum*>(root.getChildByName("legendMagnum")))
        seen.insert(magnum->isFinish ? "legend weapon charged" : "legend weapon not charged");
    auto* area = dynamic_cast<const platform::Clip*>(root.getChildByName("areaLegendWeapon"));
    // The rules below apply to the ridebook weapon alone; with any other label on the area there
    // is nothing to compare.
    if (!area || area->currentLabel() != "ridebook") return {};
    auto* body = dynamic_cast<const platform::Clip*>(area->getChildByName("ridebook"));
    auto* controls = body ? dynamic_cast<const belts::RidebookControls*>(body->getChildByName("controls")) : nullptr;
    if (!controls) return "the weapon area shows \"ridebook\" without the weapon's controls";
    seen.insert(controls->isGunMode ? "ridebook gun mode" : "ridebook sword mode");
    const platform::Clip* runs[] = {body, &controls->leverButton(), &controls->areaBlade()};
    // In sword mode each of the three runs must show "active", in gun mode none may. Equality is
    // thus the fault: gun mode with "active" compares true with true and fails, while sword mode
    // with "active" compares true with false and passes.
    for (const platform::Clip* run : runs)
        if ((run->currentLabel() == "active") == controls->isGunMode)
            return "the ridebook weapon is in " + std::string(controls->isGunMode ? "gun" : "sword") + " mode but " +
                   run->className() + " shows \"" + run->currentLabel() + "\"";
    return {};
}

// What is wrong with the legend driver and the riser on it, or empty: each one's flags must agree
// with the frame it shows.
std::string legendFault(const root::AppRoot& root) {
    // Without this face on the main screen there is nothing to check, and the session goes on.
    auto* face = dynamic_cast<belts::LegendFace*>(root.getChildByName("areaDecadriver"));
    if (!face) return {};
    const belts::LegendSlot& slot = face->legendDriver().areaCard();
    // Frame 1 is the closed state and every other frame counts as open, the frames of the opening
    // run included.
    if (slot.isActiveCard != (slot.currentFrame() != 1))
        return "the legend slot's open flag disagrees with its frame " + std::to_string(slot.currentFrame());
    const std::string driver = face->areaDriver().currentLabel();
    if (face->isActiveDecade != (driver == "active"))
        return "the legend driver's open flag disagrees with its run \"" + driver + "\"";
    // One flag stands for both doors, so a single door that lags behind is a fault.
    for (const platform::Clip* door : {&face->legendDriver().legendDoor1(), &face->legendDriver().legendDoor2()})
        if (face->isOpenDoor != (door->currentLabel() == "active"))
            return std::string("the legend driver's door flag disagrees with its door ").append(door->name);
    // The riser is found by its place, as the first child of the unit area, and its body by name.
    // If either is not of the expected class, that is a fault in itself.
    auto* riser = dynamic_cast<belts::RiserClip*>(face->areaUnit().getChildAt(0));
    auto* body = riser ? dynamic_cast<belts::RiserBody*>(riser->getChildByName("areaRiser")) : nullptr;
    if (!body) return "the legend driver holds no riser";
    int f = riser->currentFrame();
    // The riser counts as in from frame 2 up to and including kInFrame; frame 1 and the frames
    // after kInFrame count as out.
    bool inRun = f >= 2 && f <= belts::RiserClip::kInFrame;
    if (body->isIndriver != inRun) return "the riser's in flag disagrees with its frame " + std::to_string(f);
    return {};
}

// Keeps the session's last log lines and hands over the error lines as they come.
class Watcher : public platform::EventObserver {
public:
    // The stage calls this for each log line while an event runs. Nothing is judged here: `check`
    // reads the collected errors once the event is over.
    void event(int64_t ms, const std::string& line) override {
        tail.push_back(std::to_string(ms) + " " + line);
        // Forty lines are kept, so a long session does not grow in memory and a failure still
        // shows what led to it.
        if (tail.size() > 40) tail.pop_front();
        // The prefix "error " has six characters, and what follows is the bare message that
        // `shape` and `crashClass` work on.
        if (line.rfind("error ", 0) == 0) errors.push_back(line.substr(6));
        if (line.rfind("sound.play ", 0) == 0) {
            ++plays;
            // The sound's name runs from character 11 to the next space: "sound.play abc 1" gives
            // "abc". Without a second space the rest of the line is taken.
            sounds.insert(line.substr(11, line.find(' ', 11) - 11));
        }
    }
    std::deque<std::string> tail;
    // Emptied by `check` after each event, so one message is not counted twice.
    std::vector<std::string> errors;
    // `finish` compares this count before and after the idle minute.
    int64_t plays = 0;
    std::set<std::string> sounds;
};

// The path of an object below the root in the runner's words: instance names, "#N" where the
// name does not find it.
std::string pathOf(const platform::DisplayObject& object) {
    // Collects the steps from the object upwards, so they are put together in reverse below. The
    // root itself is no step of the path.
    std::vector<std::string> parts;
    for (const platform::DisplayObject* o = &object; o->parent(); o = o->parent()) {
        const platform::Container& parent = *o->parent();
        // A name is used only if the parent's lookup gives back this very object; with two
        // children of one name the other might be found. Names with a leading '#', a dot, a blank
        // or a tab would be misread in a path, so they too give way to the index. An unnamed child
        // with index 2 in "menu" becomes "menu.#2".
        if (!o->name.empty() && parent.getChildByName(o->name) == o && o->name[0] != '#' &&
            o->name.find_first_of(". \t") == std::string::npos)
            parts.push_back(o->name);
        else
            parts.push_back('#' + std::to_string(parent.getChildIndex(*o)));
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : ".") + *it;
    // Only the root gives an empty path; it is written as a single dot.
    return path.empty() ? "." : path;
}

// Counts the whole tree, hidden clips included, unlike `collect`. Handlers that pile up on a clip
// out of sight therefore still reach the bound.
int handlersIn(const platform::DisplayObject& o) {
    int n = static_cast<int>(o.handlerCount());
    if (auto* c = dynamic_cast<const platform::Container*>(&o))
        for (const auto& child : c->children()) n += handlersIn(*child);
    return n;
}

// Lists what a finger might aim at: `all` takes each object that can take input, and `handled`
// those among them with a tap, press or release handler. The pointers are raw and hold only until
// the next event changes the tree.
void collect(platform::Stage& stage, platform::DisplayObject& o, std::vector<platform::DisplayObject*>& all,
             std::vector<platform::DisplayObject*>& handled) {
    // A hidden object hides everything below it, so the whole branch is left out.
    if (!o.visible) return;
    if (stage.canTakeInput(o)) {
        all.push_back(&o);
        using platform::PointerType;
        if (o.hasHandlers(PointerType::Tap) || o.hasHandlers(PointerType::Press) || o.hasHandlers(PointerType::Release))
            handled.push_back(&o);
    }
    // The object itself may be listed even when its children take no input. Conversely, an object
    // that cannot take input does not stop the walk into its children.
    if (!o.mouseChildren) return;
    if (auto* c = dynamic_cast<platform::Container*>(&o))
        for (const auto& child : c->children()) collect(stage, *child, all, handled);
}

// Lists the panels parents first, without regard to visibility. `plan` uses the last one found.
void panelsIn(platform::DisplayObject& o, std::vector<units::LedTouchPanel*>& out) {
    if (auto* p = dynamic_cast<units::LedTouchPanel*>(&o)) out.push_back(p);
    if (auto* c = dynamic_cast<platform::Container*>(&o))
        for (const auto& child : c->children()) panelsIn(*child, out);
}

// What is wrong with a touch panel's state, or "" when nothing.
std::string panelFault(const units::LedTouchPanel& p) {
    const std::string name = p.className() + ": ";
    // The sequence entered so far must be a beginning of the correct one, an empty row included by
    // the rule that isRowPrefix decides.
    if (!units::isRowPrefix(p.inputSequence, p.correctSequence)) return name + "the row \"" + p.inputSequence + "\" is no prefix";
    // Transformed means that the row is complete, so here the two sequences must be equal and not
    // just a prefix.
    if (p.isHenshin && p.inputSequence != p.correctSequence) return name + "transformed with an incomplete row";
    if (p.isIndriver && !p.isHenshinAnimation) return name + "attached without the first transformation";
    // Counts the characters of the sequence already matched to crests. With the words "AB" and "C"
    // and the input "AB", the first crest matches at 0 and moves this to 2; the second would need
    // three characters and is not accepted.
    size_t accepted = 0;
    for (const auto& r : p.style().row) {
        const auto* crest = p.getChildByName(r.crest);
        if (!crest) return name + "no crest " + r.crest;
        // Once the panel is transformed no crest counts as accepted, so all of them must take
        // input again.
        const bool inRow = !p.isHenshin && p.inputSequence.size() >= accepted + r.word.size() &&
                           p.inputSequence.compare(accepted, r.word.size(), r.word) == 0;
        if (inRow) accepted += r.word.size();
        // A crest takes input only with both switches on. An accepted crest must not take input
        // and the others must, so equal values are the fault.
        if ((crest->mouseEnabled && crest->mouseChildren) == inRow)
            return name + r.crest + (inRow ? " takes input though accepted" : " takes no input though not accepted");
    }
    // Looks upwards for the nearest unit body that holds this panel and stops there. A panel
    // outside such a body has no rule about a base or a slot.
    for (const platform::DisplayObject* o = p.parent(); o; o = o->parent())
        if (auto* body = dynamic_cast<const units::KtouchUnitBody*>(o)) {
            if (body->baseKtouch().mouseEnabled || body->areaCard().mouseEnabled) return name + "its unit's base or slot takes input";
            break;
        }
    return {};
}

// One run of the application with its stage, devices, script and checks. The stage refers to
// members of this object and the queued actions capture `this`, so a Session must stay where it
// was made and not be copied or moved.
class Session {
public:
    Session(uint64_t seed, const Options& options, Report& report)
        : rng_{seed}, options_(options), report_(report), stage_(shippedLibrary(), audio_, http_) {
        // The stage is built with the http device, and the device learns of the stage only here,
        // since the stage must exist first.
        http_.attach(stage_);
        stage_.setObserver(&watcher_);
        report_.sessionSeed = seed;
        // About half the sessions plan the jump to the legend screen, at an event from 0 to 599;
        // -1 means none. A session shorter than the drawn number may end without it.
        legendAt_ = rng_.chance(50) ? rng_.below(600) : -1;
    }

    // Starts the application; false when a check fails.
    bool start() {
        if (!guardedEvent([&] { stage_.start("AppRoot"); })) return false;
        // The marker needs a root to be written to, so it comes after the start; it must also come
        // before the first `check`, which would take a record without the marker for a fault.
        fillOther();
        return check();
    }

    // One event and the checks after it; false when a check fails.
    bool step() {
        // Counted before the event runs, so the first event is number 1 and a failure carries the
        // number of the event that caused it.
        ++made_;
        // A plan may queue a whole gesture, and each step takes one command of it. Every path
        // through `plan` queues at least one command, which the front() below relies on.
        if (pending_.empty()) plan();
        auto command = std::move(pending_.front());
        pending_.pop_front();
        return perform(command) && check();
    }

    // The end of a session: stopping every sound ends every chain, and an idle minute starts none.
    bool finish() {
        // A remark and no command: the stop and the idle minute are not events of the session and
        // are not counted in made_.
        script_.push_back("# stop all sound and stay idle for a minute");
        // These two actions do not go through `perform`, which sets this flag. A value left from
        // the last event would make `check` expect an emptied record although the marker has been
        // filled in again.
        tookWeapon_ = false;
        bool ok = guardedEvent([&] { stage_.stopAll(); });
        if (ok && stage_.playingChannels() != 0) return fail("channels still playing after every sound was stopped");
        int64_t playsBefore = watcher_.plays;
        ok = ok && guardedEvent([&] { stage_.advanceMs(60000); }) && check();
        if (ok && watcher_.plays != playsBefore) return fail("a sound started in an idle minute after every sound was stopped");
        report_.virtualMs += stage_.nowMs();
        return ok;
    }

    int64_t made() const { return made_; }
    std::set<std::string>& sounds() { return watcher_.sounds; }
    std::string script() const {
        std::string out;
        for (const auto& line : script_) out += line + "\n";
        return out;
    }

private:
    // The text and the action must do the same thing, since a failure hands out the text to be run
    // again by cardbelt-run.
    struct Command {
        std::string line;  // as a scenario script line
        std::function<void()> run;
    };

    // Gives x from -40 to 2088 and y from -40 to 1576. The values are whole, so the script text
    // names exactly the point that is used.
    platform::Point randomPoint() {
        return {static_cast<double>(rng_.below(2049 + 80) - 40), static_cast<double>(rng_.below(1537 + 80) - 40)};
    }
    // The cast cuts off fractions, so callers pass whole numbers; with others the script would
    // press a different point from the session.
    static std::string xy(platform::Point p) {
        return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    }
    // True when a finger at `p` reaches `target`: the point is on the stage and hit-testing there
    // finds the target or something inside it.
    bool onTop(const platform::DisplayObject& target, platform::Point p) const {
        const auto& size = stage_.options();
        // The far edges are excluded: x equal to the width is already outside.
        if (p.x < 0 || p.y < 0 || p.x >= size.width || p.y >= size.height) return false;
        for (const platform::DisplayObject* o = stage_.hitTest(p); o; o = o->parent())
            if (o == &target) return true;
        return false;
    }
    // The action runs later, perhaps after other queued events have changed the tree. It must
    // therefore capture points by value and hold clips by shared pointer, not by a reference from
    // `plan`.
    void push(std::string line, std::function<void()> run) { pending_.push_back({std::move(line), std::move(run)}); }

    // Of a hundred draws, 40 wait 42 ms (1000 / 24 is 41 in whole numbers, plus 1), 40 wait 1 to
    // 2000 ms, 15 wait 2000 to 9999 ms and 5 wait 10000 to 60000 ms.
    int64_t waitLength() {
        int64_t r = rng_.below(100);
        if (r < 40) return 1000 / 24 + 1;      // about one frame tick
        if (r < 80) return 1 + rng_.below(2000);
        if (r < 95) return 2000 + rng_.below(8000);
        return 10000 + rng_.below(50001);      // up to a minute
    }

    void plan() {
        // Uses >= and not ==, because a plan is made only when the queue is empty and a gesture
        // may run past the drawn number.
        if (legendAt_ >= 0 && made_ >= legendAt_) {
            // Reset at once, so the jump happens at most once in a session.
            legendAt_ = -1;
            push("legend", [this] {
                auto* root = stage_.root();
                stage_.event([&] { root->gotoAndStop(3); });
            });
            return;
        }
        // One draw picks the kind of event for all branches below, so moving a limit shifts the
        // share of its neighbours as well.
        int64_t r = rng_.below(100);
        std::vector<units::LedTouchPanel*> panels;
        panelsIn(*stage_.root(), panels);
        // Twelve percent of plans sweep a panel when there is one. Without a panel these draws
        // fall to the clip taps further down.
        if (!panels.empty() && !held_ && r < 12) {
            // One press swept over some crests of the panel, starting on one of them or elsewhere.
            auto& panel = *panels.back();
            const auto& row = panel.style().row;
            auto crestAt = [&](int64_t i) { return panel.getChildByName(row[static_cast<size_t>(i)].crest); };
            if (rng_.chance(50)) {
                auto p = randomPoint();
                push("press " + xy(p), [this, p] { stage_.press(p); });
            } else if (auto* first = crestAt(rng_.below(static_cast<int64_t>(row.size())))) {
                // The shared pointer keeps the crest alive until the queued action runs, even if
                // an event in between takes it off the tree. Its centre is worked out at that time
                // too, so a crest that has moved is still met.
                auto held = first->shared_from_this();
                push("press " + pathOf(*first), [this, held] { stage_.press(stage_.hitCentre(*held)); });
            }
            // Passes over one to row.size() crests. Seven times in ten the step takes the crest at
            // its own place in the row, so that complete rows come about often enough; otherwise
            // any crest may come, repeats included.
            for (int64_t i = 0, n = 1 + rng_.below(static_cast<int64_t>(row.size())); i < n; ++i)
                if (auto* crest = crestAt(rng_.chance(70) ? std::min<int64_t>(i, static_cast<int64_t>(row.size()) - 1)
                                                          : rng_.below(static_cast<int64_t>(row.size())))) {
                    auto held = crest->shared_from_this();
                    push("move " + pathOf(*crest), [this, held] { stage_.move(stage_.hitCentre(*held)); });
                }
            auto to = randomPoint();
            // The press and its release are queued together, so held_ stays false throughout.
            push("release " + xy(to), [this, to] { stage_.release(to); });
            return;
        }
        // With a press held, 55 draws move and 30 release. The remaining 15 are 85 or more and
        // pass the limits below up to the last branch, so they wait with the finger still down.
        if (held_) {
            // A press is held: mostly moves and the release.
            if (r < 55) {
                auto p = randomPoint();
                push("move " + xy(p), [this, p] { stage_.move(p); });
                return;
            }
            if (r < 85) {
                auto p = randomPoint();
                held_ = false;
                push("release " + xy(p), [this, p] { stage_.release(p); });
                return;
            }
        }
        if (r < 36) {
            std::vector<platform::DisplayObject*> all, handled;
            collect(stage_, *stage_.root(), all, handled);
            // Prefers clips with a handler; one time in four, or when there are none, any clip
            // that can take input is chosen.
            auto& pool = handled.empty() || rng_.chance(25) ? all : handled;
            // A finger at the centre of what the clip draws: only where the clip or a child of it is on
            // top. A few tries, then another kind of event.
            for (int tries = 0; tries < 8 && !pool.empty(); ++tries) {
                auto* target = pool[static_cast<size_t>(rng_.below(static_cast<int64_t>(pool.size())))];
                platform::Point p = stage_.drawnCentre(*target);
                // Rounded before the test for what is on top, so the tested point is also the one
                // in the script and in the action.
                p = {std::round(p.x), std::round(p.y)};  // the point as the script writes it
                if (!onTop(*target, p)) continue;
                held_ = false;
                push("tapat " + xy(p) + "  # " + pathOf(*target), [this, p] {
                    stage_.press(p);
                    stage_.release(p);
                });
                return;
            }
        }
        // Besides its own 36 to 51, this takes smaller draws for which none of the eight tries
        // found a clip on top, so such a plan ends in a tap at a random point.
        if (r < 52) {
            auto p = randomPoint();
            held_ = false;
            push("tapat " + xy(p), [this, p] {
                stage_.press(p);
                stage_.release(p);
            });
        } else if (r < 60) {
            // A drag: press, a few moves along a line, release.
            auto from = randomPoint(), to = randomPoint();
            // Two to seven moves; the last one, with i equal to steps, lands on `to`. From x 0 to
            // 100 in four steps the moves go to 25, 50, 75 and 100.
            int steps = 2 + static_cast<int>(rng_.below(6));
            push("press " + xy(from), [this, from] { stage_.press(from); });
            for (int i = 1; i <= steps; ++i) {
                platform::Point p{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
                // Cut to whole numbers so that the action uses the same point as the text from
                // `xy`.
                p = {static_cast<double>(static_cast<int>(p.x)), static_cast<double>(static_cast<int>(p.y))};
                push("move " + xy(p), [this, p] { stage_.move(p); });
            }
            push("release " + xy(to), [this, to] { stage_.release(to); });
            held_ = false;
        } else if (r < 66) {
            auto p = randomPoint();
            // Single pointer events with no partner: a press that stays down for later plans, a
            // move without a press, or a release that nothing preceded.
            int kind = static_cast<int>(rng_.below(3));
            if (kind == 0) {
                held_ = true;
                push("press " + xy(p), [this, p] { stage_.press(p); });
            } else if (kind == 1) {
                push("move " + xy(p), [this, p] { stage_.move(p); });
            } else {
                held_ = false;
                push("release " + xy(p), [this, p] { stage_.release(p); });
            }
        } else if (r < 68) {
            // Sixty percent of these set a good answer. The delay is 0 in half the cases and
            // otherwise drawn from 0 to 4999.
            bool ok = rng_.chance(60);
            int64_t delay = rng_.chance(50) ? 0 : rng_.below(5000);
            push(std::string("http ") + (ok ? "ok " : "fail ") + std::to_string(delay), [this, ok, delay] { http_.script(ok, delay); });
        } else {
            int64_t ms = waitLength();
            push("wait " + std::to_string(ms), [this, ms] { stage_.advanceMs(ms); });
        }
    }

    // Turns an exception into a failed session with its report, so the program goes on to print
    // the seed and the script. An error that the stage writes to its log comes through the Watcher
    // instead.
    bool guardedEvent(const std::function<void()>& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            return fail(std::string("a failure escaped the run loop: ") + e.what());
        } catch (...) {
            return fail("a failure that is no std::exception escaped the run loop");
        }
    }

    bool perform(const Command& command) {
        // Written before the action runs, so the event that fails is the last line of the script.
        script_.push_back(command.line);
        // The label is read before and after the event, because only the step from "remove" to
        // "none" is the take-out; a "none" alone may have been there all along.
        const bool iconRemove = weaponIcon() == "remove";
        auto t0 = std::chrono::steady_clock::now();
        bool ok = guardedEvent(command.run);
        tookWeapon_ = iconRemove && weaponIcon() == "none";
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        report_.slowestEventSeconds = std::max(report_.slowestEventSeconds, took);
        // Judged only when the event went through, so that a slow failing event keeps its first
        // message.
        if (ok && took > options_.maxEventSeconds) return fail("an event took " + std::to_string(took) + " s");
        return ok;
    }

    // The order matters: error lines come first, then the stage's counters, then the root's type,
    // which the record and tree checks need. The first fault ends the check.
    bool check() {
        for (const auto& message : watcher_.errors) {
            // Lines are counted by shape over all sessions of the run, while firstSeen keeps the
            // session and event of the first one only. Both maps are filled here together, and
            // `print` relies on that.
            if (++report_.errors[shape(message)] == 1)
                report_.firstSeen[shape(message)] = "session " + std::to_string(report_.sessionSeed) + " event " +
                                                    std::to_string(made_) + ": " + (script_.empty() ? "start" : script_.back());
            if (crashClass(message)) return fail("a crash-class error line: " + message);
        }
        watcher_.errors.clear();
        if (stage_.droppedReaches() != 0) return fail("a call reached a dropped clip: " + stage_.lastDroppedReach());
        // The peaks are raised before the bounds are tested, so the report of a failed run
        // includes the value that broke the bound.
        report_.peakLiveClips = std::max(report_.peakLiveClips, stage_.liveClips());
        report_.peakChannels = std::max(report_.peakChannels, stage_.playingChannels());
        if (stage_.liveClips() > options_.maxLiveClips) return fail("live clips past the bound: " + std::to_string(stage_.liveClips()));
        if (stage_.playingChannels() > options_.maxChannels)
            return fail("playing channels past the bound: " + std::to_string(stage_.playingChannels()));
        auto* root = dynamic_cast<root::AppRoot*>(stage_.root());
        if (!root) return fail("the stage root is not the application root");
        int handlers = handlersIn(*root);
        report_.peakHandlers = std::max(report_.peakHandlers, handlers);
        if (handlers > options_.maxHandlers) return fail("pointer handlers on the tree past the bound: " + std::to_string(handlers));
        if (std::string fault = recordFault(*root); !fault.empty()) return fail(fault);
        // Comes before the refill below, which would cover up a record that was not emptied.
        if (std::string fault = otherFault(root->riderMember.itemOther, marker_, tookWeapon_); !fault.empty()) return fail(fault);
        if (tookWeapon_) {
            report_.weaponStates.insert("weapon taken away");
            // Puts the marker back, since the next event is again expected to leave it untouched.
            fillOther();
        }
        if (std::string fault = riserFault(*root, *root, report_.riserCards); !fault.empty()) return fail(fault);
        if (std::string fault = weaponFault(*root, report_.weaponStates); !fault.empty()) return fail(fault);
        if (std::string fault = legendFault(*root); !fault.empty()) return fail(fault);
        // Cards, belts and units are noted only after the checks above have passed.
        if (!root->riderMember.itemLeft.name.empty()) report_.cardsLoaded.insert(root->riderMember.itemLeft.name);
        report_.beltsShown.insert(root->riderMember.henshinBelt);
        report_.unitsFitted.insert(root->riderMember.unitName);
        std::vector<units::LedTouchPanel*> panels;
        // Gathered anew after each event, as an event may have replaced the panels.
        panelsIn(*root, panels);
        for (auto* panel : panels) {
            if (std::string fault = panelFault(*panel); !fault.empty()) return fail(fault);
            report_.panelsReached.insert(panel->className() + (panel->isHenshin ? " transformed" : ""));
        }
        return true;
    }

    // Gives "" also when the root is not the application's, so `perform` can ask at any time.
    std::string weaponIcon() const {
        auto* root = dynamic_cast<const root::AppRoot*>(stage_.root());
        return root ? weaponIconLabel(*root) : "";
    }

    // The marker is made new each time and kept in marker_, so the record is compared with the
    // very value written into it.
    void fillOther() {
        if (auto* root = dynamic_cast<root::AppRoot*>(stage_.root())) {
            marker_ = otherMarker(stage_);
            root->riderMember.itemOther = marker_;
        }
    }

    // Returns false so that a caller can end with it in one statement. A second call would
    // overwrite the first report, which is why each caller stops at once.
    bool fail(const std::string& what) {
        report_.failure = what;
        report_.sessionEvent = made_;
        report_.script = script();
        report_.tail.assign(watcher_.tail.begin(), watcher_.tail.end());
        return false;
    }

    Rng rng_;
    // Options and report belong to the caller and must outlive the session.
    const Options& options_;
    Report& report_;
    platform::SilentAudio audio_;
    platform::headless::ScriptedHttp http_;
    Watcher watcher_;
    // Declared after the devices and the observer it refers to, so it is destroyed before them.
    platform::Stage stage_;
    // Declared after the stage, so clips still held by queued actions are let go while the stage
    // exists.
    std::deque<Command> pending_;
    std::vector<std::string> script_;
    int64_t made_ = 0;
    int64_t legendAt_ = -1;
    // True from the planning of a lone press to the planning of its release. It is set when
    // queued, not when run, which is enough because the next plan waits for an empty queue.
    bool held_ = false;
    root::OtherCard marker_;
    bool tookWeapon_ = false;  // the last event took the weapon away
};

// Runs one session of at most `events` events; the events it made are added to the report.
bool runSession(uint64_t seed, int64_t events, const Options& options, Report& report) {
    // The end checks run only if each event passed. A failed session still adds its events and
    // sounds to the report.
    Session session(seed, options, report);
    bool ok = session.start();
    while (ok && session.made() < events) ok = session.step();
    if (ok) ok = session.finish();
    // A failure has already put its script in the report; this is for a session that passed.
    if (ok && options.keepScript) report.script = session.script();
    report.soundsHeard.merge(session.sounds());
    report.events += session.made();
    ++report.sessions;
    return ok;
}

}  // namespace

// Finds the patterns anywhere in the message, with upper and lower case distinct. An error line
// that matches none is counted by `check` and the session goes on, so a new kind of fatal message
// has to be added here.
bool crashClass(const std::string& message) {
    static const char* const patterns[] = {
        // standard library failures: an index, a key, a conversion or a pointer the code got wrong
        "vector::", "map::at", "basic_string", "bad_weak_ptr", "bad_function_call", "bad_optional_access",
        "bad_variant_access", "bad any", "std::bad_alloc", "bad_cast", "stoi", "stol", "stod", "unknown failure",
        // the runtime's rules broken by a caller
        "cannot come back", "cannot hold itself", "addChildAt: no child", "the new child must be free", "addChildAt: index",
        "setChildIndex: index",
        // a numbered frame that the clip does not have
        " has no frame ",
    };
    return std::any_of(std::begin(patterns), std::end(patterns), [&](const char* p) { return message.find(p) != std::string::npos; });
}

Report run(const Options& options) {
    Report report;
    auto t0 = std::chrono::steady_clock::now();
    // The lengths have a generator of their own, so the draws made inside a session do not change
    // the length of the next one.
    Rng lengths{options.seed};
    for (int session = 0; report.events < options.events; ++session) {
        // A session has 200 to 2999 events, but no more than the run has left: with 5000 asked
        // for, 3200 made and 2500 drawn it gets 1800. The last one may thus be shorter than 200.
        int64_t length = std::min<int64_t>(200 + lengths.below(2800), options.events - report.events);
        bool ok = runSession(sessionSeedOf(options.seed, session), length, options, report);
        if (options.progress)
            *options.progress << "monkey: session " << session << " seed " << report.sessionSeed << ": " << length
                              << " events, " << report.events << " in all\n";
        if (!ok) break;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return report;
}

// Takes the session's own seed as `print` shows it, not the run seed, so it does not go through
// sessionSeedOf. Stopping at the printed event number is enough to reach a failure again, and a
// session that passes it goes on to the end checks.
Report replaySession(uint64_t sessionSeed, int64_t events, const Options& options) {
    Report report;
    auto t0 = std::chrono::steady_clock::now();
    runSession(sessionSeed, events, options, report);
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return report;
}

void print(const Report& r, std::ostream& out) {
    out << "monkey: " << r.events << " events in " << r.sessions << " sessions, " << r.seconds << " s ("
        << static_cast<int64_t>(r.eventsPerSecond()) << " events/s), " << r.virtualMs / 1000 << " s of virtual time\n"
        << "monkey: peak live clips " << r.peakLiveClips << ", peak playing channels " << r.peakChannels
        << ", peak pointer handlers " << r.peakHandlers << ", slowest event " << r.slowestEventSeconds * 1000 << " ms\n"
        << "monkey: reached " << r.soundsHeard.size() << " sounds, " << r.cardsLoaded.size() << " cards, "
        << r.beltsShown.size() << " belt values, " << r.unitsFitted.size() << " unit values, " << r.riserCards.size()
        << " Kamen Riser unit cards, " << r.weaponStates.size() << " weapon states, " << r.panelsReached.size()
        << " touch-panel states\n";
    // Error lines that did not stop the run are listed too, after a passed run as well as a failed
    // one.
    for (const auto& [message, count] : r.errors)
        out << "monkey: error line x" << count << ": " << message << "\n  first at " << r.firstSeen.at(message) << "\n";
    if (r.failure.empty()) {
        // There is a script here only if keepScript was set; after several sessions it is the last
        // one's.
        if (!r.script.empty()) out << "monkey: the session's script:\n" << r.script;
        return;
    }
    // The replay needs the same shipped library and the same bounds, as the seed fixes only what
    // the session does and not what it is measured against.
    out << "monkey: FAILED: " << r.failure << "\n"
        << "monkey: session seed " << r.sessionSeed << ", after event " << r.sessionEvent << "; replay with\n"
        << "monkey:   cardbelt-monkey --session " << r.sessionSeed << " --events " << r.sessionEvent << "\n"
        << "monkey: or run this script with cardbelt-run:\n"
        << r.script << "monkey: the last log lines:\n";
    for (const auto& line : r.tail) out << "  " << line << "\n";
}

}  // namespace monkey
