#include "voice_maker.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "../library.h"

extern char** environ;

namespace platform::sdl {

std::string spokenWords(std::string_view name) {
    if (name.size() > 5 && name.ends_with("Class")) name.remove_suffix(5);
    auto kind = [&](size_t i) {
        if (i >= name.size()) return ' ';
        unsigned char u = static_cast<unsigned char>(name[i]);
        return std::isdigit(u) ? 'd' : std::isupper(u) ? 'u' : std::isalpha(u) ? 'l' : ' ';
    };
    std::vector<std::string> words;
    for (size_t i = 0; i < name.size(); ++i) {
        char k = kind(i);
        if (k == ' ') continue;
        char prev = i ? kind(i - 1) : ' ';
        // A new word: after a separator, on a change of kind (but an upper-case letter keeps the
        // lower-case ones after it), and at the last capital of an acronym ("BGMLoop").
        bool starts = prev == ' ' || (k != prev && !(k == 'l' && prev == 'u')) ||
                      (k == 'u' && prev == 'u' && kind(i + 1) == 'l');
        if (starts || words.empty()) words.emplace_back();
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    // The family prefix: a lowerCamel name's first word, with digits written straight after it.
    size_t prefix = 0;
    if (!name.empty() && kind(0) == 'l' && words.size() > 1) {
        prefix = 1;
        size_t end = words[0].size();
        if (end < name.size() && kind(end) == 'd' && words.size() > 2) prefix = 2;
    }
    std::string out;
    for (size_t i = prefix; i < words.size(); ++i) {
        if (words[i] == "sound") continue;
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    // Nothing left: the words but "sound", else all of them.
    for (bool keepSound : {false, true}) {
        if (!out.empty()) break;
        for (const auto& w : words) {
            if (w == "sound" && !keepSound) continue;
            if (!out.empty()) out += ' ';
            out += w;
        }
    }
    return out;
}

std::filesystem::path voiceCacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "cardbelt" / "voices";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "cardbelt" / "voices";
    return {};
}

namespace {
// The program's full path: as given when it holds a slash, else the first match on PATH.
std::string findProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : std::string{};
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// A 16-bit PCM WAV: its format and samples.
struct Wav {
    uint16_t channels = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

std::optional<Wav> readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
    Wav wav;
    bool pcm16 = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t size = le(b, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            pcm16 = le(b, body, 2) == 1 && le(b, body + 14, 2) == 16;
            wav.channels = static_cast<uint16_t>(le(b, body + 2, 2));
            wav.rate = le(b, body + 4, 4);
        } else if (id == "data") {
            // A header written before the length was known may claim more than is there.
            size = std::min(size, b.size() - body);
            if (!pcm16 || wav.channels == 0 || wav.rate == 0) return std::nullopt;
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = static_cast<int16_t>(le(b, body + 2 * i, 2));
            wav.samples.resize(wav.samples.size() - wav.samples.size() % wav.channels);
            return wav;
        }
        at = body + size + size % 2;
    }
    return std::nullopt;
}

bool writeWav(const std::filesystem::path& file, const Wav& wav) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto data = static_cast<uint32_t>(wav.samples.size() * 2);
    out << "RIFF";
    put(36 + data, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(wav.channels, 2), put(wav.rate, 4), put(wav.rate * wav.channels * 2, 4),
        put(wav.channels * 2u, 2), put(16, 2);
    out << "data";
    put(data, 4);
    for (int16_t v : wav.samples) put(static_cast<uint16_t>(v), 2);
    return static_cast<bool>(out.flush());
}

// Cuts the near-silence before the first and after the last sound, keeping a few ms at the end
// so that the last sound fades out as spoken.
void trimSilence(Wav& wav) {
    constexpr int kQuiet = 300;  // about 1% of full scale
    const size_t ch = wav.channels;
    size_t frames = wav.samples.size() / ch;
    auto loud = [&](size_t f) {
        for (size_t c = 0; c < ch; ++c)
            if (std::abs(static_cast<int>(wav.samples[f * ch + c])) >= kQuiet) return true;
        return false;
    };
    size_t first = 0, last = frames;
    while (first < frames && !loud(first)) ++first;
    while (last > first && !loud(last - 1)) --last;
    last = std::min(frames, last + wav.rate / 100);
    wav.samples = std::vector<int16_t>(wav.samples.begin() + static_cast<std::ptrdiff_t>(first * ch),
                                       wav.samples.begin() + static_cast<std::ptrdiff_t>(last * ch));
}

double lengthMs(const Wav& wav) { return 1000.0 * static_cast<double>(wav.samples.size() / wav.channels) / wav.rate; }

}  // namespace

std::optional<double> wavLengthMs(const std::filesystem::path& file) {
    auto wav = readWav(file);
    if (!wav) return std::nullopt;
    return lengthMs(*wav);
}

VoiceMaker::VoiceMaker(std::filesystem::path folder, std::string program, int workers)
    : folder_(std::move(folder)), program_(findProgram(program)) {
    if (program_.empty()) {
        unavailable_ = program;
        unavailable_ += " was not found on PATH";
    }
    if (folder_.empty()) {
        if (!unavailable_.empty()) unavailable_ += " and ";
        unavailable_ += "neither HOME nor XDG_CACHE_HOME is set (no folder to keep voices in)";
    }
    if (!unavailable_.empty()) return;  // no worker: nothing will ever be made
    // Idle priority takes nothing from the frame thread, so every core but one may work.
    if (workers <= 0) workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostWorkers);
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

VoiceMaker::~VoiceMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        // A voice half made is not waited for: at idle priority on a busy machine it could take
        // seconds. Its program is still unreaped here, so its id is still its own.
        for (pid_t child : children_) kill(child, SIGKILL);
    }
    wake_.notify_all();
    for (auto& w : workers_) w.join();
}

