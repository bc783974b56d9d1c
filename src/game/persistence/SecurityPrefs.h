#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/system/Crypto.h"
#include "engine/system/PreferenceStore.h"

namespace fm {

class DebugLog;

// The only way the game reaches persistent storage. Key names are stored as their salted MD5 digest, values
// as Base64 of AES-256-CBC over the value followed by its own MD5 digest, so that a value altered outside
// the game reads back as missing. The cloud forms give the same encrypted text without touching the store.
// Works on the store and log it is given; the derived key material is computed once per process.
class SecurityPrefs {
public:
    static constexpr int keySize = 256;   // bits
    static constexpr int blockSize = 128; // bits
    static constexpr int _hashLen = 32;   // characters of a digest text

    SecurityPrefs(PreferenceStore& store, DebugLog& log);

    // MD5 of the UTF-8 bytes, 32 lower-case hexadecimal characters.
    static std::string MakeHash(std::string_view text);
    static crypto::Bytes Encrypt(std::span<const uint8_t> bytes);
    // nullopt when the bytes are no cipher text of our key (wrong length or padding).
    static std::optional<crypto::Bytes> Decrypt(std::span<const uint8_t> bytes);
    // Base64 of the encrypted UTF-8 bytes.
    static std::string Encrypt(std::string_view text);
    // nullopt when the text is not Base64 or does not decrypt; malformed UTF-8 becomes U+FFFD.
    static std::optional<std::string> Decrypt(std::string_view text);

    void SetSecurityValue(std::string_view key, std::string_view value);
    // The checked value; empty when absent or rejected.
    std::string GetSecurityValue(std::string_view key) const;
    static std::string SetCloudSecurityValue(std::string_view value);
    std::string GetCloudSecurityValue(std::string_view encryptValue) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Save();
    // The writes made while the returned group lives land all together or not at all.
    PreferenceGroup Group() { return PreferenceGroup(_store); }

    void SetInt(std::string_view key, int value);
    void SetLong(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    static std::string SetCloudInt(int value);
    static std::string SetCloudLong(int64_t value);
    static std::string SetCloudFloat(float value);
    static std::string SetCloudString(std::string_view value);
    int GetCloudInt(std::string_view encryptValue, int defaultValue) const;
    int64_t GetCloudLong(std::string_view encryptValue, int64_t defaultValue) const;
    float GetCloudFloat(std::string_view encryptValue, float defaultValue) const;
    std::string GetCloudString(std::string_view encryptValue, std::string_view defaultValue) const;

private:
    static std::string StoredKey(std::string_view key);
    // The checked read of a non-empty encrypted text: the value, empty when its digest does not match, or
    // nullopt when the text is no cipher text of ours at all. Both read as missing, but the second points
    // at a damaged store and is worth a warning.
    static std::optional<std::string> CheckedValue(std::string_view encrypted);
    // The checked value of an encrypted text, empty when the text is empty or rejected; a text that is no
    // cipher text of ours is logged, under the key it was stored with or as a cloud value without one.
    std::string ReadChecked(std::string_view encrypted, std::optional<std::string_view> key) const;

    PreferenceStore& _store;
    DebugLog& _log;
};

} // namespace fm
