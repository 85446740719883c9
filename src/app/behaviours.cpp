/*
 * Passes one library through five modules in turn, each adding its own behaviours;
 * app::loadLibrary calls this before it loads the folder.
 */
#include "app/behaviours.h"

#include "belts/register.h"
#include "clips/register.h"
#include "menus/register.h"
#include "platform/library.h"
#include "root/register.h"
#include "units/register.h"

namespace app {

void registerBehaviours(platform::Library& library) {
    root::registerBehaviours(library);
    clips::registerBehaviours(library);
    belts::registerBehaviours(library);
    menus::registerBehaviours(library);
    units::registerBehaviours(library);
}

}  // namespace app
