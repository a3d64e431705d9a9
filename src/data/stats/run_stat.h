#pragma once

#include <string>

namespace Morvale::Halcyn::Data {

class IRunStat {
public:
    virtual ~IRunStat() = default;

    /// Clears both values and requests a save.
    virtual void Reset() = 0;
    /// Moves this run's value into the earlier runs' and requests a save.
    virtual void Flush() = 0;
    /// 0 to 1; with `multiRun` the earlier runs count too.
    virtual float Progress(float goal, bool multiRun) const = 0;
    virtual std::string SingleToString() const = 0;
    virtual std::string TotalToString() const = 0;
};

/// A counter of a run. Writing its values requests no save.
template <class T>
class RunStat final : public IRunStat {
public:
    T single{}; ///< since the last flush: the current run
    T multi{};  ///< the runs flushed since the last reset

    T total() const { return Add(single, multi); }
    static T Add(T a, T b);

    void Reset() override;
    void Flush() override;
    float Progress(float goal, bool multiRun) const override;
    std::string SingleToString() const override;
    std::string TotalToString() const override;
    std::string ToString() const;
};

extern template class RunStat<int>;
extern template class RunStat<float>;

using IntRunStat = RunStat<int>;
using FloatRunStat = RunStat<float>;

} // namespace Morvale::Halcyn::Data
