#pragma once

#include <chrono>
#include <string>

namespace Morvale::Halcyn::Data {

/// A date of the profile, used like the time point that it is. Until it is changed it is written back as it was read,
/// so that its zone, or its lack of one, and its precision outlive a load.
template <class TimePoint>
struct SavedDate : TimePoint {
    SavedDate(TimePoint date = {}) : TimePoint(date) {}

    std::string textAsRead;
};

} // namespace Morvale::Halcyn::Data