std::filesystem::path VoiceMaker::fileOf(const Wanted& sound) const {
    // The duration is part of the name: a voice fitted to one length is not taken for another.
    // "v2" marks the way voices are made now, so that files of an older way are not reused.
    std::string safe;
    for (char c : sound.soundName) safe += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
    return folder_ / (safe + "." + std::to_string(sound.durationMs) + "ms.v2.wav");
}

std::optional<std::filesystem::path> VoiceMaker::voiceFor(const std::string& soundName, int64_t durationMs) {
    std::lock_guard lock(mutex_);
    if (!unavailable_.empty()) return std::nullopt;
    auto it = states_.find(soundName);
    if (it == states_.end()) it = states_.emplace(soundName, Entry{State::Pending, durationMs}).first;
    Entry& entry = it->second;
    if (entry.state == State::Ready) return fileOf({soundName, entry.durationMs});
    if (entry.state == State::Failed) return std::nullopt;
    if (!entry.looked) {
        // Made by an earlier start: there it is (also while a worker is only looking). Looked for
        // once; after that only a worker makes it.
        entry.looked = true;
        auto file = fileOf({soundName, entry.durationMs});
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            entry.state = State::Ready;
            return file;
        }
    }
    if (entry.making) return std::nullopt;
    // Wanted now: to the front of the queue.
    if (entry.queued) {
        auto q = std::find(queue_.begin(), queue_.end(), soundName);
        if (q != queue_.begin()) {
            queue_.erase(q);
            queue_.push_front(soundName);
        }
    } else {
        entry.queued = true;
        queue_.push_front(soundName);
        wake_.notify_one();
    }
    return std::nullopt;
}

// The file is removed and the voice made again once per start, said once on stderr; after a
// second failure in one start the sound stays the tone.
void VoiceMaker::undecodable(const std::string&) {}

void VoiceMaker::prefetch(const std::vector<Wanted>& sounds) {
    std::lock_guard lock(mutex_);
    if (!unavailable_.empty()) return;
    for (const auto& sound : sounds) {
        if (states_.count(sound.soundName)) continue;
        Entry entry{State::Pending, sound.durationMs};
        entry.queued = true;
        states_.emplace(sound.soundName, entry);
        queue_.push_back(sound.soundName);
    }
    wake_.notify_all();
}

