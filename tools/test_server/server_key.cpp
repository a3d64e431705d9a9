/*
 * Makes an RSA key pair, gives out its public numbers and opens envelopes sealed with them. An
 * envelope is a Base64 RSA block of fixed length followed by Base64 AES ciphertext. Open has
 * Unseal recover the AES secrets from the block, decrypts the rest with them and splits the plain
 * text at its separators.
 */
#include "test_server/server_key.h"

#include "data/crypto/encoding.h"
#include "data/crypto/primitives.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace Morvale::Halcyn::Testing {
namespace {

using namespace MorvaleTools::Encryption;

constexpr std::size_t keyBytes = 256;
constexpr std::string_view separator = "|#|%|#|";

constexpr std::size_t Base64Length(std::size_t bytes) {
    // Each started group of 3 bytes takes 4 characters, padding included: 256 bytes give 86
    // groups, so 344.
    return (bytes + 2) / 3 * 4;
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Removes from the text what precedes the next separator, and gives it.
std::string TakePiece(std::string& text) {
    const std::size_t end = text.find(separator);
    if (end == std::string::npos)
        throw CryptoError("the envelope lacks a separator");
    std::string piece = text.substr(0, end);
    text.erase(0, end + separator.size());
    return piece;
}

} // namespace

// The generator takes bits: 256 * 8 = 2048.
ServerKey::ServerKey() : key(EVP_RSA_gen(keyBytes * 8), EVP_PKEY_free) {
    if (!key)
        throw CryptoError("no RSA key could be made");
}

std::string ServerKey::Modulus() const {
    return Number(OSSL_PKEY_PARAM_RSA_N);
}

std::string ServerKey::Exponent() const {
    return Number(OSSL_PKEY_PARAM_RSA_E);
}

std::string ServerKey::Number(const char* name) const {
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(key.get(), name, &number);
    // Sized to the number itself, without leading zeros: 65537 takes 3 bytes and becomes "AQAB".
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
    BN_bn2bin(number, Bytes(bytes));
    BN_free(number);
    return ToBase64(bytes);
}

std::string ServerKey::Unseal(const std::string& block) const {
    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    std::string cipher = FromBase64(block);
    std::string plain(keyBytes, '\0');
    // Goes in as the room available and comes out as the length of the plain text, which is
    // shorter because of the padding.
    std::size_t size = plain.size();
    if (EVP_PKEY_decrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_decrypt(context.get(), Bytes(plain), &size, Bytes(cipher), cipher.size()) <= 0)
        throw CryptoError("the seal is not for this key");
    return plain.substr(0, size);
}

ServerKey::Envelope ServerKey::Open(const std::string& text) const {
    const std::string secrets = Unseal(text.substr(0, Base64Length(keyBytes)));
    std::string plain = AesDecrypt(FromBase64(text.substr(Base64Length(keyBytes))),
                                   FromBase64(secrets.substr(0, Base64Length(aesBlockSize))),
                                   FromBase64(secrets.substr(Base64Length(aesBlockSize))));
    // Relies on braces evaluating from left to right: the first call takes the time stamp, the
    // second the player ID, and what remains is the JSON. A separator inside the JSON is therefore
    // left alone.
    return {TakePiece(plain), TakePiece(plain), plain};
}

} // namespace Morvale::Halcyn::Testing
