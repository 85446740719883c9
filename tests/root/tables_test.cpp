// The root's two tables, checked cell by cell against the rules that define them: the sound
// bank's names in their order, and every field of the 376 catalogue records. The expected values
// are worked out here from the catalogue's row families, hero words and listed departures, not
// read from the table. Last, what the loader refuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "platform/errors.h"
#include "platform/table.h"
#include "root/root_tables.h"

namespace {

using Names = std::vector<std::string>;

// Rebuilds the sound bank and the catalogue from compact lists and rules, then compares them with
// what root::loadRootTables read. The block and group lists expand into names; familyOf sorts a
// card name into a family, which decides its card type, its origin and the rule for its voices.
// baseOf and heroWordOf find the hero whose sounds the card uses, and beltVoices and legendVoices
// fill the ten voice columns from that. General rules come first and listed exceptions overwrite
// them. The Root_Tables tests share one loaded copy that they just read; the loading test writes
// small tables of its own.
Names split(const std::string& list) {
    Names out;
    size_t from = 0;
    // An empty list gives no names at all, not one empty name. bankNames relies on this to notice
    // groups that list no subjects.
    while (from < list.size()) {
        // The separator is comma and space together. A list broken over several literals needs
        // both at the end of each piece, or two names run into one.
        size_t comma = list.find(", ", from);
        out.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 2;
    }
    return out;
}

// Order and repeats are lost here, so this serves membership tests; lists whose order matters go
// through split.
std::set<std::string> setOf(const std::string& list) {
    Names n = split(list);
    return {n.begin(), n.end()};
}

// The length is tested first because the subtraction is unsigned and would wrap for a string
// shorter than the ending.
bool endsWith(const std::string& s, std::string_view end) { return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0; }

// Changes the first letter alone: "blackrx" becomes "Blackrx". Sounds spelled otherwise, such as
// "ridecardBlackRXNameSound", therefore need an entry in the exception maps.
std::string upperFirst(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// ------------------------------------------------------------------ reference lists

struct Block {
    // Serves just to label failures.
    const char* name;
    // Redundant with the counts before it on purpose: the block order test adds the counts up and
    // compares, so kuuga's 1 + 19 must give agito's 20.
    int first;  // place, from 1
    // Checked against the number of names split out of the list, which shows a name lost or added
    // by accident.
    int count;
    const char* names;
};
// The catalogue's 29 blocks; repeated names stand again in the late block.
const Block blocks[] = {
    {"kuuga", 1, 19,
        "kuuga, kuugaFinal, kuugaEX, kuugaFN, kuugaFA, kuugaFA1, kuugaUltimate, kuugaRisingUltimate, "
        "kuugaRisingUltimateRed, kuugaGrowing, kuugaDragon, kuugaPegasus, kuugaTitan, kuugaRisingMighty, "
        "kuugaRisingDragon, kuugaRisingPegasus, kuugaRisingTitan, kuugaAmazingMighty, kuugaGouram"},
    {"agito", 20, 19,
        "agito, agitoFinal, agitoEX, agitoFN, agitoFA, agitoFA1, agitoFlame, agitoStorm, agitoTrinity, "
        "agitoBurning, g3, g3Mild, g3X, gills, gillsExceed, g4, g4Gigant, anotherAgito, agitoTornador"},
    {"ryuki", 39, 26,
        "ryuki, ryukiFinal, ryukiEX, ryukiFN, ryukiFA, ryukiFA1, ryukiBlank, knight, knightSurvive, zolda, "
        "ouja, scissors, raia, gai, odin, tiger, imperer, femme, ryuga, verde, abyss, alternative, "
        "alternativeZero, ryukiDragreder, ryukiStrike, ryukiAdvent"},
    {"faiz", 65, 15,
        "faiz, faizFinal, faizEX, faizFN, faizFA, faizFA1, faizAxel, faizBlaster, faizVajin, kaixa, "
        "kaixaBasshar, delta, psyga, orga, riotrooper"},
    {"blade", 80, 18,
        "blade, bladeFinal, bladeEX, bladeFN, bladeFA, bladeFA1, bladeJack, bladeBlade, bladeMetal, "
        "bladeMach, garren, garrenJack, chalice, chaliceWild, leangle, glaive, lance, larc"},
    {"hibiki", 98, 25,
        "hibiki, hibikiFinal, hibikiEX, hibikiFN, hibikiFA, hibikiFA1, hibikiFA2, hibikiKurenai, ibuki, "
        "todoroki, zanki, danki, sabaki, eiki, shuki, kabuki, touki, kirameki, nishiki, habataki, "
        "kyosukeHenshintai, amaki, hibikiOngekiko, hibikiOngekibou, hibikiOnibi"},
    {"kabuto", 123, 25,
        "kabuto, kabutoFinal, kabutoEX, kabutoFN, kabutoFA, kabutoFA1, kabutoMasked, gatack, gatackMasked, "
        "gatackHyper, thebee, theBeeMasked, drake, drakeMasked, sasword, saswordMasked, kickhopper, "
        "punchhopper, darkKabuto, darkKabutoMasked, hercus, ketaros, caucasus, kabutoZecter, kabutoClockup"},
    {"deno", 148, 30,
        "deno, denoFinal, denoEX, denoFN, denoFA, denoFA1, denoPlat, denoAx, denoRod, denoGun, denoWing, "
        "denoClimax, denoChouClimax, zeronos, zeronosVega, zeronosZero, newDeno, newDenoVega, gaoh, negaDeno, "
        "yuukiSkull, yuukiHijack, gDeno, momotaros, denoOreSanjou, denoNakerude, denoTsuppari, denoUtchari, "
        "denoBokuni, denoKotaewa"},
    {"kiva", 178, 20,
        "kiva, kivaFinal, kivaEX, kivaFN, kivaFA, kivaFA1, kivaGarulu, kivaBasshaa, kivaDogga, kivaDogabaki, "
        "kivaFlight, kivaDogabakiEmperor, ixa, ixaRising, saga, darkKiva, rey, arc, kivala, kivaArrow"},
    {"decade", 198, 27,
        "decade, decadeViolet, decadeFinal, decadeEX, decadeFN, diend, diendPower, diendFinal, decadeFA, "
        "decadeFA1, decadeFA2, diendFA, diendFA1, elevenriderFA, decadeBlast, decadeSlash, decadeIllusion, "
        "decadeInvisible, decadeRekka, diendBlast, diendBarrier, diendIllusion, diendInvisible, "
        "diendCrossattack, diendGekijyouban, decadriver, allRider"},
    {"double", 225, 8,
        "double, doubleFinal, doubleEX, doubleFN, doubleFA, accel, skull, kameriderW"},
    {"ozu", 233, 6,
        "ozu, ozuFinal, ozuEX, ozuFN, ozuFA, birth"},
    {"fourze", 239, 6,
        "fourze, fourzeFinal, fourzeEX, fourzeFN, fourzeFA, meteor"},
    {"wizard", 245, 6,
        "wizard, wizardFinal, wizardEX, wizardFN, wizardFA, beast"},
    {"gaim", 251, 6,
        "gaim, gaimFinal, gaimEX, gaimFN, gaimFA, baron"},
    {"drive", 257, 6,
        "drive, driveFinal, driveEX, driveFN, driveFA, mach"},
    {"ghost", 263, 6,
        "ghost, ghostFinal, ghostEX, ghostFN, ghostFA, specter"},
    {"exaid", 269, 6,
        "exaid, exaidFinal, exaidEX, exaidFN, exaidFA, brave"},
    {"build", 275, 6,
        "build, buildFinal, buildEX, buildFN, buildFA, crossz"},
    {"zio", 281, 6,
        "zio, zioFinal, zioEX, zioFN, zioFA, geiz"},
    {"zeroone", 287, 5,
        "zeroone, zerooneFinal, zerooneEX, zerooneFN, zerooneFA"},
    {"saber", 292, 5,
        "saber, saberFinal, saberEX, saberFN, saberFA"},
    {"revi", 297, 5,
        "revi, reviFinal, reviEX, reviFN, reviFA"},
    {"vice", 302, 5,
        "vice, viceFinal, viceEX, viceFN, viceFA"},
    {"geats", 307, 5,
        "geats, geatsFinal, geatsEX, geatsFN, geatsFA"},
    {"gotchard", 312, 3,
        "gotchard, gotchardEX, gotchardFA"},
    {"legend", 315, 3,
        "legend, legendEX, legendFA"},
    {"showa", 318, 35,
        "ichigo, nigo, amazon, black, blackrx, blackrxRobo, blackrxBio, shadowmoon, j, riderman, shin, "
        "skyrider, stronger, strongerCharge, super1, v3, zo, x, zx, amazonGaga, amazonFA, blackFA, blackrxFA, "
        "ichigoFA, jFA, nigoFA, ridermanFA, shinFA, skyriderFA, strongerFA, super1FA, v3FA, xFA, zoFA, zxFA"},
    {"late block", 353, 24,
        "legendEX, legendFN, gotchardEX, geatsEX, geatsFN, tycoon, tycoonFN, buffa, buffaFN, nago, nagoFN, "
        "ziin, kekera, kyuun, glare, gazer, beroba, viceEX, viceFN, reviEX, reviFN, saberEX, saberFN, gavvEX"},
};

// A sound's name is prefix, subject and suffix in a row: "ridecard", "Ghost" and "NameSound" give
// "ridecardGhostNameSound". The order of groups, and of subjects within them, is the order of the
// bank.
struct BankGroup {
    const char* prefix;
    const char* suffix;
    // Compared with the subjects after any borrowed list is filled in, so it holds for groups with
    // an empty list too.
    int count;
    // Empty in two cases that bankNames tells apart by the prefix: a list taken over from an
    // earlier group, or a single sound without a subject.
    const char* subjects;
};
// The sound bank in order: under each prefix, one group per suffix with its subjects.
const BankGroup bankGroups[] = {
    {"ridecard", "NameSound", 179,
        "DiendDecade, DoubleB, Ghost, Exaid, Build, Zeroone, Ichigo, Nigou, Amazon, Black, BlackRX, J, "
        "Riderman, Shin, Skyrider, Stronger, Super1, V3, BlackrxBio, BlackrxRobo, Zo, X, ZX, Decade, Kuuga, "
        "KuugaUltimate, KuugaRisingUltimate, KuugaGrowing, KuugaDragon, KuugaPegasus, KuugaTitan, "
        "KuugaRisingMighty, KuugaRisingDragon, KuugaRisingPegasus, KuugaRisingTitan, KuugaAmazingMighty, "
        "Agito, AgitoFlame, AgitoStorm, AgitoTrinity, AgitoBurning, G3Mild, G3X, Gills, GillsExceed, "
        "G4Gigant, AnotherAgito, Ryuki, RyukiBlank, Knight, KnightSurvive, Zolda, Ouja, Raia, Gai, Odin, "
        "Tiger, Imperer, Femme, Verde, Abyss, Ryuga, Alternative, AlternativeZero, RyukiStrike, RyukiAdvent, "
        "Faiz, FaizAxel, FaizVajin, Kaixa, KaixaBasshar, Delta, Psyga, Orga, Riotroopers, Blade, BladeJack, "
        "BladeMetal, BladeMach, Garren, GarrenJack, Chalice, ChaliceWild, Leangle, Glaive, Lance, Larc, "
        "Hibiki, HibikiKurenai, Ibuki, Todoroki, Zanki, Danki, Sabaki, Eiki, Shuki, Kabuki, Touki, Kirameki, "
        "Nishiki, Habataki, KyosukeHenshintai, Amaki, HibikiOngekibou, HibikiOnibi, Kabuto, KabutoMasked, "
        "Gatack, GatackHyper, Thebee, Drake, Sasword, Kickhopper, PunchHopper, DarkKabuto, Hercus, Ketaros, "
        "Caucasus, KabutoClockup, Deno, DenoPlat, DenoAx, DenoRod, DenoGun, DenoWing, DenoClimax, "
        "DenoChouClimax, Zeronos, ZeronosVega, ZeronosZero, NewDeno, Gaoh, NegaDeno, YuukiSkull, YuukiHijack, "
        "GDeno, DenoOreSanjou, DenoNakerude, DenoTsuppari, DenoUtchari, DenoBokuni, DenoKotaewa, Kiva, "
        "KivaGarulu, KivaBasshaa, KivaDogga, KivaDogabaki, KivaFlight, KivaDogabakiEmperor, Ixa, IxaRising, "
        "Saga, DarkKiva, Rey, Arc, Kivala, DecadeBlast, DecadeSlash, DecadeRekka, AllRider, DiendIllusion, "
        "DiendInvisible, DiendBarrier, DiendCrossattack, DiendGekijyouban, Accel, Skull, Birth, Meteor, "
        "Beast, Baron, Mach, Specter, Brave, Crossz, Geiz, Shadowmoon, StrongerCharge, AmazonGaga"},
    {"ridecard", "NameASound", 1,
        "Zio"},
    {"ridecard", "NameBSound", 5,
        "Ozu, Fourze, Wizard, Gaim, Drive"},
    {"ridecard", "Name2Sound", 3,
        "G3, G4, Scissors"},
    {"ridecard", "HenshinSound", 158,
        "Diend, Double, Ozu, Fourze, Wizard, Gaim, Drive, Ghost, Exaid, Build, Zio, Zeroone, Black, V3, "
        "BlackrxBio, BlackrxRobo, Decade, Kuuga, KuugaUltimate, KuugaRisingUltimate, KuugaGrowing, "
        "KuugaDragon, KuugaPegasus, KuugaTitan, KuugaRisingMighty, KuugaRisingDragon, KuugaRisingPegasus, "
        "KuugaRisingTitan, KuugaAmazingMighty, KuugaGouram, Agito, AgitoTornador, AgitoFlame, AgitoStorm, "
        "AgitoTrinity, AgitoBurning, G3, Gills, GillsExceed, G4Gigant, AnotherAgito, Ryuki, RyukiBlank, "
        "Ryuga, Alternative, RyukiDragreder, RyukiStrike, RyukiAdvent, Faiz, FaizAxel, FaizBlaster, "
        "FaizVajin, Kaixa, KaixaBasshar, Delta, Psyga, Orga, Riotroopers, Blade, BladeBlade, BladeJack, "
        "BladeMetal, BladeMach, GarrenJack, Chalice, ChaliceWild, Leangle, Glaive, Hibiki, HibikiOngekiko, "
        "HibikiKurenai, Ibuki, Todoroki, Danki, Kabuki, HibikiOngekibou, HibikiOnibi, Kabuto, KabutoMasked, "
        "GatackMasked, GatackHyper, Thebee, Drake, Punchhopper, DarkKabuto, DarkKabutoMasked, Hercus, "
        "KabutoZecter, KabutoClockup, Deno, DenoMomotaros, DenoPlat, DenoAx, DenoRod, DenoGun, DenoWing, "
        "DenoClimax, DenoChouClimax, ZeronosVega, ZeronosZero, NewDeno, NewDenoVega, Gaoh, NegaDeno, "
        "YuukiSkull, YuukiHijack, GDeno, DenoOreSanjou, DenoNakerude, DenoTsuppari, DenoUtchari, DenoBokuni, "
        "DenoKotaewa, Kiva, KivaArrow, KivaGarulu, KivaBasshaa, KivaDogga, KivaDogabaki, KivaFlight, "
        "KivaDogabakiEmperor, Ixa, IxaRising, Saga, DarkKiva, Rey, Arc, Kivala, Decaderiver, DecadeRekka, "
        "AllRider, Accel, Skull, DoubleKameriderW, Birth, Meteor, Beast, Baron, Mach, Specter, Brave, Geiz, "
        "Ichigo, Nigo, Amazon, Blackrx, Shadowmoon, J, Riderman, Shin, Skyrider, Stronger, StrongerCharge, "
        "Super1, Zo, X, Zx, AmazonGaga"},
    {"ridecard", "HenshinASound", 1,
        "Crossz"},
    {"ridecard", "Henshin2Sound", 1,
        "G4"},
    {"ridecard", "2009HenshinSound", 11,
        "Agito, Kuuga, Ryuki, Kiva, Hibiki, Faiz, Diend, Deno, Decade, Blade, Kabuto"},
    {"ridecard", "FinalNameSound", 25,
        "Double, Ozu, Fourze, Wizard, Gaim, Drive, Ghost, Exaid, Build, Zio, Zeroone, Decade, Kuuga, Agito, "
        "Ryuki, Faiz, Blade, Hibiki, Kabuto, Deno, Kiva, Saber, Revi, Geats, Vice"},
    {"ridecard", "FinalHenshinSound", 21,
        "Double, Ozu, Fourze, Wizard, Gaim, Drive, Ghost, Exaid, Build, Zio, Zeroone, Decade, Kuuga, Agito, "
        "Ryuki, Faiz, Blade, Hibiki, Kabuto, Deno, Kiva"},
    {"ridecard", "FinishNameSound", 37,
        "Zeroone, Decade, Kuuga, Agito, Ryuki, Faiz, Blade, Hibiki, Kabuto, Deno, Kiva, Diend, Double, Ozu, "
        "Fourze, Wizard, Gaim, Drive, Ghost, Exaid, Build, Zio, Amazon, Black, Blackrx, Ichigo, J, Nigo, "
        "Riderman, Shin, Skyrider, Stronger, Super1, V3, X, Zo, Zx"},
    {"ridecard", "Finish1Sound", 11,
        "Kuuga, Agito, Ryuki, Faiz, Blade, Hibiki, Kabuto, Deno, Kiva, Decade, Amazon"},
    {"ridecard", "Finish2Sound", 10,
        "Kuuga, Agito, Ryuki, Faiz, Blade, Hibiki, Kabuto, Deno, Kiva, Decade"},
    {"ridecard", "Finish3Sound", 1,
        "Decade"},
    {"ridecard", "FinishSound", 17,
        "Diend, DiendIllusion, DiendInvisible, Black, Blackrx, Ichigo, J, Nigo, Riderman, Shin, Skyrider, "
        "Stronger, Super1, V3, X, Zo, Zx"},
    {"ridecard", "FinishSpecialSound", 2,
        "Diend, Hibiki"},
    {"ridecard", "FinalAttackSound", 1,
        "Decade11Rider"},
    {"legend", "NameSound", 37,
        "Gotchard, Geats, Tycoon, Nago, Ziin, Kekera, Kyuun, Glare, Gazer, Beroba, Vice, Revice, Saber, "
        "Zeroone, Zio, Build, Exaid, Ghost, Drive, Gaim, Wizard, Fourze, Ooo, Double, Kiva, Decade, Deno, "
        "Kabuto, Hibiki, Blade, Faiz, Ryuki, Agito, Kuuga, Ichigo, Nigo, Kamenrider"},
    {"legend", "HenshinSound", 21,
        "Gotchard, Geats, Geatsix, Tycoon, Tycoonbujin, Nago, Nagofantasy, Ziin, Kekera, Kyuun, Glare, Gazer, "
        "Beroba, ViceUltimate, Revice, ReviUltimate, Saber, SaberFN, Ichigo, Nigo, Kamenrider"},
    {"legend", "FinishNameSound", 39,
        "Legend, Gotchard, Geats, Buffa, Tycoon, Nago, Ziin, Kekera, Kyuun, Glare, Gazer, Beroba, Vice, Revi, "
        "Saber, Zeroone, Zio, Build, Exaid, Ghost, Drive, Gaim, Wizard, Fourze, OOO, Double, Kiva, Decade, "
        "Deno, Kabuto, Hibiki, Blade, Faiz, Ryuki, Agito, Kuuga, Ichigo, Nigo, Kamenrider"},
    {"legen", "NameSound", 1,
        "Buffa"},
    {"legen", "HenshinSound", 2,
        "Buffa, BuffaFever"},
    {"kamenriser", "FinalNameSound", 29,
        "Kabuto, Drive, Fourze, Agito, Kiva, Kuuga, Decade, Tycoon, Ozu, Blade, Legend, Build, Faiz, Vice, "
        "Revi, Zio, Ryuki, Hibiki, Zerotwo, Saber, Geats, Exaid, Double, Wizard, Deno, Nago, Ghost, Gaim, "
        "Buffa"},
    {"kamenriser", "FinalHenshinSound", 1,
        "Legend"},
    {"kamenriser", "FinalAttackSound", 29,
        ""},  // the subjects of "FinalNameSound"
    {"legendriver", "NameSound", 1,
        "Legend"},
    {"legendriver", "HenshinSound", 1,
        "Legend"},
    {"decadriver", "FinalAttackEndSound", 1, ""},
};

// Returns a vector so that repeated names stay in: index i is place i + 1 of the catalogue.
Names catalogueNames() {
    Names out;
    for (const Block& b : blocks)
        for (auto& n : split(b.names)) out.push_back(n);
    return out;
}

Names bankNames() {
    Names out;
    // Remembers the subjects of each prefix's "FinalNameSound" group. That group has to stand
    // before the one that takes its subjects over.
    std::map<std::string, Names> finalNameSubjects;  // by prefix
    for (const BankGroup& g : bankGroups) {
        Names subjects = split(g.subjects);
        // One empty subject yields the single name "decadriverFinalAttackEndSound". This test
        // comes before the one for an empty list, which would look up a prefix that has no
        // remembered subjects and produce nothing.
        if (std::string(g.prefix) == "decadriver") subjects = {""};
        else if (subjects.empty()) subjects = finalNameSubjects[g.prefix];
        if (std::string(g.suffix) == "FinalNameSound") finalNameSubjects[g.prefix] = subjects;
        // An expectation in a helper is charged to the test that is running, and the loop goes on,
        // so one run shows every group with a wrong count.
        EXPECT_EQ(subjects.size(), static_cast<size_t>(g.count)) << g.prefix << "..." << g.suffix;
        for (auto& s : subjects) out.push_back(std::string(g.prefix) + s + g.suffix);
    }
    return out;
}

// ------------------------------------------------------------------ the record rules

const std::set<std::string> heroCards = setOf(
    "kuuga, agito, ryuki, faiz, blade, hibiki, kabuto, deno, kiva, decade, diend, double, ozu, fourze, wizard, gaim, "
    "drive, ghost, exaid, build, zio, zeroone, saber, revi, vice, geats, gotchard, legend, ichigo, nigo, amazon, black, "
    "blackrx, j, riderman, shin, skyrider, stronger, super1, v3, zo, x, zx, tycoon, buffa, nago, ziin, kekera, kyuun, "
    "glare, gazer, beroba");
// The membership is listed because the spelling does not reveal it: bladeJack is a form card,
// while garrenJack is a secondary rider that merely takes the same voice rule.
const std::set<std::string> formRideCards = setOf(
    "kuugaGrowing, kuugaDragon, kuugaPegasus, kuugaTitan, kuugaRisingMighty, kuugaRisingDragon, kuugaRisingPegasus, "
    "kuugaRisingTitan, kuugaAmazingMighty, agitoFlame, agitoStorm, agitoTrinity, agitoBurning, ryukiBlank, faizAxel, "
    "bladeJack, hibikiKurenai, kabutoMasked, gatackMasked, theBeeMasked, drakeMasked, saswordMasked, darkKabutoMasked, "
    "denoPlat, denoAx, denoRod, denoGun, denoWing, denoClimax, zeronosVega, newDenoVega, kivaGarulu, kivaBasshaa, "
    "kivaDogga, kivaDogabaki, kivaFlight");
// These cards speak under their own names, as secondary riders do, and differ from them in card
// type. Those that share another card's sound are corrected in the departures of beltVoices.
const std::set<std::string> attackRideCards = setOf(
    "g4Gigant, ryukiStrike, ryukiAdvent, faizVajin, kaixaBasshar, bladeMetal, bladeMach, hibikiOngekibou, hibikiOnibi, "
    "kabutoClockup, denoOreSanjou, denoNakerude, denoTsuppari, denoUtchari, denoBokuni, denoKotaewa, decadeBlast, "
    "decadeSlash, decadeIllusion, decadeInvisible, decadeRekka, diendBlast, diendBarrier, diendIllusion, diendInvisible, "
    "diendCrossattack, diendGekijyouban, amazonGaga");
// Such a card opens with its hero's finish call and adds a transformation sound of its own; the
// departures handle those that do otherwise.
const std::set<std::string> finalFormRideCards = setOf(
    "kuugaGouram, agitoTornador, ryukiDragreder, faizBlaster, bladeBlade, hibikiOngekiko, kabutoZecter, momotaros, "
    "kivaArrow, decadriver, allRider, kameriderW");
// This list affects voices and nothing else. familyOf does not consult it, so these cards stay
// Secondary with card type "kamenride" while beltVoices treats them like form cards.
const std::set<std::string> upgradedFormCards = setOf(
    "kuugaUltimate, kuugaRisingUltimate, kuugaRisingUltimateRed, gillsExceed, knightSurvive, garrenJack, chaliceWild, "
    "denoChouClimax, zeronosZero, kivaDogabakiEmperor, ixaRising, strongerCharge, blackrxRobo, blackrxBio");

// The family is worked out from the name alone and feeds three separate rules: card type, origin
// and belt voices. A new value needs a decision in each.
enum class Family { Hero, Final, EX, FN, Secondary, FinalAttack, Variant, FormRide, AttackRide, FinalFormRide, Eleven };

// The order matters: the listed cards are taken out before the suffix tests, and whatever matches
// nothing is Secondary. For example "hibikiFA2" is in no list, does not end in "EX", and matches
// the hero "hibiki" with "FA2", so it is a Variant.
Family familyOf(const std::string& name) {
    // Taken first because "elevenrider" is no hero card; the loop below would not see a final
    // attack and the card would end as Secondary.
    if (name == "elevenriderFA") return Family::Eleven;
    if (formRideCards.count(name)) return Family::FormRide;
    if (attackRideCards.count(name)) return Family::AttackRide;
    if (finalFormRideCards.count(name)) return Family::FinalFormRide;
    if (heroCards.count(name)) return Family::Hero;
    // The ending is enough here, with no hero required. That is how "gavvEX" becomes an EX card
    // although "gavv" is not among the hero cards.
    if (endsWith(name, "EX")) return Family::EX;
    // Whole names are compared, hero plus suffix, so a hero whose name begins another's, like
    // "black" and "blackrx", cannot claim the other's cards.
    for (const auto& s : heroCards) {
        if (name == s + "Final") return Family::Final;
        if (name == s + "FN") return Family::FN;
        if (name == s + "FA") return Family::FinalAttack;
        if (name == s + "FA1" || name == s + "FA2") return Family::Variant;
    }
    return Family::Secondary;
}

// The default covers five families: Hero, Final, EX, FN and Secondary all share "kamenride", and
// the origin has to tell them apart.
std::string cardTypeOf(Family f) {
    switch (f) {
        // Falls through to the next case: the first final attack and its variants have one card
        // type.
        case Family::FinalAttack:
        case Family::Variant: return "finalattackride";
        case Family::FormRide: return "formride";
        case Family::AttackRide: return "attackride";
        case Family::FinalFormRide: return "finalformride";
        case Family::Eleven: return "finalkamenattackformride";
        default: return "kamenride";
    }
}

std::string originOf(const std::string& name, Family f) {
    // Has to come before the family rule, which would call this EX card "legend".
    if (name == "gavvEX") return "special";
    // Four cards of the Secondary family that nevertheless count as "legend".
    if (setOf("decadeViolet, diendPower, blackrxRobo, blackrxBio").count(name)) return "legend";
    bool legend = f == Family::Hero || f == Family::Final || f == Family::EX || f == Family::FN;
    return legend ? "legend" : "special";
}

// The usual base is the name up to its first capital: "kuugaRisingMighty" gives "kuuga", "g3X"
// gives "g3" since a digit is no capital, and "zx" stays whole. The map holds the names for which
// this would be wrong, such as "gDeno", which would shrink to "g".
std::string baseOf(const std::string& name) {
    static const std::map<std::string, std::string> departs = {
        {"kuugaFinal", "kuugaFinal"}, {"agitoFinal", "agitoFinal"}, {"ryukiFinal", "ryukiFinal"}, {"bladeFinal", "bladeFinal"},
        {"hibikiFinal", "hibikiFinal"}, {"kabutoFinal", "kabutoFinal"}, {"denoFinal", "denoFinal"}, {"kivaFinal", "kivaFinal"},
        {"decadeFinal", "decadeFinal"}, {"gDeno", "gDeno"}, {"newDeno", "newDeno"}, {"newDenoVega", "newDeno"},
        {"yuukiSkull", "yuukiSkull"}, {"yuukiHijack", "yuukiSkull"}, {"anotherAgito", "agito"}, {"kyosukeHenshintai", "hibiki"},
        {"theBeeMasked", "thebee"}, {"darkKabuto", "kabuto"}, {"darkKabutoMasked", "kabuto"}, {"negaDeno", "deno"},
        {"darkKiva", "kiva"}, {"diend", "decade"}, {"diendPower", "decade"}, {"diendFinal", "decade"},
        {"elevenriderFA", "decade"}, {"decadriver", "decade"}, {"allRider", "decade"}, {"kameriderW", "double"},
        {"shadowmoon", "black"}};
    // A map silently drops a repeated key, so the count shows when an entry is listed twice.
    EXPECT_EQ(departs.size(), 29u);
    if (auto it = departs.find(name); it != departs.end()) return it->second;
    auto cap = std::find_if(name.begin(), name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
    return std::string(name.begin(), cap);
}

// Some Final cards are their own base, like "kuugaFinal", while "faizFinal" has the base "faiz".
// Cutting the ending off brings both to the hero word from which sound names are built.
std::string heroWordOf(const std::string& base) { return endsWith(base, "Final") ? base.substr(0, base.size() - 5) : base; }

using Voices = std::array<std::string, 10>;
// The values index the voices directly and must keep the order of the table's columns. The first
// four are belt voices and the other six legend voices, a border that the tests below write as 4.
enum Col { Only, Extra, Henshin, Henshin09, LName, LHenshin, LFinishName, LFinalName, LFinalHenshin, LFinalAttack };

// The belt voices of a hero word.
struct BeltWords {
    // Two of these may be empty: voice2009 for heroes outside its list, and attackEffect for
    // heroes in none of the three effect lists.
    std::string nameCall, transformation, voice2009, finalName, finalTransformation, finishCall, attackEffect;
};

// Names follow one pattern, so "kuuga" gives "ridecardKuugaNameSound", and the maps hold the
// heroes that leave it. Names are built without asking whether the bank has them:
// "ridecardIchigoFinalNameSound" does not exist, and no rule reads it because ichigo has no Final
// or FN card.
BeltWords beltWordsOf(const std::string& h) {
    static const std::map<std::string, std::string> nameCalls = {
        {"double", "ridecardDoubleBNameSound"}, {"ozu", "ridecardOzuNameBSound"}, {"fourze", "ridecardFourzeNameBSound"},
        {"wizard", "ridecardWizardNameBSound"}, {"gaim", "ridecardGaimNameBSound"}, {"drive", "ridecardDriveNameBSound"},
        {"zio", "ridecardZioNameASound"}, {"nigo", "ridecardNigouNameSound"}, {"blackrx", "ridecardBlackRXNameSound"},
        {"zx", "ridecardZXNameSound"}, {"saber", "legendSaberNameSound"}, {"revi", "legendReviceNameSound"},
        {"vice", "legendViceNameSound"}, {"geats", "legendGeatsNameSound"}, {"gotchard", "legendGotchardNameSound"},
        {"legend", "legendriverLegendNameSound"}};
    static const std::map<std::string, std::string> transformations = {
        {"saber", "legendSaberHenshinSound"}, {"revi", "legendReviceHenshinSound"}, {"vice", "legendReviceHenshinSound"},
        {"geats", "legendGeatsHenshinSound"}, {"gotchard", "legendGotchardHenshinSound"}, {"legend", "legendriverLegendHenshinSound"}};
    static const std::map<std::string, std::string> finalTransformations = {
        {"saber", "legendSaberFNHenshinSound"}, {"revi", "legendReviUltimateHenshinSound"},
        {"vice", "legendViceUltimateHenshinSound"}, {"geats", "legendGeatsixHenshinSound"}};
    // kabuto is absent although the bank has its 2009 sound, which gatack and sasword borrow
    // instead. diend is absent because its hero word is "decade"; its 2009 voice comes from the
    // departures.
    static const auto with2009 = setOf("kuuga, agito, ryuki, faiz, blade, hibiki, deno, kiva, decade");
    static const auto legendFinish = setOf("saber, revi, vice, geats, gotchard, legend");
    static const auto finish1 = setOf("kuuga, agito, ryuki, faiz, blade, hibiki, kabuto, deno, kiva, decade, amazon");
    static const auto finish = setOf("diend, ichigo, nigo, black, blackrx, j, riderman, shin, skyrider, stronger, super1, v3, zo, x, zx");
    static const auto attackEnd = setOf(
        "double, ozu, fourze, wizard, gaim, drive, ghost, exaid, build, zio, zeroone, saber, revi, vice, geats, gotchard, legend");
    const std::string c = upperFirst(h);
    // Looks up an exception and falls back to the pattern name built by the caller.
    auto pick = [](const std::map<std::string, std::string>& m, const std::string& k, std::string def) {
        auto it = m.find(k);
        return it == m.end() ? def : it->second;
    };
    BeltWords w;
    w.nameCall = pick(nameCalls, h, "ridecard" + c + "NameSound");
    w.transformation = pick(transformations, h, "ridecard" + c + "HenshinSound");
    w.voice2009 = with2009.count(h) ? "ridecard" + c + "2009HenshinSound" : "";
    w.finalName = "ridecard" + c + "FinalNameSound";
    w.finalTransformation = pick(finalTransformations, h, "ridecard" + c + "FinalHenshinSound");
    // The six heroes of the later list have their finish call under the "legend" prefix: saber
    // gives "legendSaberFinishNameSound", kuuga "ridecardKuugaFinishNameSound".
    w.finishCall = (legendFinish.count(h) ? "legend" : "ridecard") + c + "FinishNameSound";
    // The three lists do not overlap, so their order has no effect. A hero in none of them, such
    // as tycoon, keeps an empty effect.
    if (finish1.count(h)) w.attackEffect = "ridecard" + c + "Finish1Sound";
    else if (finish.count(h)) w.attackEffect = "ridecard" + c + "FinishSound";
    else if (attackEnd.count(h)) w.attackEffect = "decadriverFinalAttackEndSound";
    return w;
}

// Fills the four belt columns in layers: the family's rule, then the variant effects, the borrowed
// transformation sounds and last the departures. Each layer overwrites the one before, so moving
// one changes the results.
void beltVoices(const std::string& name, Family family, const std::string& hero, bool lateBlock, Voices& v) {
    // Rows from place 353 on carry no belt voices, even when the same card has them earlier in the
    // catalogue.
    if (lateBlock) return;
    const BeltWords w = beltWordsOf(hero);
    // The card's own stem, in contrast to the hero's words above: for "kuugaDragon" it is
    // "ridecardKuugaDragon", while the words belong to "kuuga".
    const std::string k = "ridecard" + upperFirst(name);
    static const auto finalNameForm = setOf("ryuki, hibiki, zio, zeroone, saber, revi, vice, geats");
    // A copy, so that a card can follow another family's voice rule while its card type and origin
    // stay as they are.
    Family rule = family;
    // Gives this card decade's finish call through its base. The transformation name that the rule
    // builds is replaced further down by the eleven rider attack sound.
    if (family == Family::Eleven) rule = Family::FinalFormRide;
    if (upgradedFormCards.count(name)) rule = Family::FormRide;
    // Both are Secondary by name but speak like the hero card. With the base "decade" they first
    // get decade's voices, and diendPower then receives diend's from the departures.
    if (name == "decadeViolet" || name == "diendPower") rule = Family::Hero;
    switch (rule) {
        case Family::Hero:
        // The assignments are joined by commas to stay one statement, and the 2009 voice may be
        // empty.
        case Family::EX: v[Only] = w.nameCall, v[Henshin] = w.transformation, v[Henshin09] = w.voice2009; break;
        case Family::Final:
        case Family::FN:
            // For the listed heroes the final name is the whole call: ryukiFinal has
            // "ridecardRyukiFinalNameSound" alone. Others say the hero first and the final name as
            // the extra, so kuugaFinal has "ridecardKuugaNameSound" and then
            // "ridecardKuugaFinalNameSound".
            if (finalNameForm.count(hero)) v[Only] = w.finalName, v[Henshin] = w.finalTransformation;
            else v[Only] = w.nameCall, v[Extra] = w.finalName, v[Henshin] = w.finalTransformation;
            break;
        // For kuugaFA this gives "ridecardKuugaFinishNameSound" with the effect
        // "ridecardKuugaFinish1Sound".
        case Family::FinalAttack: v[Only] = w.finishCall, v[Henshin] = w.attackEffect; break;
        case Family::Variant: v[Only] = w.finishCall; break;  // its effect is listed below
        // Hero first, then the form: kuugaDragon calls "ridecardKuugaNameSound", adds
        // "ridecardKuugaDragonNameSound" and transforms with "ridecardKuugaDragonHenshinSound".
        case Family::FormRide: v[Only] = w.nameCall, v[Extra] = k + "NameSound", v[Henshin] = k + "HenshinSound"; break;
        case Family::AttackRide:
        case Family::Secondary: v[Only] = k + "NameSound", v[Henshin] = k + "HenshinSound"; break;
        // The call is the hero's and the transformation the card's own: kuugaGouram pairs
        // "ridecardKuugaFinishNameSound" with "ridecardKuugaGouramHenshinSound".
        case Family::FinalFormRide: v[Only] = w.finishCall, v[Henshin] = k + "HenshinSound"; break;
        case Family::Eleven: break;
    }
    // Listed one by one because the number in the card is not the number in the sound: FA1 usually
    // plays "Finish2", since "Finish1" belongs to the plain FA card, and two cards play a
    // "FinishSpecial" sound.
    static const std::map<std::string, std::string> variantEffects = {
        {"kuugaFA1", "ridecardKuugaFinish2Sound"},     {"agitoFA1", "ridecardAgitoFinish2Sound"},
        {"ryukiFA1", "ridecardRyukiFinish2Sound"},     {"faizFA1", "ridecardFaizFinish2Sound"},
        {"bladeFA1", "ridecardBladeFinish2Sound"},     {"hibikiFA1", "ridecardHibikiFinish2Sound"},
        {"hibikiFA2", "ridecardHibikiFinishSpecialSound"}, {"kabutoFA1", "ridecardKabutoFinish2Sound"},
        {"denoFA1", "ridecardDenoFinish2Sound"},       {"kivaFA1", "ridecardKivaFinish2Sound"},
        {"decadeFA1", "ridecardDecadeFinish2Sound"},   {"decadeFA2", "ridecardDecadeFinish3Sound"},
        {"diendFA1", "ridecardDiendFinishSpecialSound"}};
    // Throws for a variant without an entry, so a new FA1 or FA2 card cannot pass with an empty
    // effect.
    if (rule == Family::Variant) v[Henshin] = variantEffects.at(name);

    // Other riders' transformation sounds.
    static const std::map<std::string, std::string> borrowed = [] {
        std::map<std::string, std::string> m;
        // Reads as one sound given to many cards, but fills the map the other way round, from card
        // to sound. If a card were listed under two sounds, the later line would win.
        auto give = [&](const char* sound, const char* cards) {
            for (auto& c : split(cards)) m[c] = sound;
        };
        give("ridecardRyukiHenshinSound", "knight, zolda, ouja, scissors, raia, gai, odin, tiger, imperer, femme, verde, abyss");
        give("ridecardRyukiBlankHenshinSound", "knightSurvive");
        give("ridecardGlaiveHenshinSound", "lance, larc");
        give("ridecardTodorokiHenshinSound", "zanki, sabaki, shuki");
        give("ridecardDankiHenshinSound", "eiki, touki, kirameki, nishiki, habataki, kyosukeHenshintai");
        give("ridecardIbukiHenshinSound", "amaki");
        give("ridecardPunchhopperHenshinSound", "kickhopper");
        give("ridecardHercusHenshinSound", "ketaros, caucasus");
        give("ridecardKabuto2009HenshinSound", "gatack, sasword");
        give("ridecardBlade2009HenshinSound", "garren");
        give("ridecardAlternativeHenshinSound", "alternativeZero");
        give("ridecardG3HenshinSound", "g3Mild, g3X");
        return m;
    }();
    // Replaces the transformation alone; the name call from the family rule stays. knight keeps
    // "ridecardKnightNameSound" and transforms with "ridecardRyukiHenshinSound".
    if (auto it = borrowed.find(name); it != borrowed.end()) v[Henshin] = it->second;

    struct Depart {
        // A list in the form split expects, so that cards with the same departure share a row.
        const char* cards;
        Col col;
        // An empty string clears the column: zeronos keeps its name call but has no transformation
        // sound in the bank.
        const char* sound;
    };
    static const Depart departs[] = {
        {"g3", Only, "ridecardG3Name2Sound"},
        {"g4", Only, "ridecardG4Name2Sound"},
        {"g4", Henshin, "ridecardG4Henshin2Sound"},
        {"scissors", Only, "ridecardScissorsName2Sound"},
        {"riotrooper", Only, "ridecardRiotroopersNameSound"},
        {"riotrooper", Henshin, "ridecardRiotroopersHenshinSound"},
        {"punchhopper", Only, "ridecardPunchHopperNameSound"},
        {"crossz", Henshin, "ridecardCrosszHenshinASound"},
        {"zeronos", Henshin, ""},
        {"kuugaRisingUltimateRed", Extra, "ridecardKuugaRisingUltimateNameSound"},
        {"kuugaRisingUltimateRed", Henshin, "ridecardKuugaRisingUltimateHenshinSound"},
        {"gatackMasked, theBeeMasked, drakeMasked, saswordMasked, darkKabutoMasked", Extra, "ridecardKabutoMaskedNameSound"},
        {"theBeeMasked, drakeMasked, saswordMasked", Henshin, "ridecardKabutoMaskedHenshinSound"},
        {"darkKabutoMasked", Only, "ridecardDarkKabutoNameSound"},
        {"newDenoVega", Extra, "ridecardZeronosVegaNameSound"},
        {"decadeBlast, decadeSlash, diendBarrier, diendCrossattack, diendGekijyouban, diendBlast", Henshin, "decadriverFinalAttackEndSound"},
        {"diendBlast", Only, "ridecardDecadeBlastNameSound"},
        {"decadeIllusion", Only, "ridecardDiendIllusionNameSound"},
        {"decadeIllusion, diendIllusion", Henshin, "ridecardDiendIllusionFinishSound"},
        {"decadeInvisible", Only, "ridecardDiendInvisibleNameSound"},
        {"decadeInvisible, diendInvisible", Henshin, "ridecardDiendInvisibleFinishSound"},
        {"momotaros", Only, "ridecardDenoFinishNameSound"},
        {"momotaros", Henshin, "ridecardDenoMomotarosHenshinSound"},
        {"decadriver", Henshin, "ridecardDecaderiverHenshinSound"},
        {"allRider", Only, "ridecardAllRiderNameSound"},
        {"kameriderW", Henshin, "ridecardDoubleKameriderWHenshinSound"},
        {"elevenriderFA", Henshin, "ridecardDecade11RiderFinalAttackSound"},
        {"diend, diendPower, diendFinal", Only, "ridecardDiendDecadeNameSound"},
        {"diend, diendPower", Henshin, "ridecardDiendHenshinSound"},
        {"diend, diendPower", Henshin09, "ridecardDiend2009HenshinSound"},
    };
    // Runs last and so has the final word. No card is given the same column twice in the table,
    // which makes the order of its rows free. Columns without a departure keep the rule's value:
    // diendFinal gets diend's name call but keeps decade's final name and final transformation.
    for (const Depart& d : departs)
        if (setOf(d.cards).count(name)) v[d.col] = d.sound;
}

// The legend voices of a hero word; empty strings where it has none.
struct LegendSet {
    // The fields final, finalName and finalAttack are filled together or empty together, which
    // lets legendVoices test finalName for all three.
    std::string name, plain, final, finish, finalName, finalAttack;
};

// Most sets here follow a pattern that mixes three prefixes: name and finish from "legend", the
// transformations from "ridecard", the last two from "kamenriser". Heroes with other prefixes or
// missing parts are written out in full, and a hero without legend voices gives nullopt.
std::optional<LegendSet> legendSetOf(const std::string& h) {
    static const auto pattern = setOf(
        "kuuga, agito, ryuki, faiz, blade, hibiki, kabuto, deno, kiva, decade, double, ozu, fourze, wizard, gaim, drive, "
        "ghost, exaid, build, zio, zeroone");
    if (pattern.count(h)) {
        const std::string c = upperFirst(h);
        LegendSet s{"legend" + c + "NameSound", "ridecard" + c + "HenshinSound", "ridecard" + c + "FinalHenshinSound",
                    "legend" + c + "FinishNameSound", "kamenriser" + c + "FinalNameSound", "kamenriser" + c + "FinalAttackSound"};
        // The bank spells this hero in two ways, "Ooo" in the name call and "OOO" in the finish
        // call, so one shared word could not serve both.
        if (h == "ozu") s.name = "legendOooNameSound", s.finish = "legendOOOFinishNameSound";
        // The last two voices of zeroone stand in the bank under "Zerotwo"; its other four follow
        // the pattern.
        if (h == "zeroone") s.finalName = "kamenriserZerotwoFinalNameSound", s.finalAttack = "kamenriserZerotwoFinalAttackSound";
        return s;
    }
    static const std::map<std::string, LegendSet> others = {
        {"saber", {"legendSaberNameSound", "legendSaberHenshinSound", "legendSaberFNHenshinSound", "legendSaberFinishNameSound",
                   "kamenriserSaberFinalNameSound", "kamenriserSaberFinalAttackSound"}},
        {"revi", {"legendReviceNameSound", "legendReviceHenshinSound", "legendReviUltimateHenshinSound", "legendReviFinishNameSound",
                  "kamenriserReviFinalNameSound", "kamenriserReviFinalAttackSound"}},
        {"vice", {"legendViceNameSound", "legendReviceHenshinSound", "legendViceUltimateHenshinSound", "legendViceFinishNameSound",
                  "kamenriserViceFinalNameSound", "kamenriserViceFinalAttackSound"}},
        {"geats", {"legendGeatsNameSound", "legendGeatsHenshinSound", "legendGeatsixHenshinSound", "legendGeatsFinishNameSound",
                   "kamenriserGeatsFinalNameSound", "kamenriserGeatsFinalAttackSound"}},
        {"legend", {"legendriverLegendNameSound", "legendriverLegendHenshinSound", "kamenriserLegendFinalHenshinSound",
                    "legendLegendFinishNameSound", "kamenriserLegendFinalNameSound", "kamenriserLegendFinalAttackSound"}},
        {"tycoon", {"legendTycoonNameSound", "legendTycoonHenshinSound", "legendTycoonbujinHenshinSound", "legendTycoonFinishNameSound",
                    "kamenriserTycoonFinalNameSound", "kamenriserTycoonFinalAttackSound"}},
        {"buffa", {"legenBuffaNameSound", "legenBuffaHenshinSound", "legenBuffaFeverHenshinSound", "legendBuffaFinishNameSound",
                   "kamenriserBuffaFinalNameSound", "kamenriserBuffaFinalAttackSound"}},
        {"nago", {"legendNagoNameSound", "legendNagoHenshinSound", "legendNagofantasyHenshinSound", "legendNagoFinishNameSound",
                  "kamenriserNagoFinalNameSound", "kamenriserNagoFinalAttackSound"}},
        {"gotchard", {"legendGotchardNameSound", "legendGotchardHenshinSound", "", "legendGotchardFinishNameSound", "", ""}},
        {"ichigo", {"legendIchigoNameSound", "legendIchigoHenshinSound", "", "legendIchigoFinishNameSound", "", ""}},
        {"nigo", {"legendNigoNameSound", "legendNigoHenshinSound", "", "legendNigoFinishNameSound", "", ""}},
        {"ziin", {"legendZiinNameSound", "legendZiinHenshinSound", "", "legendZiinFinishNameSound", "", ""}},
        {"kekera", {"legendKekeraNameSound", "legendKekeraHenshinSound", "", "legendKekeraFinishNameSound", "", ""}},
        {"kyuun", {"legendKyuunNameSound", "legendKyuunHenshinSound", "", "legendKyuunFinishNameSound", "", ""}},
        {"glare", {"legendGlareNameSound", "legendGlareHenshinSound", "", "legendGlareFinishNameSound", "", ""}},
        {"gazer", {"legendGazerNameSound", "legendGazerHenshinSound", "", "legendGazerFinishNameSound", "", ""}},
        {"beroba", {"legendBerobaNameSound", "legendBerobaHenshinSound", "", "legendBerobaFinishNameSound", "", ""}},
        {"gavv", {"legendKamenriderNameSound", "legendKamenriderHenshinSound", "", "legendKamenriderFinishNameSound", "", ""}},
    };
    // Also reached with "gavv", which is the base of "gavvEX" and no card of its own.
    if (auto it = others.find(h); it != others.end()) return it->second;
    return std::nullopt;
}

void legendVoices(const root::CatalogueRow& r, const std::string& hero, Voices& v) {
    auto set = legendSetOf(hero);
    // A hero with a set is not enough: darkKiva has the hero word "kiva" but the origin "special"
    // and stays silent here. gavvEX is let through by name, because its origin would shut it out.
    bool carries = set && ((r.cardType == "kamenride" && r.originType == "legend") || r.name == "gavvEX");
    if (!carries) return;
    v[LName] = set->name;
    v[LFinishName] = set->finish;
    // Final and FN cards transform with the hero's final sound, others with the plain one: kuugaFN
    // gets "ridecardKuugaFinalHenshinSound", kuugaEX "ridecardKuugaHenshinSound".
    v[LHenshin] = endsWith(r.name, "Final") || endsWith(r.name, "FN") ? set->final : set->plain;
    // The ending would pick decade's final sound; this card has the plain one instead.
    if (r.name == "diendFinal") v[LHenshin] = "ridecardDecadeHenshinSound";
    if (r.name == "legendFN") v[LHenshin] = "legendriverLegendHenshinSound";
    // Adds the last three voices together or not at all, so a card ends with six legend voices or
    // three. They do not depend on the card's ending: plain kuuga carries the final ones as well.
    if (!set->finalName.empty()) v[LFinalName] = set->finalName, v[LFinalHenshin] = set->final, v[LFinalAttack] = set->finalAttack;
}

// ------------------------------------------------------------------ fixture

class Root_Tables : public testing::Test {
protected:
    // Loads the shipped tables once for the whole suite. Sharing works because the tests reach the
    // records through a const reference and change nothing.
    static void SetUpTestSuite() { tables = new root::RootTables(root::loadRootTables(CARDBELT_LIBRARY_DIR "/../tables")); }
    static void TearDownTestSuite() { delete tables; }
    static root::RootTables* tables;
    const std::vector<root::CatalogueRow>& rows() const { return tables->records; }
};
// The static member needs this definition outside the class; it stays null until the suite is set
// up.
root::RootTables* Root_Tables::tables = nullptr;

TEST_F(Root_Tables, TheBankHoldsThe646NamesInTheirOrder) {
    Names expected = bankNames();
    // Asserted first, so that a slip in the reference lists shows as a count and not as a long
    // comparison of two vectors.
    ASSERT_EQ(expected.size(), 646u);
    EXPECT_EQ(tables->soundNames, expected);
    EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), 646u) << "no name twice";
}

TEST_F(Root_Tables, EveryBankSoundHasADuration) {
    platform::Table t = platform::readTable(CARDBELT_LIBRARY_DIR "/../tables/sound_bank.tsv");
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& d = t.rows[r][t.column("durationMs")];
        // Asserted because the digit check passes on an empty string and std::stol would then
        // throw.
        ASSERT_FALSE(d.empty()) << t.where(r);
        EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) << t.where(r);
        EXPECT_GT(std::stol(d), 0) << t.where(r);
    }
}

