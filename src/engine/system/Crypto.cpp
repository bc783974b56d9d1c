#include "engine/system/Crypto.h"

#include <algorithm>
#include <array>
#include <memory>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

namespace fm::crypto {

namespace {

// The EVP calls take int lengths; longer inputs go through in pieces of this many bytes (a multiple of
// 3 and of 4, so Base64 pieces join without padding in between).
constexpr size_t pieceBytes = size_t{3} << 28;

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Runs the whole input through one cipher context; nullopt when any step fails (for decryption, bad padding).
std::optional<Bytes> RunCipher(std::span<const uint8_t> key32, std::span<const uint8_t> iv16,
                               std::span<const uint8_t> input, bool encrypt) {
    if (key32.size() != 32 || iv16.size() != 16) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key32.data(), iv16.data(), encrypt ? 1 : 0,
                                   nullptr) != 1) {
        return std::nullopt;
    }
    Bytes output(input.size() + 16);
    size_t written = 0;
    for (size_t offset = 0; offset < input.size(); offset += pieceBytes) {
        const size_t piece = std::min(pieceBytes, input.size() - offset);
        int outLength = 0;
        if (EVP_CipherUpdate(ctx.get(), output.data() + written, &outLength, input.data() + offset,
                             static_cast<int>(piece)) != 1) {
            return std::nullopt;
        }
        written += static_cast<size_t>(outLength);
    }
    int finalLength = 0;
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &finalLength) != 1) return std::nullopt;
    output.resize(written + static_cast<size_t>(finalLength));
    return output;
}

} // namespace

std::string Md5Hex(std::string_view data) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 0x0F]);
    }
    return text;
}

std::string Base64Encode(std::span<const uint8_t> data) {
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4 + 1);
    for (size_t offset = 0; offset < data.size(); offset += pieceBytes) {
        const size_t piece = std::min(pieceBytes, data.size() - offset);
        const size_t start = text.size();
        // EVP_EncodeBlock writes a terminating NUL after the text.
        text.resize(start + (piece + 2) / 3 * 4 + 1);
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                                           data.data() + offset, static_cast<int>(piece));
        text.resize(start + static_cast<size_t>(length));
    }
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return Bytes{};

    // EVP_DecodeBlock is lenient (it skips surrounding blanks and treats '=' as zero bits anywhere), so
    // the text is checked here first: alphabet only, '=' only as the last one or two characters.
    size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t dataChars = text.size() - padding;
    for (size_t i = 0; i < dataChars; ++i) {
        if (Base64Value(text[i]) < 0) return std::nullopt;
    }
    // Canonical text only, so that every byte string has exactly one accepted form: the bits after the
    // last whole byte must be zero.
    const int last = Base64Value(text[dataChars - 1]);
    if ((padding == 1 && (last & 0x03) != 0) || (padding == 2 && (last & 0x0F) != 0)) return std::nullopt;

    Bytes bytes(text.size() / 4 * 3);
    size_t written = 0;
    for (size_t offset = 0; offset < text.size(); offset += pieceBytes) {
        const size_t piece = std::min(pieceBytes, text.size() - offset);
        const int length = EVP_DecodeBlock(bytes.data() + written,
                                           reinterpret_cast<const unsigned char*>(text.data() + offset),
                                           static_cast<int>(piece));
        if (length < 0) return std::nullopt;
        written += static_cast<size_t>(length);
    }
    // EVP_DecodeBlock counts every '=' as a decoded zero byte.
    bytes.resize(written - padding);
    return bytes;
}

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt, int iterations,
                     size_t length) {
    if (iterations < 1 || length == 0) return {};
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_PBKDF2, nullptr);
    EVP_KDF_CTX* ctx = kdf ? EVP_KDF_CTX_new(kdf) : nullptr;
    EVP_KDF_free(kdf);
    if (!ctx) return {};

    auto iterationCount = static_cast<uint64_t>(iterations);
    // PKCS#5 mode: no SP 800-132 minimums on salt, iterations or key length, as RFC 2898 has none.
    int pkcs5 = 1;
    char digest[] = "SHA1";
    // An empty password or salt still needs a valid pointer.
    static uint8_t empty = 0;
    void* passwordData = password.empty() ? &empty : static_cast<void*>(const_cast<char*>(password.data()));
    void* saltData = salt.empty() ? &empty : static_cast<void*>(const_cast<uint8_t*>(salt.data()));
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, passwordData, password.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, saltData, salt.size()),
        OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iterationCount),
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    Bytes key(length);
    const bool ok = EVP_KDF_derive(ctx, key.data(), key.size(), params) == 1;
    EVP_KDF_CTX_free(ctx);
    return ok ? key : Bytes{};
}

Bytes Aes256CbcEncrypt(std::span<const uint8_t> key32, std::span<const uint8_t> iv16,
                       std::span<const uint8_t> plain) {
    return RunCipher(key32, iv16, plain, true).value_or(Bytes{});
}

std::optional<Bytes> Aes256CbcDecrypt(std::span<const uint8_t> key32, std::span<const uint8_t> iv16,
                                      std::span<const uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return RunCipher(key32, iv16, cipher, false);
}

} // namespace fm::crypto
