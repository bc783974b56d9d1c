#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/system/PreferenceStore.h"

#include "game/persistence/RecordStore.h"

namespace fm {

class DataManager;
class GameObject;
class Text;

// The banner that tells the player that progress cannot be saved, or that the saved progress cannot be
// read, and why. It follows the data owner's record store each frame and hides once saving works again.
// Sits on an object that stays active; the banner is a child it shows and hides.
class SaveWarningScript final : public Component {
public:
    DataManager* dataManager = nullptr;
    GameObject* SaveWarningPanel = nullptr;
    Text* SaveWarningText = nullptr;

    // What the banner says, in English or Korean; empty while the record is saved.
    static std::string Message(RecordStore::State state, StoreProblem problem, bool korean);

    void Update() override;

private:
    RecordStore::State _shownState = RecordStore::State::saving;
    StoreProblem _shownProblem = StoreProblem::none;
    bool _shownKorean = false;
    bool _shownOnce = false;
};

} // namespace fm