TEST_F(Root_Tables, TheCatalogueHolds376RecordsInBlockOrder) {
    Names names = catalogueNames();
    ASSERT_EQ(names.size(), 376u);
    // Both sizes are asserted before the loop, which uses one index for both lists.
    ASSERT_EQ(rows().size(), 376u);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(rows()[i].name, names[i]) << "place " << i + 1;
    int place = 1;
    for (const Block& b : blocks) {
        EXPECT_EQ(b.first, place) << b.name;
        EXPECT_EQ(split(b.names).size(), static_cast<size_t>(b.count)) << b.name;
        place += b.count;
    }
    // Ten names stand twice, and 376 - 10 is 366.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 366u);
}

TEST_F(Root_Tables, NamesHaveTheirShape) {
    for (const auto& r : rows()) {
        const std::string& n = r.name;
        // The upper limit is met exactly by "kuugaRisingUltimateRed".
        EXPECT_TRUE(n.size() >= 1 && n.size() <= 22) << n;
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(n[0]))) << n;
        EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) << n;
        // Guards what familyOf and baseOf build on: these marks are endings, and one in the middle
        // of a name would put the card in the wrong family.
        for (std::string_view end : {"Final", "EX", "FN", "FA1", "FA2"}) {
            size_t at = n.find(end);
            EXPECT_TRUE(at == std::string::npos || at + end.size() == n.size()) << n << " holds " << end << " before its end";
        }
        // Handled apart from the other endings because "FA" may be followed by a 1 or a 2, as in
        // "kuugaFA1", and still close the name.
        for (size_t at = n.find("FA"); at != std::string::npos; at = n.find("FA", at + 1))
            EXPECT_TRUE(at + 2 == n.size() || ((n[at + 2] == '1' || n[at + 2] == '2') && at + 3 == n.size())) << n;
        EXPECT_FALSE(endsWith(n, "FA3")) << n;
        EXPECT_FALSE(n.find("EX") != std::string::npos && n.find("FN") != std::string::npos) << n;
    }
}

