#include "game/battle/BossScript.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"

#include "game/battle/BattleEvents.h"
#include "game/battle/BossMineScript.h"
#include "game/battle/BossShootScript.h"
#include "game/data/FieldRules.h"
#include "game/data/TableData.h"
#include "game/ui/UiTextManager.h"

namespace fm {

namespace {

// Every soldier of the pool may crowd into the area at once; the list never grows in play.
constexpr size_t kContactCapacity = 100;

} // namespace

void BossScript::Awake() {
    if (GameObject* ui = scene().Find("UiTextManager")) UiMng = ui->GetComponent<UiTextManager>();
    anim = gameObject().GetComponent<Animator>();
    scaleX = transform().localScale.x;
    if (Transform* first = transform().GetChild(0)) {
        _renderers[0] = first->gameObject().GetComponent<SpriteRenderer>();
        if (Transform* inner = first->GetChild(0))
            _renderers[1] = inner->gameObject().GetComponent<SpriteRenderer>();
    }
    _soldierBodyLayer = scene().layers().NameToLayer("SoldierBody");
    triggerList.reserve(kContactCapacity);
}

BossScript* BossScript::OfBody(const GameObject& body) {
    Transform* parent = body.transform.parent();
    return parent ? parent->gameObject().GetComponent<BossScript>() : nullptr;
}

// --- the run -------------------------------------------------------------------------------------------

void BossScript::InitBossData() {
    if (corStartSw) return;
    // 1.
    FreeHpBar();
    // 2.
    if (!bossData) BossDataLoad();
    if (!bossData) return; // a boss without a row stays dormant
    // 3.
    FieldBossNo = bossData->fieldBossNo;
    hp = static_cast<int>(bossData->hp);
    maxHp = static_cast<int>(bossData->hp);
    dam = static_cast<int>(bossData->dam);
    attackCount = 4;
    angle = 0.0f;
    // 4.
    transform().SetPosition(
        {static_cast<float>(bossData->originX), static_cast<float>(bossData->originY), 0.0f});
    // 5. A routine of the last run that has not yet seen its stop ends here, so one run never has two.
    corStartSw = true;
    if (_routine) StopCoroutine(_routine);
    _routine = StartCoroutine(_corAttack());
}

void BossScript::BossDataLoad() {
    auto row = TableData::fieldBoss.find(static_cast<int>(fieldBossType));
    if (row != TableData::fieldBoss.end()) bossData = row->second;
}

void BossScript::FreeHpBar() {
    if (!HpBar) return;
    if (auto* fill = HpBar->GetComponent<Image>()) fill->fillAmount = 1.0f;
    if (Transform* frame = HpBar->transform.parent()) frame->gameObject().SetActive(false);
    HpBar = nullptr;
}

Routine BossScript::_corAttack() {
    // 1.
    int behaviour = 0;
    _moveTime = 0.0f;
    int idleLength = kFirstIdleTicks;
    _moveTarget = RandomTarget();
    // 2. One tick every half second.
    while (corStartSw) {
        // a. A volley every 4th tick while soldiers stay near; the count waits while none is.
        if (attackSw && ++behaviour == kVolleyTicks) {
            angle = 360.0f / static_cast<float>(attackCount);
            for (int index = 0; index < attackCount; ++index)
                Attack(index);
            behaviour = 0;
        }
        // b.
        _moveTime += 1.0f;
        // c. The walk ends.
        if (_moveTime >= kWalkTicks && _moveSw) {
            Restart("Idle");
            _moveSw = false;
        }
        // d. The idle ends: a walk to a new point of the rectangle.
        if (_moveTime >= static_cast<float>(idleLength) && !_moveSw) {
            Restart("Walk");
            _moveSw = true;
            _moveTarget = RandomTarget();
            idleLength = scene().random().Range(kIdleTicksMin, kIdleTicksMax);
            _moveTime = 0.0f;
            SetDirection();
        }
        // e.
        co_await wait_seconds(kTickSeconds);
    }
    // 3. A killed boss leaves the field; one stopped at the end of the run stands where it is, so either
    // way it walks no further.
    if (hp == 0) transform().SetPosition(kOutOfSight);
    if (_moveSw) {
        _moveSw = false;
        Restart("Idle");
    }
}

Vector3 BossScript::RandomTarget() {
    Random& random = scene().random();
    const int x = random.Range(bossData->randX1, bossData->randX2);
    const int y = random.Range(bossData->randY1, bossData->randY2);
    return {static_cast<float>(x), static_cast<float>(y), kTargetDepth};
}

void BossScript::SetDirection() {
    // Pictures face left: a target on the right turns the boss with a negative scale.
    transform().localScale.x = _moveTarget.x > transform().position().x ? -scaleX : scaleX;
}

// --- every step ------------------------------------------------------------------------------------------

void BossScript::FixedUpdate() {
    const float step = scene().time().deltaTime;
    // 1. The flash.
    if (matWhiteSw) {
        matTime += step;
        if (matTime > kFlashSeconds) {
            SetMaterial(matDefault);
            matWhiteSw = false;
        }
    }
    // 2. The walk, depth included, so a boss placed at depth 0 drifts to its targets' depth too.
    if (!_moveSw) return;
    Transform& self = transform();
    Vector3 at = self.position();
    at += (_moveTarget - at).normalized() * (kWalkSpeed * step);
    self.SetPosition(at);
    const bool arrived =
        std::abs(at.x - _moveTarget.x) <= kArrived && std::abs(at.y - _moveTarget.y) <= kArrived;
    if (arrived && _moveTime < kWalkTicks) _moveTime = kWalkTicks;
}

// --- soldiers near --------------------------------------------------------------------------------------

void BossScript::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().layer != _soldierBodyLayer) return;
    triggerList.push_back(&other.gameObject());
    if (attackSw) return;
    attackSw = true;
    if (WeaponOrigin && WeaponList.empty()) {
        MakePool(*WeaponOrigin, WeaponList);
        missileSw = true;
    }
    if (MineOrigin && MineList.empty()) {
        MakePool(*MineOrigin, MineList);
        mineSw = true;
    }
}

