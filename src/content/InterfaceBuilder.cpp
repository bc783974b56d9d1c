#include "content/InterfaceBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/TowerManager.h"
#include "game/data/TableData.h"
#include "game/flow/DontDestroyData.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/MainCamera_Action.h"
#include "game/ui/UiTextManager.h"

#include "content/InterfaceParts.h"

namespace fm {

namespace {

GameObject& Named(Scene& scene, const char* name) {
    GameObject* found = scene.Find(name);
    return found ? *found : scene.CreateObject(name);
}

template <class T> T& Attached(GameObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

// The card pictures the reward podium shows, one per soldier class.
void SetSoldierPictures(UiTextManager& ui) {
    ui.GunnerSprite = "Soldier_Gunner1";
    ui.SniperSprite = "Soldier_Sniper1";
    ui.BomberSprite = "Soldier_Bomb1";
    ui.RepairSprite = "Soldier_Repair1";
    ui.PistolSprite = "Soldier_Pistol1";
    ui.StoneSprite = "Soldier_Stone1";
    ui.WitchSprite = "Soldier_Witch1";
}

// The references between the managers, the battle objects and the camera.
void Wire(Scene& scene, Managers& managers, UiTextManager& ui, GameObject& dataObject, GameObject& uiObject,
          GameObject* championBanner) {
    managers.DataMng = &dataObject;
    managers.UiTextMng = &uiObject;
    managers.EnemyMng = scene.Find("EnemyManager");
    managers.TowerMng = scene.FindObjectOfType<TowerManager>();
    if (Camera* camera = scene.mainCamera()) {
        managers.MainCamera = &camera->gameObject();
        auto& follow = Attached<MainCamera_Action>(camera->gameObject());
        // The rally point carries the point the camera follows; the first frame already shows it there.
        if (managers.TowerMng && managers.TowerMng->SoldiersCenter) {
            if (Transform* target = managers.TowerMng->SoldiersCenter->transform.Find("CameraTarget")) {
                follow.Player = &target->gameObject();
                const Vector3 at = target->position();
                camera->transform().SetPosition({at.x, at.y, MainCamera_Action::kDepth});
            }
        }
    }
    if (EnemyManager* enemies =
            managers.EnemyMng ? managers.EnemyMng->GetComponent<EnemyManager>() : nullptr) {
        enemies->SpaceWorldCanvas = ui.SpaceWorldCanvas;
        enemies->ChampionText = championBanner;
        if (!enemies->Tower) enemies->Tower = scene.Find("Tower");
    }
}

} // namespace

void BuildInterface(Scene& scene) {
    TableData::dataLoad(); // the labels read the text tables as they are built
    scene.Build([&] {
        scene.CreateObject("DontDestroyData").AddComponent<DontDestroyData>();
        GameObject& managersObject = Named(scene, "Managers");
        GameObject& dataObject = Named(scene, "DataManager");
        GameObject& uiObject = Named(scene, "UiTextManager");
        Managers& managers = Attached<Managers>(managersObject);
        DataManager& data = Attached<DataManager>(dataObject);
        UiTextManager& ui = Attached<UiTextManager>(uiObject);
        SetSoldierPictures(ui);

        GameObject& canvasObject = scene.CreateObject("Canvas");
        canvasObject.layer = scene.layers().NameToLayer("UI");
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<RectTransform>().size = Canvas::kReferenceSize;

        InterfaceContext context{scene, canvasObject.transform, managers, ui, data};
        BuildWorldOverlays(context);
        BuildTopBar(context);
        BuildMainScreen(context);
        BuildMenuPanels(context);
        BuildSoldierPanel(context);
        BuildRunScreen(context);
        BuildDefenceTowerMenu(context);
        BuildShop(context);
        BuildRewardScreen(context);
        BuildSettingPanel(context);
        BuildRunStats(context);
        BuildEdgeMarkers(context);
        BuildCounterMotion(context);
        BuildInGameShopPanel(context);
        BuildQuestPanels(context);
        BuildPromptPanels(context);    // over every other panel: the tutorial opens with the daily reward
        BuildMessageOverlays(context); // the popup shows over every panel
        BuildSaveWarning(context);
        BuildSignIn(context); // after the settings panel: it hands the cloud buttons to the sign-in object
        BuildKeyboardControls(context);
        Wire(scene, managers, ui, dataObject, uiObject, context.championBanner);
    });
}

} // namespace fm
