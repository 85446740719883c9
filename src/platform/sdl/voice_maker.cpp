#include "voice_maker.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "../diagnostics.h"
#include "../library.h"
#include "sound_format.h"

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

// A WAV header is 44 bytes: a file no longer than that holds no voice (a power cut may leave one),
// nor does one too large to be a voice, which is never read.
bool holdsAVoice(std::uintmax_t bytes) { return bytes > 44 && bytes <= VoiceMaker::kLargestVoiceBytes; }

// No room left where a file was being written.
bool diskFull(const std::error_code& ec) {
    bool errnoValue = ec.category() == std::generic_category() || ec.category() == std::system_category();
    return errnoValue && (ec.value() == ENOSPC || ec.value() == EDQUOT);
}

// Cuts the near-silence before the first and after the last sound, keeping a few ms at the end
// so that the last sound fades out as spoken.
void trimSilence(Pcm& wav) {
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

double lengthMs(const Pcm& wav) { return 1000.0 * static_cast<double>(wav.samples.size() / wav.channels) / wav.rate; }

// The start's one line about things that are not files in voices' places: the first, as named,
// and how many.
std::string misplacedLine(const std::string& first, int count) {
    if (count == 1) return first + " stands where a voice belongs; its sound plays as a tone";
    return first + " stands where a voice belongs, and so do " + std::to_string(count - 1) +
           " more folders, fifos or devices; their sounds play as tones";
}

}  // namespace

std::optional<Pcm> decodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec source{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &source, &buf, &len)) return std::nullopt;
    std::vector<Uint8> bytes(buf, buf + len);
    SDL_FreeWAV(buf);
    if (!convertible(source)) return std::nullopt;
    if (source.format != AUDIO_S16SYS) {
        SDL_AudioCVT cvt{};
        if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS, source.channels, source.freq) < 0)
            return std::nullopt;
        bytes.resize(static_cast<size_t>(len) * static_cast<size_t>(std::max(1, cvt.len_mult)));
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(len);
        if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
        bytes.resize(static_cast<size_t>(cvt.len_cvt));
    }
    Pcm pcm{source.channels, static_cast<uint32_t>(source.freq), {}};
    pcm.samples.resize(bytes.size() / 2 / pcm.channels * pcm.channels);
    std::memcpy(pcm.samples.data(), bytes.data(), pcm.samples.size() * 2);
    return pcm;
}

bool writeWav(const std::filesystem::path& file, const Pcm& pcm, std::error_code& ec) {
    ec.clear();
    if (pcm.channels == 0) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    std::string b;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += static_cast<char>(v >> (8 * i) & 0xff);
    };
    auto data = static_cast<uint32_t>(pcm.samples.size() * 2);
    b += "RIFF";
    put(36 + data, 4);
    b += "WAVEfmt ";
    put(16, 4), put(1, 2), put(pcm.channels, 2), put(pcm.rate, 4), put(pcm.rate * pcm.channels * 2, 4),
        put(pcm.channels * 2u, 2), put(16, 2);
    b += "data";
    put(data, 4);
    for (int16_t v : pcm.samples) put(static_cast<uint16_t>(v), 2);
    auto failed = [&](int error) {
        if (!ec) ec.assign(error, std::generic_category());
        return false;
    };
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed(errno);
    bool ok = true;
    for (size_t at = 0; ok && at < b.size();) {
        ssize_t n = write(fd, b.data() + at, b.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = failed(n < 0 ? errno : EIO);
        else at += static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0) ok = failed(errno);
    if (close(fd) != 0) ok = failed(errno);
    return ok;
}

std::optional<double> wavLengthMs(const std::filesystem::path& file) {
    auto wav = decodeWav(file);
    if (!wav) return std::nullopt;
    return lengthMs(*wav);
}

VoiceMaker::VoiceMaker(const SdlHints&, std::filesystem::path folder, std::string program, int workers)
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
    // Nearly all the work is espeak-ng's, at idle priority, which takes nothing from the frame
    // thread, so every core but one may work.
    if (workers <= 0) workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostWorkers);
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (stop_ < 0) {
        unavailable_ = std::string("no event file for the voice workers (") + std::strerror(errno) + ")";
        return;
    }
    busy_ = 1;  // the first worker clears the part files of earlier starts first
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this, i] { work(i == 0); });
}

