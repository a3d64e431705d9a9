#pragma once

// All that a screen is made from; docs/theme.md is the guide.

#include "scenes/theme/buttons.h"
#include "scenes/theme/controls.h"
#include "scenes/theme/displays.h"
#include "scenes/theme/labels.h"
#include "scenes/theme/panels.h"
#include "scenes/theme/transitions.h"
