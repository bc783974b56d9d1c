/*
 * Runs one set of typed tests against a memory store and a SQLite store, so both must give the
 * same answers. Each test gets a fresh backend and works through the PreferenceStore interface.
 * After each test the fixture looks for warnings in the backend's log.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/SqlitePreferenceStore.h"
#include "engine/system/TempDir.h"

// The behaviour every preference store shares, run on each backend.
namespace fm {
namespace {

struct MemoryBackend {
    DebugLog log;
    MemoryPreferenceStore store;
};

// Member order matters: the store needs the directory and the log when it is built, and is
// destroyed before either of them.
struct SqliteBackend {
    SqliteBackend() { log.SetCapture(true); }
    test::TempDir dir;
    DebugLog log;
    SqlitePreferenceStore store{dir.path() / "prefs.sqlite", log};
};

template <typename Backend> class PreferenceStoreTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The message is evaluated only on failure, when at least one line was captured, so
        // front() has an element to return.
        EXPECT_FALSE(backend.log.Contains("warning")) << backend.log.captured().front();
    }

    Backend backend;
    PreferenceStore& store = backend.store;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
// GoogleTest calls GetName for each type, so reports say Memory or Sqlite instead of a bare index.
class BackendNames {
public:
    template <typename T> static std::string GetName(int) {
        return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(PreferenceStoreTest, Backends, BackendNames);

TYPED_TEST(PreferenceStoreTest, SetGetOverwrite) {
    // The base class depends on the template parameter, so its member is reachable only through
    // this->.
    PreferenceStore& store = this->store;
    EXPECT_EQ(store.Get("gold"), std::nullopt);
    EXPECT_TRUE(store.Keys().empty());

    store.Set("gold", "50");
    store.Set("name", "");
    EXPECT_EQ(store.Get("gold"), "50");
    // A stored empty text is present, unlike a missing key.
    EXPECT_EQ(store.Get("name"), "");
    EXPECT_EQ(store.Get("Gold"), std::nullopt);

    store.Set("gold", "7");
    EXPECT_EQ(store.Get("gold"), "7");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"gold", "name"}));
}

TYPED_TEST(PreferenceStoreTest, KeepsAnyTextExactly) {
    PreferenceStore& store = this->store;
    // The explicit length 11 keeps both nul bytes: 3 letters, a nul, 6 letters and a nul. Without
    // it the string would end after "nul".
    const std::string texts[] = {
        "초보자 퀘스트 보상\u200b완료", std::string("nul\0inside\0", 11), "'; DROP TABLE prefs; --",
        "line\nbreaks\r\nand\ttabs",    std::string(200000, 'x') + "end", "Zm9vYmFy+/==",
    };
    for (size_t i = 0; i < std::size(texts); ++i) {
        // Each text serves as key and as value, so both sides must survive quotes, nuls and great
        // length.
        store.Set(texts[i], texts[i]);
        store.Set("value" + std::to_string(i), texts[i]);
    }
    for (size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(store.Get(texts[i]), texts[i]) << i;
        EXPECT_EQ(store.Get("value" + std::to_string(i)), texts[i]) << i;
    }
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    PreferenceStore& store = this->store;
    store.Set("a", "1");
    store.Set("b", "2");
    store.Set("c", "3");
    store.DeleteKey("b");
    // Deleting an absent key must leave the other entries alone.
    store.DeleteKey("missing");
    EXPECT_EQ(store.Get("b"), std::nullopt);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "c"}));

    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(store.Get("a"), std::nullopt);
    store.Set("a", "again");
    EXPECT_EQ(store.Get("a"), "again");
}

TYPED_TEST(PreferenceStoreTest, KeysAreSortedByBytes) {
    PreferenceStore& store = this->store;
    std::vector<std::string> keys = {"b", "a", "B", "가", "ab", "a b", "Z9", "9", "é", std::string("a\0", 2)};
    for (const std::string& key : keys)
        store.Set(key, "v");
    // std::string compares bytes as unsigned, giving "9", "B", "Z9", "a" and so on, with non-ASCII
    // keys last. "a" followed by a nul falls between "a" and "a b".
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(store.Keys(), keys);
}

TYPED_TEST(PreferenceStoreTest, GroupedWritesAreVisibleAtOnceAndAfterCommit) {
    PreferenceStore& store = this->store;
    store.Set("keep", "old");
    store.Set("drop", "x");
    {
        PreferenceGroup group(store);
        store.Set("gold", "10");
        EXPECT_EQ(store.Get("gold"), "10");
        store.DeleteKey("drop");
        {
            PreferenceGroup nested(store);
            store.Set("gems", "3");
            // Flushing inside the nested group must not upset the outer one, which goes on to
            // write "keep" afterwards.
            store.Flush();
        }
        store.Set("keep", "new");
    }
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"gems", "gold", "keep"}));
    EXPECT_EQ(store.Get("keep"), "new");

    // Order inside a group counts: the clear comes first, so only the key set after it remains.
    store.BeginGroup();
    store.DeleteAll();
    store.Set("only", "1");
    store.CommitGroup();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"only"}));
    store.Flush();
    EXPECT_EQ(store.Get("only"), "1");
}

} // namespace
} // namespace fm
