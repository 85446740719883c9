/*
 * Turns an advert request into one event-log line and then throws, so no call returns normally.
 */
#include "advert.h"

#include "errors.h"
#include "stage.h"

namespace platform {

namespace {
const char* cornerName(Corner c) {
    switch (c) {
        case Corner::TopLeft: return "top-left";
        case Corner::TopRight: return "top-right";
        case Corner::BottomLeft: return "bottom-left";
        case Corner::BottomRight: return "bottom-right";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "top-left";
}
}  // namespace

void Advert::request(const std::string& unit, int width, int height, Corner corner) {
    stage_->log("advert.request " + unit + " " + std::to_string(width) + "x" + std::to_string(height) + " " +
                cornerName(corner));
    throw AdvertUnavailable();
}

}  // namespace platform
