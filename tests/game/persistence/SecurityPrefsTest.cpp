/*
 * Pins down the text format in which preferences are stored: a salted, hashed key name, and an
 * encrypted value that carries its own MD5 digest. Each test runs on a fixture that joins an
 * in-memory store to a capturing log, writes through the typed setters, and then either reads back
 * through the getters or looks straight at the stored text. The static cloud functions are tested
 * beside them, because they give the same text without touching a store. Damaged entries are made
 * by overwriting a genuine one in the store, so the getters meet them on their normal path.
 */
#include "game/persistence/SecurityPrefs.h"

#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include "engine/system/Crypto.h"
#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"

#include "game/persistence/SecuritySettings.h"

namespace fm {
namespace {

// Accepts exactly 32 lower-case hex digits, the form crypto::Md5Hex results take in these tests;
// an upper-case letter makes it fail.
bool IsDigestText(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class SecurityPrefsTest : public ::testing::Test {
protected:
    SecurityPrefsTest() {
        log.SetCapture(true);
        // The sink swallows the output of deliberate failures, while capturing keeps the lines for
        // LoggedWarning.
        log.SetSink([](std::string_view, bool) {});
    }

    // The raw text of the only entry in the store.
    std::string OnlyStoredValue() const {
        const auto keys = store.Keys();
        // An ASSERT cannot stand in a function that returns a value, so a wrong count is only
        // noted here and the next line guards front() against an empty list.
        EXPECT_EQ(keys.size(), 1u);
        return keys.empty() ? "" : store.Get(keys.front()).value_or("");
    }

    // Looks at everything captured since the last ClearCaptured, so a test that loops over cases
    // has to clear the log before each one.
    bool LoggedWarning() const {
        for (const std::string& line : log.captured()) {
            if (line.starts_with("warning: ")) {
                return true;
            }
        }
        return false;
    }

    DebugLog log;
    MemoryPreferenceStore store;
    // Built from the store and the log, so it has to be declared after both: members are
    // constructed in the order of their declaration.
    SecurityPrefs prefs{store, log};
};

TEST_F(SecurityPrefsTest, StoresHashedKeyAndEncryptedValueFollowedByItsDigest) {
    EXPECT_EQ(prefs.GetInt("gold", 0), 0);
    prefs.SetInt("gold", 50);

    const auto keys = store.Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(IsDigestText(keys[0])) << keys[0];
    EXPECT_NE(keys[0], SecurityPrefs::MakeHash("gold")) << "the key name is salted before hashing";
    const std::string stored = store.Get(keys[0]).value_or("");
    // The plain text is the number in decimal followed by the 32 digits of its digest, 34
    // characters here, with no separator between them.
    EXPECT_EQ(SecurityPrefs::Decrypt(stored), "50" + crypto::Md5Hex("50"));
    EXPECT_EQ(prefs.GetInt("gold", 0), 50);

    prefs.SetInt("gold", 51);
    EXPECT_EQ(store.Keys(), keys) << "the same name always maps to the same stored key";
    prefs.SetInt("diamond", 51);
    ASSERT_EQ(store.Keys().size(), 2u);
    // The order of Keys() is not relied on: whichever of the two keys is not keys[0] must be the
    // one for "diamond". Both entries hold 51 by now.
    EXPECT_EQ(store.Get(keys[0]), store.Get(store.Keys()[0] == keys[0] ? store.Keys()[1] : store.Keys()[0]))
        << "equal values encrypt to equal texts (fixed key and IV)";
}

// The derivation is part of the save format: an earlier save must stay readable by a later build.
TEST_F(SecurityPrefsTest, FollowsTheDocumentedKeyDerivation) {
    using namespace SecuritySettings;
    // The salt joins the key name as Base64 text, not as raw bytes: 16 bytes make six groups of
    // four characters, hence the 24 checked below.
    const auto keySalt = crypto::Pbkdf2HmacSha1(kKeyPassPhrase, kSalt, 1000, 16);
    const auto keyAndIv = crypto::Pbkdf2HmacSha1(kValuePassPhrase, kSalt, 1000, 48);
    // One derivation of 48 bytes is cut into a 32-byte key and a 16-byte IV. Both spans point into
    // keyAndIv, which must therefore outlive the encryption.
    const std::span<const uint8_t> key(keyAndIv.data(), 32);
    const std::span<const uint8_t> iv(keyAndIv.data() + 32, 16);
    const std::string saltForKey = crypto::Base64Encode(keySalt);
    ASSERT_EQ(saltForKey.size(), 24u);

    prefs.SetString("soldier", "1001:1:1,4001:1:1");

    const std::string plain = "1001:1:1,4001:1:1" + crypto::Md5Hex("1001:1:1,4001:1:1");
    // Built from the crypto primitives rather than SecurityPrefs::Encrypt. A change in the
    // derivation fails here even when writing and reading still agree with each other.
    const auto expected =
        crypto::Aes256CbcEncrypt(key, iv, {reinterpret_cast<const uint8_t*>(plain.data()), plain.size()});
    EXPECT_EQ(store.Get(crypto::Md5Hex(std::string("soldier") + saltForKey)), crypto::Base64Encode(expected));
}

TEST_F(SecurityPrefsTest, TypedValuesReadBackUnchanged) {
    // The default of 7 appears in none of the value lists, so a read that falls back to it cannot
    // pass for a success.
    for (const int value : {0, 50, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        prefs.SetInt("int", value);
        EXPECT_EQ(prefs.GetInt("int", 7), value);
        EXPECT_EQ(prefs.GetCloudInt(SecurityPrefs::SetCloudInt(value), 7), value);
    }
    for (const int64_t value : {int64_t{0}, int64_t{1} << 40, std::numeric_limits<int64_t>::min(),
                                std::numeric_limits<int64_t>::max()}) {
        prefs.SetLong("long", value);
        EXPECT_EQ(prefs.GetLong("long", 7), value);
        EXPECT_EQ(prefs.GetCloudLong(SecurityPrefs::SetCloudLong(value), 7), value);
    }
    // The floats are compared exactly, so the stored text has to carry enough digits to give back
    // the same float, even for the subnormal 1.0e-40f.
    for (const float value : {0.0f, 0.1f, -3.5f, 1.0e30f, 1.0e-40f, std::numeric_limits<float>::max()}) {
        prefs.SetFloat("float", value);
        EXPECT_EQ(prefs.GetFloat("float", 7.0f), value);
        EXPECT_EQ(prefs.GetCloudFloat(SecurityPrefs::SetCloudFloat(value), 7.0f), value);
    }
    for (const std::string& value : {std::string("1001:1:1,4001:1:1"), std::string("한국어 텍스트"),
                                     std::string("a"), std::string(100, 'x')}) {
        prefs.SetString("text", value);
        EXPECT_EQ(prefs.GetString("text", "default"), value);
        EXPECT_EQ(prefs.GetCloudString(SecurityPrefs::SetCloudString(value), "default"), value);
    }
    EXPECT_FALSE(LoggedWarning());
}

TEST_F(SecurityPrefsTest, StoredEmptyTextReadsAsTheDefault) {
    prefs.SetString("name", "");
    // The entry exists and its digest is right, but the plain text is nothing except the digest.
    // Such an entry counts as no value for texts and numbers alike.
    EXPECT_EQ(SecurityPrefs::Decrypt(OnlyStoredValue()), crypto::Md5Hex(""));
    EXPECT_EQ(prefs.GetString("name", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("name", 9), 9);
}

TEST_F(SecurityPrefsTest, NumberTextsThatDoNotParseGiveTheDefault) {
    // An empty optional means that the read must give the default. 2147483648 is one above the
    // largest int, so it fails as an int but reads as a long; a fraction or an exponent is
    // accepted for floats alone.
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<int64_t> asLong;
        std::optional<float> asFloat;
    } cases[] = {
        {"12x", {}, {}, {}},
        {" 12 ", 12, 12, 12.0f}, // white space around the number is allowed, as the platform parser does
        {"+5", 5, 5, 5.0f},
        {"-0", 0, 0, -0.0f},
        {"--1", {}, {}, {}},
        {"+-1", {}, {}, {}},
        {"2147483648", {}, 2147483648, 2147483648.0f},
        {"1.5", {}, {}, 1.5f},
        {"1e3", {}, {}, 1000.0f},
        {"0x10", {}, {}, {}},
        {"1 2", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Stored through SetString, so the digest is right and parsing alone decides the result.
        prefs.SetString("number", c.text);
        EXPECT_EQ(prefs.GetInt("number", -7), c.asInt.value_or(-7));
        EXPECT_EQ(prefs.GetLong("number", -7), c.asLong.value_or(-7));
        // Positive and negative zero compare equal, so the "-0" case does not check the sign of
        // the float.
        EXPECT_EQ(prefs.GetFloat("number", -7.0f), c.asFloat.value_or(-7.0f));
    }
}

// Anything but an untouched entry written by the game reads as missing, and nothing crashes. A text that
// is no cipher text of ours at all is reported as a warning; a failed digest is silent.
TEST_F(SecurityPrefsTest, DamagedEntriesReadAsMissing) {
    const std::string good = SecurityPrefs::SetCloudSecurityValue("50");
    std::string flipped = good;
    // Character 10 lies in the first 16-byte cipher block. The change garbles the start of the
    // plain text but leaves the last block and its padding alone, so the text still decrypts and
    // the digest is what fails.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    std::string upperDigest = crypto::Md5Hex("50");
    for (char& c : upperDigest) {
        // std::toupper is undefined for negative values other than EOF, hence the step through
        // unsigned char.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    enum class Warns { No, Yes };
    // The silent cases still decrypt and then fail the digest. The warned ones fail earlier:
    // cutting four Base64 characters removes three bytes and leaves a partial cipher block, and
    // cutting one leaves an incomplete Base64 group.
    const struct {
        const char* name;
        std::string stored;
        Warns warns;
    } cases[] = {
        {"altered value, old digest", SecurityPrefs::Encrypt("51" + crypto::Md5Hex("50")), Warns::No},
        {"digest in upper case", SecurityPrefs::Encrypt("50" + upperDigest), Warns::No},
        {"shorter than a digest", SecurityPrefs::Encrypt("abc"), Warns::No},
        {"digest only, wrong", SecurityPrefs::Encrypt(std::string(32, '0')), Warns::No},
        {"one character changed", flipped, Warns::No},
        {"truncated by four characters", good.substr(0, good.size() - 4), Warns::Yes},
        {"truncated by one character", good.substr(0, good.size() - 1), Warns::Yes},
        {"not Base64", "not base64!", Warns::Yes},
        {"Base64 with a line break", good.substr(0, 8) + "\n" + good.substr(8), Warns::Yes},
        {"plain text", "50", Warns::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        log.ClearCaptured();
        // A genuine write creates the entry under its real hashed key, and the next line swaps the
        // text beneath it. Since the store was just emptied, front() is that entry.
        prefs.SetInt("gold", 1);
        store.Set(store.Keys().front(), c.stored);

        EXPECT_EQ(prefs.GetInt("gold", 0), 0);
        EXPECT_EQ(prefs.GetString("gold", "none"), "none");
        EXPECT_EQ(prefs.GetCloudInt(c.stored, 0), 0);
        EXPECT_EQ(LoggedWarning(), c.warns == Warns::Yes);
        // A warning may describe the damage, but must not leak either pass phrase into the log.
        for (const std::string& line : log.captured()) {
            EXPECT_EQ(line.find(SecuritySettings::kKeyPassPhrase), std::string::npos);
            EXPECT_EQ(line.find(SecuritySettings::kValuePassPhrase), std::string::npos);
        }
    }
}

TEST_F(SecurityPrefsTest, CloudFormsTouchNoStoreAndEmbedInTheCloudText) {
    const std::string seven = SecurityPrefs::SetCloudInt(7);
    EXPECT_EQ(prefs.GetCloudInt(seven, 0), 7);
    EXPECT_EQ(SecurityPrefs::SetCloudInt(7), seven) << "fixed key and IV";
    EXPECT_TRUE(store.Keys().empty());
    // The cloud text separates its fields with ':' and ','. The Base64 alphabet contains neither,
    // so an encrypted value can be embedded without escaping.
    EXPECT_EQ(seven.find_first_of(":,"), std::string::npos);
    EXPECT_EQ(prefs.GetCloudString("", "default"), "default");
    EXPECT_EQ(prefs.GetCloudInt("", 3), 3);

    prefs.SetString("soldier", "1001:1:1");
    EXPECT_EQ(OnlyStoredValue(), SecurityPrefs::SetCloudString("1001:1:1"))
        << "a stored value and its cloud form are the same text";
}

TEST_F(SecurityPrefsTest, DeleteKeyRemovesOnlyItsEntry) {
    prefs.SetInt("gold", 1);
    prefs.SetInt("diamond", 2);
    prefs.DeleteKey("gold");
    // The default of -1 differs from both stored values, so it shows that the entry is gone while
    // its neighbour still reads as 2.
    EXPECT_EQ(prefs.GetInt("gold", -1), -1);
    EXPECT_EQ(prefs.GetInt("diamond", -1), 2);
    prefs.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
}

} // namespace
} // namespace fm
