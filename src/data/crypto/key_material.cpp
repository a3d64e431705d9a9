/*
 * Assembles the save cipher's key, IV and check text from named texts, and checks every result
 * before handing it out. Some texts are used whole, while others give only the characters at their
 * middle. `KeyMaterial::Read` returns a complete set or throws `std::invalid_argument` with the
 * name of the text at fault. It keeps no state, so it can also be called just to check a set of
 * texts.
 */
#include "data/crypto/key_material.h"

#include "data/crypto/encoding.h"
#include "data/crypto/primitives.h"

#include <fmt/core.h>

#include <algorithm>

namespace MorvaleTools::Encryption {
namespace {

// Must stay above 127, the highest position at which `HashPosition` splits the check text.
constexpr std::size_t checkTextLength = 151;
constexpr std::size_t digestConstantLength = 254;

// How many characters the middle of a source text gives.
constexpr std::size_t keyPartLength = 16;
constexpr std::size_t ivPartLength = 8;
constexpr std::size_t checkPartLength = 32;

void Require(bool condition, std::string_view subject, std::string_view complaint) {
    if (!condition)
        throw std::invalid_argument(fmt::format("{} {}", subject, complaint));
}

std::string CheckedBase64(std::string text, std::size_t size, std::string_view subject) {
    bool fits = false;
    try {
        // The size is that of the decoded bytes, yet the text is returned still in Base64, since
        // the cipher functions decode it at each use.
        fits = FromBase64(text).size() == size;
    } catch (const std::invalid_argument&) {
        // Reported below, with the name of the text.
    }
    Require(fits, subject, fmt::format("must be the Base64 text of {} bytes", size));
    return text;
}

std::string CheckedAscii(std::string text, std::size_t length, std::string_view subject) {
    // Blank to tilde is the printable ASCII range, where a character is one byte, so the size
    // below counts characters.
    const bool printable = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    Require(printable && text.size() == length, subject, fmt::format("must be {} ASCII characters", length));
    return text;
}

} // namespace

KeyMaterial KeyMaterial::Read(const std::map<std::string, std::string>& texts) {
    const auto whole = [&](const std::string& name) {
        const auto entry = texts.find(name);
        // Throws for a missing name, so the iterator is not dereferenced at the end of the map.
        Require(entry != texts.end(), '"' + name + '"', "is missing");
        return entry->second;
    };
    const auto middle = [&](const std::string& name, std::size_t length) {
        const std::string text = whole(name);
        // Also keeps the unsigned subtraction below from wrapping. An odd spare character falls
        // behind the middle: of 21 characters with a length of 16, (21 - 16) / 2 = 2 are skipped
        // in front and 3 are left at the end.
        Require(text.size() >= length, '"' + name + '"', fmt::format("must have at least {} characters", length));
        return text.substr((text.size() - length) / 2, length);
    };

    const std::string key = whole("keyPrefix") + middle("devID", keyPartLength) + whole("keySuffix");
    const std::string iv = whole("ivPrefix") + middle("saveVersionHash", ivPartLength) + whole("ivSuffix");
    const std::string checkText = whole("checkPrefix") + middle("requestAuthToken", checkPartLength) +
                                  whole("checkInfix") + middle("saltkeyHash", checkPartLength) + whole("checkSuffix");
    // `Extract` takes the first backslash for the start of the JSON, so one in here would make it
    // cut at the wrong place. The ASCII check below would let it through, as it is printable.
    Require(checkText.find('\\') == std::string::npos, "the check text", "must hold no backslash");
    // The members are evaluated from top to bottom, so with several bad texts the first in this
    // order is the one reported.
    return {
        .key = CheckedBase64(key, aesKeySize, R"(the key, made of "keyPrefix", "devID" and "keySuffix",)"),
        .iv = CheckedBase64(iv, aesBlockSize, R"(the IV, made of "ivPrefix", "saveVersionHash" and "ivSuffix",)"),
        .framing = CheckedBase64(whole("framing"), headSize + tailSize, R"("framing")"),
        .checkText = CheckedAscii(checkText, checkTextLength, "the check text, with its prefix, infix and suffix,"),
        .digestConstant = CheckedAscii(whole("digestConstant"), digestConstantLength, R"("digestConstant")"),
    };
}

} // namespace MorvaleTools::Encryption
