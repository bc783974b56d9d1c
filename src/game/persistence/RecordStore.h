#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/system/PreferenceStore.h"

namespace fm {

class DebugLog;

// The player's record on the device: every entry the data owner keeps (the record, its tutorial, review
// and coupon marks, the parked cloud text) is read and written here, through SecurityPrefs.
//
// Writes come in atomic groups: the writes made while a Batch lives are stored together or not at all.
// A group the machine refuses (a full disk, a read-only folder, no file handles) is not lost: its entries
// are kept, every read sees them as if stored, and each later group writes them again together with its
// own, until the disk takes the whole record. state() says what the player must be told meanwhile.
class RecordStore {
public:
    enum class State {
        saving,    // what is played reaches the disk
        notSaving, // the record was read, but the disk refuses to store it; every save tries again
        notLoaded, // the saved record could not be read: it is left alone, and nothing is saved over it
    };

    // Gathers the writes of its lifetime into one group; batches nest, the outermost one writes.
    class Batch {
    public:
        explicit Batch(RecordStore& records);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        RecordStore& _records;
    };

    RecordStore(PreferenceStore& store, DebugLog& log);

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    State state() const;
    // Why the record cannot be saved or read; none while it is saved.
    StoreProblem problem() const;

private:
    // Writes every entry not yet stored in one group of the store.
    void WriteOut();

    PreferenceStore& _store;
    DebugLog& _log;
    // Entries written by the game that the disk has not taken yet, by key name.
    std::map<std::string, std::string, std::less<>> _unsaved;
    int _batchDepth = 0;
    bool _refused = false; // the last group was refused
};

} // namespace fm
