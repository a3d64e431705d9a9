#pragma once

#include <functional>
#include <string>

namespace MorvaleTools::Localization {

/// A text that may be shown only under a condition.
struct Phrase {
    std::string key;
    std::function<bool(int)> authorizeDisplayDelegate;
    std::function<int()> getParamsDelegate; ///< -1 stands in when it is empty

    bool DisplayIsAuthorized() const;
};

namespace PhraseContainer {

void AddPhrase(std::string key, std::function<bool(int)> authorize, std::function<int()> getParam = {});
/// Asks the first phrase with that key; false when there is none.
bool CanDisplay(const std::string& key);

} // namespace PhraseContainer
} // namespace MorvaleTools::Localization
