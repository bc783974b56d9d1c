#pragma once

namespace fm {

class Scene;

// The run as the interface reads it: whether a run is being played and the game speed the player chose.
// The game controller on the scene object "Managers" implements it.
class RunStatus {
public:
    // The one on the scene object "Managers"; null while there is none.
    static RunStatus* Find(const Scene& scene);

    virtual bool IsStageRunning() const = 0;
    // The time scale of the chosen game speed, which a pause gives back when it ends.
    virtual float ChosenTimeScale() const = 0;

protected:
    ~RunStatus() = default;
};

} // namespace fm
