/*
 * Keeps every write in _unsaved first and pushes that map to the preference store as one encrypted
 * group, at once or when the outermost Batch ends. Reads look in _unsaved before the store, so a
 * value counts as written even while the disk refuses it. _refused remembers such a refusal for
 * state() and the log.
 */
#include "game/persistence/RecordStore.h"

#include <string>

#include "engine/system/DebugLog.h"

#include "game/persistence/NumberText.h"
#include "game/persistence/SecurityPrefs.h"

namespace fm {

RecordStore::Batch::Batch(RecordStore& records) : _records(records) {
    ++_records._batchDepth;
}

RecordStore::Batch::~Batch() {
    if (--_records._batchDepth == 0) _records.WriteOut();
}

RecordStore::RecordStore(PreferenceStore& store, DebugLog& log) : _store(store), _log(log) {}

void RecordStore::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void RecordStore::SetString(std::string_view key, std::string_view value) {
    _unsaved.insert_or_assign(std::string(key), std::string(value));
    if (_batchDepth == 0) WriteOut();
}

// A kept text that is no number gives the default, as SecurityPrefs does for a stored one.
int RecordStore::GetInt(std::string_view key, int defaultValue) const {
    if (const auto kept = _unsaved.find(key); kept != _unsaved.end())
        return ParseInt(kept->second).value_or(defaultValue);
    return SecurityPrefs(_store, _log).GetInt(key, defaultValue);
}

std::string RecordStore::GetString(std::string_view key, std::string_view defaultValue) const {
    if (const auto kept = _unsaved.find(key); kept != _unsaved.end())
        return kept->second.empty() ? std::string(defaultValue) : kept->second;
    return SecurityPrefs(_store, _log).GetString(key, defaultValue);
}

RecordStore::State RecordStore::state() const {
    const StoreHealth health = _store.health();
    // Tested first, since a record that was not read outranks a refused write.
    if (!health.loaded) return State::notLoaded;
    return _refused || !health.saving ? State::notSaving : State::saving;
}

StoreProblem RecordStore::problem() const {
    return state() == State::saving ? StoreProblem::none : _store.health().problem;
}

void RecordStore::WriteOut() {
    if (_unsaved.empty()) return;
    SecurityPrefs prefs(_store, _log);
    // The group is opened before the entries are set, so that Commit stores them together.
    PreferenceGroup group(_store);
    for (const auto& [key, value] : _unsaved)
        prefs.SetString(key, value);
    if (group.Commit()) {
        if (_refused) _log.Log("RecordStore: the whole record is saved again");
        _unsaved.clear();
        _refused = false;
        return;
    }
    // Warned once per run of refusals; _unsaved stays whole for the next WriteOut.
    if (!_refused)
        _log.LogWarning("RecordStore: the record cannot be saved now; it is kept and written again, whole, "
                        "with every save");
    _refused = true;
}

} // namespace fm
