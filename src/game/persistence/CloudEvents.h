#pragma once

#include <string>

namespace fm {

class GameObject;

// What the cloud fetch reports back to the game controller (on the scene object "Managers"), which
// implements it.
class CloudEvents {
public:
    // The controller on that object; null while it has none.
    static CloudEvents* Of(GameObject* managers);

    // The cloud text has arrived (it may be empty).
    virtual void SuccessCloudLoadData(const std::string& cloudStr) = 0;
    // No text arrived in time.
    virtual void FailCloudLoadData() = 0;
    // A message to the player.
    virtual void SetPopup(const std::string& text) = 0;

protected:
    ~CloudEvents() = default;
};

} // namespace fm
