/*
 * Sends a finished report to the server as the `fileContent` of a ReportBug request, or drops it
 * while the network is not activated.
 */
#pragma once

#include "online/network/high_level/network_manager.h"
#include "online/reporting/bug_reporter.h"

namespace Morvale::Halcyn::Online {

class BugReporterHalcyn final : public MorvaleTools::BugReporter::BugReporter {
    void SendBugToServer(const std::string& report) override {
        if (NetworkManagerHighLevel::NetworkIsActivated())
            NetworkManagerHighLevel::MakeRequestWithOverridenParameters(eRequest::ReportBug, {{"fileContent", report}});
    }
};

} // namespace Morvale::Halcyn::Online
