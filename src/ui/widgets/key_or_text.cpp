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

    if (localized && !value.empty()) {
        binding->UpdateKey(value);
        return;
    }
    if (localized)
        binding->key.clear(); // else a change of language would bring back the last key's text
    label.SetText(value);
}

} // namespace Morvale::Halcyn::UI
