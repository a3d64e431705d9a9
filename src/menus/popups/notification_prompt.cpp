/*
 * Puts the notification question in a dialog and closes only once the answer has gone to the event
 * and to the analytics.
 */
#include "menus/popups/notification_prompt.h"

#include "data/all_stats.h"
#include "framework/events/halcyn_object_extensions.h"
#include "online/analytics/analytics_tracker.h"
#include "ui/dialogs/new_dialog_boxes.h"

namespace Morvale::Halcyn::Menus {

bool NotificationPrompt::ShouldOpen() {
    return AllStats::Global().FTUE.shouldShowNotificationPanel();
}

void NotificationPrompt::Enter() {
    // Each button tests its reference to the popup first, so an answer that arrives after the
    // popup is gone does nothing.
    const auto answer = [self = Ref(*this)](bool value) {
        return [self, value] {
            if (self)
                self->NotificationActive(value);
        };
    };
    UI::NewDialogBoxes::ShowDialog(keyText, UI::DialogType::YES_NO, answer(true), answer(false));

    auto& ftue = AllStats::Global().FTUE;
    // Set when the question is put, without waiting for the answer.
    ftue.NotificationPanelShown = true;
    if (ftue.secondRunComplete())
        ftue.NextStage();
}

void NotificationPrompt::NotificationActive(bool value) {
    InvokeUnmanaged(Event::OnSetNotificationActive, value);
    Online::AnalyticsTracker::SendCustomEvent("Notification", std::string(value ? "True" : "False"));
    Close();
}

} // namespace Morvale::Halcyn::Menus
