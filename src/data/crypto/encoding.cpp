/*
 * Converts bytes to and from Base64, writes them as hex, and converts text between UTF-8 and
 * UTF-16. OpenSSL does the Base64 and ICU the Unicode; the checks on top make decoding stricter
 * than the library's. The functions share no state, and each returns a new string. The two for
 * UTF-16 bytes build on the two for units and fix the low byte first, whatever the machine's own
 * order.
 */
#include "data/crypto/encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace MorvaleTools::Encryption {
namespace {

// Base64 turns each group of three bytes into four characters.
constexpr std::size_t groupBytes = 3;
constexpr std::size_t groupCharacters = 4;

} // namespace

std::string ToBase64(std::string_view bytes) {
    // Rounded up to whole groups: 4 bytes make (4 + 2) / 3 = 2 groups, so 8 characters.
    // `EVP_EncodeBlock` also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + groupBytes - 1) / groupBytes * groupCharacters, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // `TWE=` has 3 digits and 1 padding character. In an empty text, or one of '=' alone,
    // `find_last_not_of` gives `npos`, and adding 1 wraps to 0 digits.
    const std::size_t digits = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - digits;

    std::string bytes(packed.size(), '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(packed.data()), static_cast<int>(packed.size()));
    // The library is lenient: it takes '=' anywhere, and drops a few other characters at the end.
    const bool whole = length >= 0 && static_cast<std::size_t>(length) * groupCharacters == packed.size() * groupBytes;
    // At most two '=' may stand at the end and none before the last digit. Without any, `find`
    // gives `npos`, which is not below `digits`.
    if (!whole || padding >= groupBytes || packed.find('=') < digits)
        throw std::invalid_argument("the text is not valid Base64");
    // The library counts padding as zero bytes: `TWE=` gives a length of 3, of which 3 - 1 = 2
    // bytes are real.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(text);
    // The length is passed along, so that a zero unit inside the text does not cut it short.
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    icu::UnicodeString(units.data(), static_cast<int>(units.size())).toUTF8String(text);
    return text;
}

std::string ToUtf16LeBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : ToUtf16(text)) {
        // Low byte first: U+20AC becomes the bytes AC 20.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16LeBytes(std::string_view bytes) {
    // Where `char` is signed, a byte from 0x80 up would be negative and spread ones over the high
    // half of the unit, hence the cast.
    const auto byte = [bytes](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(byte(2 * i) | byte(2 * i + 1) << 8);
    return FromUtf16(units);
}

} // namespace MorvaleTools::Encryption
