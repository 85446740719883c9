#pragma once
namespace platform {
class Library;
}

namespace app {
// Registers every behaviour class of the application under its class name.
void registerBehaviours(platform::Library& library);
}  // namespace app
