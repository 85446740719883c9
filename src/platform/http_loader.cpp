/*
 * Keeps the loader's handlers and pending request in one shared state, which the stage is also
 * given with each request, so that handlers added after load() join the same lists.
 */
#include "http_loader.h"

#include "display_object.h"
#include "runtime_state.h"
#include "stage.h"

namespace platform {

HttpLoader::HttpLoader(DisplayObject& owner) : state_(std::make_shared<HttpLoaderState>()) {
    state_->stage = &owner.stage();
    state_->owner = owner.weak_from_this();
}

void HttpLoader::load(const std::string& url) {
    if (auto owner = state_->owner.lock(); owner && owner->dropped()) state_->stage->noteDroppedReach(*owner, "load started");
    // The old request is cancelled before its id is overwritten; id 0 means nothing is pending.
    if (state_->request) state_->stage->cancelHttp(state_->request);
    state_->request = state_->stage->startHttp(state_, url);
}

void HttpLoader::close() {
    state_->stage->log("http.close");
    if (state_->request) state_->stage->cancelHttp(state_->request);
    state_->request = 0;
}

void HttpLoader::onComplete(std::function<void()> fn) { state_->onComplete.push_back(std::move(fn)); }
void HttpLoader::onIoError(std::function<void()> fn) { state_->onIoError.push_back(std::move(fn)); }

}  // namespace platform
