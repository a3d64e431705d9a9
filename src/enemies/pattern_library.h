#pragma once

#include "enemies/enemy_pattern.h"

#include <map>

namespace Morvale::Halcyn::Enemies {

/// Every pattern of the files in assets/enemies/patterns, by name.
class PatternLibrary {
public:
    static const PatternLibrary& Shipped() { return Global<PatternLibrary>(); }
    PatternLibrary();

    /// An unknown name is an `AssetError`.
    const EnemyPattern& Named(const std::string& name) const;
    std::vector<const EnemyPattern*> Resolve(const std::vector<std::string>& names) const;
    const std::map<std::string, EnemyPattern>& All() const { return patterns; }

private:
    std::map<std::string, EnemyPattern> patterns;
};

} // namespace Morvale::Halcyn::Enemies
