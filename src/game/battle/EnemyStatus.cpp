#include "game/battle/EnemyStatus.h"

#include <algorithm>

#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/BattleEvents.h"
#include "game/battle/SoldierStatus.h"
#include "game/data/RunRules.h"
#include "game/data/TableData.h"
#include "game/ui/UiTextManager.h"

namespace fm {

namespace {

// Every soldier of the pool: the squad crowds on three spots, so one monster can touch a great many bodies at
// once, and the list must never grow in play.
constexpr size_t kContactCapacity = 100;

} // namespace

void EnemyStatus::Awake() {
    _towerLayer = scene().layers().NameToLayer("Tower");
    _soldierBodyLayer = scene().layers().NameToLayer("SoldierBody");
    HearTriggersFrom({_towerLayer, _soldierBodyLayer});
    if (Transform* animation = transform().Find("Animation"))
        _anim = animation->gameObject().GetComponent<Animator>();
    triggerList.reserve(kContactCapacity);
}

void EnemyStatus::OnEnable() {
    if (!UiMng) {
        if (GameObject* ui = scene().Find("UiTextManager")) UiMng = ui->GetComponent<UiTextManager>();
    }
    if (!Managers) Managers = BattleEvents::Find(scene());
}

void EnemyStatus::Load(GameObject& target, int currentStage) {
    SetStatus(currentStage);
    // A new life starts without contacts: a freed slot gets no leave notifications while it is inactive,
    // so the soldiers its previous life touched would otherwise still be struck from afar.
    triggerList.clear();
    _target = &target;
    Vector3 towerAt = target.transform.position();
    _towerX = towerAt.x;
    Vector3 toTarget = towerAt - transform().position();
    direction = Vector3(toTarget.x, toTarget.y, 0.0f).normalized(); // in the plane: depth plays no part
}

void EnemyStatus::SetStatus(int stage) {
    auto row = TableData::enemyData.find(static_cast<int>(MonsterType));
    if (row == TableData::enemyData.end()) return;
    const Protocol::TableEnemy& enemy = row->second;
    const RunRules::MonsterStats stats =
        RunRules::MonsterStatsAt(static_cast<int>(MonsterType), enemy.hp, enemy.dam, stage);
    hp = stats.hp;
    dam = stats.dam;
    maxHp = static_cast<int>(hp);
    atckSpd = static_cast<int>(enemy.atkSpd);
    mvSpd = static_cast<int>(enemy.mvSpd);

    towerSw = false;
    atkSw = false;
    atkCool = atckSpd / 10.0f;
    if (HpBar) {
        if (auto* fill = HpBar->GetComponent<Image>()) fill->fillAmount = 1.0f;
        if (Transform* frame = HpBar->transform.parent()) frame->gameObject().SetActive(false);
    }
}

void EnemyStatus::Control() {
    float step = scene().time().deltaTime;
    // 1. The flash.
    if (matWhiteSw) {
        matTime += step;
        if (matTime > kFlashSeconds) {
            if (SpriteRenderer* sprite = FlashRenderer()) sprite->material = matDefault;
            matWhiteSw = false;
        }
    }
    // 2. Attacking: a monster that attacks does not move.
    if (atkSw) {
        atkCool += step;
        if (atkCool >= atckSpd / 10.0f) {
            Attack();
            atkCool = 0.0f;
        }
        return;
    }
    // 3. Walking, then facing the tower: pictures face left, so a monster left of the tower turns right
    // with a negative scale.
    Transform& self = transform();
    Vector3 at = self.position() + direction * (step * mvSpd * kWalkFactor);
    self.SetPosition(at);
    self.localScale.x = at.x < _towerX ? -1.0f : 1.0f;
}

void EnemyStatus::Attack() {
    // 1. Nothing to strike: walk on.
    if (triggerList.empty() && !towerSw) {
        Play("Walk");
        atkSw = false;
        return;
    }
    // 2. Soldiers first, dropping the contacts that died since.
    auto firstLive = std::find_if(triggerList.begin(), triggerList.end(),
                                  [](const GameObject* body) { return body->activeInHierarchy(); });
    triggerList.erase(triggerList.begin(), firstLive);
    if (!triggerList.empty()) {
        Play("Attack");
        if (Transform* soldier = triggerList.front()->transform.parent()) {
            if (auto* status = soldier->gameObject().GetComponent<SoldierStatus>()) status->ApplyDamage(dam);
        }
        return;
    }
    // 3. Then the tower.
    if (towerSw) {
        Play("Attack");
        if (Managers) Managers->ApplyTowerDamage(dam, gameObject());
        return;
    }
    // 4. Only dead soldiers were left.
    Play("Walk");
    atkSw = false;
}

void EnemyStatus::OnTriggerEnter2D(Collider2D& other) {
    int layer = other.gameObject().layer;
    if (layer == _towerLayer) {
        towerSw = true;
        atkSw = true;
        return;
    }
    if (layer != _soldierBodyLayer) return;
    atkSw = true;
    GameObject* body = &other.gameObject();
    if (std::find(triggerList.begin(), triggerList.end(), body) == triggerList.end())
        triggerList.push_back(body);
    // This blow leaves the cooldown full, so the next fixed step strikes again and only then resets it.
    if (atkCool >= atckSpd / 10.0f) Attack();
}

void EnemyStatus::OnTriggerExit2D(Collider2D& other) {
    // Leaving the tower changes nothing: a monster that reached it keeps attacking it.
    if (other.gameObject().layer != _soldierBodyLayer) return;
    std::erase(triggerList, &other.gameObject());
    if (triggerList.empty() && !towerSw && gameObject().activeInHierarchy()) {
        atkSw = false;
        Play("Walk");
    }
}

void EnemyStatus::ApplyDam(SoldierType sT, int damage, bool critical) {
    // 1. Already dying.
    if (hp <= 0) return;
    // 2.
    hp -= damage;
    if (UiMng) UiMng->DamageTextOn(damage, transform().position(), critical);
    // 3. The flash.
    if (!matWhiteSw) {
        if (SpriteRenderer* sprite = FlashRenderer()) sprite->material = matWhite;
        matWhiteSw = true;
        matTime = 0.0f;
    }
    // 4. The killing hit.
    if (hp <= 0) {
        if (HpBar) {
            if (Transform* frame = HpBar->transform.parent()) frame->gameObject().SetActive(false);
        }
        hp = 0;
        if (Managers) Managers->DieMonster(sT, gameObject());
        return;
    }
    // 5. The bar.
    if (!HpBar && UiMng) {
        if (GameObject* bar = UiMng->SetHpBar(gameObject(), this)) {
            if (Transform* fill = bar->transform.Find("bar")) HpBar = &fill->gameObject();
        }
    }
    if (!HpBar) return;
    if (Transform* frame = HpBar->transform.parent(); frame && !frame->gameObject().activeSelf()) {
        frame->gameObject().SetActive(true);
    }
    if (auto* fill = HpBar->GetComponent<Image>()) fill->fillAmount = static_cast<float>(hp) / maxHp;
}

void EnemyStatus::FreeHpBar() {
    if (!HpBar) return;
    if (Transform* frame = HpBar->transform.parent()) frame->gameObject().SetActive(false);
    HpBar = nullptr;
}

void EnemyStatus::Play(const char* state) {
    if (_anim) _anim->Play(state);
}

SpriteRenderer* EnemyStatus::FlashRenderer() const {
    Transform* first = transform().GetChild(0);
    return first ? first->gameObject().GetComponent<SpriteRenderer>() : nullptr;
}

} // namespace fm
