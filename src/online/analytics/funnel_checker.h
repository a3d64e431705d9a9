#pragma once

namespace Morvale::Halcyn::Online {

enum class eRetentionStep { Loading, Run, reward, challenge, unlockNormal, unlockHard, unlockExtreme, end };

/// The retention funnel: each of its steps is reported once for a profile.
namespace FunnelChecker {

/// Sends the earlier steps that were never sent, too.
void SendEvent(eRetentionStep step);

} // namespace FunnelChecker
} // namespace Morvale::Halcyn::Online
