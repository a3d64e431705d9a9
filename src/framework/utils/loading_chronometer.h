#pragma once

/// The start-up stopwatch, by which a new profile's graphics tier is chosen.
namespace Morvale::Halcyn::Framework::LoadingChronometer {

void Init();
/// Seconds from `Init` to the first call of this, in whole milliseconds.
float Stop();

} // namespace Morvale::Halcyn::Framework::LoadingChronometer