VoiceMaker::~VoiceMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A voice half made is not waited for: its espeak-ng, at idle priority, may not run for a
    // second on a busy machine, even to die. It is killed and left; a worker ends at most a
    // decode or a write under way, at normal priority.
    if (stop_ >= 0) {
        uint64_t one = 1;
        (void)!write(stop_, &one, sizeof one);
    }
    for (auto& w : workers_) w.join();
    if (stop_ >= 0) close(stop_);
}

std::filesystem::path VoiceMaker::fileOf(const std::string& soundName, int64_t durationMs) const {
    // The duration is part of the name: a voice fitted to one length is not taken for another.
    // "v2" marks the way voices are made now, so that files of an older way are not reused.
    std::string safe;
    for (char c : soundName) safe += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
    return folder_ / (safe + "." + std::to_string(durationMs) + "ms.v2.wav");
}

void VoiceMaker::queueFirst(const std::string& soundName) {
    Entry& entry = states_[soundName];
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
}

std::optional<std::filesystem::path> VoiceMaker::voiceFor(const std::string& soundName, int64_t durationMs) {
    std::filesystem::path file;
    {
        std::lock_guard lock(mutex_);
        if (!unavailable_.empty()) return std::nullopt;
        auto it = states_.find(soundName);
        if (it == states_.end()) it = states_.emplace(soundName, Entry{State::Pending, durationMs}).first;
        Entry& entry = it->second;
        if (entry.state == State::Ready) return fileOf(soundName, entry.durationMs);
        if (entry.state == State::Failed) return std::nullopt;
        if (entry.looked) {
            // Wanted now: to the front of the queue.
            if (!entry.making) queueFirst(soundName);
            return std::nullopt;
        }
        entry.looked = true;
        file = fileOf(soundName, entry.durationMs);
    }
    // Made by an earlier start: there it is (also while a worker is only looking). Looked for
    // once, with one stat and no lock held; after that only a worker makes it.
    struct stat st {};
    bool regular = ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    bool voice = regular && holdsAVoice(static_cast<std::uintmax_t>(st.st_size));
    std::lock_guard lock(mutex_);
    Entry& entry = states_.find(soundName)->second;  // entries are never erased
    if (voice && entry.state == State::Pending && !entry.remake) entry.state = State::Ready;
    if (entry.state == State::Ready) return file;
    if (regular && !voice) entry.remake = true;  // too short to be a voice: left by a power cut
    if (entry.state == State::Pending && !entry.making) queueFirst(soundName);
    return std::nullopt;
}

void VoiceMaker::undecodable(const std::string& soundName) {
    std::lock_guard lock(mutex_);
    auto it = states_.find(soundName);
    if (it == states_.end() || it->second.state != State::Ready) return;
    Entry& entry = it->second;
    entry.looked = true;  // the file on disk is the one that does not decode
    if (entry.remade) {
        entry.state = State::Failed;  // made again once already: the tone for the rest of the start
        return;
    }
    entry.state = State::Pending;
    entry.remake = true;
    if (!entry.making) queueFirst(soundName);  // else the worker queues it when done
}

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

void VoiceMaker::notifyIfIdle() {
    if (queue_.empty() && busy_ == 0) idle_.notify_all();
}

void VoiceMaker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void VoiceMaker::onReady(Listener listener) {
    std::unique_lock lock(listenerMutex_);
    auto old = std::move(listener_);
    if (listener) listener_ = std::make_shared<const Listener>(std::move(listener));
    // A call under way holds the old one: it ends before this returns.
    listenerFree_.wait(lock, [&] { return !old || old.use_count() == 1; });
}

void VoiceMaker::tell(const std::string& soundName, const std::filesystem::path& file) {
    std::lock_guard call(callMutex_);
    std::shared_ptr<const Listener> listener;
    {
        std::lock_guard lock(listenerMutex_);
        listener = listener_;
    }
    if (!listener) return;
    (*listener)(soundName, file);
    {
        std::lock_guard lock(listenerMutex_);
        listener.reset();
    }
    listenerFree_.notify_all();
}

