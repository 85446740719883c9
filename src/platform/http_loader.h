#pragma once
// Loads one address at a time and answers later with complete or io-error.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class DisplayObject;
struct HttpLoaderState;

class HttpLoader {
public:
    explicit HttpLoader(DisplayObject& owner);

    // Starts a GET; a load still pending is given up first (its answer never arrives).
    void load(const std::string& url);
    // Stops listening: the pending load's answer is never delivered.
    void close();
    void onComplete(std::function<void()> fn);
    void onIoError(std::function<void()> fn);

private:
    std::shared_ptr<HttpLoaderState> state_;
};

}  // namespace platform
