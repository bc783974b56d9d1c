#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class GameObject;
class Text;

// Counts a number up (or down) to its new value in a moment and lets a glint flash, whenever the number
// another text shows changes: a purchase, a reward, the run's silver. That text keeps the true value for
// every reader and only turns see-through while this one, laid over it, shows the count.
class CounterRoll final : public Component {
public:
    static constexpr float kRollSeconds = 0.45f;
    static constexpr float kSparkleSeconds = 0.6f;

    Text* source = nullptr;        // the text the game writes
    Text* roll = nullptr;          // over it, with the same look; shown while counting
    GameObject* sparkle = nullptr; // a picture by the number; may be absent
    bool fromZero = false;         // each new value and each showing counts up from nought (a reward)
    bool sparkleOnGain = true;     // off where gains come all the time (the silver of kills)

    // The value shown a fraction of the way (0..1) from one number to the next: fast first, settling.
    static int64_t Between(int64_t from, int64_t to, float fraction);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Begin(int64_t from, int64_t to);
    void Stop();
    void Show(float rollFraction);

    std::string _seen; // the source text as last seen
    bool _known = false;
    bool _rolling = false;
    int64_t _from = 0;
    int64_t _to = 0;
    float _time = 0.0f;
    float _sparkleTime = kSparkleSeconds; // at its end: no glint
    float _sourceAlpha = 1.0f;
};

} // namespace fm