void VoiceMaker::work(bool sweep) {
    std::unique_lock lock(mutex_);
    if (sweep) {
        lock.unlock();
        sweepParts();
        lock.lock();
        finishTurn(lock);
    }
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        Entry& entry = states_[name];  // entries are never erased, so the reference holds
        entry.queued = false;
        if (entry.state != State::Pending) {  // found on disk by voiceFor meanwhile
            finishTurn(lock);
            continue;
        }
        Job job{name, entry.durationMs, entry.remake};
        entry.remake = false;
        entry.making = true;
        lock.unlock();
        Made made = produce(job);
        auto file = fileOf(name, job.durationMs);
        lock.lock();
        if (made.ok) entry.state = State::Ready;
        else if (entry.state != State::Ready) entry.state = State::Failed;
        entry.remade = entry.remade || !made.remade.empty();
        bool sayRemade = !made.remade.empty() && !toldRemake_;
        toldRemake_ = toldRemake_ || !made.remade.empty();
        std::string warning;
        if (!made.warning.empty() && !warned_ && !stopping_) warning = std::move(made.warning);
        warned_ = warned_ || !warning.empty();
        if (!made.misplaced.empty() && misplacedCount_++ == 0) misplaced_ = made.misplaced;
        lock.unlock();
        // Said and told with no lock held, at this thread's normal priority; told after the
        // voice is ready, so that whoever missed the call finds the voice when asking.
        if (sayRemade)
            diagnostics::say("the voice file " + file.string() + " " + made.remade +
                             ": it is made again (so is any other damaged voice file in this start)");
        if (!warning.empty()) diagnostics::say(warning);
        if (made.ok) tell(name, file);
        lock.lock();
        entry.making = false;
        // Found not to decode while it was being told of: made again now.
        if (entry.state == State::Pending && !stopping_) queueFirst(name);
        finishTurn(lock);
    }
}

void VoiceMaker::finishTurn(std::unique_lock<std::mutex>& lock) {
    if (queue_.empty() && busy_ == 1 && misplacedCount_ > 0 && !toldMisplaced_ && !stopping_) {
        toldMisplaced_ = true;
        std::string line = misplacedLine(misplaced_, misplacedCount_);
        lock.unlock();
        diagnostics::say(line);
        lock.lock();
    }
    --busy_;
    notifyIfIdle();
}

void VoiceMaker::sweepParts() {
    // "<voice>.<pid>.part": a voice that a start of that id was making. Removed once that process
    // is gone (a start killed mid-way); a live one's may still become its voice.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.ends_with(".part")) continue;
        name.resize(name.size() - 5);
        size_t dot = name.rfind('.');
        std::string digits = dot == std::string::npos ? "" : name.substr(dot + 1);
        if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        auto pid = static_cast<pid_t>(std::stol(digits));
        std::error_code kind;
        if (pid <= 0 || !it->is_regular_file(kind) || kill(pid, 0) == 0 || errno == EPERM) continue;
        std::error_code removed;
        std::filesystem::remove(it->path(), removed);
    }
}

VoiceMaker::Made VoiceMaker::produce(const Job& job) {
    Made made;
    auto file = fileOf(job.soundName, job.durationMs);
    struct stat st {};
    bool there = ::stat(file.c_str(), &st) == 0;
    if (there && !S_ISREG(st.st_mode)) {
        made.misplaced = S_ISDIR(st.st_mode) ? "the folder " + file.string() : file.string() + ", not a file,";
        return made;
    }
    auto bytes = static_cast<std::uintmax_t>(st.st_size);
    bool remake = job.remake || (there && !holdsAVoice(bytes));
    if (there && !remake) {
        made.ok = true;  // made by an earlier start
        return made;
    }
    std::error_code ec;
    if (remake) {
        std::filesystem::remove(file, ec);
        made.remade = there && bytes > kLargestVoiceBytes ? "is over 16 MB" : "did not decode";
    }
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        made.warning = failure(ec, true);
        return made;
    }
    // A part file of this process (two starts at once may make the same voice); the rename
    // makes the voice appear whole.
    auto part = file;
    part += ".";
    part += std::to_string(getpid());
    part += ".part";
    made.ok = make(job, part, ec);
    if (made.ok) std::filesystem::rename(part, file, ec);
    if (ec) made.ok = false;
    if (!made.ok) {
        std::error_code removed;
        std::filesystem::remove(part, removed);
        made.warning = failure(ec, false);
    }
    return made;
}

