#include <cstdlib>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/DebugLog.h"
#include "engine/system/MemoryPreferenceStore.h"
#include "engine/system/Random.h"

#include "game/data/TableData.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/NumberText.h"
#include "game/persistence/SecurityPrefs.h"

#include "platform/headless/LoggingUrlOpener.h"
#include "platform/headless/NullAudioBackend.h"

#include "fuzz/FuzzTargets.h"

namespace fm::fuzz {

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

DebugLog& QuietLog() {
    static DebugLog log = [] {
        DebugLog quiet;
        quiet.SetSink([](std::string_view, bool) {});
        return quiet;
    }();
    return log;
}

// One scene with a data owner over a store in memory, made once: a load updates the record in place.
struct RecordWorld {
    RecordWorld() {
        TableData::dataLoad();
        dm = &scene.CreateObject("DataManager").AddComponent<DataManager>();
    }

    Random random{1};
    Clock clock;
    MemoryPreferenceStore store;
    NullAudioBackend audio;
    LoggingUrlOpener urls{QuietLog()};
    Scene scene{Services{QuietLog(), random, clock, store, audio, urls}};
    DataManager* dm = nullptr;
};

} // namespace

void StoredValue(std::string_view input) {
    MemoryPreferenceStore store;
    const SecurityPrefs prefs(store, QuietLog());
    // Any text as a stored value: rejected or read, never more.
    const std::string value = prefs.GetCloudString(input, "");
    prefs.GetCloudInt(input, 0);
    prefs.GetCloudLong(input, 0);
    prefs.GetCloudFloat(input, 0.0f);
    // Any text as a number text: what parses writes back as a number that parses to itself.
    if (const auto number = ParseInt(input)) Require(ParseInt(std::to_string(*number)) == number);
    if (const auto number = ParseLong(input)) Require(ParseLong(std::to_string(*number)) == number);
    if (const auto number = ParseFloat(input); number && *number == *number)
        Require(ParseFloat(FormatFloat(*number)) == number);
    // A value read back is one the game could have written: encrypting it again gives a readable text.
    if (!value.empty()) Require(prefs.GetCloudString(SecurityPrefs::SetCloudString(value), "") == value);
}

void RecordLists(std::string_view input) {
    static RecordWorld world;
    SecurityPrefs prefs(world.store, QuietLog());
    // The same text as either list: whatever it holds, the loads keep to the table's rows.
    prefs.SetString("soldier", input);
    prefs.SetString("buff", input);
    world.dm->LoadSoldier();
    world.dm->LoadBuff();
    for (const auto& [type, soldier] : world.dm->gameData->soldier) {
        Require(TableData::soldierData.contains(type));
        Require(soldier.atkSpd >= 3);
    }
    for (const auto& [type, item] : world.dm->gameData->buff)
        Require(TableData::buffData.contains(type));
}

} // namespace fm::fuzz
