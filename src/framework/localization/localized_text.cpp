/*
 * Writes the text of a key into a text component and writes it again whenever the language
 * switches. Each refresh ends in UpdateText, which remembers the arguments so that UpdateLanguage
 * can reuse them. The component registers for language switches on its first frame and unregisters
 * when destroyed.
 */
#include "framework/localization/localized_text.h"

#include "engine/canvas/rich_text.h"

namespace MorvaleTools::Localization {

void LocalizedText::UpdateText(TextArguments args) {
    if (!Enabled())
        return;
    // Stored before the key is checked, so arguments given while the key is empty still serve a
    // later UpdateLanguage.
    forcedArgs = overrideForcedArgs ? defaultForcedArgs : std::move(args);
    if (key.empty() || !FindTarget())
        return;

    textRef->SetText(LocalizationManager::GetLocalizedText(key, true, true, forcedArgs));
    // Before a table is loaded the text is merely empty, so only a key absent from a loaded table
    // counts as missing.
    const bool missing = LocalizationManager::IsReady() && !LocalizationManager::HasKey(key);
    if (missing && GetObject().ActiveInHierarchy() && textRef->Enabled())
        Log::Warning("Key not found on GO {} : {}", GetObject().name, key);
}

void LocalizedText::UpdateKey(std::string newKey, TextArguments args) {
    if (newKey.empty())
        return;
    key = std::move(newKey);
    UpdateText(std::move(args));
}

std::string LocalizedText::GetText() const {
    return textRef ? textRef->Text() : "";
}

void LocalizedText::OnWake() {
    if (overrideForcedArgs && defaultForcedArgs.empty())
        Log::Warning("Overriding forced args but no forced args are set");
    // A panel that opens in the middle of a frame is drawn once before its first frame.
    if (FindTarget() && LocalizationManager::HasKey(key))
        UpdateLanguage();
}

void LocalizedText::OnFirstFrame() {
    if (!LocalizationManager::IsReady())
        return;
    LocalizationManager::Instance().Register(*this);
    // A switch between waking and registering sends no signal here, so the text is refreshed once
    // more.
    UpdateLanguage();
}

void LocalizedText::OnDestroy() {
    // The manager may be gone before this text is.
    if (LocalizationManager::HasInstance())
        LocalizationManager::Instance().Unregister(*this);
}

bool LocalizedText::FindTarget() {
    // A component set beforehand, or found by an earlier call, is kept.
    if (!textRef)
        textRef = GetObject().Find<RichText>();
    if (!textRef)
        Log::Error("The localized text on {} has no text component to write to", GetObject().name);
    return static_cast<bool>(textRef);
}

} // namespace MorvaleTools::Localization
