#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;

namespace Morvale::Halcyn::Testing {

/// A fresh RSA key, and the opening of the envelopes that are sealed with it.
class ServerKey {
public:
    struct Envelope {
        std::string timeStamp;
        std::string playerID;
        std::string json;
    };

    ServerKey();

    // Base64 texts of unsigned big-endian numbers.
    std::string Modulus() const;
    std::string Exponent() const;

    /// Throws for anything that is not an envelope for this key.
    Envelope Open(const std::string& text) const;

private:
    std::string Number(const char* name) const;
    std::string Unseal(const std::string& block) const;

    std::shared_ptr<evp_pkey_st> key;
};

} // namespace Morvale::Halcyn::Testing
