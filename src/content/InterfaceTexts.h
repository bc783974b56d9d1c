/*
 * Holds the fixed interface captions as compile-time pairs, one literal for each of the two
 * languages. Builders such as the keyboard one give a label the English member as its first text
 * and then pass the whole pair to ui::Localized. The members point to string literals, so pointers
 * taken from them stay valid for the whole program.
 */
#pragma once

// Interface labels that have no key in the shop text table, in English and Korean.
namespace fm::words {

// Pairs are filled by position, so swapping the two members still compiles and puts each text
// under the wrong language.
struct Words {
    const char* english;
    const char* korean;
};

constexpr Words kStart{"Start", "출전"};
constexpr Words kUpgradeBase{"Upgrade", "Upgrade"}; // the menu captions read the same in every language
constexpr Words kLevel{"Lv.", "Lv."};
// The members hold each other's language: the english one reads 한국어 and the korean one reads
// English.
constexpr Words kLanguage{"한국어", "English"}; // names the language the button switches to
constexpr Words kHire{"Hire", "고용"};
constexpr Words kAttack{"Attack +", "공격력 +"};
constexpr Words kTeleport{"Recall", "귀환"};
constexpr Words kGather{"Gather", "집결"};
constexpr Words kHoldHint{"hold", "꾹 누르기"};
constexpr Words kSettings{"Settings", "설정"};
constexpr Words kResult{"Battle Result", "전투 결과"};
constexpr Words kStage{"Stage", "스테이지"};
constexpr Words kStageGold{"Stage reward", "스테이지 보상"};
constexpr Words kSilverGold{"Silver left", "남은 실버"};
constexpr Words kTotal{"Total", "합계"};
constexpr Words kBestSquad{"Best soldiers", "최고의 병사"};
constexpr Words kBaseUpgrade{"Base Upgrade", "기지 강화"};
constexpr Words kBaseLevel{"Base level", "기지 레벨"};
constexpr Words kStartSilver{"Starting silver", "시작 실버"};
constexpr Words kPopulation{"Population", "인구"};
// Shares its English with kUpgradeBase but not its Korean, so merging the two would change the
// Korean text.
constexpr Words kUpgradeAction{"Upgrade", "강화"};
constexpr Words kSoldiers{"Soldiers", "병사"};
// Spelled out where kLevel is abbreviated; the Korean differs too.
constexpr Words kSoldierLevel{"Level", "레벨"};
constexpr Words kDamage{"Damage", "공격력"};
constexpr Words kInterval{"Attacks", "공격 속도"};
constexpr Words kHp{"Hit points", "체력"};
constexpr Words kCards{"Cards", "카드"};
constexpr Words kItems{"Items", "아이템"};
constexpr Words kTreasureNote{"Treasure bonus included", "보물 보너스 포함"};
// The run's readouts and statistics.
constexpr Words kMonstersLeft{"Monsters", "몬스터"};
constexpr Words kKills{"Kills", "처치"};
constexpr Words kPaused{"Paused", "일시 정지"};
constexpr Words kStats{"Stats", "통계"};
constexpr Words kStatsTitle{"Run statistics", "전투 통계"};
constexpr Words kSilverOverTime{"Silver over time", "시간별 실버"};
constexpr Words kTowerHpOverTime{"Tower hit points over time", "시간별 타워 체력"};
constexpr Words kKillsPerClass{"Kills per class", "병과별 처치"};
constexpr Words kLastRuns{"Stage reached, last 20 runs", "최근 20판 도달 스테이지"};
constexpr Words kClose{"Close", "닫기"};
constexpr Words kBestStage{"Best stage", "최고 스테이지"};

// Sign-in and cloud save.
constexpr Words kGoogleLogin{"Sign in", "로그인"};
constexpr Words kCloudSave{"Cloud Save", "클라우드 저장"};
constexpr Words kCloudLoad{"Cloud Load", "클라우드 불러오기"};
constexpr Words kLoginTitle{"Cloud save", "클라우드 저장"};
constexpr Words kLoginNote{"Sign in to keep your progress safe.", "로그인하면 진행 상황이 보관됩니다."};
constexpr Words kLater{"Later", "나중에"};

} // namespace fm::words