TEST_F(Root_Tables, IdentityFieldsFollowTheFamilyRules) {
    std::map<std::string, std::pair<int, int>> kinds;  // kind -> (legend, special)
    std::map<Family, int> families;
    std::set<std::string> bases;
    for (const auto& r : rows()) {
        Family f = familyOf(r.name);
        // Counted as well as compared, since the comparisons alone would not show a card that left
        // one family for another with the same card type and origin.
        ++families[f];
        EXPECT_EQ(r.cardType, cardTypeOf(f)) << r.name;
        EXPECT_EQ(r.originType, originOf(r.name, f)) << r.name;
        EXPECT_EQ(r.base, baseOf(r.name)) << r.name;
        bases.insert(r.base);
        auto& k = kinds[r.cardType];
        (r.originType == "legend" ? k.first : k.second)++;
    }
    using P = std::pair<int, int>;
    // Follows from the family counts: 52 + 26 + 34 + 33 is 145, the four listed Secondary cards
    // make 149, and without gavvEX it is 148. The special side is 98 - 4 + 1 = 95.
    EXPECT_EQ(kinds["kamenride"], P(148, 95));
    // The 43 final attacks and 13 variants together.
    EXPECT_EQ(kinds["finalattackride"], P(0, 56));
    EXPECT_EQ(kinds["formride"], P(0, 36));
    EXPECT_EQ(kinds["attackride"], P(0, 28));
    EXPECT_EQ(kinds["finalformride"], P(0, 12));
    EXPECT_EQ(kinds["finalkamenattackformride"], P(0, 1));
    // The lookups above name six kinds, so a seventh key could come only from a record.
    EXPECT_EQ(kinds.size(), 6u) << "no record of kind \"finalform\"";
    // The remaining four families have a card type to themselves and are thereby counted above.
    // All eleven add up to 376.
    EXPECT_EQ(families[Family::Hero], 52);
    EXPECT_EQ(families[Family::Final], 26);
    EXPECT_EQ(families[Family::EX], 34);
    EXPECT_EQ(families[Family::FN], 33);
    EXPECT_EQ(families[Family::Secondary], 98);
    EXPECT_EQ(families[Family::FinalAttack], 43);
    EXPECT_EQ(families[Family::Variant], 13);
    EXPECT_EQ(bases.size(), 134u);
}

