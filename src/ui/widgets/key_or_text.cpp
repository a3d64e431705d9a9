#include "ui/widgets/key_or_text.h"

#include "engine/canvas/rich_text.h"
#include "framework/localization/localized_text.h"

namespace Morvale::Halcyn::UI {

void ShowKeyOrText(RichText& label, const std::string& value, bool localized) {
    auto* binding = label.GetObject().Find<LocalizedText>();
    if (!binding)
        binding = &label.GetObject().Add<LocalizedText>();
    binding->textRef = label;
    binding->SetEnabled(localized);

    if (localized)
        binding->UpdateKey(value);
    if (!localized || value.empty())
        label.SetText(value);
}

} // namespace Morvale::Halcyn::UI
