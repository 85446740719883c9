/*
 * Binds the class names of the belts' clips to the C++ classes that drive them. A class that gets
 * by with the clip's init alone goes through registerClass, while one that needs a further setting
 * is bound by a factory that carries it, together with the class's fixed names. One class may
 * serve several names, so clips that differ only in a setting share their code.
 */
#include "belts/register.h"

#include "belts/belt_holder.h"
#include "belts/card_circle.h"
#include "belts/card_slot_clip.h"
#include "belts/decade_belt_clip.h"
#include "belts/decade_face.h"
#include "belts/diend_belt_clip.h"
#include "belts/diend_face.h"
#include "belts/legend_face.h"
#include "belts/legend_riser.h"
#include "belts/weapon_legend_magnum.h"
#include "belts/weapon_ridebook.h"
#include "platform/library.h"

namespace belts {

void registerBehaviours(platform::Library& library) {
    library.registerClass<BeltHolder>("areaHenshinBeltParent");
    for (const char* belt : {"henshinbelt_decade", "henshinbelt_decade09", "henshinbelt_darkdecade"})
        library.registerClass<DecadeBeltClip>(belt);
    for (const char* belt : {"henshinbelt_diend", "henshinbelt_diend09"}) library.registerClass<DiendBeltClip>(belt);
    // Each factory holds its own copy of the style, and the fixed names are worked out from that
    // same copy, so the names checked match the face that is made.
    for (const auto& [face, style] : DecadeFaceStyle::faces()) {
        DecadeFaceStyle s = style;
        library.registerBehaviour(face, [s](platform::ClipInit init) { return std::make_shared<DecadeFace>(std::move(init), s); },
                                  DecadeFace::fixedNames(s));
    }
    // False binds Symbol1_diend and true Symbol1_diend09; both hand over the same fixed names,
    // whichever voice the face is made for.
    for (bool voice2009 : {false, true})
        library.registerBehaviour(voice2009 ? "Symbol1_diend09" : "Symbol1_diend", [voice2009](platform::ClipInit init) {
            return std::make_shared<DiendFace>(std::move(init), voice2009);
        }, DiendFace::fixedNames());
    // The table's key is the class name and its value the sound chain, so a further upright circle
    // needs a table entry rather than a line here.
    for (const auto& [circle, chain] : UprightCircle::circles()) {
        InsertChainSounds c = chain;
        library.registerBehaviour(circle, [c](platform::ClipInit init) { return std::make_shared<UprightCircle>(std::move(init), c); },
                                  UprightCircle::fixedNames(c));
    }
    library.registerClass<HorizontalCircle>("darkdecade_cricle1");
    library.registerClass<UprightCardSlot>("Symbol248_decade");
    library.registerClass<HorizontalCardSlot>("Symbol248_decadehozital");
    library.registerClass<DiendOverSlot>("Symbol248_diendOver");
    library.registerClass<DiendInnerSlot>("Symbol248_diend");
    // Weapons: the ridebook weapon's controls and blade part, the legend weapon.
    library.registerClass<RidebookControls>("Symbol17");
    library.registerClass<RidebookBladePart>("Symbol21");
    library.registerClass<LegendMagnum>("Sym_legendMagnum");
    // The legend driver and the riser on it.
    library.registerClass<LegendFace>("Symbol1_legend");
    library.registerClass<LegendBody>("Symbol3_legend");
    library.registerClass<LegendSlot>("Symbol248_legend");
    library.registerClass<RiserClip>("kamenriser");
    library.registerClass<RiserBody>("Symbol402_kamenriser1");
    library.registerClass<RiserCardHolder>("Symbol402_kamenriser3");
}

}  // namespace belts
