/*
 * Implements a counter that keeps the current run apart from the earlier ones, with totals,
 * progress and text built on both.
 */
#include "data/stats/run_stat.h"

#include "data/stats/saveable_stat.h"
#include "engine/math/scalar.h"

#include <fmt/core.h>

namespace Morvale::Halcyn::Data {
namespace {

std::string CounterText(int value) {
    return ValueText(value);
}

std::string CounterText(float value) {
    return fmt::format("{:.2f}", value);
}

} // namespace

template <class T>
T RunStat<T>::Add(T a, T b) {
    // Integer totals stop at the limits of the type, where plain addition would overflow.
    if constexpr (std::integral<T>)
        return Engine::SaturatingAdd(a, b);
    else
        return a + b;
}

template <class T>
void RunStat<T>::Reset() {
    single = multi = T{};
    RequestThreadedSave();
}

template <class T>
void RunStat<T>::Flush() {
    // The total must be taken before single is cleared, or the run would be lost.
    multi = total();
    single = T{};
    RequestThreadedSave();
}

template <class T>
float RunStat<T>::Progress(float goal, bool multiRun) const {
    const float share = static_cast<float>(multiRun ? total() : single) / goal;
    // A goal of 0 with nothing counted gives 0/0, which is NaN and reads as 0.
    return std::isnan(share) ? 0 : Engine::Clamp01(share);
}

template <class T>
std::string RunStat<T>::SingleToString() const {
    return CounterText(single);
}

template <class T>
std::string RunStat<T>::TotalToString() const {
    return CounterText(total());
}

template <class T>
std::string RunStat<T>::ToString() const {
    return "single: " + SingleToString() + " ; total:" + TotalToString();
}

// The member bodies are visible only here, so another value type needs its own instantiation.
template class RunStat<int>;
template class RunStat<float>;

} // namespace Morvale::Halcyn::Data
