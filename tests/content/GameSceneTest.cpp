/*
 * Loads the real game scene and checks it against what play needs: the objects and layers the code
 * looks up, a picture file for each sprite, a closed fence with grass beyond the view, and a
 * camera that starts on its target. A second fixture starts a stage on that scene and holds back
 * the waves, so its cases can test draw order and a gunner's reach with only their own monsters
 * and soldiers. The last case uses neither fixture, because its saved values must be written
 * before the scene is loaded.
 */
#include "content/GameScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderQueue.h"
#include "engine/scene/RenderComponents.h"

#include "game/battle/ChestScript.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/TableData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/ui/MainCamera_Action.h"

#include "content/FieldBuilder.h"

#include "support/GameField.h"

namespace fm {
namespace {

class GameSceneTest : public test::GameField {
protected:
    // The base class owns the scene and is built first, so it can be loaded here. Each case gets a
    // freshly loaded one.
    GameSceneTest() { test::LoadGameScene(scene, 1.0f / 60.0f); }

    // Every object, inactive ones and templates too.
    std::vector<GameObject*> All() const {
        // Walks the transform tree from the roots with its own stack instead of searching by name,
        // which is how hidden objects are reached. The order of the result carries no meaning.
        std::vector<GameObject*> out;
        std::vector<const Transform*> open;
        for (GameObject* root : scene.roots())
            open.push_back(&root->transform);
        while (!open.empty()) {
            const Transform* t = open.back();
            open.pop_back();
            out.push_back(&t->gameObject());
            for (const Transform* child : t->children())
                open.push_back(child);
        }
        return out;
    }
};

TEST_F(GameSceneTest, HasTheNamedObjectsLayersAndCameraOfTheSceneContract) {
    for (const char* name : {"Managers", "DataManager", "UiTextManager", "AudioManager", "GooglePlayManager",
                             "LoginManager", "Tower", "Field/Path", "Field/FieldBorder", "Field/Ground"}) {
        EXPECT_NE(scene.Find(name), nullptr) << name;
    }
    for (const char* layer : {"Monster", "FieldBoss", "FieldBossBody", "Chest", "SoldierBody", "Tower",
                              "Repair", "RepairMove", "BuildTrigger"}) {
        // A negative index, 0 or 1 fails, so each name must have a layer beyond the first two.
        EXPECT_GE(scene.layers().NameToLayer(layer), 2) << layer;
    }
    GameObject* tower = scene.Find("Tower");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->transform.position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(tower->layer, scene.layers().NameToLayer("Tower"));

    Camera* camera = scene.mainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name, "Main Camera");
    // The orthographic size is half the view's height, and the reference size gives the ratio of
    // width to height. With a half height of 8 and a 9 to 16 screen that is 2 * 8 * 9 / 16 = 9
    // units.
    const float unitsAcross =
        2.0f * camera->orthographicSize * Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
    EXPECT_NEAR(unitsAcross, 9.0f, 0.01f);
}

TEST_F(GameSceneTest, EveryPictureTheSceneNamesIsInTheAssets) {
    // A set, because many objects share a picture and each file needs only one look.
    std::set<std::string> names;
    for (const GameObject* o : All()) {
        if (const auto* r = o->GetComponent<SpriteRenderer>(); r && !r->sprite.empty())
            names.insert(r->sprite);
        if (const auto* i = o->GetComponent<Image>(); i && !i->sprite.empty()) names.insert(i->sprite);
    }
    // Guards against an empty or broken walk, with which the loop below would pass without
    // checking anything.
    EXPECT_GT(names.size(), 10u);
    for (const std::string& name : names) {
        // A sprite name is a file name without its ending, so "Tower" needs Tower.svg in the
        // directory the build passes in. Pictures that are set later, during play, are not covered
        // here.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(FABLEMOOR_ASSET_DIR) / (name + ".svg")))
            << name;
    }
}

TEST_F(GameSceneTest, TheFenceClosesTheFieldAndGrassReachesBeyondTheView) {
    const FieldBounds f = kFieldBounds;
    // Along each side (top, bottom, left, right), the stretch its pieces cover (4 units times their scale).
    const float line[4] = {f.top, f.bottom, f.left, f.right};
    // Where each side begins and ends: top and bottom run along x, left and right along y. The
    // order must match the line array above, as one index serves both.
    const float ends[4][2] = {{f.left, f.right}, {f.left, f.right}, {f.bottom, f.top}, {f.bottom, f.top}};
    // Starts far outside on the wrong side, so the first piece found sets both ends, and a side
    // without pieces fails the checks below.
    float low[4] = {1e9f, 1e9f, 1e9f, 1e9f}, high[4] = {-1e9f, -1e9f, -1e9f, -1e9f};
    int pieces = 0;
    for (Transform* piece : scene.Find("Field/FieldBorder")->transform.children()) {
        if (piece->gameObject().GetComponent<SpriteRenderer>()->sprite != "FieldBorder") continue;
        ++pieces;
        Vector3 p = piece->position();
        // Half of four units times the scale: a piece at scale 1 reaches 2 units each way. The
        // absolute value allows for mirrored pieces with a negative scale.
        float half = 2.0f * std::fabs(piece->localScale.x);
        int side = -1;
        // Top and bottom are recognised by y, left and right by x. The first match wins, so a
        // piece lying on two lines at once counts for the top or bottom.
        for (int s = 0; s < 4 && side < 0; ++s) {
            if (std::fabs((s < 2 ? p.y : p.x) - line[s]) < 0.01f) side = s;
        }
        ASSERT_GE(side, 0) << "a fence piece off the edge at " << p.x << "," << p.y;
        float along = side < 2 ? p.x : p.y;
        low[side] = std::min(low[side], along - half);
        high[side] = std::max(high[side], along + half);
    }
    EXPECT_GT(pieces, 0);
    for (int side = 0; side < 4; ++side) {
        // The tolerance of 0.01 absorbs float rounding where a piece ends exactly at a corner.
        EXPECT_LE(low[side], ends[side][0] + 0.01f) << "side " << side;
        EXPECT_GE(high[side], ends[side][1] - 0.01f) << "side " << side;
    }

    // The camera shows 8 units above and below itself: from the fence outwards the grass must go on, and
    // neighbouring tiles overlap, so no seam shows between them.
    float left = 0, right = 0, bottom = 0, top = 0;
    for (Transform* tile : scene.Find("Field/Ground")->transform.children()) {
        const auto* r = tile->gameObject().GetComponent<SpriteRenderer>();
        EXPECT_GT(r->size.x, 4.0f) << "a tile drawn no larger than its step leaves a seam";
        // Position is the tile's centre, so half its size is added or taken away to get the edge.
        left = std::min(left, tile->position().x - r->size.x * 0.5f);
        right = std::max(right, tile->position().x + r->size.x * 0.5f);
        bottom = std::min(bottom, tile->position().y - r->size.y * 0.5f);
        top = std::max(top, tile->position().y + r->size.y * 0.5f);
    }
    // Eight units is the view's reach up and down. Across it shows 9 units in all, 4.5 to each
    // side, so the same margin is more than enough there.
    EXPECT_LE(left, f.left - 8.0f);
    EXPECT_GE(right, f.right + 8.0f);
    EXPECT_LE(bottom, f.bottom - 8.0f);
    EXPECT_GE(top, f.top + 8.0f);
}

// A player walking to a field boss or to the chest stays on the fenced grass all the way.
TEST_F(GameSceneTest, EveryBossAreaAndEveryPlaceOfTheChestLiesInsideTheFence) {
    const FieldBounds f = kFieldBounds;
    auto inside = [&](float x, float y) { return x > f.left && x < f.right && y > f.bottom && y < f.top; };
    // An empty table would let the loop below pass without testing a single boss.
    ASSERT_FALSE(TableData::fieldBoss.empty());
    for (const auto& [no, boss] : TableData::fieldBoss) {
        EXPECT_TRUE(inside(static_cast<float>(boss.originX), static_cast<float>(boss.originY))) << no;
        // Testing the corners is enough: area and fence are both rectangles along the axes, so if
        // the four corners lie inside, every point between them does too.
        for (int x : {boss.randX1, boss.randX2}) {
            for (int y : {boss.randY1, boss.randY2})
                EXPECT_TRUE(inside(static_cast<float>(x), static_cast<float>(y)))
                    << no << " at " << x << "," << y;
        }
    }
    for (int x : {ChestScript::kRandomXMin, ChestScript::kRandomXMax}) {
        for (int y : {ChestScript::kRandomYMin, ChestScript::kRandomYMax})
            EXPECT_TRUE(inside(static_cast<float>(x), static_cast<float>(y))) << "chest at " << x << "," << y;
    }
    // Decorations lie all over the field, not only round the tower.
    float farthest = 0.0f;
    // Measured up and down from the middle by absolute value, so one far decoration on either side
    // is enough.
    for (Transform* d : scene.Find("Field/Decorations")->transform.children())
        farthest = std::max(farthest, std::fabs(d->position().y));
    EXPECT_GT(farthest, 40.0f);
}

TEST_F(GameSceneTest, TheCameraStartsOnWhatItFollowsSoTheFirstFramesDoNotGlide) {
    Camera* camera = scene.mainCamera();
    GameObject* target = scene.Find("SoldiersCenter/CameraTarget");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(target, nullptr);
    // Compares the pointer, so the camera must follow this very object and not another at the same
    // place.
    EXPECT_EQ(camera->gameObject().GetComponent<MainCamera_Action>()->Player, target);
    const Vector3 at = camera->transform().position(), followed = target->transform.position();
    // Depth is left out, as only x and y decide what the camera is centred on.
    EXPECT_NEAR(at.x, followed.x, 1e-4f);
    EXPECT_NEAR(at.y, followed.y, 1e-4f);
}

// A run with the waves held back, so that only what a test places is on the field.
class GameSceneRunTest : public GameSceneTest {
protected:
    // The references below are initialised before this body runs, so enemies can be used here. The
    // list is emptied after the stage has started, so that whatever the start put into it is
    // dropped.
    GameSceneRunTest() {
        On<Managers>("Managers").StageStart();
        enemies.currentStageMonster.clear();
        enemies._startNextStageTimer = true;
    }

