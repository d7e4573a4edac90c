// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCommon: operations every module may call without a logic object: document numbering, user
// rights, lookups in the shared dictionaries, the server's date, file and path helpers, period
// dates, a camel-case converter, the updater start and the amount in words. No state of its own.
//
// Lookups read through the table or view record that AppIF holds under the identifier (MI_JM, ...)
// on its own back-end: nothing found gives "" or 0, a failing key lookup a negative number.
//
// Saving a numbered document from two workstations at once: lock the kind's counter in the saving
// transaction, then number, insert and commit in it:
//     t->StartTrans();
//     if (LogCommon::ZablokujNumeracje(t, kind["ID"]) == 1) {
//         int n = LogCommon::NumerDokumentu(documents, &kind, date, warehouse, series, t);
//         ... documents->Insert(..., t); t->CommitTrans();
//     }

#include "pkgAppBase_export.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <map>

class QTabWidget;
class QWidget;
class TvynDbTech;
class TvynTable;
class TvynVersion;

class PKGAPPBASE_EXPORT LogCommon
{
public:
    using TMapa = std::map<QString, QString>;

    LogCommon() = delete;

    // Document numbering. The kind is a DOKUMENTY row (ID, FORMAT, SEPARATOR, SYGNATURA, NUMERACJA, ...).
    // The number text by the kind's FORMAT; warehouse is the MAGAZYNY key read for %G.
    static QString FormatNumeruDokumentu(TMapa *rodzaj, const QString &numer, const QDateTime &data,
                                         const QString &magazyn, const QString &seria);
    // The same for the current date and time.
    static QString FormatNumeruDokumentu(TMapa *rodzaj, const QString &numer, const QString &magazyn,
                                         const QString &seria);
    // The next number of the kind for that issue date, warehouse key and series; -1 on failure. A kind
    // without documents starts at its NUMER_POCZATKOWY (1 when that is no number). With dbt, every
    // read runs in that back-end's transaction.
    static int NumerDokumentu(TvynTable *dokumenty, TMapa *rodzaj, const QDateTime &data, const QString &magazyn,
                              const QString &seria, TvynDbTech *dbt = nullptr);
    // Locks the kind's DOKUMENTY row in dbt's transaction until it ends. A row another transaction
    // holds is waited for once, up to the transaction's lock timeout (5 s), behind the wait window.
    // 1 locked; 0 still held by another (the caller says another user works on it); -1 failed.
    static int ZablokujNumeracje(TvynDbTech *dbt, const QString &rodzajId);
    // The key of the kind with that KOD; 0 none, negative on failure.
    static int DokumentSystemowy(const QString &kod);
    // The KOD of the kind of the document (DOKUMENTY_EWIDENCJA) with that key; "" when not found.
    static QString GetDewTyp(const QString &dokumentId);

    // Rights of the logged-in user (AppData map 1, "UPRAWNIENIA"): area "1".."13", "20".."23" or a
    // text that is no number (area 0). A production system user holds none.
    static bool Uprawnienie(const QString &kod, const QString &obszar);
    // Whether the employee holds the right (V_PRACOWNICY_UPRAWNIENIA); area is not used.
    static bool UprawnienieTerminal(const QString &kod, const QString &pracownikId, const QString &obszar);
    // Whether the rights text holds the code: as a whole code, or a deeper code of its branch
    // ("UPR_MGZ_DST" holds "UPR_MGZ"); a match that starts or ends inside a code does not count.
    // With `samKod`, only the whole code counts (a write's right, held as the rights window ticks it).
    static bool KodWPrawach(const QString &prawa, const QString &kod, bool samKod = false);
    // The node of the rights tree whose area shows what code guards: its parent (UPRAWNIENIA),
    // the code itself for a top node or a code the tree does not hold.
    static QString GalazPrawa(const QString &kod);

    // Lookups.
    static QString KodStawkiVat(const QString &id);
    static QString KodJm(const QString &id);
    static int Jm(const QString &kod);
    static int JmSystemowa(const QString &kod);
    static int BazowaJm(const QString &produktId);
    static int TkrDomyslny();
    // True when the cash or bank register has no report yet; false also when the count fails.
    static bool PierwszyRaport(int rejestrId);
    // Whether a row of the identifier's table has column = value; a failed read counts as true.
    static bool CzyPowiazany(const QString &identyfikator, const QString &kolumna, const QString &wartosc);
    // Whether the recipient has products of his own (assigned to him) or takes only those: a
    // picker limited to his products shows something, or he takes nothing else.
    static bool WlasnyAsortymentOdbiorcy(int odbiorca);
    // The server's date (time 00:00) and date with time; invalid when it cannot be read.
    static QDateTime CurrentDate();
    static QDateTime CurrentDateTime();

    // Entry points without logic.
    static QString CenaZakupu(const QString &produktId);
    static QString CenaSprzedazy(const QString &produktId, const QString &cennikId);
    static void StanProduktu(const QString &produktId);
    static QString StanProduktuNaDzien(const QString &produktId, const QString &data);
    static QString IdRecepturyDomyslnej(const QString &produktId);

    // Paths from the named constants, joined as they stand.
    static QString RzkSchematPlik(const QString &nazwa);
    static QString RzkCtrlSchematPlik(const QString &nazwa);
    static QString FlwSchematPlik(const QString &nazwa);
    static QString KmplSchematPlik(const QString &nazwa, const QString &rozszerzenie);
    // KMPL_IMAGES + the first file named nazwa + ".*" there; "" when none.
    static QString ZnajdzPlikONazwie(const QString &nazwa, const QString &nieUzywany);

    // Files. GetFileSize: the first file matching the path (wildcards allowed), 0 when none, at most
    // 2147483647. ConvertFileSize: "1.50 KB". GetFileVersion: "0.0.0.0" for a file without a version.
    static int GetFileSize(const QString &sciezka);
    static QString ConvertFileSize(const QString &bajty);
    static QString ReplaceForbiddenChars(const QString &nazwa, const QString &zamiennik);
    static QString GetFileVersion(const QString &sciezka);

    // The position of the page among the tabs; -1 when it is not one of them.
    static int GetTabIndex(const QTabWidget *strony, const QWidget *strona);
    // Period choices: 1 the day, 2 the week, 3 the month, 4 the year, 6 this and last week, 8 this and
    // last month, 12 last year, 13/14/15 the last 7/14/30 days, 16..19 this and 2/3/6/9 earlier months.
    // Starts at 00:00, ends at 23:59:59.999; other codes leave both dates unchanged.
    static void UstawDatyDlaOkresu(const QDateTime &d, int kod, QDateTime &od, QDateTime &do_);
    // Camel case: upper makes the first character and each one after a separator upper case.
    static QString StylWielbladzi(const QString &tekst, bool upper, QChar separator);
    static int UstalKorekteWielblada(QChar c, bool upper);
    // Starts the updater beside the running program with "-v <version> -d <directory>"; it touches
    // no shared state, so a worker thread may call it.
    static void DownloadInstaller(const TvynVersion &wersja, const QString &katalog);

    // A whole amount in Polish words, e.g. " dwa mln " (scale words abbreviated, nothing inflected).
    static QString KwotaSlownie(int kwota);
    // The same in English words, e.g. " two million " ("zero" and "minus" as in Polish).
    static QString KwotaSlownieAng(int kwota);
};
