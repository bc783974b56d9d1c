#pragma once

namespace fm {

// The scene's clocks. Inside a fixed step, deltaTime is the fixed step's duration.
struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f; // scaled
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;    // game time per fixed step
    float maximumDeltaTime = 0.333f; // at most this much time is taken per frame
    float time = 0.0f;               // scaled time since the scene started
    float unscaledTime = 0.0f;
    float fixedTime = 0.0f;
    long frameCount = 0;
    long fixedStepCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

} // namespace fm
