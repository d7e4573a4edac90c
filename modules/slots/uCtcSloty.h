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

// MI_KNT, LogKnt: the contractors.
namespace knt {
inline constexpr int kEksportujKontrahenta = 0;
// Writes FK_CNN of the parameters (an existing price list) as the price list of contractor id, the
// built-in ones included, and nothing else of the row: the contractor's key, or the refusal.
inline constexpr int kUstawCennik = 1;
}   // namespace knt

// MI_PWZ, LogPwz: letter templates.
namespace pwz {
// The texts of the template id's items, line by line, under TRESC.
inline constexpr int kGenerujTrescZSzablonu = 0;
}   // namespace pwz

// MI_EML, LogEml: outgoing e-mail.
namespace eml {
// Sends the stored message _ID_EML (UKRYJ_KOMUNIKAT "1": no success message): 1 when the library
// was reached, else 0.
inline constexpr int kWyslijEmail = 0;
// Sends the message the mail parameter map describes: 1 sent, -1 not.
inline constexpr int kWyslij = 1;
// Tests the map's _SMTP_ settings and shows the outcome: always 1.
inline constexpr int kTestujPolaczenieSmtp = 2;
// 1 when the user _ID_UZT has complete SMTP settings, else -1.
inline constexpr int kCzyJestKonfiguracjaSmtp = 3;
// Tests the settings and sends a test message to the recipient the dialog asks for: 1 sent, -1 not.
inline constexpr int kWiadomoscTestowa = 4;
// Stores and sends a message from TEMAT, TRESC and ODBIORCY: the send's result, 0 when not stored.
inline constexpr int kUtworzIWyslijMail = 5;
}   // namespace eml

}   // namespace sloty