TEST_F(Root_Tables, EveryVoiceIsTheOneItsRulesGive) {
    // Goes by index because the place decides whether a card is in the late block, and a repeated
    // name could not tell.
    for (size_t i = 0; i < rows().size(); ++i) {
        const auto& r = rows()[i];
        // Starts as ten empty strings, so a column that no rule touches is expected to be empty in
        // the table too.
        Voices expected;
        const std::string hero = heroWordOf(r.base);
        // Index 352 is place 353, where the late block begins.
        beltVoices(r.name, familyOf(r.name), hero, i >= 352, expected);
        // Depends on the card type and origin read from the record, which the identity test checks
        // on their own. It writes other columns than beltVoices, so the two calls could change
        // places.
        legendVoices(r, hero, expected);
        for (size_t c = 0; c < expected.size(); ++c)
            EXPECT_EQ(r.voices[c], expected[c]) << "place " << i + 1 << " " << r.name << " " << root::voiceColumns[c];
    }
}

TEST_F(Root_Tables, VoiceCountsAndSharing) {
    std::array<int, 10> filled{};
    std::set<std::string> belt, legend;
    int beltRefs = 0, legendRefs = 0, legendThree = 0, legendSix = 0;
    std::map<std::string, int> henshinUse, onlyUse;
    for (const auto& r : rows()) {
        // Columns below 4 count as belt voices, the rest as legend voices, in the order of Col.
        for (size_t c = 0; c < 10; ++c) {
            if (r.voices[c].empty()) continue;
            ++filled[c];
            (c < 4 ? belt : legend).insert(r.voices[c]);
            (c < 4 ? beltRefs : legendRefs)++;
        }
        if (!r.voices[Henshin].empty()) ++henshinUse[r.voices[Henshin]];
        if (!r.voices[Only].empty()) ++onlyUse[r.voices[Only]];
        int legendCols = 0;
        for (size_t c = 4; c < 10; ++c) legendCols += !r.voices[c].empty();
        // The legend voices come in two groups of three, and a partly filled group would give some
        // other number.
        EXPECT_TRUE(legendCols == 0 || legendCols == 3 || legendCols == 6) << r.name;
        if (legendCols == 3) {
            ++legendThree;
            // With three voices it must be the basic group: name, transformation and finish.
            EXPECT_FALSE(r.voices[LName].empty() || r.voices[LHenshin].empty() || r.voices[LFinishName].empty()) << r.name;
        }
        legendSix += legendCols == 6;
        // What the belts rely on.
        if (!r.voices[Extra].empty()) {
            // An extra name call without a transformation sound is not allowed; the reverse is
            // common.
            EXPECT_FALSE(r.voices[Henshin].empty()) << r.name;
        }
        if (r.cardType == "finalattackride" || r.cardType == "finalformride") {
            EXPECT_FALSE(r.voices[Henshin].empty()) << r.name;
        }
    }
    // The first count is 376 - 24, as every card outside the late block has a name call. The
    // transformation column has one fewer because of zeronos. The legend columns hold 122 + 12 =
    // 134 in the basic group and 122 in the final one.
    EXPECT_EQ(filled, (std::array<int, 10>{352, 85, 351, 21, 134, 134, 134, 122, 122, 122}));
    // The sum of the four belt columns: 352 + 85 + 351 + 21.
    EXPECT_EQ(beltRefs, 809);
    EXPECT_EQ(belt.size(), 506u);
    // The sum of the six legend columns: 3 * 134 + 3 * 122.
    EXPECT_EQ(legendRefs, 768);
    EXPECT_EQ(legend.size(), 203u);
    EXPECT_EQ(legendThree, 12);
    EXPECT_EQ(legendSix, 122);
    std::set<std::string> both;
    // The algorithm needs sorted input, which std::set provides.
    std::set_intersection(belt.begin(), belt.end(), legend.begin(), legend.end(), std::inserter(both, both.end()));
    // Ties the counts to the bank: 506 + 203 - 63 is 646, the number of its sounds.
    EXPECT_EQ(both.size(), 63u);
    // Seventeen final attack cards whose hero has no effect of its own, and the six attack cards
    // that the departures list.
    EXPECT_EQ(henshinUse["decadriverFinalAttackEndSound"], 23);
    // Four cards that speak as the hero (plain, EX, Final, FN), nine form cards and three upgraded
    // forms.
    EXPECT_EQ(onlyUse["ridecardKuugaNameSound"], 16);
    // ryuki and ryukiEX, and the twelve cards that borrow the sound.
    EXPECT_EQ(henshinUse["ridecardRyukiHenshinSound"], 14);
}

