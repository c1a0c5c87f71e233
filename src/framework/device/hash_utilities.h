#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Digests as text. A salt is appended to the data; the hashes are lower-case hexadecimal.
namespace Modules::General::HashUtilities {

enum class HashAlgorithm { Md5, Sha1, Sha256 };

std::string Hash(std::span<const uint8_t> byteData, std::string_view salt, HashAlgorithm hashAlgorithm);
std::string Hash(std::string_view textData, std::string_view salt, HashAlgorithm hashAlgorithm);

std::string Md5Hash(std::span<const uint8_t> byteData, std::string_view salt = {});
std::string Md5Hash(std::string_view textData, std::string_view salt = {});
std::string Sha1Hash(std::span<const uint8_t> byteData, std::string_view salt = {});
std::string Sha1Hash(std::string_view textData, std::string_view salt = {});

/// The keyed digest in Base64, with padding.
std::string SHA256HMAC(std::string_view textData, std::string_view key);

}  // namespace Modules::General::HashUtilities
