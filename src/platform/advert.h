#pragma once
// The advert banner layer. No ad network is reachable here: a request is recorded in the event
// log and then fails with AdvertUnavailable, which callers catch.
#include <string>

namespace platform {

class Stage;

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

class Advert {
public:
    explicit Advert(Stage& stage) : stage_(&stage) {}
    // Logs "advert.request <unit> <w>x<h> <corner>" and throws AdvertUnavailable.
    void request(const std::string& unit, int width, int height, Corner corner);

private:
    Stage* stage_;
};

}  // namespace platform
