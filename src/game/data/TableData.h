#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/DailyRewardData.h"
#include "game/data/Enums.h"
#include "game/data/QuestRewardData.h"
#include "game/data/TableBuff.h"
#include "game/data/TableEnemy.h"
#include "game/data/TableFieldBoss.h"
#include "game/data/TableMart.h"
#include "game/data/TableShop.h"
#include "game/data/TableSoldier.h"

namespace fm {

// The balance and text tables, compiled in and built once per process by dataLoad(). Tables are keyed
// by enumeration values; a missing key means there is no such row. Nothing changes them after the
// build except the language selection.
class TableData {
public:
    static std::optional<Protocol::TableMart> martData;
    static std::map<int, Protocol::TableSoldier> soldierData;
    static std::map<int, Protocol::TableBuff> buffData;
    static std::map<int, Protocol::TableShop> shopData;
    static std::map<int, Protocol::TableEnemy> enemyData;
    static std::map<int, std::vector<int>> stageEnemy; // stage -> monster values in spawn order
    static std::map<int, int> soldierLevel;            // card level -> cards needed for the next
    static std::map<int, Protocol::TableFieldBoss> fieldBoss;
    static std::map<std::string, std::string> stringValueKr;
    static std::map<std::string, std::string> stringValueEn;
    // The current language's member of each text pair; unset until the first dataLoad().
    static const std::map<int, std::string>* shopDescription;
    static std::map<int, std::string> shopDescriptionKr;
    static std::map<int, std::string> shopDescriptionEn;
    static const std::map<int, std::string>* buffDescription;
    static std::map<int, std::string> buffDescriptionKr;
    static std::map<int, std::string> buffDescriptionEn;
    static LanguageType currnetLanguageType;
    static std::map<std::string, int> couponStr; // code -> diamonds
    static std::map<int, Protocol::DailyRewardData> dailyRewardDic;
    static std::map<int, Protocol::QuestRewardData> questRewardDic;

    // Fills every table; does nothing once martData is set. Texts start out English.
    static void dataLoad();
    // Points both text pointers at the language's tables; any other value changes nothing.
    static void SetLanguage(LanguageType lang);
    static LanguageType GetCurrnetLanguage();

private:
    static void LoadTexts();
};

} // namespace fm