TEST_F(Root_Tables, TheBankIsExactlyTheSoundsTheRecordsName) {
    std::set<std::string> named;
    for (const auto& r : rows())
        for (const auto& v : r.voices)
            if (!v.empty()) named.insert(v);
    std::set<std::string> bank(tables->soundNames.begin(), tables->soundNames.end());
    // Equal sets mean that no record names a sound the bank lacks and that the bank holds no sound
    // without a record. The legend screen's entry sound stays outside, as it is not in this table.
    EXPECT_EQ(named, bank);
}

TEST_F(Root_Tables, RepeatsCarryTheirFirstRecordsIdentityAndLegendVoicesButNoBeltVoices) {
    // Each name with its first and its late place, both counted from 1 as in the blocks.
    const std::map<std::string, std::pair<int, int>> repeats = {
        {"saberEX", {294, 374}}, {"saberFN", {295, 375}}, {"reviEX", {299, 372}}, {"reviFN", {300, 373}},
        {"viceEX", {304, 370}},  {"viceFN", {305, 371}},  {"geatsEX", {309, 356}}, {"geatsFN", {310, 357}},
        {"gotchardEX", {313, 355}}, {"legendEX", {316, 353}}};
    std::map<std::string, int> seen;
    for (const auto& r : rows()) ++seen[r.name];
    // Works in both directions: the ten listed names must stand twice and the others once, so a
    // new repeat fails until it is added to the map.
    for (const auto& [name, n] : seen) EXPECT_EQ(n, repeats.count(name) ? 2 : 1) << name;
    for (const auto& [name, places] : repeats) {
        const auto& first = rows()[places.first - 1];
        const auto& late = rows()[places.second - 1];
        // Makes sure the places still point at the intended card; after a shift in the table the
        // comparisons below would be about other records.
        ASSERT_EQ(first.name, name);
        ASSERT_EQ(late.name, name);
        EXPECT_EQ(late.base, first.base);
        EXPECT_EQ(late.cardType, first.cardType);
        EXPECT_EQ(late.originType, first.originType);
        for (size_t c = 4; c < 10; ++c) EXPECT_EQ(late.voices[c], first.voices[c]) << name;
        // The first record must have belt voices, or the empty columns of the late one would be no
        // difference.
        EXPECT_FALSE(first.voices[Only].empty() || first.voices[Henshin].empty()) << name;
        for (size_t c = 0; c < 4; ++c) EXPECT_TRUE(late.voices[c].empty()) << name;
    }
}

