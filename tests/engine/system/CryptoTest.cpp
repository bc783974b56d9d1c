/*
 * Checks MD5, Base64, PBKDF2 with HMAC-SHA1 and AES-256-CBC against known answers, round trips and
 * input that must be refused. The three helpers turn hex and text into bytes and back, so that
 * tables can hold readable strings. Failure is reported in the return value: decoders and
 * decryption give nullopt, while key derivation and encryption give an empty result. The AES tests
 * share one key, IV and text from the fixture.
 */
#include "engine/system/Crypto.h"

#include <gtest/gtest.h>
#include <numeric>

namespace fm::crypto {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    // Takes two digits at a time; an odd last digit is dropped, and stoi throws on a pair that
    // does not start with a hex digit.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        // High half first, in lower case to match the expected strings: 0x4B gives "4b".
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 0x0F]);
    }
    return hex;
}

Bytes FromText(std::string_view text) {
    // Copies by length, so zero bytes inside the text survive.
    return Bytes(text.begin(), text.end());
}

TEST(CryptoMd5, KnownDigests) {
    const struct {
        std::string_view text;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"가나다 ünïcødé", "64f6e51c1654f33d15d21259250a2902"},
        {std::string_view("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    // The row with a zero byte carries an explicit length, as a plain literal would end at the
    // zero.
    for (const auto& c : cases)
        EXPECT_EQ(Md5Hex(c.text), c.hex) << c.text;
}

TEST(CryptoBase64, Rfc4648Vectors) {
    const struct {
        std::string_view plain;
        std::string_view encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(FromText(c.plain)), c.encoded);
        EXPECT_EQ(Base64Decode(c.encoded), FromText(c.plain)) << c.encoded;
    }
}

TEST(CryptoBase64, EveryByteValueAndLengthRoundTrips) {
    Bytes all(256);
    std::iota(all.begin(), all.end(), 0);
    for (size_t length = 0; length <= all.size(); ++length) {
        const std::span<const uint8_t> data(all.data(), length);
        const std::string text = Base64Encode(data);
        // Every started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
        ASSERT_EQ(Base64Decode(text), Bytes(data.begin(), data.end())) << text;
    }
    // These bytes split into the six-bit values 62, 63, 62, 63, which use the last two characters
    // of the alphabet.
    EXPECT_EQ(Base64Encode(Bytes{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(CryptoBase64, InvalidTextIsRejected) {
    const std::string_view cases[] = {
        "Z",
        "Zg",
        "Zg=",
        "Zm9vY",
        "Zg===", // length not a multiple of 4
        "====",
        "Z===",
        "=Zm9",
        "Zm=v",
        "Zg==Zg==", // misplaced padding
        "Zm9v\n",
        "Zm9v ",
        " Zm9v",
        "Zm 9",
        "Zm9v\r\n",
        "\tZm9v", // whitespace
        "Zm9-",
        "Zm9_",
        "Zm9*",
        "Zm9\xC3\xA9", // characters outside the alphabet
        std::string_view("Zm\09", 4),
        "Zh==",
        "Zm9=", // bits set after the last byte
    };
    // In the last two rows the final digit has spare bits set: "Zg==" is the valid form of the one
    // byte in "Zh==", and "Zm8=" that of the two in "Zm9=".
    for (std::string_view text : cases) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(CryptoPbkdf2, Rfc6070Vectors) {
    const struct {
        std::string_view password;
        std::string_view salt;
        int iterations;
        size_t length;
        const char* hex;
    } cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    // SHA-1 yields 20 bytes a block, so the 25-byte row needs a second block cut short, and the
    // 16-byte row cuts the first.
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(Pbkdf2HmacSha1(c.password, FromText(c.salt), c.iterations, c.length)), c.hex)
            << c.password << " / " << c.iterations;
    }
}

// A key and an IV taken as successive reads of one generator equal one longer derivation.
TEST(CryptoPbkdf2, LongerOutputExtendsShorterOne) {
    const Bytes salt = FromText("8bytes!!");
    const Bytes key = Pbkdf2HmacSha1("phrase", salt, 1000, 32);
    const Bytes both = Pbkdf2HmacSha1("phrase", salt, 1000, 48);
    // Must hold before the comparison, which reads 32 bytes from the longer output. The 32nd byte
    // lies inside the second 20-byte block, so the split does not fall on a block edge.
    ASSERT_EQ(both.size(), 48u);
    EXPECT_TRUE(std::equal(key.begin(), key.end(), both.begin()));
}

TEST(CryptoPbkdf2, RefusedParametersGiveNothing) {
    const Bytes salt = FromText("salt");
    EXPECT_TRUE(Pbkdf2HmacSha1("password", salt, 0, 20).empty());
    EXPECT_TRUE(Pbkdf2HmacSha1("password", salt, -5, 20).empty());
    EXPECT_TRUE(Pbkdf2HmacSha1("password", salt, 1, 0).empty());
    // An empty password and salt are accepted; only the iteration count and the length are refused
    // above.
    EXPECT_EQ(Pbkdf2HmacSha1("", {}, 1, 20).size(), 20u);
}

class CryptoAes : public ::testing::Test {
protected:
    // NIST SP 800-38A F.2.5 / F.2.6 (CBC-AES256).
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes nistPlain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes nistCipher = FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
};

// The padding blocks below were computed independently with `openssl enc -aes-256-cbc -K .. -iv ..`.
TEST_F(CryptoAes, KnownAnswers) {
    const struct {
        Bytes plain;
        std::string cipherHex;
    } cases[] = {
        {nistPlain, ToHex(nistCipher) + "3f461796d6b0d6b2e0c2a72b4d80e644"},
        {FromText("hello"), "11567e234fd4575f682ce39def007307"},
        {{}, "7e9248e5d829ca7593f0c549db2f5b8c"},
    };
    // Padding is added even to whole blocks: the 64-byte NIST text gains a full block of sixteen
    // 0x10 bytes, "hello" gains eleven 0x0B bytes, and empty input becomes one block of padding.
    for (const auto& c : cases) {
        const Bytes cipher = Aes256CbcEncrypt(key, iv, c.plain);
        EXPECT_EQ(ToHex(cipher), c.cipherHex);
        EXPECT_EQ(Aes256CbcDecrypt(key, iv, cipher), c.plain) << c.cipherHex;
    }
}

TEST_F(CryptoAes, RoundTripsEveryLengthAroundBlocks) {
    for (size_t length = 0; length <= 48; ++length) {
        const Bytes plain(nistPlain.begin(), nistPlain.begin() + static_cast<ptrdiff_t>(length));
        const Bytes cipher = Aes256CbcEncrypt(key, iv, plain);
        // Padding takes 1 to 16 bytes: 15 plain bytes give 16, 16 give 32 and 48 give 64.
        ASSERT_EQ(cipher.size(), (length / 16 + 1) * 16);
        ASSERT_EQ(Aes256CbcDecrypt(key, iv, cipher), plain);
    }
}

TEST_F(CryptoAes, BadCipherTextIsRejected) {
    // The text has 22 bytes, so the second block ends in 10 bytes of padding, each 0x0A.
    const Bytes cipher = Aes256CbcEncrypt(key, iv, FromText("a value and its digest"));
    ASSERT_EQ(cipher.size(), 32u);

    Bytes wrongKey = key;
    // A wrong key or a garbled block is noticed through the padding, which random bytes pass about
    // once in 256 times. These cases rest on the fixed inputs, so a new key or text may need other
    // changed bytes.
    wrongKey[0] ^= 0x01;
    Bytes garbledLast = cipher;
    garbledLast[20] ^= 0x55;
    // The last plain byte is the padding length; flipping its bit in the block before breaks the padding.
    Bytes badPadding = cipher;
    // CBC mixes this byte into the last plain byte, turning 0x0A into 0x2A, which is 42 and more
    // than a block can hold.
    badPadding[15] ^= 0x20;
    const Bytes truncated(cipher.begin(), cipher.end() - 1);

    EXPECT_EQ(Aes256CbcDecrypt(wrongKey, iv, cipher), std::nullopt);
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, garbledLast), std::nullopt);
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, badPadding), std::nullopt);
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, truncated), std::nullopt);
    // Even empty plain text encrypts to one block, so empty cipher text has no valid source.
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, Bytes{}), std::nullopt);
    // Unpadded NIST cipher text ends in a block whose plain text is no padding.
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, nistCipher), std::nullopt);
}

TEST_F(CryptoAes, WrongKeyOrIvSizesAreRefused) {
    // Parentheses give a count of zero bytes; braces would make a single byte of that value.
    const Bytes shortKey(31), longKey(33), shortIv(15);
    const Bytes cipher = Aes256CbcEncrypt(key, iv, nistPlain);
    // An empty result is a clear refusal here, since real cipher text has at least 16 bytes.
    // Decryption needs nullopt instead, because empty plain text is a valid answer.
    EXPECT_TRUE(Aes256CbcEncrypt(shortKey, iv, nistPlain).empty());
    EXPECT_TRUE(Aes256CbcEncrypt(key, shortIv, nistPlain).empty());
    EXPECT_EQ(Aes256CbcDecrypt(longKey, iv, cipher), std::nullopt);
    EXPECT_EQ(Aes256CbcDecrypt(key, shortIv, cipher), std::nullopt);
}

} // namespace
} // namespace fm::crypto
