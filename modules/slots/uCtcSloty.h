// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgCtc2's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller use the name, never the number.

namespace sloty {

// MI_KLN, LogKln: calendar events and their reminders.
namespace kln {
// Writes the given columns (the label colour) into the event id.
inline constexpr int kUpdateLabel = 0;
// Cancels the reminder of the event id.
inline constexpr int kOdwolajPrzypomnienie = 1;
// Cancels every reminder due now for the logged-in user.
inline constexpr int kOdwolajWszystkiePrzypomnienia = 2;
// Writes the given columns (the new due time) into the event id.
inline constexpr int kUspijPrzypomnienie = 3;
// The number of reminders due now for the logged-in user.
inline constexpr int kSaPrzypomnienia = 4;
// Opens the list of due reminders when there is something to show: 1 when opened.
inline constexpr int kPokazPrzypomnienia = 5;
}   // namespace kln

}   // namespace sloty
