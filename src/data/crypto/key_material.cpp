#include "data/crypto/key_material.h"

#include "data/crypto/encoding.h"
#include "data/crypto/primitives.h"

#include <fmt/core.h>

#include <algorithm>

namespace MorvaleTools::Encryption {
namespace {

constexpr std::size_t checkTextLength = 151;
constexpr std::size_t digestConstantLength = 254;

void Require(bool condition, std::string_view name, std::string_view complaint) {
    if (!condition)
        throw std::invalid_argument(fmt::format("\"{}\" {}", name, complaint));
}

bool IsBase64Of(const std::string& text, std::size_t size) {
    try {
        return FromBase64(text).size() == size;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

} // namespace

KeyMaterial KeyMaterial::Read(const std::map<std::string, std::string>& texts) {
    const auto take = [&](const std::string& name) {
        const auto entry = texts.find(name);
        Require(entry != texts.end(), name, "is missing");
        return entry->second;
    };
    const auto takeBase64 = [&](const std::string& name, std::size_t size) {
        const std::string text = take(name);
        Require(IsBase64Of(text, size), name, fmt::format("must be the Base64 text of {} bytes", size));
        return text;
    };
    const auto takeAscii = [&](const std::string& name, std::size_t length) {
        const std::string text = take(name);
        const bool printable = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
        Require(printable && text.size() == length, name, fmt::format("must be {} ASCII characters", length));
        return text;
    };

    const KeyMaterial material{
        .key = takeBase64("key", aesKeySize),
        .iv = takeBase64("iv", aesBlockSize),
        .framing = takeBase64("framing", headSize + tailSize),
        .checkText = takeAscii("checkText", checkTextLength),
        .digestConstant = takeAscii("digestConstant", digestConstantLength),
    };
    Require(material.checkText.find('\\') == std::string::npos, "checkText", "must hold no backslash");
    return material;
}

} // namespace MorvaleTools::Encryption
