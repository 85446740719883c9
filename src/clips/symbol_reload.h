#pragma once
// The holder swap: the first child of a container is replaced by a fresh clip of a class found by
// name, under a fixed instance name.
#include <string>

namespace platform {
class Container;
}

namespace clips {

// Makes a new clip of `className`, names it `instanceName` and puts it at index 0 of `container`
// in place of the child there, which is dropped; the new clip then runs its first frame. Throws
// before the container is touched when it has no child at index 0, that child is not a clip, or
// the library has no clip class of that name (AssetNotFound).
void symbolReload(platform::Container& container, const std::string& className, const std::string& instanceName);

}  // namespace clips
