#pragma once

#include "platform/clock.h"

#include <cstdint>

namespace Engine::Time {

inline constexpr int framesPerSecond = 60;

/// The most real time that one frame's scaled time may cover, so that a stall cannot carry things through each other.
inline constexpr float maximumDelta = 1.0f / 30;

/// Scaled seconds that this frame covers; fixed at the start of the frame.
float Delta();
/// Real seconds since the previous frame, uncapped; time spent paused in the background does not count.
float UnscaledDelta();

/// The sums of the two since start-up.
float Elapsed();
float UnscaledElapsed();

float Scale();
/// Takes effect with the next frame. Negative values count as 0.
void SetScale(float scale);

/// 0 before the first frame.
std::int64_t FrameCount();

/// Wall-clock seconds since launch, read now.
double Realtime();
Platform::UtcTime UtcNow();

/// Begins a frame; only the `Runtime` calls it.
void Advance(float realSeconds);

} // namespace Engine::Time
