#pragma once
// A library and a headless stage over it for tests, wired as the scenario runner wires them: the
// recording audio device, the scripted HTTP responder and the kept event log.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/library.h"
#include "platform/stage.h"

namespace test_support {

struct HeadlessApp {
    platform::Library library;
    platform::headless::RecordingAudio audio;
    platform::headless::ScriptedHttp http;
    platform::headless::LineLog log;
    std::unique_ptr<platform::Stage> stage;

    // Makes the stage over the library as loaded so far and validates the library (LibraryError).
    // The event log is not attached: callers choose from when they keep it.
    void openStage() {
        stage = std::make_unique<platform::Stage>(library, audio, http);
        http.attach(*stage);
        library.validate(*stage);
    }

    // The sounds started since the log had `from` lines, in order: each its name, with " x<n>" after
    // one played with repeat n; with `stopAll`, also "stopall" where all sound was stopped.
    [[nodiscard]] std::vector<std::string> soundsStartedSince(size_t from, bool stopAll = false) const {
        std::vector<std::string> out;
        for (size_t i = from; i < log.lines.size(); ++i) {
            std::istringstream words(log.lines[i]);
            std::string ms, what, name, offset, repeat;
            words >> ms >> what;
            if (stopAll && what == "sound.stopall") out.push_back("stopall");
            if (what != "sound.play") continue;
            words >> name >> offset >> repeat;
            out.push_back(repeat == "repeat=0" ? name : name + " x" + repeat.substr(7));
        }
        return out;
    }
};

}  // namespace test_support
