/*
 * Keeps phrases in one global list, in the order they were added, and asks a phrase's own
 * functions whether it may be shown.
 */
#include "framework/localization/phrase.h"

#include "framework/prelude.h"

namespace MorvaleTools::Localization {
namespace {

struct AllPhrases : std::vector<Phrase> {};

} // namespace

// The authorizing function must be set, since calling an empty std::function throws; the parameter
// function may be empty.
bool Phrase::DisplayIsAuthorized() const {
    return authorizeDisplayDelegate(getParamsDelegate ? getParamsDelegate() : -1);
}

void PhraseContainer::AddPhrase(std::string key, std::function<bool(int)> authorize, std::function<int()> getParam) {
    Global<AllPhrases>().push_back({std::move(key), std::move(authorize), std::move(getParam)});
}

bool PhraseContainer::CanDisplay(const std::string& key) {
    const auto& phrases = Global<AllPhrases>();
    const auto found = std::ranges::find(phrases, key, &Phrase::key);
    return found != phrases.end() && found->DisplayIsAuthorized();
}

} // namespace MorvaleTools::Localization
