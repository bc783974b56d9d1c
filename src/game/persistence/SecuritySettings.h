#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The secrets of the encrypted preference store. They are fixed for good: changing any of them makes every
// earlier save unreadable (its entries then read as missing). Never log or show them.
namespace fm::SecuritySettings {

// Pass phrase of the salt that is hashed into every stored key name (34 lower-case letters and digits).
inline constexpr std::string_view kKeyPassPhrase = "79i5wcrfm0fde5cchs7imv2vjfbog53epp";
// Pass phrase of the AES key and IV of every stored value (35 lower-case letters and digits).
inline constexpr std::string_view kValuePassPhrase = "em0vq0rb4z1h22cbu6jho7de9fglvvvug30";
// Salt of both derivations (8 bytes).
inline constexpr std::array<uint8_t, 8> kSalt = {0x0f, 0x3e, 0xda, 0xff, 0xce, 0x5a, 0x34, 0xe0};

} // namespace fm::SecuritySettings
