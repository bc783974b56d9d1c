/*
 * Stores values encrypted under hashed names and checks them when they are read back. A value is
 * turned into text, gets its MD5 digest appended, and is encrypted with AES-256-CBC and written as
 * Base64; reading undoes these steps and compares the digest. The device setters put that text in
 * the store, while the cloud ones return it to the caller, so both share one format. Whatever
 * cannot be read ends as an empty text, which the typed getters turn into the caller's default.
 */
#include "game/persistence/SecurityPrefs.h"

#include <string>

#include "engine/system/DebugLog.h"

#include "game/data/Utf16.h"
#include "game/persistence/NumberText.h"
#include "game/persistence/SecuritySettings.h"

namespace fm {
namespace {

// Part of both derivations below: another count gives other names and keys, and entries already
// stored could no longer be found or decrypted.
constexpr int kIterations = 1000;

struct KeyMaterial {
    std::string _saltForKey;
    crypto::Bytes _keys;
    crypto::Bytes _iv;
};

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// An empty stored string and a missing entry look alike here: both give the default.
std::string OrDefault(std::string value, std::string_view defaultValue) {
    if (value.empty()) return std::string(defaultValue);
    return value;
}

const KeyMaterial& Material() {
    // A function-local static, so the costly derivations run once, at first use, and later calls
    // share the result.
    static const KeyMaterial material = [] {
        KeyMaterial m;
        const auto keySalt = crypto::Pbkdf2HmacSha1(SecuritySettings::kKeyPassPhrase, SecuritySettings::kSalt,
                                                    kIterations, SecurityPrefs::blockSize / 8);
        m._saltForKey = crypto::Base64Encode(keySalt);
        // One derivation of key and IV together gives the same bytes as two successive reads.
        constexpr size_t keyBytes = SecurityPrefs::keySize / 8;
        const auto stream =
            crypto::Pbkdf2HmacSha1(SecuritySettings::kValuePassPhrase, SecuritySettings::kSalt, kIterations,
                                   keyBytes + SecurityPrefs::blockSize / 8);
        // The first keyBytes bytes are the key and the rest the IV; existing entries depend on
        // this split.
        m._keys.assign(stream.begin(), stream.begin() + keyBytes);
        m._iv.assign(stream.begin() + keyBytes, stream.end());
        return m;
    }();
    return material;
}

} // namespace

SecurityPrefs::SecurityPrefs(PreferenceStore& store, DebugLog& log) : _store(store), _log(log) {}

std::string SecurityPrefs::MakeHash(std::string_view text) {
    return crypto::Md5Hex(text);
}

crypto::Bytes SecurityPrefs::Encrypt(std::span<const uint8_t> bytes) {
    const KeyMaterial& m = Material();
    return crypto::Aes256CbcEncrypt(m._keys, m._iv, bytes);
}

std::optional<crypto::Bytes> SecurityPrefs::Decrypt(std::span<const uint8_t> bytes) {
    const KeyMaterial& m = Material();
    return crypto::Aes256CbcDecrypt(m._keys, m._iv, bytes);
}

std::string SecurityPrefs::Encrypt(std::string_view text) {
    return crypto::Base64Encode(Encrypt(AsBytes(text)));
}

// Gives nullopt when the text is not Base64 or the decryption fails. The plain text goes through
// UTF-16 and back before it is returned, so CheckedValue compares the digest with the converted
// text.
std::optional<std::string> SecurityPrefs::Decrypt(std::string_view text) {
    const auto cipher = crypto::Base64Decode(text);
    if (!cipher) {
        return std::nullopt;
    }
    const auto plain = Decrypt(*cipher);
    if (!plain) {
        return std::nullopt;
    }
    const std::string_view utf8(reinterpret_cast<const char*>(plain->data()), plain->size());
    return Utf16ToUtf8(Utf8ToUtf16(utf8));
}

void SecurityPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    _store.Set(StoredKey(key), SetCloudSecurityValue(value));
}

std::string SecurityPrefs::GetSecurityValue(std::string_view key) const {
    return ReadChecked(_store.Get(StoredKey(key)).value_or(""), key);
}

// The value 7 becomes "7" followed by 32 hexadecimal digits, 33 characters in all, before
// encryption. The digest covers the value alone, not the key name, so a cloud value can be checked
// without one.
std::string SecurityPrefs::SetCloudSecurityValue(std::string_view value) {
    std::string plain(value);
    plain += MakeHash(value);
    return Encrypt(plain);
}

