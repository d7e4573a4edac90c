// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer codes shared by the table layer, the logic objects, the forms and the database's
// procedures: every place that compares one names it here, as does every giver of the -1xx and -7xx
// (a plain -1 is given bare). A logic object's own refusals (-2xx, -3xx, told by its ListaBledow) are
// named in its unit.

namespace odpowiedz {

// It failed or was refused; whoever refused has told the user already.
inline constexpr int kBlad = -1;

// The table layer's and the edit form's answers, told by TAppInterface::Blad.
inline constexpr int kPustePoleWymagane = -102;     // a required column is empty
inline constexpr int kWartoscNieunikalna = -103;    // a unique value is taken
inline constexpr int kBrakKlucza = -104;            // no key value
inline constexpr int kBrakRekordu = -105;           // no row with the key
inline constexpr int kBrakKontrolki = -106;         // the form has no control for the column
inline constexpr int kBrakPolDoEdycji = -107;       // no column chosen to edit
inline constexpr int kEdycjaWieluRekordow = -108;   // the register edits one row at a time
inline constexpr int kRekordZmieniony = -109;       // changed by another since it was read
inline constexpr int kRekordZablokowany = -110;     // held by another transaction

// P_DEW_FISKALIZACJA's and the document status procedures' answers.
inline constexpr int kFiskalizacjaTrwa = -712;        // fiscalised, or its print begun already
inline constexpr int kDrukujeInneStanowisko = -713;   // another workstation's live login prints it

}   // namespace odpowiedz
