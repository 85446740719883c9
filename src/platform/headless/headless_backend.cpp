/*
 * Records sound calls, answers requests through the stage at a scripted virtual time and collects
 * log lines, with no waiting on real time.
 */
#include "headless_backend.h"

#include "../clip_class.h"
#include "../stage.h"

namespace platform::headless {

bool RecordingAudio::play(int channel, const SoundClass& sound, int64_t, int) {
    // A refused play leaves no entry in calls.
    if (refuse) return false;
    calls.push_back({"play", channel, sound.name});
    return true;
}

void ScriptedHttp::get(int request, const std::string&) {
    if (stage_) stage_->answerHttp(request, ok_, stage_->nowUs() + delayMs_ * 1000);
}

void LineLog::event(int64_t ms, const std::string& line) {
    std::string full = std::to_string(ms) + " " + line;
    if (out_) *out_ << full << '\n';
    lines.push_back(std::move(full));
}

}  // namespace platform::headless
