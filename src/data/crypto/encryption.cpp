/*
 * Turns JSON into the text of a save file and back, and seals server requests with AES and RSA.
 * For a save, the JSON is set into the check text at a place that its hash gives, enciphered, put
 * between the head and the tail of the framing bytes, and written as Base64 after the warning
 * sentence. `DecryptSave` takes the same steps backwards. For a request, `EncryptNetwork` draws a
 * fresh IV and key, and `Seal` enciphers these with the server's key, which is process-wide and
 * must have been set by `DefineRSAKey`.
 */
#include "data/crypto/encryption.h"

#include "data/crypto/encoding.h"
#include "data/crypto/primitives.h"
#include "framework/settings.h"

namespace MorvaleTools::Encryption {
namespace {

// Reading skips as many units as this sentence has, so its wording may change, but another length
// would make existing files unreadable.
constexpr std::string_view warningSentence =
    "DO NOT MANUALLY MODIFY THIS FILE. YOU WILL CORRUPT YOUR SAVE DATA AND LOSE EVERYTHING!";
// Marks where the JSON starts. `KeyMaterial::Read` keeps it out of the check text; the JSON may
// contain it, since `Extract` looks for the first one.
constexpr char jsonMarker = '\\';
constexpr std::string_view envelopeSeparator = "|#|%|#|";

struct ServerKey {
    std::string modulus; ///< bytes; empty until the server has sent it
    std::string exponent;
};

/// Where, from 0 to 127, the check text is split around that JSON: seven bits of a hash that mixes the even and the odd
/// UTF-16 units apart.
std::size_t HashPosition(std::string_view json) {
    std::uint32_t halves[] = {5381, 5381};
    const std::u16string units = ToUtf16(json);
    // Reading recomputes this hash, so a change to the arithmetic makes existing files unreadable.
    // It wraps at 32 bits and stops at the first zero unit.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        halves[i % 2] = halves[i % 2] * 33 ^ units[i];
    const std::uint32_t hash = halves[0] + halves[1] * 1566083941u;
    // Takes bits 4 to 10. For an empty JSON both halves stay 5381, the hash is 371857150, and the
    // position is 23241071 & 127 = 111.
    return hash >> 4 & 127;
}

// With the check text `abcd`, the JSON `{}` and a position of 2, the result is `ab\{}cd`: always
// one character longer than the two together.
std::string Surround(std::string_view json, std::string_view checkText) {
    const std::size_t position = HashPosition(json);
    return fmt::format("{}{}{}{}", checkText.substr(0, position), jsonMarker, json, checkText.substr(position));
}

std::optional<std::string> Extract(const std::string& plain, std::string_view checkText) {
    const std::size_t position = plain.find(jsonMarker);
    // A missing marker gives `npos`, which the first test catches as well. The second leaves room
    // for the marker, so that the subtraction below cannot wrap.
    if (position > checkText.size() || plain.size() <= checkText.size())
        return std::nullopt;
    std::string json = plain.substr(position + 1, plain.size() - checkText.size() - 1);
    // Building the text again checks the check text, the marker and its position at once. A JSON
    // whose hash gives another position is refused too.
    if (Surround(json, checkText) != plain)
        return std::nullopt;
    return json;
}

/// The framed bytes that follow the warning sentence, whatever that says.
std::optional<std::string> DecodeFileText(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    try {
        // The sentence is plain ASCII, so its size in bytes is also its number of UTF-16 units. A
        // text that is too short ends in the same handler as bad Base64.
        if (units.size() < warningSentence.size()) {
            Log::Error("Invalid save file: {}", text);
            throw std::invalid_argument("the text is too short");
        }
        return FromBase64(FromUtf16(units.substr(warningSentence.size())));
    } catch (const std::invalid_argument& failure) {
        Log::Error("File appears to be corrupted or it has been tampered with: {}\n{}", failure.what(),
                   Log::StackTrace());
        return std::nullopt;
    }
}

std::string_view Unframe(std::string_view framed) {
    constexpr std::size_t frameSize = KeyMaterial::headSize + KeyMaterial::tailSize;
    // Refuses a frame with nothing inside, and keeps the subtraction below from wrapping.
    if (framed.size() <= frameSize)
        throw CryptoError("there is no cipher text");
    return framed.substr(KeyMaterial::headSize, framed.size() - frameSize);
}

/// Leaves no copy of the IV and the key, not even in `aes`.
std::string Seal(Encryption::AesResult& aes, const ServerKey& serverKey) {
    std::string iv = ToBase64(aes.iv);
    std::string key = ToBase64(aes.key);
    std::string both = fmt::format("{}{}", iv, key);
    const std::string seal = RsaEncrypt(both, serverKey.modulus, serverKey.exponent);
    for (std::string* secret : {&aes.iv, &aes.key, &iv, &key, &both})
        Wipe(*secret);
    return ToBase64(seal);
}

const ServerKey& DefinedServerKey() {
    if (!Encryption::HasRSAKey())
        throw CryptoError("the server's public key is not known yet");
    return Global<ServerKey>();
}

} // namespace

const Encryption& Encryption::Instance() {
    struct Configured {
        // `Encryption` has no default constructor, so this holder supplies one that reads the
        // settings, which must be in place before the first call.
        Encryption encryption{KeyMaterial::Read(Morvale::Halcyn::Settings::Current().saveCipher)};
    };
    return Global<Configured>().encryption;
}

std::string Encryption::EncryptSave(std::string_view json) const {
    std::string framed = FromBase64(material.framing);
    // Inserted right behind the head, which gives head, cipher text, tail: the layout that
    // `Unframe` cuts apart.
    framed.insert(KeyMaterial::headSize,
                  EncryptAES(Surround(json, material.checkText), material.iv, material.key).cipher);
    return std::string(warningSentence) + ToBase64(framed);
}

std::optional<std::string> Encryption::DecryptSave(std::string_view text) const {
    const auto framed = DecodeFileText(text);
    if (!framed)
        return std::nullopt;
    try {
        return Extract(DecryptAES(Unframe(*framed), material.iv, material.key), material.checkText);
    } catch (const CryptoError& failure) {
        Log::Error("Save appears to be corrupted, decryption failed: {}\n{}", failure.what(), Log::StackTrace());
        return std::nullopt;
    }
}

Encryption::AesResult Encryption::EncryptAES(std::string_view text, std::string_view iv, std::string_view key) {
    AesResult result;
    // Drawn or decoded, the IV and the key stand in the result as bytes, and `Seal` counts on that
    // when it encodes them.
    result.iv = iv.empty() ? RandomBytes(aesBlockSize) : FromBase64(iv);
    result.key = key.empty() ? RandomBytes(aesKeySize) : FromBase64(key);
    result.cipher = AesEncrypt(text, result.iv, result.key);
    return result;
}

std::string Encryption::DecryptAES(std::string_view cipher, std::string_view iv, std::string_view key) {
    return AesDecrypt(cipher, FromBase64(iv), FromBase64(key));
}

void Encryption::DefineRSAKey(std::string_view modulus, std::string_view exponent) {
    const ServerKey key{FromBase64(modulus), FromBase64(exponent)};
    // A trial run along the path of a real request. If the decoding or the sealing throws, the
    // assignment below is not reached; otherwise the sealed text is dropped.
    AesResult trial = EncryptAES("");
    Seal(trial, key);
    Global<ServerKey>() = key;
}

bool Encryption::HasRSAKey() {
    return !Global<ServerKey>().modulus.empty();
}

std::string Encryption::EncryptRSA(std::string_view text) {
    const ServerKey& key = DefinedServerKey();
    return ToBase64(RsaEncrypt(text, key.modulus, key.exponent));
}

std::string Encryption::EncryptNetwork(int timeStamp, std::string_view playerID, std::string_view text) {
    // Asked for first, so that without a server key the call throws before it draws or enciphers
    // anything.
    const ServerKey& key = DefinedServerKey();
    // `{0}` is the separator, used twice: 7, `p1` and `hi` become `7|#|%|#|p1|#|%|#|hi`.
    AesResult aes = EncryptAES(fmt::format("{1}{0}{2}{0}{3}", envelopeSeparator, timeStamp, playerID, text));
    // `Seal` wipes the IV and the key but leaves `cipher` alone, so the order in which the two
    // operands are evaluated does not matter.
    return Seal(aes, key) + ToBase64(aes.cipher);
}

} // namespace MorvaleTools::Encryption
