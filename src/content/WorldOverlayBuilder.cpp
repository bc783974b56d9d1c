#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/ui/ResourceRewardScript.h"
#include "game/ui/UiTextManager.h"
#include "game/ui/UprightBar.h"

#include "content/InterfaceParts.h"
#include "content/InterfaceStyle.h"
#include "content/UiKit.h"

namespace fm {

namespace {

GameObject& BuildDamageText(Scene& scene) {
    GameObject& root = ui::WorldCanvasRoot(scene, "DamageText", {160.0f, 44.0f}, 20);
    Text& text = root.AddComponent<Text>();
    text.fontSize = style::kDamageFont;
    text.bold = true;
    text.outlineColor = Color::Hex(0x2a0d08, 0.9f);
    text.outlineWidth = 3.0f;
    return root;
}

GameObject& BuildHpBar(Scene& scene) {
    const Vector2 size = style::kHpBarSize;
    GameObject& root = ui::WorldCanvasRoot(scene, "HpBar", size, 10);
    ui::HitPointBar(scene, root, Color::Hex(0xe5473b));
    root.AddComponent<UprightBar>();
    return root;
}

// "+ 1000" with its currency icon, rising where a chest or field boss paid.
GameObject& RewardLabel(InterfaceContext& c, Transform& parent, const char* name, const char* icon,
                        Color color) {
    GameObject& root = ui::WorldCanvasRoot(c.scene, name, {220.0f, 56.0f}, 21);
    root.transform.SetParent(&parent, false);
    ui::Picture(c.scene, "Icon", root.transform, icon, {-70.0f, 0.0f}, {44.0f, 44.0f});
    auto& script = root.AddComponent<ResourceRewardScript>();
    script.rewardText = &ui::Label(c.scene, "Text", root.transform, "+ 0", {30.0f, 1.0f}, {150.0f, 50.0f},
                                   34.0f, color, Text::Align::Left);
    root.SetActive(false);
    return root;
}

} // namespace

void BuildWorldOverlays(InterfaceContext& c) {
    GameObject& world = c.scene.CreateObject("SpaceWorldCanvas");
    c.ui.SpaceWorldCanvas = &world;
    // Everything a fight puts on it may stand there at once: the damage numbers, the hit-point bars, every
    // monster of the pool and the two reward labels. Handing one out in a fight allocates nothing.
    world.transform.ReserveChildren(UiTextManager::kDamageTextPoolSize + UiTextManager::kHpBarPoolSize +
                                    EnemyManager::kMonsterPoolSize + 2);
    c.ui.DamageText = &c.scene.RegisterTemplate(BuildDamageText);
    c.ui.HpBar = &c.scene.RegisterTemplate(BuildHpBar);
    c.ui.SilverReward = &RewardLabel(c, world.transform, "SilverReward", "IconSilver", Color::White());
    c.ui.DiamondReward =
        &RewardLabel(c, world.transform, "DiamondReward", "IconDiamond", Color::Hex(0x8fe3ff));
}

} // namespace fm
