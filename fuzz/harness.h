#pragma once
// Feeds one outside input to a reader of the program and checks what it answers: either the input
// is taken, or it is refused with one message that names the file and the line (or the file, class
// and field). Anything else (another kind of failure escaping, a message that names no place) is a
// fault, returned as its description; an empty result means the reader behaved.
//
// Shared by the libFuzzer targets in fuzz/ and by the replayed corpus in tests/robustness/, so a
// case the fuzzer found is checked the same way in every ordinary test run.
#include <string>
#include <string_view>

namespace harness {

// A library data file, loaded as if it were assets/library/fuzz.json (so the tables its families
// name are found beside the shipped ones), then validated with every behaviour of the program
// registered; a library that validates is started on its first clip class and run for a second
// of virtual time with a tap in the middle of the stage.
std::string feedLibrary(std::string_view data);
// The message with which such a data file is refused when loaded and validated; empty if taken.
std::string libraryRefusal(std::string_view data);

// A table as the runtime reads it (file name "fuzz.tsv").
std::string feedTable(std::string_view data);

// The root's two tables: the input up to the first form feed is sound_bank.tsv, the rest is
// catalogue.tsv.
std::string feedRootTables(std::string_view data);

// The card menus' three tables: the input split at form feeds into card_lists.tsv,
// legend_pages.tsv and logo_bar.tsv, written to a scratch folder and read from there.
std::string feedMenuTables(std::string_view data);

// A scenario script (file name "fuzz.txt"), parsed and, when it parses, run on the shipped
// application. Scripts asking for more than `maxVirtualMs` of waiting are only parsed, so that a
// long wait, which is allowed, does not read as a hang.
std::string feedScript(std::string_view data, long long maxVirtualMs = 120000);

}  // namespace harness
