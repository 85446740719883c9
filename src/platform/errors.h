#pragma once
// Failures the runtime raises. Each is a std::runtime_error whose message says what and where.
// Those that quote names from outside are Refusals, so a NUL in a name does not cut them short.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A failure told to the user, whose message may hold any byte, a NUL included (a script's word, a
// name from a data file): what() ends at the first NUL, message() holds it all.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}
    [[nodiscard]] const std::string& message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_;  // shared, so that copying the error cannot throw
};

// The whole message of any failure: a Refusal's message(), another's what().
[[nodiscard]] inline std::string_view messageOf(const std::exception& e) {
    if (const auto* r = dynamic_cast<const Refusal*>(&e)) return r->message();
    return e.what();
}

// The asset library has no entry under a requested class name; nothing was made.
struct AssetNotFound : Refusal {
    explicit AssetNotFound(const std::string& name) : Refusal("no asset named \"" + name + "\"") {}
};

// A go-to or a script binding named a label the clip's timeline does not have.
struct UnknownLabel : Refusal {
    UnknownLabel(const std::string& cls, const std::string& label) : Refusal("class " + cls + " has no label \"" + label + "\"") {}
};

// A lookup by instance name or index found no child.
struct ChildNotFound : Refusal {
    using Refusal::Refusal;
};

// Library data or a table is malformed; the message names file, class and field (or line).
struct LibraryError : Refusal {
    using Refusal::Refusal;
};

// The advert layer has no ad network to serve a request.
struct AdvertUnavailable : std::runtime_error {
    AdvertUnavailable() : std::runtime_error("advert not available") {}
};

}  // namespace platform