std::string VoiceMaker::failure(const std::error_code& ec, bool folder) const {
    if (diskFull(ec))
        return "the disk holding " + folder_.string() + " is full (" + ec.message() +
               "): no spoken placeholder can be made; such sounds play as tones";
    if (folder)
        return "could not make the folder " + folder_.string() + " for spoken placeholders (" + ec.message() +
               "); such sounds play as tones";
    return "could not make a spoken placeholder with " + program_ + " in " + folder_.string() + "; such sounds play as tones";
}

std::vector<VoiceMaker::Wanted> placeholderSounds(const Library& library) {
    std::vector<VoiceMaker::Wanted> wanted;
    for (const auto& name : library.soundNames())
        if (const auto* sound = library.soundClass(name); sound && sound->audioFile.empty()) wanted.push_back({name, sound->durationMs});
    return wanted;
}

bool VoiceMaker::make(const Job& sound, const std::filesystem::path& out, std::error_code& ec) {
    std::string words = spokenWords(sound.soundName);
    if (!speak(words, kSpeakingRate, out, ec)) return false;
    auto wav = decodeWav(out);
    if (!wav) return false;
    trimSilence(*wav);
    double said = lengthMs(*wav);
    if (sound.durationMs > 0 && said > static_cast<double>(sound.durationMs)) {
        // Faster in proportion, with a little to spare, since the pace is not exactly linear.
        double wanted = kSpeakingRate * said / (0.95 * static_cast<double>(sound.durationMs));
        int rate = std::min(kFastestRate, static_cast<int>(std::ceil(wanted)));
        if (!speak(words, rate, out, ec)) return false;
        wav = decodeWav(out);
        if (!wav) return false;
        trimSilence(*wav);
    }
    if (wav->samples.empty()) return false;
    return writeWav(out, *wav, ec);
}

bool VoiceMaker::speak(const std::string& words, int rate, const std::filesystem::path& out, std::error_code& ec) {
    if (words.empty()) return false;
    std::string outPath = out.string();
    std::vector<std::string> args = {program_, "-w", outPath, "-s", std::to_string(rate), words};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawn rather than fork: the child shares the parent's memory until it execs, so a
    // large process pays nothing to copy its page tables.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    // At idle priority as soon as it has started (posix_spawn cannot ask for SCHED_IDLE), else at
    // the lowest nice value. Unreaped, its id is still its own.
    sched_param param{};
    if (sched_setscheduler(pid, SCHED_IDLE, &param) != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(pid), 19);
    // Waited for until it ends or the maker stops; then it is killed through its pidfd (which
    // no other process given its id since can be reached by) and left to the system. Without
    // a pidfd (a kernel before 5.3) the run is waited for.
    if (int child = static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); child >= 0) {
        pollfd fds[2] = {{child, POLLIN, 0}, {stop_, POLLIN, 0}};
        while (poll(fds, 2, -1) < 0 && errno == EINTR) {
        }
        bool ended = fds[0].revents != 0;
        if (!ended) syscall(SYS_pidfd_send_signal, child, SIGKILL, nullptr, 0);
        close(child);
        if (!ended) {
            waitpid(pid, nullptr, WNOHANG);  // reaped here when already gone
            return false;
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code size;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && holdsAVoice(std::filesystem::file_size(out, size)) && !size)
        return true;
    // Its reason is not known: a little written in its place tells whether the disk is full.
    Pcm probe{1, 22050, std::vector<int16_t>(2048)};
    if (writeWav(out, probe, ec) || !diskFull(ec)) ec.clear();
    return false;
}

}  // namespace platform::sdl
