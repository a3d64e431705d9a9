/*
 * Throws for every kind of Ref from one non-template place.
 */
#include "engine/scene/ref.h"

namespace Engine {

void ThrowEmptyRef() {
    throw NullReferenceError("A reference was used that is not set, or whose target has been destroyed");
}

} // namespace Engine