// ------------------------------------------------------------------ loading

TEST(Root_TablesLoading, AMalformedRowStopsTheLoadNamingFileAndLine) {
    const std::string header =
        "name\tbase\tcardType\toriginType\tonlyNameSound\textraNameSound\thenshinSound\thenshin09Sound\tlegendNameSound\t"
        "legendHenshinSound\tlegendFinishNameSound\tlegendFinalNameSound\tlegendFinalHenshinSound\tlegendFinalAttackSound\n";
    // Fills a single voice column, so the one-sound banks below are enough for it. The row still
    // needs all fourteen cells, most of them empty.
    const std::string good = "kuuga\tkuuga\tkamenride\tlegend\taSound\t\t\t\t\t\t\t\t\t\n";
    struct Case {
        const char* what;
        // Whole file contents, header line included. Each case departs from the good pair in one
        // file, so the message can be traced to one cause.
        std::string bank;
        std::string catalogue;
        std::string message;  // empty: loads
    };
    const Case cases[] = {
        {"good tables", "name\tdurationMs\naSound\t10\n", header + good, ""},
        {"a bank name twice", "name\tdurationMs\naSound\t10\naSound\t10\n", header + good, "sound_bank.tsv:3: column name: \"aSound\" stands twice"},
        {"a voice the bank lacks", "name\tdurationMs\nbSound\t10\n", header + good,
         "catalogue.tsv:2: column onlyNameSound: \"aSound\" is not in sound_bank.tsv"},
        {"an unknown card kind", "name\tdurationMs\naSound\t10\n", header + good + "x\tx\tfinalform\tlegend\t\t\t\t\t\t\t\t\t\t\n",
         "catalogue.tsv:3: column cardType: \"finalform\" is no card kind"},
        {"an unknown origin", "name\tdurationMs\naSound\t10\n", header + "x\tx\tkamenride\tLegend\t\t\t\t\t\t\t\t\t\t\n",
         "catalogue.tsv:2: column originType: \"Legend\" is no origin"},
        {"a record without a name", "name\tdurationMs\naSound\t10\n", header + "\tx\tkamenride\tlegend\t\t\t\t\t\t\t\t\t\t\n",
         "catalogue.tsv:2: column name: empty"},
        {"a missing column", "name\tdurationMs\naSound\t10\n", "name\tbase\tcardType\toriginType\nx\tx\tkamenride\tlegend\n",
         "onlyNameSound"},
    };
    // The process id keeps test runs that overlap from writing into each other's tables.
    const auto dir = std::filesystem::temp_directory_path() / ("root_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the load. Opening it this way also empties what the case before wrote.
        std::ofstream(dir / "sound_bank.tsv") << c.bank;
        std::ofstream(dir / "catalogue.tsv") << c.catalogue;
        if (c.message.empty()) {
            EXPECT_NO_THROW(root::loadRootTables(dir)) << c.what;
            continue;
        }
        try {
            root::loadRootTables(dir);
            // Reached only when the load did not throw, which is a failure for a case with a
            // message.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const platform::LibraryError& e) {
            // Looks for the message anywhere in the text, so a path in front does no harm. Line
            // numbers count the header as 1: a fault in the second data row is reported at 3.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
