/*
 * Wraps OpenSSL's random, SHA-256, AES-256-CBC and RSA-OAEP calls in functions that take and
 * return raw bytes in strings. `Check` turns a failed step into a `CryptoError`, and `Own` ties
 * each OpenSSL object to its free function, so a throw halfway through leaks nothing. Both AES
 * directions run through `Aes`, and `RsaEncrypt` first builds its key with `ImportPublicKey`. No
 * state of its own is kept between calls.
 */
#include "data/crypto/primitives.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <memory>

namespace MorvaleTools::Encryption {
namespace {

// Callers chain OpenSSL steps with `&&` in the argument, so the first step that fails keeps the
// later ones from running on a half-prepared context.
void Check(bool succeeded, const char* failure) {
    if (succeeded)
        return;
    // The queue is the thread's, and what stays in it would be blamed on its next TLS call.
    ERR_clear_error();
    throw CryptoError(failure);
}

// The null test comes before the pointer is wrapped, so callers can use the result without testing
// it.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*free)(T*)) {
    Check(object, "the cryptography library could not make an object");
    return {object, free};
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

// The values are the ones `EVP_CipherInit_ex` takes for its direction argument, so `Aes` can cast
// them.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string Aes(Direction direction, std::string_view input, std::string_view iv, std::string_view key) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them whatever the strings hold, so
    // the sizes must be settled first.
    Check(key.size() == aesKeySize && iv.size() == aesBlockSize, "the AES key or IV has the wrong length");
    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 20 bytes become 32 and 32 become 48, so one extra block is
    // always room enough.
    std::string output(input.size() + aesBlockSize, '\0');
    int body = 0;
    int last = 0;
    // The final call writes behind what the update wrote. When decrypting it also checks the
    // padding, and fails if that is malformed or the input is not whole blocks.
    Check(EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) &&
              EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &last),
          "wrong AES key or damaged bytes");
    output.resize(static_cast<std::size_t>(body + last));
    return output;
}

auto ImportPublicKey(std::string_view modulus, std::string_view exponent) {
    const auto n = Own(BN_bin2bn(In(modulus), Length(modulus), nullptr), BN_free);
    const auto e = Own(BN_bin2bn(In(exponent), Length(exponent), nullptr), BN_free);
    // An exponent of 1 would send the secret in the clear.
    Check(BN_is_odd(n.get()) && BN_is_odd(e.get()) && !BN_is_one(e.get()), "the numbers are no RSA public key");

    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    Check(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) &&
              OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()),
          "the RSA public key could not be described");
    // The builder only refers to `n` and `e` until this call copies them, so both must still be
    // alive here.
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    // These calls can return a negative number on failure, which would count as true without the
    // comparison.
    Check(EVP_PKEY_fromdata_init(context.get()) > 0 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) > 0,
          "the RSA public key could not be imported");
    return Own(key, EVP_PKEY_free);
}

} // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Length(bytes)) == 1, "the system gave no random bytes");
    return bytes;
}

void Wipe(std::string& secret) {
    OPENSSL_cleanse(secret.data(), secret.size());
}

// The buffer has room for the longest digest OpenSSL knows and is cut to the 32 bytes written.
std::string Sha256(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), &length, EVP_sha256(), nullptr), "SHA-256 failed");
    digest.resize(length);
    return digest;
}

std::string AesEncrypt(std::string_view plain, std::string_view iv, std::string_view key) {
    return Aes(Direction::Encrypt, plain, iv, key);
}

std::string AesDecrypt(std::string_view cipher, std::string_view iv, std::string_view key) {
    return Aes(Direction::Decrypt, cipher, iv, key);
}

// The result is as long as the modulus. OAEP with SHA-1 takes up 42 bytes of it, so a 256-byte
// modulus leaves room for at most 214 bytes of `plain`; more throws.
std::string RsaEncrypt(std::string_view plain, std::string_view modulus, std::string_view exponent) {
    const auto key = ImportPublicKey(modulus, exponent);
    const auto context = Own(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    std::string cipher(modulus.size(), '\0');
    std::size_t length = cipher.size();
    // The padding mode has to be set before the two digests, which OpenSSL accepts only for a
    // fitting mode. `length` goes in as the room in `cipher` and comes back as the bytes written.
    Check(EVP_PKEY_encrypt_init(context.get()) > 0 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
              EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) > 0 &&
              EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha1()) > 0 &&
              EVP_PKEY_encrypt(context.get(), Out(cipher), &length, In(plain), plain.size()) > 0,
          "the RSA public key cannot encipher that much");
    cipher.resize(length);
    return cipher;
}

} // namespace MorvaleTools::Encryption
