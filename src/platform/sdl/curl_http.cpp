/*
 * Runs GET requests on one worker thread and reports only whether each succeeded. get queues a
 * job, work takes jobs in order and runs fetch with the mutex released, and the answers wait until
 * deliver passes them to the stage on the caller's thread. The mutex guards the queues and flags
 * shared by both sides; abandon_ is atomic because curl's progress callback reads it without the
 * lock.
 */
#include "curl_http.h"

#include <curl/curl.h>

#include "../stage.h"

namespace platform::sdl {

namespace {
// Claims the whole block as consumed, since curl fails a transfer whose write callback returns a
// smaller count.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

int progress(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;  // non-zero aborts the transfer
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};
}  // namespace

CurlHttp::CurlHttp(long timeoutMs) : timeoutMs_(timeoutMs) {
    // A function-local static, so curl's global setup runs once, before the first worker starts,
    // however many objects are made.
    static CurlGlobal global;
    worker_ = std::thread([this] { work(); });
}

CurlHttp::~CurlHttp() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
        abandon_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void CurlHttp::get(int request, const std::string& url) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({request, url});
    }
    wake_.notify_one();
}

void CurlHttp::cancel(int request) {
    std::lock_guard lock(mutex_);
    cancelled_.insert(request);
    if (request == current_) abandon_ = true;
}

std::vector<CurlHttp::Answer> CurlHttp::takeAnswers() {
    std::lock_guard lock(mutex_);
    std::vector<Answer> out;
    for (const Answer& a : answers_)
        if (!cancelled_.erase(a.request)) out.push_back(a);
    answers_.clear();
    return out;
}

void CurlHttp::setWake(std::function<void()> onAnswer) {
    std::lock_guard lock(mutex_);
    onAnswer_ = std::move(onAnswer);
}

// The mutex is free again before the stage is called, so code run from there may call get or
// cancel without deadlock.
void CurlHttp::deliver(Stage& stage) {
    for (const Answer& a : takeAnswers()) stage.answerHttp(a.request, a.ok, stage.nowUs());
}

bool CurlHttp::fetch(const std::string& url) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    // Curl calls the progress function only with this switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandon_);
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // file: and similar schemes report no status; a transfer that worked is then an answer.
    return rc == CURLE_OK && (status == 0 || (status >= 200 && status < 400));
}

void CurlHttp::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        if (cancelled_.erase(job.request)) continue;  // given up before it started
        current_ = job.request;
        // Cleared under the same lock that sets current_, so a later cancel of this job is not
        // overwritten.
        abandon_ = false;
        lock.unlock();
        bool ok = fetch(job.url);
        lock.lock();
        current_ = 0;
        if (stopping_) return;
        if (cancelled_.erase(job.request)) continue;
        answers_.push_back({job.request, ok});
        // Runs with mutex_ held: the callback must not call back into this object's locking
        // methods.
        if (onAnswer_) onAnswer_();
    }
}

}  // namespace platform::sdl
