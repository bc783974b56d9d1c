/*
 * Runs one chest object through successive kinds. FirstData sets up the opening kind; ApplyDamage
 * wears it down and, at zero, reports the reward and calls NextData, which reuses the same object
 * for the following kind. Both setups go through InitData, which resets the kind, hit points and
 * bar together, while FixedUpdate only ends the hit flash.
 */
#include "game/battle/ChestScript.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"

#include "game/battle/BattleEvents.h"
#include "game/data/FieldRules.h"

namespace fm {

void ChestScript::Start() {
    managers();
}

void ChestScript::FirstData() {
    const FieldRules::ChestKind first = FieldRules::FirstChest();
    if (SpriteRenderer* sprite = renderer()) sprite->sprite = PictureOf(first.type);
    InitData(first.type, first.hp);
    transform().SetPosition(kStartPosition);
}

void ChestScript::InitData(fm::ChestType chestType, int newHp) {
    ChestType = chestType;
    hp = newHp;
    maxHp = newHp;
    // The bar shows the fresh kind full, not the empty bar of the kind just opened.
    if (Hpbar) Hpbar->fillAmount = 1.0f;
}

void ChestScript::NextData() {
    // 1.
    const FieldRules::ChestKind next = FieldRules::NextChest(ChestType);
    if (next.movesAway) {
        Random& random = scene().random();
        const int x = random.Range(kRandomXMin, kRandomXMax);
        const int y = random.Range(kRandomYMin, kRandomYMax);
        transform().SetPosition({static_cast<float>(x), static_cast<float>(y), kDepth});
    }
    // ChestType still holds the old kind until InitData below, so the picture has to be compared
    // before that call.
    if (next.type != ChestType) {
        if (SpriteRenderer* sprite = renderer()) sprite->sprite = PictureOf(next.type);
    }
    // 2.
    InitData(next.type, next.hp);
    gameObject().SetActive(true);
}

void ChestScript::ApplyDamage(int dam) {
    // 1. Opened already: the next kind is set up in the same call, so this only guards a chest never set up.
    if (hp <= 0) return;
    // 2. The flash.
    if (!matWhiteSw) {
        if (SpriteRenderer* sprite = renderer()) sprite->material = matWhite;
        matWhiteSw = true;
        // Only the hit that starts a flash resets its clock; further hits during it do not prolong
        // it.
        matTime = 0.0f;
    }
    // 3.
    hp -= dam;
    // Cast before dividing, as whole-number division would give 0: 30 of 120 left fills 0.25.
    if (Hpbar) Hpbar->fillAmount = static_cast<float>(hp) / static_cast<float>(maxHp);
    // 4. Opened: the reward, the burst, and the next kind in its place.
    if (hp <= 0) {
        hp = 0;
        // Must come before NextData, which overwrites the kind and may move the chest. Damage
        // beyond zero is not carried over to the next kind.
        if (BattleEvents* m = managers()) m->DieTreasureChest(ChestType, transform().position());
        if (auto* animator = gameObject().GetComponent<Animator>()) animator->Play("Open");
        NextData();
    }
}

void ChestScript::FixedUpdate() {
    if (!matWhiteSw) return;
    matTime += scene().time().deltaTime;
    if (matTime > kFlashSeconds) {
        if (SpriteRenderer* sprite = renderer()) sprite->material = matDefault;
        matWhiteSw = false;
    }
}

const std::string& ChestScript::PictureOf(fm::ChestType type) const {
    switch (type) {
    case fm::ChestType::MagicChest: return Magic;
    case fm::ChestType::LegendChest: return Legend;
    case fm::ChestType::DarkChest: return Dark;
    default: return Normal;
    }
}

// A failed lookup is not remembered, so the next call searches again.
SpriteRenderer* ChestScript::renderer() {
    if (!_renderer) _renderer = gameObject().GetComponent<SpriteRenderer>();
    return _renderer;
}

BattleEvents* ChestScript::managers() {
    if (!Mng) Mng = BattleEvents::Find(scene());
    return Mng;
}

} // namespace fm
