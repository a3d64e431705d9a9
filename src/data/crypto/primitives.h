#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Every string here holds raw bytes. Safe on any thread; every failure is a `CryptoError`.
namespace MorvaleTools::Encryption {

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t aesKeySize = 32;
inline constexpr std::size_t aesBlockSize = 16;

/// From the system's entropy, never from the game's seeded generator.
std::string RandomBytes(std::size_t count);

/// Overwrites a secret in a way that the compiler cannot leave out.
void Wipe(std::string& secret);

std::string Sha256(std::string_view bytes);

/// AES-256 in CBC mode with PKCS#7 padding.
std::string AesEncrypt(std::string_view plain, std::string_view iv, std::string_view key);
std::string AesDecrypt(std::string_view cipher, std::string_view iv, std::string_view key);

/// OAEP with SHA-1 and MGF1-SHA-1. The two numbers are unsigned and big-endian.
std::string RsaEncrypt(std::string_view plain, std::string_view modulus, std::string_view exponent);

} // namespace MorvaleTools::Encryption