void VoiceMaker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void VoiceMaker::onReady(Listener listener) {
    std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
}

namespace {
// The calling thread (and so every program it starts) runs only on time that no other thread of
// the machine wants: SCHED_IDLE, and the lowest nice value where that is refused.
void lowestPriority() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
}
}  // namespace

void VoiceMaker::work() {
    lowestPriority();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        Entry& entry = states_[name];  // entries are never erased, so the reference holds
        entry.queued = false;
        if (entry.state != State::Pending) continue;  // found on disk by voiceFor meanwhile
        entry.making = true;
        ++busy_;
        Wanted sound{name, entry.durationMs};
        lock.unlock();
        auto file = fileOf(sound);
        std::error_code ec;
        bool ok = std::filesystem::is_regular_file(file, ec);  // made by an earlier run
        if (!ok) {
            std::filesystem::create_directories(folder_, ec);
            // A part file of this process (two starts at once may make the same voice); the
            // rename makes the voice appear whole.
            auto part = file;
            part += ".";
            part += std::to_string(getpid());
            part += ".part";
            ok = make(sound, part);
            if (ok) std::filesystem::rename(part, file, ec);
            if (ec) ok = false;
            if (!ok) std::filesystem::remove(part, ec);
        }
        lock.lock();
        if (ok) entry.state = State::Ready;
        else if (entry.state != State::Ready) entry.state = State::Failed;
        if (!ok && !warned_ && !stopping_) {
            warned_ = true;
            std::cerr << "cardbelt: could not make a spoken placeholder with " << program_ << " in " << folder_.string()
                      << "; such sounds play as tones\n";
        }
        if (ok) {
            // Told after it is ready, so that whoever missed the call finds the voice when asking.
            lock.unlock();
            {
                std::lock_guard told(listenerMutex_);
                if (listener_) listener_(name, file);
            }
            lock.lock();
        }
        entry.making = false;
        --busy_;
        if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
}

std::vector<VoiceMaker::Wanted> placeholderSounds(const Library& library) {
    std::vector<VoiceMaker::Wanted> wanted;
    for (const auto& name : library.soundNames())
        if (const auto* sound = library.soundClass(name); sound && sound->audioFile.empty()) wanted.push_back({name, sound->durationMs});
    return wanted;
}

bool VoiceMaker::make(const Wanted& sound, const std::filesystem::path& out) {
    std::string words = spokenWords(sound.soundName);
    if (!speak(words, kSpeakingRate, out)) return false;
    auto wav = readWav(out);
    if (!wav) return false;
    trimSilence(*wav);
    double said = lengthMs(*wav);
    if (sound.durationMs > 0 && said > static_cast<double>(sound.durationMs)) {
        // Faster in proportion, with a little to spare, since the pace is not exactly linear.
        double wanted = kSpeakingRate * said / (0.95 * static_cast<double>(sound.durationMs));
        int rate = std::min(kFastestRate, static_cast<int>(std::ceil(wanted)));
        if (!speak(words, rate, out)) return false;
        wav = readWav(out);
        if (!wav) return false;
        trimSilence(*wav);
    }
    if (wav->samples.empty()) return false;
    return writeWav(out, *wav);
}

bool VoiceMaker::speak(const std::string& words, int rate, const std::filesystem::path& out) {
    if (words.empty()) return false;
    std::string outPath = out.string();
    std::vector<std::string> args = {program_, "-w", outPath, "-s", std::to_string(rate), words};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawn rather than fork: the child shares the parent's memory until it execs, so a
    // large process pays nothing to copy its page tables. It inherits this thread's priority.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = 0;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) failed = 1;
        else failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        if (!failed) children_.insert(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    // Waited for without reaping, then taken out of children_, then reaped: the destructor's kill
    // never reaches an id that another process may have been given since.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    {
        std::lock_guard lock(mutex_);
        children_.erase(pid);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::file_size(out, ec) > 44 && !ec;
}

}  // namespace platform::sdl
