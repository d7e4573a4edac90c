// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export of the VAT registers of a period for two accounting programs: "VAT_R.txt" (Symfonia
// FK, comma-separated, quoted texts) and "polec.txt" (StreamSoft Ala, semicolon-separated), one
// line per registered document, its rates in groups after the document's fields. The rows of the
// register view are selected by the period's register date, the directions chosen and a VAT rate;
// the files are written whole or not at all. The regional settings are never changed: each writer
// formats its dates itself.

#include "uAppInterface.h"

#include <QString>

class QWidget;

namespace kvt {

// The file names and the export types of the dialog.
inline constexpr const char *kPlikSymfonia = "VAT_R.txt";
inline constexpr const char *kPlikStreamSoft = "polec.txt";
inline constexpr const char *kTypSymfonia = "Symfonia FK";
inline constexpr const char *kTypStreamSoft = "StreamSoft Ala";
inline constexpr const char *kMapaKont = "kontaSymfonia.ini";

// The keys of the dialog's values and of the export map.
inline const QString kDataOd = QStringLiteral("DATA_OD");
inline const QString kDataDo = QStringLiteral("DATA_DO");
inline const QString kRejSpr = QStringLiteral("REJSPR");
inline const QString kRejZak = QStringLiteral("REJZAK");
inline const QString kTypEks = QStringLiteral("TYP_EKS");

// DI_REJESTRY_VAT over a fresh value map that holds the period last confirmed in this process, so
// posting, print and export offer the period the accountant worked on; its result (above 0:
// confirmed, the period then kept).
int DialogRejestrow(TAppMapa parametry, QWidget *owner, TAppMapa &wartosci);

// The operation of the register list's "Eksportuj": the period, the registers and the type from
// DI_REJESTRY_VAT, a folder from the folder chooser, the file and its message. Answers the
// dialog's result; the maps and the id are not read.
int EksportujRejestry(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

// The writers over the export map (DATA_OD, DATA_DO, REJSPR, REJZAK, DIR, NAZWA_PLIKU_EKSPORTU):
// true when the file was written. Symfonia FK also needs the account map and says so when it is
// missing.
bool EksSymfonia(const TAppMapa &parametry);
bool EksStreamSoft(const TAppMapa &parametry);

// An amount with a decimal point and at least two decimals: "12" -> "12.00", "12,5" -> "12.50",
// "4,1234" -> "4.1234".
QString KonwCena(const QString &tekst);
// A date text read and written again in the format of the writer's settings (the short date format
// and separator of `format`); an empty text stays empty, a text that is no date too.
QString ZmienFormatDaty(const QString &tekst, const QString &format, QChar separator);
// The contractor's name, "^" and its second name when both have characters.
QString ZwrocKntNazwa(const QString &nazwa, const QString &nazwa2);

// The where text of the register rows: DATA_REJESTR in the period, DKM_KIERUNEK in the chosen
// directions ("-1" sales, "1" purchases), a VAT rate present.
QString WarunekRejestru(const QString &od, const QString &doDnia, bool sprzedaz, bool zakupy);

}   // namespace kvt
