#pragma once

// The vocabulary that all of the game's code shares without qualifying it: the engine, the framework and the data.

#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "engine/scene/global.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/signal.h"
#include "engine/scene/time.h"

namespace MorvaleTools {
namespace StateMachine {}
namespace Localization {}
using namespace Engine;
} // namespace MorvaleTools

namespace Morvale::Halcyn {
namespace Framework {}
namespace Data {}
using namespace Engine;
using namespace Framework;
using namespace Data;
using namespace MorvaleTools::StateMachine;
using namespace MorvaleTools::Localization;
} // namespace Morvale::Halcyn
