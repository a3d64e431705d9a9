#pragma once

namespace Morvale::Halcyn::Data {

/// A group of stats.
class StatList {
public:
    virtual ~StatList() = default;

    /// Back to the starting values.
    virtual void ResetValues() = 0;
    /// Closes a run.
    virtual void FlushValues() = 0;
};

} // namespace Morvale::Halcyn::Data
