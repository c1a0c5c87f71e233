/*
 * Computes digests with OpenSSL and returns them as text. The Md5Hash and Sha1Hash forms funnel
 * into the byte version of Hash, which joins data and salt, digests them in one call and prints
 * the bytes. SHA256HMAC stands apart: it mixes its key in by the HMAC construction and encodes the
 * result in Base64.
 */
#include "framework/device/hash_utilities.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

#include "engine/engine.h"

namespace Modules::General::HashUtilities {
namespace {

using Digest = std::array<uint8_t, EVP_MAX_MD_SIZE>;

// Any value other than Md5 and Sha1 selects SHA-256.
const EVP_MD* MethodOf(HashAlgorithm algorithm) {
    if (algorithm == HashAlgorithm::Md5) return EVP_md5();
    return algorithm == HashAlgorithm::Sha1 ? EVP_sha1() : EVP_sha256();
}

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string Hash(std::span<const uint8_t> byteData, std::string_view salt, HashAlgorithm hashAlgorithm) {
    std::string input(byteData.begin(), byteData.end());
    // The order is part of the result: putting the salt first would change every salted hash,
    // including ids derived anew.
    input += salt;
    Digest digest;
    unsigned size = 0;
    if (!EVP_Digest(input.data(), input.size(), digest.data(), &size, MethodOf(hashAlgorithm), nullptr)) {
        throw NotSupportedError("The hash algorithm is not available.");
    }
    std::string hex;
    // The buffer fits the largest digest, so only the first `size` bytes are filled: 20 for SHA-1,
    // hence 40 digits. The width of two keeps a leading zero, as in "0a" for 10.
    for (uint8_t byte : std::span(digest).first(size)) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Hash(std::string_view textData, std::string_view salt, HashAlgorithm hashAlgorithm) {
    return Hash(BytesOf(textData), salt, hashAlgorithm);
}

std::string Md5Hash(std::span<const uint8_t> byteData, std::string_view salt) {
    return Hash(byteData, salt, HashAlgorithm::Md5);
}

std::string Md5Hash(std::string_view textData, std::string_view salt) {
    return Md5Hash(BytesOf(textData), salt);
}

std::string Sha1Hash(std::span<const uint8_t> byteData, std::string_view salt) {
    return Hash(byteData, salt, HashAlgorithm::Sha1);
}

std::string Sha1Hash(std::string_view textData, std::string_view salt) {
    return Sha1Hash(BytesOf(textData), salt);
}

std::string SHA256HMAC(std::string_view textData, std::string_view key) {
    Digest digest;
    unsigned size = 0;
    const std::string keyBytes(key);  // an empty key must still have an address
    if (!HMAC(EVP_sha256(), keyBytes.data(), static_cast<int>(keyBytes.size()), BytesOf(textData).data(),
              textData.size(), digest.data(), &size)) {
        throw NotSupportedError("HMAC-SHA256 is not available.");
    }
    // Base64 turns 3 bytes into 4 characters, so the 32 digest bytes give 44. EVP_EncodeBlock also
    // writes a closing zero, which needs room but is not counted in `length`.
    std::array<uint8_t, 2 * EVP_MAX_MD_SIZE> base64;
    const int length = EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(size));
    return {base64.begin(), base64.begin() + length};
}

}  // namespace Modules::General::HashUtilities