void BossScript::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject().layer != _soldierBodyLayer) return;
    auto entry = std::find(triggerList.begin(), triggerList.end(), &other.gameObject());
    if (entry != triggerList.end()) triggerList.erase(entry);
    if (triggerList.empty()) attackSw = false;
}

// Missiles and mines fly and lie in the world, beside the boss rather than under it.
void BossScript::MakePool(const GameObject& origin, std::vector<GameObject*>& pool) {
    pool.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i)
        pool.push_back(&scene().Instantiate(origin, transform().parent()));
}

void BossScript::Attack(int index) {
    const auto slot = static_cast<size_t>(index);
    const Vector3 at = transform().position();
    // 1. A missile of the ring.
    if (missileSw && slot < WeaponList.size()) {
        GameObject& missile = *WeaponList[slot];
        missile.SetActive(true);
        if (auto* shot = missile.GetComponent<BossShootScript>())
            shot->SetMissileData(dam, kMissileSpeed, {at.x, at.y}, angle * static_cast<float>(index + 1));
    }
    // 2. A mine somewhere round the home point.
    if (mineSw && slot < MineList.size() && bossData) {
        Random& random = scene().random();
        const int posx = random.Range(bossData->originX - kMineSpread, bossData->originX + kMineSpread);
        const int posy = random.Range(bossData->originY - kMineSpread, bossData->originY + kMineSpread);
        GameObject& mine = *MineList[slot];
        mine.SetActive(true);
        if (auto* animator = mine.GetComponentInChildren<Animator>()) animator->Play("Mine");
        if (auto* script = mine.GetComponent<BossMineScript>())
            script->SetMineData(dam, 0.0f, static_cast<float>(posx), static_cast<float>(posy));
    }
}

// --- hits -------------------------------------------------------------------------------------------------

void BossScript::ApplyDam(SoldierType sT, int damage, bool critical) {
    // 1. Already killed: the reward is paid once.
    if (hp <= 0) return;
    // 2.
    hp -= damage;
    if (UiMng) UiMng->DamageTextOn(damage, transform().position(), critical);
    // 3. The flash.
    if (!matWhiteSw) {
        SetMaterial(matWhite);
        matWhiteSw = true;
        matTime = 0.0f;
    }
    // 4. The killing hit.
    if (hp <= 0) {
        if (HpBar) {
            if (Transform* frame = HpBar->transform.parent()) frame->gameObject().SetActive(false);
        }
        hp = 0;
        if (!_managers) _managers = BattleEvents::Find(scene());
        if (_managers) _managers->DieFieldBoss(sT, gameObject(), transform().position());
        corStartSw = false;
        return;
    }
    // 5. The bar, and the volley for the hit points left.
    if (!HpBar && UiMng) {
        if (GameObject* bar = UiMng->SetHpBar(gameObject())) {
            if (Transform* fill = bar->transform.Find("bar")) HpBar = &fill->gameObject();
        }
    }
    if (HpBar) {
        if (Transform* frame = HpBar->transform.parent(); frame && !frame->gameObject().activeSelf())
            frame->gameObject().SetActive(true);
        if (auto* fill = HpBar->GetComponent<Image>())
            fill->fillAmount = static_cast<float>(hp) / static_cast<float>(maxHp);
    }
    attackCount = FieldRules::VolleySize(hp, maxHp);
}

void BossScript::Restart(const char* state) {
    if (anim) anim->Play(state);
}

void BossScript::SetMaterial(Material material) {
    for (SpriteRenderer* renderer : _renderers) {
        if (renderer) renderer->material = material;
    }
}

} // namespace fm
