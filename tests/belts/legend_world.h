#pragma once
// The shipped application taken on to the legend screen, with the legend driver's and the riser's
// parts at hand and a card loaded the way the card menu loads one.
#include <string>

#include "belts/legend_face.h"
#include "belts/legend_riser.h"
#include "belts_world.h"

namespace belts_test {

struct LegendWorld : World {
    LegendWorld() {
        stage->event([this] { root().gotoAndStop(3); });
        if (root().currentFrame() != 3) throw std::runtime_error("the legend screen did not come");
    }

    belts::LegendFace& face() const { return at<belts::LegendFace>("areaDecadriver"); }
    belts::LegendBody& body() const { return at<belts::LegendBody>("areaDecadriver.areaDriver.legendDriver"); }
    belts::LegendSlot& slot() const { return body().areaCard(); }
    platform::Clip& riser() const { return at<platform::Clip>("areaDecadriver.areaUnit.kamenriser"); }
    belts::RiserBody& riserBody() const { return at<belts::RiserBody>("areaRiser", &riser()); }

    // The card menu's lookup of a catalogue card (the flags cleared first, as a pick clears them).
    void loadCard(const std::string& card) {
        rider().isHenshin = false;
        rider().isFinish = false;
        if (!root().findInArray(card, true)) throw std::runtime_error("no card " + card);
    }
    bool tapOn(platform::DisplayObject& target) { return stage->tapOn(target); }
    // Whether a stop of all sound was logged after `from`.
    [[nodiscard]] bool stoppedSince(size_t from) const {
        for (const std::string& l : since(from))
            if (l.find(" sound.stopall") != std::string::npos) return true;
        return false;
    }
};

}  // namespace belts_test
