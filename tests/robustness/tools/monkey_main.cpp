// cardbelt-monkey: the monkey of tests/robustness as a program, for long runs and replays.
//   cardbelt-monkey [--seed N] [--events N]      a run (default seed 1, 1,000,000 events)
//   cardbelt-monkey --session S --events N       one session by its seed, as a failure names it
// Prints the figures, the error lines and, on failure, the seed and the session's script; exits 1
// on failure, 2 on bad arguments.
#include <iostream>
#include <string>

#include "../monkey.h"

int main(int argc, char** argv) {
    monkey::Options options;
    options.events = 1000000;
    options.progress = &std::cerr;
    uint64_t session = 0;
    bool replay = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        try {
            if (a == "--seed" && more) options.seed = std::stoull(argv[++i]);
            else if (a == "--events" && more) options.events = std::stoll(argv[++i]);
            else if (a == "--session" && more) session = std::stoull(argv[++i]), replay = true, options.keepScript = true;
            else throw std::invalid_argument(a);
        } catch (const std::exception&) {
            std::cerr << "usage: cardbelt-monkey [--seed N] [--events N] | --session S --events N\n";
            return 2;
        }
    }
    std::cout << "monkey: seed " << (replay ? session : options.seed) << (replay ? " (one session)" : "") << ", "
              << options.events << " events\n";
    monkey::Report report = replay ? monkey::replaySession(session, options.events, options) : monkey::run(options);
    monkey::print(report, std::cout);
    return report.failure.empty() ? 0 : 1;
}