std::string SecurityPrefs::GetCloudSecurityValue(std::string_view encryptValue) const {
    return ReadChecked(encryptValue, std::nullopt);
}

void SecurityPrefs::DeleteKey(std::string_view key) {
    _store.DeleteKey(StoredKey(key));
}

void SecurityPrefs::DeleteAll() {
    _store.DeleteAll();
}

void SecurityPrefs::Save() {
    _store.Flush();
}

void SecurityPrefs::SetInt(std::string_view key, int value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPrefs::SetLong(std::string_view key, int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SecurityPrefs::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, FormatFloat(value));
}

void SecurityPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

// The whole text must be a number in range: a missing entry, or one reading "12x", gives the
// default.
int SecurityPrefs::GetInt(std::string_view key, int defaultValue) const {
    return ParseInt(GetSecurityValue(key)).value_or(defaultValue);
}

int64_t SecurityPrefs::GetLong(std::string_view key, int64_t defaultValue) const {
    return ParseLong(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPrefs::GetFloat(std::string_view key, float defaultValue) const {
    return ParseFloat(GetSecurityValue(key)).value_or(defaultValue);
}

std::string SecurityPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    return OrDefault(GetSecurityValue(key), defaultValue);
}

// The cloud setters store nothing, despite their name; the caller gets the encrypted text to place
// in its own.
std::string SecurityPrefs::SetCloudInt(int value) {
    return SetCloudSecurityValue(std::to_string(value));
}

std::string SecurityPrefs::SetCloudLong(int64_t value) {
    return SetCloudSecurityValue(std::to_string(value));
}

std::string SecurityPrefs::SetCloudFloat(float value) {
    return SetCloudSecurityValue(FormatFloat(value));
}

std::string SecurityPrefs::SetCloudString(std::string_view value) {
    return SetCloudSecurityValue(value);
}

// Takes the encrypted text itself, not a key name.
int SecurityPrefs::GetCloudInt(std::string_view encryptValue, int defaultValue) const {
    return ParseInt(GetCloudSecurityValue(encryptValue)).value_or(defaultValue);
}

int64_t SecurityPrefs::GetCloudLong(std::string_view encryptValue, int64_t defaultValue) const {
    return ParseLong(GetCloudSecurityValue(encryptValue)).value_or(defaultValue);
}

float SecurityPrefs::GetCloudFloat(std::string_view encryptValue, float defaultValue) const {
    return ParseFloat(GetCloudSecurityValue(encryptValue)).value_or(defaultValue);
}

std::string SecurityPrefs::GetCloudString(std::string_view encryptValue,
                                          std::string_view defaultValue) const {
    return OrDefault(GetCloudSecurityValue(encryptValue), defaultValue);
}

// Reading needs the exact key, because the entry is filed under the hash of key plus salt.
std::string SecurityPrefs::StoredKey(std::string_view key) {
    std::string salted(key);
    salted += Material()._saltForKey;
    return MakeHash(salted);
}

// `key` serves only the warning; nullopt marks a cloud value.
std::string SecurityPrefs::ReadChecked(std::string_view encrypted,
                                       std::optional<std::string_view> key) const {
    if (encrypted.empty()) {
        return {};
    }
    auto value = CheckedValue(encrypted);
    if (!value) {
        const std::string what = key ? "the entry \"" + std::string(*key) + "\"" : "a cloud value";
        _log.LogWarning("SecurityPrefs: " + what + " cannot be decrypted; it reads as missing");
        return {};
    }
    return *value;
}

// nullopt means undecryptable and makes ReadChecked warn. An empty string stands for a text too
// short, a digest that differs or a value that really is empty, and passes without a warning. A
// plain text of 33 bytes leaves a 1-byte value to check.
std::optional<std::string> SecurityPrefs::CheckedValue(std::string_view encrypted) {
    // 1. Decrypt.
    const auto plain = Decrypt(encrypted);
    if (!plain) {
        return std::nullopt;
    }
    // 2. Too short to hold a digest.
    if (plain->size() < static_cast<size_t>(_hashLen)) {
        return std::string();
    }
    // 3-4. The digest is ASCII, so its 32 characters are the last 32 bytes; any other ending fails the
    // comparison just as it would character by character.
    const std::string_view value(plain->data(), plain->size() - _hashLen);
    const std::string_view hash(plain->data() + value.size(), _hashLen);
    if (MakeHash(value) != hash) {
        return std::string();
    }
    return std::string(value);
}

} // namespace fm
