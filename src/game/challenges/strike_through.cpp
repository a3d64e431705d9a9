/*
 * Moves a text character by character from the part still to come into the struck part, and Text
 * joins the two with the strike markup around the first.
 */
#include "game/challenges/strike_through.h"

#include "framework/utils/string_utils.h"

#include <stdexcept>

namespace Morvale::Halcyn::Game {

std::string StrikeThrough::Whole(std::string_view text) {
    StrikeThrough strike{std::string(text)};
    // Tags are dropped before Advance can meet them, so it cannot throw here.
    while (!strike.rest.empty())
        if (strike.TakeTag().empty())
            strike.Advance();
    return strike.Text();
}

std::string StrikeThrough::Text() const {
    return "<color=#4d4d4d><s>" + struck + "</s></color>" + rest;
}

std::string StrikeThrough::TakeTag() {
    const std::size_t end = rest.find('>');
    // A '<' with no '>' after it is an ordinary character.
    if (!rest.starts_with('<') || end == std::string::npos)
        return {};
    std::string tag = rest.substr(0, end + 1);
    rest.erase(0, tag.size());
    return tag;
}

bool StrikeThrough::Advance() {
    // An opening tag stays in front of what is left of its span, and goes when it meets the closing one.
    std::string openTag = TakeTag();
    if (!TakeTag().empty()) {
        openTag.clear();
        if (!TakeTag().empty())
            throw std::invalid_argument(
                "Not supposed to have more tags than the <color> tag in a challenge objective text");
    }
    if (rest.empty())
        return false;

    const std::size_t length = Framework::StringUtils::Characters(rest).front().text.size();
    struck.append(rest, 0, length);
    // From "<c>ab</c>d", striking a leaves "<c>b</c>d", striking b leaves "<c></c>d", and the next
    // call drops both tags and strikes d.
    rest.replace(0, length, openTag);
    return true;
}

} // namespace Morvale::Halcyn::Game
