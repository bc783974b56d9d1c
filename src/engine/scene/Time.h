#pragma once

namespace fm {

// The scene's clocks. Inside a fixed step, deltaTime is the fixed step's duration. The running clocks are
// doubles: a float clock past 2^18 s (about 73 hours) rounds every frame's 1/60 s up to 1/32 s, and later
// stops moving at all, while a double keeps microseconds for thousands of years.
struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f; // scaled
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;    // game time per fixed step
    float maximumDeltaTime = 0.333f; // at most this much time is taken per frame
    double time = 0.0;               // scaled time since the scene started, seconds
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    long frameCount = 0;
    long fixedStepCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

} // namespace fm
