#pragma once
// Failures the runtime raises. Each is a std::runtime_error whose message says what and where.
#include <stdexcept>
#include <string>

namespace platform {

// The asset library has no entry under a requested class name; nothing was made.
struct AssetNotFound : std::runtime_error {
    explicit AssetNotFound(const std::string& name) : std::runtime_error("no asset named \"" + name + "\"") {}
};

// A go-to or a script binding named a label the clip's timeline does not have.
struct UnknownLabel : std::runtime_error {
    UnknownLabel(const std::string& cls, const std::string& label)
        : std::runtime_error("class " + cls + " has no label \"" + label + "\"") {}
};

// A lookup by instance name or index found no child.
struct ChildNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Library data or a table is malformed; the message names file, class and field (or line).
struct LibraryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The advert layer has no ad network to serve a request.
struct AdvertUnavailable : std::runtime_error {
    AdvertUnavailable() : std::runtime_error("advert not available") {}
};

}  // namespace platform
