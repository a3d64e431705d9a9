#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8, and bytes travel in strings too. What is not valid in its encoding becomes U+FFFD.
namespace MorvaleTools::Encryption {

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Blanks and line breaks are skipped. Throws `std::invalid_argument` for anything else that is not Base64.
std::string FromBase64(std::string_view text);

/// In lower case.
std::string ToHex(std::string_view bytes);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// Without a byte-order mark.
std::string ToUtf16LeBytes(std::string_view text);
/// A last, odd byte is ignored.
std::string FromUtf16LeBytes(std::string_view bytes);

} // namespace MorvaleTools::Encryption
