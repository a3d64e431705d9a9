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
/// Where this frame stands on the line of `Realtime`: the moment at which the time that it covers ends. A frame is
/// often computed later than that, with others before a picture; what must keep time with the wall, such as sound,
/// keeps it against this place.
double Place();
Platform::UtcTime UtcNow();

/// Begins a frame; only the `Runtime` calls it.
void Advance(float realSeconds, double place);

} // namespace Engine::Time