    EnemyManager& enemies = On<EnemyManager>("EnemyManager");
    TowerManager& tower = On<TowerManager>("TowerManager");
};

TEST_F(GameSceneRunTest, TheSquadGatheredAtTheRallyPointIsDrawnInFrontOfTheTowerAndItsShield) {
    for (int spot = 0; spot < 3; ++spot) // the column's three spots: 0, +0.8 and -0.8 from the rally point
        tower.IncreaseActvSoldier(SoldierType::Gunner1);
    // One step for the new soldiers to take their places before the picture is collected.
    Step();
    RenderQueue queue;
    // The queue lists sprites in drawing order, so a higher index is painted later and lies in
    // front.
    queue.Collect(scene);
    int towerAt = -1, shieldAt = -1;
    std::vector<int> soldiersAt;
    for (int i = 0; i < static_cast<int>(queue.sprites().size()); ++i) {
        std::string_view sprite = queue.sprites()[i].sprite;
        if (sprite == "Tower") towerAt = i;
        if (sprite == "TowerShield") shieldAt = i;
        if (sprite == "Soldier_Gunner1") soldiersAt.push_back(i);
    }
    ASSERT_GE(towerAt, 0);
    ASSERT_GE(shieldAt, 0);
    // Without this count a missing soldier would go unnoticed, since the loop below checks only
    // those it found.
    ASSERT_EQ(soldiersAt.size(), 3u);
    for (int at : soldiersAt) {
        EXPECT_GT(at, towerAt) << "a soldier behind the tower picture";
        EXPECT_GT(at, shieldAt) << "a soldier under the tower's shield";
    }
}

TEST_F(GameSceneRunTest, AMonsterStrikingTheTowerFromWhereverItCameIsInReachOfTheRallyPoint) {
    // The spawn area's corners and middles, above and below the field: the monsters arrive off-centre.
    const Vector3 spawns[] = {{-5.0f, 12.5f, 0.0f},  {6.0f, 12.5f, 0.0f},  {0.5f, 11.0f, 0.0f},
                              {-5.0f, -12.5f, 0.0f}, {6.0f, -12.5f, 0.0f}, {0.5f, -11.0f, 0.0f}};
    std::vector<EnemyStatus*> walkers;
    for (Vector3 at : spawns) {
        GameObject& monster = test::SpawnMonster(enemies, MonsterType::Goblin1, at);
        EnemyStatus& walker = status(monster);
        // Aims the monster at the tower from the spot it was given. Hit points and damage are set
        // after this call, so that loading cannot overwrite them.
        walker.Load(*enemies.Tower, 1); // walks from where it was put
        walker.hp = 100000;
        walker.dam = 0; // the tower stands however long the walk takes
        walkers.push_back(&walker);
    }
    auto allArrived = [&] {
        return std::all_of(walkers.begin(), walkers.end(), [](EnemyStatus* w) { return w->towerSw; });
    };
    // The cap keeps a monster that never arrives from hanging the test; the assertion after the
    // loop then reports it.
    for (int steps = 0; steps < 1500 && !allArrived(); ++steps)
        Step();
    ASSERT_TRUE(allArrived()) << "every monster reaches the tower";

    // Hired only after the walk, so no shot can disturb it and the monsters are already standing
    // when reach is measured.
    tower.IncreaseActvSoldier(SoldierType::Gunner1); // the first hire stands on the rally point itself
    Step(2);
    // The first entry is the gunner just hired, the only soldier in the list. All six monsters
    // must have entered its trigger.
    EXPECT_EQ(soldier(*tower.actorSoldiers.begin()->second).inTriggerList.size(), walkers.size())
        << "a gunner at the rally point can shoot every monster at the tower";
}

// Base levels at the ends of the 32-bit range (an edited save): the run starts with a tower that has hit
// points and can fall, with no wrapped value anywhere, and the run's silver is never negative.
TEST(GameSceneExtremeTest, BaseLevelsAtTheEndsOfTheRangeStartARunWithASaneTower) {
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int, so
    // negating it would not give an int constant.
    for (const int level : {2147483647, -2147483647 - 1}) {
        test::TestServices world;
        // Written through the game's own preference class and before the scene is loaded, so that
        // loading finds the values as a save. Each level gets new services, so nothing carries
        // over from the other.
        SecurityPrefs prefs(world.prefs, world.log);
        prefs.SetInt("first", 1);
        prefs.SetInt("tutorial", 1);
        prefs.SetInt("gold", 500);
        prefs.SetInt("martLevel", level);
        prefs.SetString("soldier", "1001:1:0,4001:1:0");
        prefs.SetString("buff", "1011:1,1006:20"); // the hammer item raises the tower's hit points
        Scene scene{world.services()};
        test::LoadGameScene(scene, 1.0f / 60.0f);
        // The run starts through its button, and one tick follows before the values are read.
        test::ComponentOn<Button>(scene, "StageStartBtn").Click();
        scene.Tick(1.0f / 60.0f);
        const TowerManager& tower = *scene.FindObjectOfType<TowerManager>();
        const Protocol::GameData& record = *test::ComponentOn<DataManager>(scene, "DataManager").gameData;
        EXPECT_GT(static_cast<int>(tower.maxHp), 0) << "level " << level;
        // Equal values mean the tower starts at full strength; together with the check above, its
        // hit points are positive as well.
        EXPECT_EQ(static_cast<int>(tower.hp), static_cast<int>(tower.maxHp)) << "level " << level;
        EXPECT_GE(record.resource.startGold, 0) << "level " << level;
        EXPECT_GE(record.mart.population, 0) << "level " << level;
    }
}

} // namespace
} // namespace fm
