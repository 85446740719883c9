#pragma once
// A library and a headless stage over it for tests, wired as the scenario runner wires them: the
// recording audio device, the scripted HTTP responder and the kept event log.
#include <memory>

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
};

}  // namespace test_support
