#pragma once

#include "content/InterfaceTexts.h"

// The shop's, the offers', the coupon's and the rewarded break's labels that have no key in the shop
// text table, in English and Korean.
namespace fm::words {

constexpr Words kGameSpeedOffer{"Game speed", "게임 속도"};
constexpr Words kSilverOffer{"Silver bonus", "실버 보너스"};
constexpr Words kCoupon{"Coupon", "쿠폰"};
constexpr Words kCouponHint{"Enter a code", "코드를 입력하세요"};
constexpr Words kRedeem{"OK", "확인"};
constexpr Words kBreakTitle{"Rewarded break", "보상 휴식"};
constexpr Words kBreakNote{"Your reward comes when the countdown ends.",
                           "카운트다운이 끝나면 보상을 받습니다."};
constexpr Words kSkip{"Skip", "건너뛰기"};

// One tip a break, in turn.
constexpr Words kTips[] = {
    {"Your squad shoots only while the rally point stands still.",
     "집결 지점이 멈춰 있을 때만 부대가 사격합니다."},
    {"Repairers mend the tower and build the defence towers.",
     "수리병은 타워를 고치고 방어 타워를 짓습니다."},
    {"Every fifth stage brings a champion: keep some silver for it.",
     "다섯 스테이지마다 챔피언이 옵니다. 실버를 조금 남겨 두세요."},
    {"Upgrading the base gives more soldiers and more starting silver.",
     "기지를 강화하면 병사 수와 시작 실버가 늘어납니다."},
    {"Treasure chests grow tougher and richer as they climb.",
     "보물 상자는 오를수록 단단해지고 보상이 커집니다."},
    {"Items last for ever: each level makes its bonus stronger.",
     "아이템은 사라지지 않고, 레벨마다 효과가 커집니다."},
};

} // namespace fm::words
