#pragma once

#include "framework/localization/localization_manager.h"

namespace Engine {
class RichText;
}

namespace MorvaleTools::Localization {

/// Keeps a displayed text on a key, in the current language. To show a plain text instead, disable this and write to
/// `textRef`. An empty key stands for none, and leaves the text as it is: labels hold one until their owner picks their
/// key, and a button may show no text at all. Looked up, it would show the missing-key marker.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string key = {}) : key(std::move(key)) {}

    /// The arguments replace those in use. Nothing happens while this is disabled.
    void UpdateText(TextArguments args = {});
    /// An empty key changes nothing at all, the arguments included.
    void UpdateKey(std::string newKey, TextArguments args = {});
    /// With the arguments in use.
    void UpdateLanguage() { UpdateText(forcedArgs); }
    std::string GetText() const;

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    Ref<RichText> textRef; ///< the text on the same object unless set
    std::string key;
    bool overrideForcedArgs = false; ///< always format with `defaultForcedArgs`
    TextArguments defaultForcedArgs;

private:
    bool FindTarget();

    TextArguments forcedArgs;
};

} // namespace MorvaleTools::Localization
