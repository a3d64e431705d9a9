#pragma once

#include <string_view>

namespace Morvale::Halcyn::Framework {

/// `Soft` also stands for an empty bonus slot.
enum class BonusType { Soft, Magnet, Multiplicator, Shield, Slowmotion, Shockwave, MultiplicatedSoft };
enum class InputMode { automatic, gyro, runner, analog, controller };
enum class NotificationProfile { Default, Energy, Item };
enum class SpawnerType { EnemySpawner, SoftSpawner };
enum class VFXTier { low, medium, high };

std::string_view ToString(BonusType type);
/// `automatic` reads "auto".
std::string_view ToString(InputMode mode);
std::string_view ToString(NotificationProfile profile);
std::string_view ToString(VFXTier tier);

} // namespace Morvale::Halcyn::Framework
