#pragma once

#include "ui/engine_types.h"

namespace Morvale::Halcyn::UI {

/// Has the label follow `value` as a localization key, or show it as it is.
void ShowKeyOrText(RichText& label, const std::string& value, bool localized);

} // namespace Morvale::Halcyn::UI
