#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Thin wrappers over OpenSSL's libcrypto. None of them throws; bad input gives an empty result.
namespace fm::crypto {

using Bytes = std::vector<uint8_t>;

// MD5 digest as 32 lower-case hexadecimal characters.
std::string Md5Hex(std::string_view data);

// Standard alphabet with '=' padding, no line breaks.
std::string Base64Encode(std::span<const uint8_t> data);
// Accepts only canonical text of the standard alphabet: nullopt for bad characters (whitespace included),
// a length that is not a multiple of 4, misplaced '=' or non-zero bits after the last byte.
std::optional<Bytes> Base64Decode(std::string_view text);

// RFC 2898 PBKDF2 with HMAC-SHA1. Empty when iterations < 1, length is 0 or the library refuses.
Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations, size_t length);

// AES-256-CBC with PKCS#7 padding. Encryption gives an empty result only when the key is not 32 bytes
// or the IV not 16 bytes (a real cipher text is never empty).
Bytes Aes256CbcEncrypt(std::span<const uint8_t> key32, std::span<const uint8_t> iv16,
                       std::span<const uint8_t> plain);
// nullopt for wrong key or IV sizes, a cipher text that is not a non-zero multiple of 16 bytes, or bad
// padding.
std::optional<Bytes> Aes256CbcDecrypt(std::span<const uint8_t> key32, std::span<const uint8_t> iv16,
                                      std::span<const uint8_t> cipher);

} // namespace fm::crypto
