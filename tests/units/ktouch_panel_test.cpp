// The LED touch panels: the row's prefix test over the three crest tables, taps and sweeps, and the
// table of differences between the panels, before and after the transformation, and each panel's
// crest table entry by entry: every crest's name voice, summon voice and remembered LED.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "units/ktouch_world.h"

namespace {

using ktouch_test::KtouchWorld;
using units::PanelStyle;
using Strings = std::vector<std::string>;

bool contains(const Strings& list, const std::string& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

// The text test alone: with each panel's words, a row prefix followed by any crest but the next
// one is no longer a prefix, so exactly the crests in row order are accepted.
TEST(KtouchRow, ThePrefixTestAcceptsExactlyTheCrestsInRowOrder) {
    const std::pair<const char*, const char*> joined[] = {
        {"ktouchled_completecard", "kuugaagitoryukifaizbladehibikikabutodenokiva"},
        {"ktouchled_complete21card", "doubleozufourzewizardgaimdriveghostexaidbuildziozeroone"},
        {"ktouchled_completediendcard", "g4ryugaorgaglaivekabukicaucasusarcskull"},
    };
    for (const auto& [panel, correct] : joined) {
        const PanelStyle& style = PanelStyle::byClass(panel);
        ASSERT_EQ(style.correctSequence(), correct);
        std::string input;
        for (size_t k = 0; k < style.row.size(); ++k) {
            for (size_t other = 0; other < style.row.size(); ++other)
                EXPECT_EQ(units::isRowPrefix(input + style.row[other].word, correct), other == k)
                    << panel << ": after " << k << " crests, crest " << other;
            input += style.row[k].word;
        }
        EXPECT_TRUE(units::isRowPrefix("", correct));
        EXPECT_FALSE(units::isRowPrefix(input + style.row[0].word, correct)) << "nothing follows the last crest";
    }
}

struct PanelCase {
    const char* belt;
    const char* unit;
    const char* card;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.unit << " with " << c.card; }

const PanelCase panels[] = {
    {"decade", "ktouch", "completecard"},
    {"decade09", "ktouch21", "complete21card"},
    {"diend", "ktouchdiend", "completediendcard"},
};

class EachPanel : public ::testing::TestWithParam<PanelCase> {
protected:
    KtouchWorld w;
    const PanelStyle* style = nullptr;
    void SetUp() override {
        w.openPanel(GetParam().belt, GetParam().unit, GetParam().card);
        style = &w.panel().style();
    }
    const std::string& crest(size_t i) const { return style->row[i].crest; }
    void tapRow(size_t from = 0, size_t to = SIZE_MAX) {
        for (size_t i = from; i < std::min(to, style->row.size()); ++i) {
            ASSERT_TRUE(w.tap(crest(i))) << crest(i);
            w.stage->advanceMs(1600);
        }
    }
    // The panel's one line as drawn.
    std::string line() {
        auto& p = w.panel();
        EXPECT_EQ(p.currentFrame(), 1) << "the panel stays on its frame";
        Strings out;
        for (const platform::Shape& s : p.drawnClass().shapes)
            if (s.kind == platform::Shape::Kind::Text && s.shownOn(p.drawnFrame())) out.push_back(s.text);
        return out.size() == 1 ? out[0] : "not one line";
    }
    // How each crest of the row is drawn: "taken" (as the class of its word a taken crest is drawn
    // as), "lit" or "dark" (its own drawing on "active" or "none"), or the class it stands in for.
    Strings drawnRow() {
        Strings out;
        for (const auto& r : style->row) {
            const auto& c = w.panel().child<platform::Clip>(r.crest);
            if (c.standIn()) out.push_back(c.drawnClass().name == "ktouchCrestTaken_" + r.word ? "taken" : c.drawnClass().name);
            else out.push_back(c.currentLabel() == "active" ? "lit" : "dark");
        }
        return out;
    }
};

TEST_P(EachPanel, TapsOutOfOrderEmptyTheRowAndTheBreakingCrestBeginsNoNewOne) {
    auto& p = w.panel();
    ASSERT_TRUE(w.tap(crest(0)));
    EXPECT_EQ(p.inputSequence, style->row[0].word);
    EXPECT_FALSE(w.tap(crest(0))) << "an accepted crest takes no further tap";
    ASSERT_TRUE(w.tap(crest(2)));
    EXPECT_EQ(p.inputSequence, "");
    for (const auto& r : style->row) {
        EXPECT_TRUE(p.child<platform::DisplayObject>(r.crest).mouseEnabled) << r.crest;
        EXPECT_EQ(w.label(r.crest), "none") << r.crest;
    }
    ASSERT_TRUE(w.tap(crest(1)));
    EXPECT_EQ(p.inputSequence, "") << "the crest after the breaking one is not accepted";
    ASSERT_TRUE(w.tap(crest(0)));
    EXPECT_EQ(p.inputSequence, style->row[0].word);
}

// The panel's line follows its state: the row to tap, the crest that comes next while the row
// has progress, the big crest once it is complete, the row broken by a crest out of order until a
// crest is accepted again, the transformed panel until the back button. The panel stays on its
// one frame throughout, and nothing is set up again: the row keeps its crest and no start sound
// plays.
TEST_P(EachPanel, ItsLineSaysWhatATapDoesInEachState) {
    auto& p = w.panel();
    const std::string last = std::to_string(style->row.size());
    const std::string row = "tap the crests 1 to " + last + " in order, then the big crest";
    const std::string second = "tap crest 2 next, then on to crest " + last + " and the big crest";
    const std::string complete = "the row is complete: tap the big crest now";
    const std::string broken = "out of order: start again from crest 1";
    const std::string transformed = style->backButton.empty() ? "tap a crest, then the big crest to summon it"
                                                              : "tap a crest, then summon it; back starts the row again";
    EXPECT_EQ(line(), row);
    w.tap(crest(0));
    EXPECT_EQ(line(), second);
    w.tap(crest(2));
    EXPECT_EQ(line(), broken);
    w.tap(crest(1));
    EXPECT_EQ(line(), broken) << "a crest that is not the first is no new start";
    w.stage->advanceMs(3000);
    const size_t from = w.mark();
    w.tap(crest(0));
    EXPECT_EQ(line(), second);
    EXPECT_EQ(p.inputSequence, style->row[0].word);
    EXPECT_FALSE(contains(w.plays(from), style->startSound)) << "the panel was set up again";
    w.stage->advanceMs(1600);
    for (size_t i = 1; i + 1 < style->row.size(); ++i) {
        tapRow(i, i + 1);
        const std::string next = std::to_string(i + 2);
        EXPECT_EQ(line(), i + 2 == style->row.size() ? "tap crest " + last + " next, then the big crest"
                                                     : "tap crest " + next + " next, then on to crest " + last + " and the big crest");
    }
    tapRow(style->row.size() - 1);
    EXPECT_EQ(line(), complete);
    w.tap(style->transformButton);
    EXPECT_EQ(line(), transformed);
    w.stage->advanceMs(8000);
    w.tap(crest(3));
    w.tap(style->summonButton);
    EXPECT_EQ(line(), transformed);
    if (style->backButton.empty()) return;
    w.tap(style->backButton);
    EXPECT_EQ(line(), row);
    w.tap(crest(1));
    EXPECT_EQ(line(), broken);
}

// A crest the row has taken takes no tap until the row is emptied, and shows it: drawn as taken
// whenever it is not lit, in every state, however its light went out (the next crest, the tap
// sound's end, the big crest tapped too early, the completed row). Transformed, or once the row
// is emptied, every crest takes taps again and none is drawn so. Back leaves the LED display its
// clip, but drawn blank while the row is asked for again.
TEST_P(EachPanel, EveryCrestTheRowHasTakenIsDrawnAsTakenUntilTheRowIsEmptied) {
    auto& p = w.panel();
    const size_t n = style->row.size();
    // The row's first `taken` crests drawn as taken or lit, by their frames; the others as they are.
    auto expectTaken = [&](size_t taken, const std::string& when) {
        const Strings drawn = drawnRow();
        for (size_t i = 0; i < n; ++i) {
            const bool lit = p.child<platform::Clip>(crest(i)).currentLabel() == "active";
            EXPECT_EQ(drawn[i], lit ? "lit" : i < taken ? "taken" : "dark") << when << ": crest " << i + 1;
        }
    };
    expectTaken(0, "fresh");
    tapRow(0, 3);
    expectTaken(3, "after crests 1, 2 and 3");
    EXPECT_EQ(line(), "tap crest 4 next, then on to crest " + std::to_string(n) + " and the big crest");
    w.tap(style->transformButton);
    w.stage->advanceMs(1600);
    expectTaken(3, "after the big crest, early");
    if (style->outside) {
        const Strings drawn = drawnRow();
        EXPECT_EQ(Strings(drawn.begin(), drawn.begin() + 3), (Strings{"taken", "taken", "taken"})) << "no crest is lit";
    }
    EXPECT_FALSE(w.tap(crest(0))) << "a taken crest takes no tap";
    expectTaken(3, "crest 1 tapped again");
    EXPECT_EQ(line(), "tap crest 4 next, then on to crest " + std::to_string(n) + " and the big crest");
    tapRow(3);
    w.stage->advanceMs(3000);
    expectTaken(n, "the row complete");
    const Strings complete = drawnRow();
    EXPECT_EQ(std::count(complete.begin(), complete.end(), "lit"), style->lights == PanelStyle::Lights::OneAtATime ? 1 : 0)
        << "only one panel keeps its last crest lit";

    w.tap(style->transformButton);
    w.stage->advanceMs(8000);
    expectTaken(0, "transformed");
    w.tap(crest(3));
    expectTaken(0, "a crest picked, transformed");
    EXPECT_EQ(drawnRow()[3], "lit");
    w.tap(style->summonButton);
    w.stage->advanceMs(6000);
    if (style->backButton.empty()) return;
    const std::string led = w.ledOnShow();
    w.tap(style->backButton);
    expectTaken(0, "back");
    auto* display = p.areaLed().onShow();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->className(), led) << "the LED display keeps its clip";
    EXPECT_EQ(display->drawnClass().name, "ledanimationEmpty") << "and draws nothing of the transformation";
    tapRow(0, 2);
    expectTaken(2, "the row again");
    EXPECT_EQ(p.areaLed().onShow()->drawnClass().name, "ledanimationEmpty");
    tapRow(2);
    w.tap(style->transformButton);
    EXPECT_EQ(p.areaLed().onShow()->drawnClass().name, "ledanimation_" + style->henshinLed) << "the next LED is drawn";
    w.stage->advanceMs(8000);
    w.tap(style->backButton);
    tapRow(0, 2);
    ASSERT_TRUE(w.tap(crest(3)));
    expectTaken(0, "the row emptied by a crest out of order");
}

TEST_P(EachPanel, OneSweepOverTheRowCompletesItAndSweepingBackAddsNothing) {
    auto& p = w.panel();
    w.press(crest(0));
    w.move(crest(1));
    w.move(crest(0));
    EXPECT_EQ(p.inputSequence, style->row[0].word + style->row[1].word);
    for (size_t i = 2; i < style->row.size(); ++i) w.move(crest(i));
    w.release();
    EXPECT_EQ(p.inputSequence, p.correctSequence);
    EXPECT_FALSE(p.isDragging);
    w.stage->advanceMs(3000);
    const Strings played = w.plays();
    EXPECT_EQ(std::count(played.begin(), played.end(), style->loopSound + " x999"), 1) << "the loop starts once";
}

TEST_P(EachPanel, ASweepFromOutsideThePanelSelectsButAMoveWithoutAPressDoesNot) {
    auto& p = w.panel();
    w.stage->move(w.stage->drawnCentre(p.child<platform::DisplayObject>(crest(0))));
    EXPECT_EQ(p.inputSequence, "");
    w.stage->press({2000, 40});
    EXPECT_TRUE(p.isDragging);
    w.move(crest(0));
    w.move(crest(1));
    EXPECT_EQ(p.inputSequence, style->row[0].word + style->row[1].word);
    w.release();
    w.move(crest(2));
    EXPECT_EQ(p.inputSequence, style->row[0].word + style->row[1].word);
}

// A press that comes while an earlier one was never released enters the crest first, which
// selects it; the press itself then finds the crest without input and adds nothing.
TEST_P(EachPanel, APressWithoutAReleaseBeforeItCountsItsCrestOnce) {
    auto& p = w.panel();
    w.stage->press({2000, 40});
    w.press(crest(0));
    EXPECT_EQ(p.inputSequence, style->row[0].word);
    w.release();
}

TEST_P(EachPanel, ButtonsThatAnswerClicksOnlyIgnoreASweep) {
    auto& p = w.panel();
    tapRow();
    const size_t before = w.mark();
    w.stage->press({2000, 40});
    w.move(style->transformButton);
    w.release();
    EXPECT_FALSE(p.isHenshin);
    EXPECT_FALSE(contains(w.plays(before), "stopall"));
}

// Every crest that a panel's table names is placed in the shipped panel, with its two labels.
TEST(KtouchLibrary, EveryShippedPanelPlacesItsCrestsAndButtons) {
    KtouchWorld w;
    for (const PanelStyle& style : PanelStyle::panels()) {
        const auto* panel = w.library.clipClass(style.className);
        ASSERT_NE(panel, nullptr) << style.className;
        Strings crests;
        for (const auto& r : style.row) crests.push_back(r.crest);
        if (style.outside) crests.push_back(style.outside->crest);
        for (const auto& name : crests) {
            const auto* placed = panel->placement(name);
            ASSERT_NE(placed, nullptr) << style.className << " " << name;
            const auto* crest = w.library.clipClass(placed->className);
            ASSERT_NE(crest, nullptr);
            EXPECT_EQ(crest->frameOf("none"), 1) << placed->className;
            EXPECT_TRUE(crest->frameOf("active").has_value()) << placed->className;
        }
        for (const std::string* button : {&style.transformButton, &style.summonButton, &style.backButton})
            if (!button->empty()) {
                EXPECT_NE(panel->placement(*button), nullptr) << style.className << " " << *button;
            }
        EXPECT_NE(panel->placement("menuItemSelect"), nullptr) << style.className;
        for (const auto& sound : style.sounds()) EXPECT_NE(w.library.soundClass(sound + "Class"), nullptr) << sound;
    }
}

// The order shows on the panel: each crest of the row carries its place in the row, dark and lit,
// in the order the panel accepts them, and the panel says what to do: the crests 1 to the last in
// order, then the transformation button, which every panel calls the big crest.
TEST(KtouchLibrary, EveryShippedPanelNumbersItsCrestsInRowOrderAndSaysWhatToDo) {
    KtouchWorld w;
    auto texts = [&](const std::string& cls, int frame) {
        Strings out;
        for (const platform::Shape& s : w.library.clipClass(cls)->shapes)
            if (s.kind == platform::Shape::Kind::Text && s.shownOn(frame)) out.push_back(s.text);
        return out;
    };
    for (const PanelStyle& style : PanelStyle::panels()) {
        const auto* panel = w.library.clipClass(style.className);
        for (size_t k = 0; k < style.row.size(); ++k) {
            const std::string crest = panel->placement(style.row[k].crest)->className;
            for (int frame : {1, 2}) EXPECT_EQ(texts(crest, frame), Strings{std::to_string(k + 1)}) << crest << " frame " << frame;
        }
        if (style.outside) {
            EXPECT_EQ(texts(panel->placement(style.outside->crest)->className, 1), Strings{});
        }
        EXPECT_EQ(texts(style.className, 1),
                  Strings{"tap the crests 1 to " + std::to_string(style.row.size()) + " in order, then the big crest"})
            << style.className;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, EachPanel, ::testing::ValuesIn(panels),
                         [](const auto& info) { return std::string(info.param.unit); });

// ---------------------------------------------------------------- the table of differences

struct Differences {
    PanelCase where;
    size_t litAfterTwo;             // crests lit after the first two of the row
    bool darkWhenTapSoundEnds;      // the crest's light goes with its tap sound
    Strings firstCrestSounds;       // the first crest's chain, entering
    bool remembersLed;
    Strings completion;             // sounds when the last name voice ends
    std::string completionLed;      // LED on show after completion
    std::string henshinLed, form;
    Strings transformationSounds;   // up to and with the first sound
    bool attachesAtOnce;
    Strings cannotTransform;        // the transformation button with the row incomplete
    std::string ledBeforeSummon;    // LED right after the summon button, before any sound
    Strings summon;                 // the first summon after the transformation
    std::string summonLed;
    Strings summonWithoutVoice;
    Strings back;
};

void PrintTo(const Differences& d, std::ostream* os) { PrintTo(d.where, os); }

const Differences differences[] = {
    {{"decade", "ktouch", "completecard"}, 1, false,
     {"ktouchTapSound", "ridecardKuugaNameSound", "ktouchTapEndSound"}, false,
     {"ktouchLoopSound x999"}, "ledanimationEmpty", "ledanimation_decadehenshin", "formbase_decadecomplete",
     {"stopall", "ktouchActiveSound"}, false,
     {"ktouchTapSound", "ridecardDecadeNameSound", "ktouchTapEndSound"},
     "ledanimation_decadehenshin",
     {"ktouchTapSound", "ktouchNameKamenriderSound", "ktouchSummonActiveSound", "ktouchNameEmperorSound", "ktouchSummonSound"},
     "ledanimation_commonsumon",
     {"ktouchTapSound", "ktouchNameKamenriderSound", "ktouchSummonActiveSound"},
     {"stopall", "ktouchOutSound"}},
    {{"decade09", "ktouch21", "complete21card"}, 2, false,
     {"ktouch21NameDoubleSound"}, true,
     {"ktouch21LoopSound x999"}, "ledanimation_decade21loop", "ledanimation_decade21henshin", "formbase_decadecomplete21",
     {"stopall", "ktouch21ActiveSound"}, false,
     {},
     "ledanimation_decade21zeroone",
     {"ktouchTapSound", "ktouchNameKamenriderSound", "ktouchSummonActiveSound", "ktouch21NameZerooneFinalSound", "ktouchSummonSound"},
     "ledanimation_decade21summon",
     {},
     {}},
    {{"diend", "ktouchdiend", "completediendcard"}, 1, true,
     {"ktouchTapSound", "ktouchNameG4Sound", "ktouchTapEndSound"}, false,
     {"ktouchLoopSound x999"}, "ledanimationEmpty", "ledanimation_diendhenshin", "formbase_diendcomplete",
     {"stopall", "ktouchDiendHenshinSound"}, true,
     {"ktouchTapSound", "ridecardDiendDiendNameSound", "ktouchTapEndSound"},
     "ledanimation_diendhenshin",
     {"ktouchTapSound", "ktouchNameKamenriderSound", "ktouchSummonActiveSound", "ktouchSummonSkullSound", "ktouchSummonSound"},
     "ledanimation_commonsumondiend",
     {"ktouchTapSound", "ktouchNameKamenriderSound", "ktouchSummonActiveSound"},
     {"stopall", "ktouchOutSound"}},
};

class PanelDifferences : public ::testing::TestWithParam<Differences> {
protected:
    KtouchWorld w;
    const PanelStyle* style = nullptr;
    void SetUp() override {
        w.openPanel(GetParam().where.belt, GetParam().where.unit, GetParam().where.card);
        style = &w.panel().style();
    }
    const std::string& crest(size_t i) const { return style->row[i].crest; }
    Strings run(const std::function<void()>& step, int64_t ms) {
        const size_t from = w.mark();
        step();
        w.stage->advanceMs(ms);
        return w.plays(from);
    }
    void completeRow() {
        for (size_t i = 0; i < style->row.size(); ++i) {
            ASSERT_TRUE(w.tap(crest(i)));
            w.stage->advanceMs(1600);
        }
    }
};

TEST_P(PanelDifferences, WhileEntering) {
    const Differences& d = GetParam();
    auto& p = w.panel();
    // lights and voices of a crest
    EXPECT_EQ(run([&] { w.tap(crest(0)); }, 200), Strings(d.firstCrestSounds.begin(), d.firstCrestSounds.begin() + 1));
    EXPECT_TRUE(contains(w.lit(), crest(0)));
    EXPECT_EQ(run([] {}, 1400), Strings(d.firstCrestSounds.begin() + 1, d.firstCrestSounds.end()));
    EXPECT_EQ(contains(w.lit(), crest(0)), !d.darkWhenTapSoundEnds);
    EXPECT_EQ(p.tapLed.has_value(), d.remembersLed);
    if (d.remembersLed) {
        EXPECT_EQ(*p.tapLed, style->row[0].tapLed);
    }
    w.tap(crest(1));
    w.stage->advanceMs(100);
    EXPECT_EQ(w.lit().size(), d.litAfterTwo);
    w.stage->advanceMs(1500);
    // the transformation button while the row is incomplete
    const Strings cannot = run([&] { w.tap(style->transformButton); }, 2000);
    EXPECT_EQ(cannot, d.cannotTransform);
    EXPECT_FALSE(p.isHenshin);
    EXPECT_EQ(p.inputSequence, style->row[0].word + style->row[1].word) << "the row keeps its progress";
    if (style->outside) {
        EXPECT_EQ(w.lit(), Strings{style->outside->crest});
        ASSERT_TRUE(p.soundNameFinalTap);
        EXPECT_EQ(p.soundNameFinalTap->displayName(), style->outside->finalVoice);
    }
    // summon and back do nothing yet
    EXPECT_EQ(run([&] {
                  w.tap(style->summonButton);
                  if (!style->backButton.empty()) w.tap(style->backButton);
              }, 2000),
              Strings{});
    // completion
    for (size_t i = 2; i < style->row.size(); ++i) {
        w.tap(crest(i));
        w.stage->advanceMs(1600);
    }
    const Strings all = w.plays();
    EXPECT_EQ(std::count(all.begin(), all.end(), d.completion[0]), 1);
    EXPECT_EQ(w.ledOnShow(), d.completionLed);
    const bool lastLit = d.completionLed == "ledanimationEmpty" && !d.darkWhenTapSoundEnds;
    EXPECT_EQ(w.lit(), lastLit ? Strings{style->row.back().crest} : Strings{});
}

TEST_P(PanelDifferences, Transformed) {
    const Differences& d = GetParam();
    auto& p = w.panel();
    completeRow();
    auto& unit = w.unit();
    // the transformation
    Strings t = run([&] { w.tap(style->transformButton); }, 100);
    EXPECT_EQ(t, d.transformationSounds);
    EXPECT_TRUE(p.isHenshin);
    EXPECT_EQ(w.ledOnShow(), d.henshinLed);
    auto& form = w.root().child<platform::Container>("areaForm").child<platform::Container>("areaFormBase");
    EXPECT_EQ(form.childAt<platform::Clip>(0).className(), d.form);
    EXPECT_EQ(p.isIndriver, d.attachesAtOnce);
    EXPECT_EQ(unit.currentLabel() == "active", d.attachesAtOnce);
    w.stage->advanceMs(1500);
    EXPECT_TRUE(p.isIndriver);
    w.stage->advanceMs(6000);
    EXPECT_EQ(unit.currentFrame(), units::KtouchUnitClip::kAttachedFrame);
    // the first summon: the last crest's final voice
    const size_t from = w.mark();
    w.tap(style->summonButton);
    EXPECT_EQ(w.ledOnShow(), d.ledBeforeSummon);
    EXPECT_FALSE(p.tapLed.has_value());
    w.stage->advanceMs(5000);
    EXPECT_EQ(w.plays(from), d.summon);
    EXPECT_EQ(w.ledOnShow(), d.summonLed);
    // nothing remembered
    EXPECT_EQ(run([&] { w.tap(style->summonButton); }, 5000), d.summonWithoutVoice);
    // a crest while transformed: the general rule on every panel
    EXPECT_EQ(run([&] { w.tap(crest(0)); }, 200), Strings{"ktouchTapSound"});
    EXPECT_EQ(w.lit(), Strings{crest(0)});
    EXPECT_TRUE(p.child<platform::DisplayObject>(crest(0)).mouseEnabled) << "it keeps its input";
    EXPECT_EQ(run([] {}, 1500), (Strings{style->row[0].nameVoice, "ktouchTapEndSound"}));
    EXPECT_EQ(w.lit(), Strings{crest(0)});
    EXPECT_EQ(p.inputSequence, p.correctSequence);
    EXPECT_EQ(p.tapLed.has_value(), d.remembersLed);
    // back
    if (style->backButton.empty()) return;
    EXPECT_EQ(run([&] { w.tap(style->backButton); }, 1000), d.back);
    EXPECT_FALSE(p.isHenshin);
    EXPECT_EQ(p.inputSequence, "");
    EXPECT_TRUE(w.lit().empty());
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelDifferences, ::testing::ValuesIn(differences),
                         [](const auto& info) { return std::string(info.param.where.unit); });

}  // namespace

// ---------------------------------------------------------------- the crest tables, entry by entry

namespace crest_tables {

// Each panel's crests written out as the panel's data must give them (not read from the code's own
// table), so a wrong voice or LED in any one entry fails here.
struct Crest {
    const char* crest;
    const char* nameVoice;
    const char* finalVoice;
    const char* led;  // the LED shown at the summon that follows (one panel only; else "")
};

struct Table {
    PanelCase where;
    std::vector<Crest> row;
    std::optional<Crest> outside;  // the crest outside the row, which is the transformation button
};

void PrintTo(const Table& t, std::ostream* os) { PrintTo(t.where, os); }

const Table tables[] = {
    {{"decade", "ktouch", "completecard"},
     {
         {"menuItemKuuga", "ridecardKuugaNameSound", "ktouchNameUltimateSound", ""},
         {"menuItemAgito", "ridecardAgitoNameSound", "ktouchNameShiningSound", ""},
         {"menuItemRyuki", "ridecardRyukiNameSound", "ktouchNameSurviveSound", ""},
         {"menuItemFaiz", "ridecardFaizNameSound", "ktouchNameBlasterSound", ""},
         {"menuItemBlade", "ridecardBladeNameSound", "ktouchNameKingSound", ""},
         {"menuItemHibiki", "ridecardHibikiNameSound", "ktouchNameArmedSound", ""},
         {"menuItemKabuto", "ridecardKabutoNameSound", "ktouchNameHyperSound", ""},
         {"menuItemDeno", "ridecardDenoNameSound", "ktouchNameLinerSound", ""},
         {"menuItemKiva", "ridecardKivaNameSound", "ktouchNameEmperorSound", ""},
     },
     Crest{"menuItemDecade", "ridecardDecadeNameSound", "ridecardDecadeFinalNameSound", ""}},
    {{"decade09", "ktouch21", "complete21card"},
     {
         {"menuItemDouble", "ktouch21NameDoubleSound", "ktouch21NameDoubleFinalSound", "decade21double"},
         {"menuItemOzu", "ktouch21NameOzuSound", "ktouch21NameOzuFinalSound", "decade21ozu"},
         {"menuItemFourze", "ktouch21NameFourzeSound", "ktouch21NameFourzeFinalSound", "decade21fourze"},
         {"menuItemWizard", "ktouch21NameWizardSound", "ktouch21NameWizardFinalSound", "decade21wizard"},
         {"menuItemGaim", "ktouch21NameGaimSound", "ktouch21NameGaimFinalSound", "decade21gaim"},
         {"menuItemDrive", "ktouch21NameDriveSound", "ktouch21NameDriveFinalSound", "decade21drive"},
         {"menuItemGhost", "ktouch21NameGhostSound", "ktouch21NameGhostFinalSound", "decade21ghost"},
         {"menuItemExaid", "ktouch21NameExaidSound", "ktouch21NameExaidFinalSound", "decade21exaid"},
         {"menuItemBuild", "ktouch21NameBuildSound", "ktouch21NameBuildFinalSound", "decade21build"},
         {"menuItemZio", "ktouch21NameZioSound", "ktouch21NameZioFinalSound", "decade21zio"},
         {"menuItemZeroone", "ktouch21NameZerooneSound", "ktouch21NameZerooneFinalSound", "decade21zeroone"},
     },
     std::nullopt},
    {{"diend", "ktouchdiend", "completediendcard"},
     {
         {"menuItemG4", "ktouchNameG4Sound", "ktouchSummonG4Sound", ""},
         {"menuItemRyuga", "ktouchNameRyugaSound", "ktouchSummonRyugaSound", ""},
         {"menuItemOrga", "ktouchNameOrgaSound", "ktouchSummonOrgaSound", ""},
         {"menuItemGlaive", "ktouchNameGlaiveSound", "ktouchSummonGlaiveSound", ""},
         {"menuItemKabuki", "ktouchNameKabukiSound", "ktouchSummonKabukiSound", ""},
         {"menuItemCaucasus", "ktouchNameCaucasusSound", "ktouchSummonCaucasusSound", ""},
         {"menuItemArc", "ktouchNameArcSound", "ktouchSummonArcSound", ""},
         {"menuItemSkull", "ktouchNameSkullSound", "ktouchSummonSkullSound", ""},
     },
     Crest{"menuItemDiend", "ridecardDiendDiendNameSound", "ridecardDecadeFinalNameSound", ""}},
};

class CrestTable : public ::testing::TestWithParam<Table> {
protected:
    KtouchWorld w;
    void SetUp() override { w.openPanel(GetParam().where.belt, GetParam().where.unit, GetParam().where.card); }
    bool hasTapSounds() const { return GetParam().where.card != std::string("complete21card"); }
    // The chain of a crest tap: the name voice after the tap sound, or at once on the panel without tap sounds.
    Strings tapChain(const char* nameVoice) const {
        return hasTapSounds() ? Strings{"ktouchTapSound", nameVoice, "ktouchTapEndSound"} : Strings{nameVoice};
    }
    // The sounds of a tap on that crest through its chain's end (a following loop left out).
    Strings tapped(const char* crest) {
        const size_t from = w.mark();
        EXPECT_TRUE(w.tap(crest)) << crest;
        w.stage->advanceMs(1600);
        Strings played = w.plays(from);
        played.resize(std::min(played.size(), tapChain("").size()));
        return played;
    }
};

TEST_P(CrestTable, EveryCrestSaysItsNameVoiceAndSummonsWithItsFinalVoice) {
    const Table& t = GetParam();
    auto& p = w.panel();
    if (t.outside) {
        EXPECT_EQ(tapped(t.outside->crest), tapChain(t.outside->nameVoice)) << "before the transformation";
    }
    for (const Crest& c : t.row) EXPECT_EQ(tapped(c.crest), tapChain(c.nameVoice)) << "entering: " << c.crest;
    ASSERT_EQ(p.inputSequence, p.correctSequence);
    ASSERT_TRUE(w.tap(p.style().transformButton));
    w.stage->advanceMs(8000);
    ASSERT_TRUE(p.isHenshin);

    std::vector<Crest> all = t.row;
    if (t.outside) all.push_back(*t.outside);
    for (const Crest& c : all) {
        SCOPED_TRACE(c.crest);
        // Transformed, every crest plays the tap sound before its name voice.
        const size_t from = w.mark();
        ASSERT_TRUE(w.tap(c.crest));
        w.stage->advanceMs(1600);
        EXPECT_EQ(w.plays(from), (Strings{"ktouchTapSound", c.nameVoice, "ktouchTapEndSound"})) << "transformed";
        const size_t summon = w.mark();
        ASSERT_TRUE(w.tap(p.style().summonButton));
        if (*c.led) {
            EXPECT_EQ(w.ledOnShow(), std::string("ledanimation_") + c.led) << "the LED the crest remembers";
        }
        w.stage->advanceMs(5000);
        EXPECT_EQ(w.plays(summon), (Strings{"ktouchTapSound", "ktouchNameKamenriderSound", "ktouchSummonActiveSound",
                                            c.finalVoice, "ktouchSummonSound"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, CrestTable, ::testing::ValuesIn(tables),
                         [](const auto& info) { return std::string(info.param.where.unit); });

}  // namespace crest_tables
