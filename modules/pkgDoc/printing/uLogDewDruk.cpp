// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a document (slot 5: the print chosen by the kind, the draft and printed questions,
// duplicates, the printed mark), sending it by e-mail (slot 12) and making a sale document out of
// a receipt (slot 13).

#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uAppWidoki.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uxWyborSzablonu.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <optional>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kZeroDewDruk = QStringLiteral("0");
const QString kDkmGrupa = QStringLiteral("DKM_GRUPA");
const QString kDkmKierunek = QStringLiteral("DKM_KIERUNEK");
const QString kWscId = QStringLiteral("_@WSC_ID");
const QString kEksport = QStringLiteral("_@EXPORT_FILE_NAME");
const QString kFkDewDewDruk = QStringLiteral("FK_DEW");
const QString kFkKntDewDruk = QStringLiteral("FK_KNT");
const QString kKodDewDruk = QStringLiteral("KOD");
const QString kGrupaDewDruk = QStringLiteral("GRUPA");
const QString kKierunek = QStringLiteral("KIERUNEK");
const QString kDrukowac = QStringLiteral("Dokument znajduje się w brudnopisie, czy chcesz drukować?");
const QString kDrukowany = QStringLiteral("Dokument był już drukowany, czy chcesz drukować?");

// ---- the choice of the print ----

enum class Warunek { Zawsze, Korekta, KodFza, KodPaDet, FakturaFinalna, KodFpf };

// One row of the choice, tried in order: the kind's group and direction (null: any), a further
// condition, the print (0: none, the result 0 without a message), its template group (null: none),
// whether the print's result goes to the result map as the template key.
struct Wybor
{
    const char *grupa;
    const char *kierunek;
    Warunek warunek;
    int wydruk;
    const char *szablony;
    bool szablonDoWyniku;
};
// The first matching row wins, so the special cases must stand above the Zawsze row of their
// group. Example: group 1, direction -1, code PA, no correction. The first two rows fail and the
// third gives PI_DEWSPR with template group 14. The same group with direction 1 passes all five
// rows for -1 and ends at PI_DEWZD with group 35. A group not listed, such as 2, finds no row.
constexpr std::array<Wybor, 12> kWybory{{
    {"1", "-1", Warunek::Korekta, IDX("PI_DEWFAK"), nullptr, false},
    {"1", "-1", Warunek::KodFza, IDX("PI_DEWFZA"), nullptr, false},
    {"1", "-1", Warunek::KodPaDet, IDX("PI_DEWSPR"), "14", true},
    {"1", "-1", Warunek::FakturaFinalna, IDX("PI_DEWSPR"), "26", true},
    {"1", "-1", Warunek::Zawsze, IDX("PI_DEWSPR"), "13", true},
    {"1", nullptr, Warunek::Zawsze, IDX("PI_DEWZD"), "35", false},
    {"0", "-1", Warunek::Zawsze, IDX("PI_DEWWZ"), nullptr, false},
    {"0", nullptr, Warunek::Zawsze, IDX("PI_DEWZD"), "28", false},
    {"3", "-1", Warunek::Zawsze, IDX("PI_DEWZO"), nullptr, false},
    {"3", "1", Warunek::Zawsze, IDX("PI_DEWZD"), "27", false},
    {"9", nullptr, Warunek::KodFpf, IDX("PI_DEWSPR"), "13", false},
    {"9", nullptr, Warunek::Zawsze, 0, nullptr, false},
}};

bool rowneDewDruk(const char *wzor, const QString &wartosc)
{
    return !wzor || wartosc == QLatin1String(wzor);
}

// For FK_DEW_POWIAZANY, 57 and 13 the text is " WHERE FK_DEW_POWIAZANY = 57 AND RODZAJ_POWIAZANIA
// = 13". With rodzaj left at 0, links of all kinds match. The column name goes in unquoted, so
// callers must pass a fixed name.
QString warunekLinku(const QString &kolumna, int id, int rodzaj = 0)
{
    QString w = QStringLiteral(" WHERE ") + kolumna + QStringLiteral(" = ") + QString::number(id);
    if (rodzaj > 0)
        w += QStringLiteral(" AND RODZAJ_POWIAZANIA = ") + QString::number(rodzaj);
    return w;
}

// Whether a link of kind 13 (the final invoice) points to the document.
bool fakturaFinalna(int id)
{
    // Without the link table the answer is false, and the choice goes on to the general row of
    // group 1.
    TvynTable *linki = AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr;
    return linki && linki->RecordCount(warunekLinku(QStringLiteral("FK_DEW_POWIAZANY"), id, 13)) > 0;
}

// FakturaFinalna is the one condition that queries the database. wybierzWydruk calls this after
// the group and direction have matched, so the query is spared for documents of other groups and
// for those an earlier row has taken.
bool spelnia(Warunek w, const TAppMapa &rodzaj, int id)
{
    const QString kod = vynValue(&rodzaj, kKodDewDruk);
    switch (w) {
    case Warunek::Zawsze: return true;
    case Warunek::Korekta: return vynValue(&rodzaj, QStringLiteral("KOREKTA")) == AppLog::kJeden;
    case Warunek::KodFza: return kod == u"FZA";
    case Warunek::KodPaDet: return kod == u"PA" || kod == u"DET";
    case Warunek::FakturaFinalna: return fakturaFinalna(id);
    case Warunek::KodFpf: return kod == u"FPF";
    }
    return false;
}

// The result points into the constant table, so it stays valid and must not be deleted. Null means
// that no row fits the kind.
const Wybor *wybierzWydruk(const TAppMapa &rodzaj, int id)
{
    const QString grupa = vynValue(&rodzaj, kGrupaDewDruk);
    const QString kierunek = vynValue(&rodzaj, kKierunek);
    for (const Wybor &w : kWybory)
        if (rowneDewDruk(w.grupa, grupa) && rowneDewDruk(w.kierunek, kierunek) && spelnia(w.warunek, rodzaj, id))
            return &w;
    return nullptr;
}

// The header, footer and logo texts of the kind: the parameter key, the kind's column (its
// "_STATUS" column decides), and whether the kind's ID is passed instead of the text.
struct Tekst
{
    const char *klucz;
    const char *kolumna;
    bool klucz_rodzaju;
};
constexpr std::array<Tekst, 4> kTekstyDewDruk{{
    {"_DKM_PAGE_HEADER", "NAGLOWEK_WYDRUKU", false},
    {"_DKM_REPORT_SUMMARY", "STOPKA_WYDRUKU", false},
    {"_DKM_PAGE_FOOTER", "STOPKA_STRONY", false},
    {"_ID_DKM_LOGO", "LOGO", true},
}};

void dodajTeksty(TAppMapa &params, const TAppMapa &rodzaj)
{
    // Kinds outside the groups 0, 1 and 3 get none of these texts.
    const QString grupa = vynValue(&rodzaj, kGrupaDewDruk);
    if (grupa != u"0" && grupa != u"1" && grupa != u"3")
        return;
    for (const Tekst &t : kTekstyDewDruk) {
        const QString kolumna = QLatin1String(t.kolumna);
        const QString tekst = vynValue(&rodzaj, kolumna);
        // A text is used when it is not empty and its status differs from 0; a kind without a
        // status value is treated as switched off.
        if (tekst.isEmpty() || vynValue(&rodzaj, kolumna + QStringLiteral("_STATUS"), kZeroDewDruk) == kZeroDewDruk)
            continue;
        // For the logo the LOGO column only shows that there is one; what goes into the parameters
        // is the kind's ID.
        AppLog::AddIf(&params, QLatin1String(t.klucz),
                      t.klucz_rodzaju ? vynValue(&rodzaj, QStringLiteral("ID")) : tekst);
    }
}

// Without AppIF the question cannot be asked and counts as answered with no, so the callers stop.
bool pytanieDewDruk(const QString &tekst)
{
    return AppIF && AppIF->Kom(tekst, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
}

TAppMapa wierszDewDruk(int identyfikator, const QString &klucz)
{
    // The map stays empty when the table is not available; callers then work with missing values,
    // not with an error.
    TAppMapa w;
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr)
        t->SelectRecordPk(&w, klucz, true);
    return w;
}

void ostrzezenieDewDruk(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogDew] ") + tekst);
}

}   // namespace

// ---- slot 5 ----

int LogDew::DrukujDokument(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    if (id < 1)
        return -1;
    TAppMapa pusta;
    // A local map stands in for a missing one, so the steps below can write to p in both cases. A
    // caller's own map is changed and keeps the added entries, which is how the print's answers
    // get back through it.
    TAppMapa &p = params ? *params : pusta;
    const bool eksport = !vynValue(&p, kEksport).isEmpty();
    const TAppMapa dokument = wierszDewDruk(IDX("MI_DEW"), QString::number(id));
    const TAppMapa rodzaj =
        wierszDewDruk(IDX("MI_DKM"), QString::number(vynIntValue(&dokument, QStringLiteral("FK_DKM"), 0)));
    const bool brudnopis = vynValue(&dokument, QStringLiteral("STATUS")) == AppLog::kJeden;
    const bool wydrukowany = vynValue(&dokument, QStringLiteral("STATUS_WYDRUKU")) == AppLog::kJeden;
    const bool duplikat = vynValue(&p, QStringLiteral("DUPLIKAT")) == AppLog::kJeden;
    // Left out by the caller it counts as 1. Any other value suppresses the question about a
    // document already printed in the direct print below.
    const bool znacz = vynValue(&p, QStringLiteral("WYDRUKOWANY"), AppLog::kJeden) == AppLog::kJeden;

    // With DIALOG = 1 a document of group 1 and direction -1 that is not a duplicate goes to the
    // template dialog DI_SZBSPR, whose result is the result of this method.
    if (vynIntValue(&p, QStringLiteral("DIALOG"), 0) == 1 && !duplikat && vynValue(&rodzaj, kKierunek) == u"-1"
        && vynValue(&rodzaj, kGrupaDewDruk) == AppLog::kJeden) {
        if (brudnopis && !pytanieDewDruk(kDrukowac))
            return 0;
        if (wydrukowany && !pytanieDewDruk(kDrukowany))
            return 0;
        const bool kasa =
            AppData && AppData->Val(mapy::kStanowisko, QStringLiteral("DRUKARKA_FISKALNA")) == AppLog::kJeden;
        // A PA document at a workstation with a fiscal printer does not open the dialog and
        // continues with the direct print below.
        if (!kasa || vynValue(&rodzaj, kKodDewDruk) != u"PA") {
            TAppMapa wartosci{{kFkDewDewDruk, QString::number(id)}};
            TAppMapa dp{{QStringLiteral("TYLKO_WYDRUKI"), vynValue(&p, QStringLiteral("TYLKO_WYDRUKI"), kZeroDewDruk)}};
            return AppIF ? AppIF->Dialog(IDX("DI_SZBSPR"), &wartosci, &dp, owner) : 0;
        }
    }

    // An export asks just whether a message was already made from the document. The questions
    // about drafts and earlier prints and the duplicate step belong to the other branch.
    if (eksport) {
        if (vynValue(&dokument, QStringLiteral("WYSLANY"), kZeroDewDruk) != kZeroDewDruk
            && !pytanieDewDruk(
                QStringLiteral("Wiadomość ze wskazanym dokumentem została już utworzona. Czy chcesz utworzyć "
                               "nową?")))
            return -1;
    } else {
        if (brudnopis && duplikat) {
            if (AppIF)
                AppIF->Kom(QStringLiteral("Dokument znajduje się w brudnopisie, nie można tworzyć duplikatów nie "
                                          "zatwierdzonych dokumentów!"),
                           vynKmn::kmnInformacja, 0);
            return 0;
        }
        if (brudnopis && !pytanieDewDruk(kDrukowac))
            return 0;
        if (!brudnopis && wydrukowany && !duplikat && znacz && !pytanieDewDruk(kDrukowany))
            return 0;
        if (duplikat) {
            // Must run before the print, as it puts DATA_DUPLIKATU in the parameters. A cancelled
            // dialog or a failed save comes back below 1 and stops the print.
            const int d = duplikatDokumentu(p, owner, id);
            if (d < 1)
                return d;
        }
    }

    const QString kodKreskowy = vynValue(&p, QStringLiteral("PRN_KOD_KRESKOWY_DOKUMENTU"));
    // A bar code setting given by the caller goes before the one of the document kind.
    AppLog::AddIf(&p, QStringLiteral("KOD_KRESKOWY"),
                  kodKreskowy.isEmpty() ? vynValue(&rodzaj, QStringLiteral("PRN_KOD_KRESKOWY_DOKUMENTU"))
                                        : kodKreskowy);
    p[kDkmGrupa] = vynValue(&rodzaj, kGrupaDewDruk);
    p[kDkmKierunek] = vynValue(&rodzaj, kKierunek);
    dodajTeksty(p, rodzaj);

    const Wybor *w = wybierzWydruk(rodzaj, id);
    if (!w) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie znaleziono grupy dla wydruku!"), vynKmn::kmnBlad, 0);
        return 0;
    }
    if (w->wydruk == 0)
        return 0;
    if (w->szablony)
        AppLog::AddIf(&p, QStringLiteral("_@WSC_GRUPA"), QLatin1String(w->szablony));
    // Done before the opener is called, so that the print finds the lines already numbered.
    if (w->warunek == Warunek::KodFpf)
        numerujZrodloProFormy(id);

    const TPrintOpener druk = AppIF ? AppIF->Prints.Val(w->wydruk) : TPrintOpener();
    // A print that is not registered is logged and answered with 0, the same result as when the
    // user declines.
    if (!druk) {
        ostrzezenieDewDruk(QStringLiteral("brak wydruku dokumentu %1").arg(w->wydruk));
        return 0;
    }
    // An issue printed without the print dialog's choice is the original until it has been printed.
    if (w->wydruk == IDX("PI_DEWWZ") && vynValue(&p, QStringLiteral("ORYGINAL_KOPIA")).isEmpty())
        p[QStringLiteral("ORYGINAL_KOPIA")] = wydrukowany || duplikat ? QStringLiteral("K") : QStringLiteral("O");
    int wynikDruku = druk(id, IDX("MI_DEWWDR"), vynValue(&dokument, kKodDewDruk), owner, &p, nullptr);
    // A cancelled choice of the template answers the default one: nothing was printed.
    if (vynValue(&p, QLatin1String(kWyborSzablonuAnulowany)) == AppLog::kJeden)
        return 0;
    if (w->szablonDoWyniku && wynik)
        (*wynik)[kWscId] = QString::number(wynikDruku);
    // Only a print that reached a printer marks the document printed, not a preview closed unprinted.
    const bool naDrukarce = vynValue(&p, QLatin1String(kWydrukowano)) == AppLog::kJeden;
    // A draft that reaches the printer stays unmarked, so an issue printed as a draft is still an
    // original (O) when it is printed after its approval. Exports and documents already marked are
    // not saved again.
    if (wynikDruku > 0 && naDrukarce && !eksport && !brudnopis && !wydrukowany) {
        TAppMapa znak{{QStringLiteral("STATUS_WYDRUKU"), AppLog::kJeden}};
        QString pole;
        // The save's result replaces the print's, so the caller learns of a failed marking even
        // though the paper is already out.
        wynikDruku = Zapisz(true, QString::number(id), pole, &znak, false, true);
    }
    return wynikDruku;
}

// Lets the user choose the duplicate in the dialog DI_DDP and puts its date in params. Returns 1
// when the print may go on, else 0 or the result of the failed save.
int LogDew::duplikatDokumentu(TAppMapa &params, QWidget *owner, int id)
{
    if (!AppIF)
        return 0;
    TAppMapa wartosci;
    TAppMapa dp{{QStringLiteral("DEW_ID"), QString::number(id)}};
    if (AppIF->Dialog(IDX("DI_DDP"), &wartosci, &dp, owner) < 1)
        return 0;
    const QString kData = QStringLiteral("DATA_DUPLIKATU");
    // TRYB 0 records a new duplicate with the date from the dialog. Any other value takes one
    // recorded earlier, found by DDP_ID, and uses its stored date.
    if (vynValue(&wartosci, QStringLiteral("TRYB")) == kZeroDewDruk) {
        TLog *duplikaty = AppIF->Logs.Val(IDX("MI_DDP"));
        if (!duplikaty)
            return 0;
        const QString data = vynValue(&wartosci, QStringLiteral("DATA"));
        TAppMapa wiersz{{kFkDewDewDruk, QString::number(id)}, {QStringLiteral("DATA_WYSTAWIENIA"), data}};
        QString pole;
        // The duplicate is stored before it is printed; if the save fails, its result stops the
        // print.
        const int w = duplikaty->Zapisz(false, kZeroDewDruk, pole, &wiersz, true, true);
        if (w < 1)
            return w;
        AppLog::AddIf(&params, kData, data);
    } else {
        QString data;
        if (TvynTable *t = AppIF->Tables.Val(IDX("MI_DDP")))
            t->SelectFieldPk(data, QStringLiteral("DATA_WYSTAWIENIA"), vynValue(&wartosci, QStringLiteral("DDP_ID")));
        AppLog::AddIf(&params, kData, data);
    }
    return 1;
}

void LogDew::numerujZrodloProFormy(int id)
{
    QString zrodlo;
    // In the link row FK_DEW_POWIAZANY is the pro-forma being printed and FK_DEW the document it
    // was made from. The kind of the link is not tested.
    if (TvynTable *linki = AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr)
        linki->SelectFieldWhere(zrodlo, kFkDewDewDruk, warunekLinku(QStringLiteral("FK_DEW_POWIAZANY"), id));
    // A pro-forma made from no document has no source lines to number.
    if (zrodlo.isEmpty())
        return;
    TAppMapa we{{QStringLiteral("PI_DEW_ID"), zrodlo}, {QStringLiteral("PI_OD_LP"), AppLog::kJeden}};
    // The result is not looked at, so the pro-forma is printed even when the numbering fails.
    AppLog::SPExecute(IDX("SPI_P_DPZ_USTAW_LP2"), &we);
}

// ---- slot 12 ----

namespace {

// The flag of the contact persons who receive the documents of a kind's group.
QString flagaOdbiorcow(int grupa)
{
    switch (grupa) {
    case 0: return QStringLiteral("WYS_WYDANIA");
    case 1: return QStringLiteral("WYS_HANDLOWE");
    case 3: return QStringLiteral("WYS_ZAMOWIENIA");
    // Other groups have no flag. odbiorcy then gives nullopt and the message is opened without
    // _ODBIORCY.
    default: return QString();
    }
}

// A name or address that could break out of its quotes in the recipients text.
bool bezpieczny(const QString &tekst)
{
    return !tekst.contains(u'"') && !tekst.contains(u'\n') && !tekst.contains(u'\r');
}

bool adresPoprawny(const QString &adres)
{
    const QString funkcja = QStringLiteral("Sst_Email_Is_Valid");
    // When the checking function is not registered no address passes, so each contact person is
    // left out of the recipients.
    if (!IF || !IF->Funkcje.Exs(funkcja))
        return false;
    TvynParametry p(QStringLiteral("ADRES_EMAIL"), adres);
    return IF->F(funkcja, &p).toBool();
}

// The recipients text of the contractor's contact persons flagged so, in key order; nullopt when
// no person was read.
std::optional<QString> odbiorcy(const QString &kontrahent, const QString &flaga)
{
    TvynTable *osoby = AppIF ? AppIF->Tables.Val(IDX("MI_OKN")) : nullptr;
    // The key is turned into a number, so a text that is not one becomes 0 and ends here instead
    // of reaching the SQL.
    const int knt = vyn::rtl::StrToIntDef(kontrahent, 0);
    if (!osoby || knt <= 0 || flaga.isEmpty())
        return std::nullopt;
    TvynRecordSet wiersze;
    // flaga becomes a column name in the SQL, so it must be one of the names from flagaOdbiorcow.
    // For contractor 7 and orders the text is " WHERE FK_KNT = 7 AND WYS_ZAMOWIENIA = 1".
    osoby->SelectRecordSet(&wiersze, QStringLiteral(" WHERE FK_KNT = %1 AND %2 = 1").arg(knt).arg(flaga),
                           QStringLiteral("ID"), true);
    if (wiersze.empty())
        return std::nullopt;
    QString tekst;
    for (const TAppMapa &o : wiersze) {
        const QString nazwisko = vynValue(&o, QStringLiteral("NAZWISKO"));
        const QString adres = vynValue(&o, QStringLiteral("EMAIL_DOMYSLNY"));
        // One bad entry drops that person, not the message. If all are dropped the result is an
        // empty text, not nullopt, so _ODBIORCY is then set but empty.
        if (adres.isEmpty() || !bezpieczny(nazwisko) || !bezpieczny(adres) || !adresPoprawny(adres))
            continue;
        // Each person adds a quoted name and address with a space after them. The arg call with
        // two values fills both places in one pass, so a "%2" within a surname is not replaced by
        // the address.
        tekst += QStringLiteral("\"%1\" \"%2\" ").arg(nazwisko, adres);
    }
    return tekst;
}

}   // namespace

// Exports the document to a PDF through DrukujDokument, then hands the file to the mail logic as
// an attachment. The document is taken from _ID_DEW in params, not from the id argument, which has
// no name here. Without params the result is -1.
int LogDew::WyslijDokument(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    TAppMapa pusta;
    TAppMapa &p = params ? *params : pusta;
    const int id = vynIntValue(&p, QStringLiteral("_ID_DEW"), 0);
    if (id < 1 || !AppIF)
        return -1;
    const TAppMapa dokument = wierszDewDruk(IDX("MI_DEW"), QString::number(id));
    const TAppMapa rodzaj =
        wierszDewDruk(IDX("MI_DKM"), QString::number(vynIntValue(&dokument, QStringLiteral("FK_DKM"), 0)));
    const int grupa = vynIntValue(&rodzaj, kGrupaDewDruk, 0);
    const QString flaga = flagaOdbiorcow(grupa);
    p[kDkmGrupa] = QString::number(grupa);
    p[kDkmKierunek] = vynValue(&rodzaj, kKierunek);
    p[QStringLiteral("DKM_RODZAJ")] = flaga;

    // The PDF lives in a folder of its own, readable by the user only, gone on every way out.
    QTemporaryDir folder;
    if (!folder.isValid())
        return -1;
    const QString kod = vynValue(&dokument, kKodDewDruk);
    AppLog::AddIf(&p, kEksport,
                  folder.filePath(LogCommon::ReplaceForbiddenChars(kod, QStringLiteral("_")) + QStringLiteral(".pdf")));
    // Read back from the map, because the print takes the file name from there.
    const QString plik = vynValue(&p, kEksport);
    // Deletes the file on each return below. Locals are destroyed in reverse order, so this runs
    // before the destructor of folder removes the directory.
    struct Sprzatanie
    {
        QString plik;
        ~Sprzatanie() { QFile::remove(plik); }
    } sprzatanie{plik};

    // The file name in p makes DrukujDokument take its export branch, so the document is not
    // marked as printed. A declined question or a missing print ends here with -1, and no message
    // is made.
    if (DrukujDokument(&p, owner, id, wynik) <= 0)
        return -1;

    const QString kontrahent = vynValue(&dokument, kFkKntDewDruk);
    TAppMapa wartosci{{kFkDewDewDruk, QString::number(id)},
                      {kFkKntDewDruk, kontrahent},
                      {QStringLiteral("TEMAT"), QStringLiteral("Dokument ") + kod},
                      {QStringLiteral("TRESC"), QStringLiteral("Dokument ") + kod}};
    TAppMapa poczta{{QStringLiteral("_ZALACZNIK"), plik}};
    if (const std::optional<QString> tekst = odbiorcy(kontrahent, flaga))
        poczta[QStringLiteral("_ODBIORCY")] = *tekst;
    TLog *eml = AppIF->Logs.Val(IDX("MI_EML"));
    if (!eml) {
        ostrzezenieDewDruk(QStringLiteral("brak obiektu poczty (MI_EML)"));
        return -1;
    }
    // The file is deleted when this method ends, so the mail logic must have taken over the
    // attachment by the time Dodaj returns.
    const int wyslano = eml->Dodaj(&poczta, &wartosci, owner);
    // WYSLANY is set once the mail logic reports success, and makes the next export ask whether to
    // create another message. The result of UpdatePk is not checked, so the caller gets wyslano
    // even if the flag was not stored.
    if (wyslano > 0 && Tabela()) {
        TAppMapa znak{{QStringLiteral("WYSLANY"), AppLog::kJeden}};
        QString pole;
        Tabela()->UpdatePk(&znak, pole, QString::number(id), false, false);
    }
    return wyslano;
}

// ---- slot 13 ----

int LogDew::PrzyjecieNaDokumentSprzedazy(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QString obszar = QStringLiteral("UPRAWNIENIA_MODULY");
    // Either of the two rights is enough; the refusal -220 needs both to be missing.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WDK"), obszar)
        && !LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_WDN"), obszar))
        return Blad(-220, QString());
    if (!AppIF)
        return 0;
    // A copy, so unlike the print and the mail this operation leaves the caller's map as it was.
    const TAppMapa p = params ? *params : TAppMapa();
    // The list offers the kinds of the caller's group with direction -1 that are not corrections.
    TAppMapa lista{{QStringLiteral("_@SIZE"), QStringLiteral("M")},
                   {QStringLiteral("_@DISABLE_LOGIC"), AppLog::kJeden},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · ")},
                   {kKierunek, QStringLiteral("-1")},
                   {kGrupaDewDruk, vynValue(&p, kGrupaDewDruk)},
                   {QStringLiteral("KOREKTA"), kZeroDewDruk},
                   {QStringLiteral("WYBOR"), AppLog::kJeden}};
    const int dkm = AppIF->fmLista(IDX("MI_DKM"), true, IDX("MI_DKM"), IDX("MI_DKM"), &lista, owner);
    if (dkm <= 0)
        return 0;
    // The caller's warehouse goes first, then the current one from AppData; with neither, FK_MGZ
    // is passed empty.
    const QString mgz = vynValue(&p, QStringLiteral("FK_MGZ"));
    TAppMapa wartosci{{QStringLiteral("FK_DKM"), QString::number(dkm)},
                      {QStringLiteral("FK_MGZ"),
                       mgz.isEmpty() && AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : mgz}};
    // The user creates just a header; the procedure below then receives the receipt as
    // PI_DEW_ZRODLO and the new document as PI_DEW_CEL.
    TAppMapa dp{{QStringLiteral("WYBOR_DOKUMENTU"), kZeroDewDruk}, {QStringLiteral("TYLKO_NAGLOWEK"), AppLog::kJeden}};
    const int nowy = Dodaj(&dp, &wartosci, owner);
    if (nowy <= 0)
        return 0;
    const int procedura = IDX("SPI_P_DEW_PZ_DOKUMENT_SPRZEDAZY");
    // Stays -1 when the database lacks the procedure, so that case takes the same way as a failed
    // call and the new header is deleted.
    int wynik = -1;
    TAppMapa wy;
    if (SaProcedury({procedura})) {
        TAppMapa we{{QStringLiteral("PI_DEW_ZRODLO"), QString::number(id)},
                    {QStringLiteral("PI_DEW_CEL"), QString::number(nowy)}};
        wynik = AppLog::SPExecute(procedura, &we, &wy);
    } else {
        ostrzezenieDewDruk(QStringLiteral("brak procedury P_DEW_PZ_DOKUMENT_SPRZEDAZY w bazie: dokument usunięty"));
    }
    if (wynik <= 0) {
        // The header just made is taken back as an abandoned new document is: by the deletion
        // procedure, not the user's delete command (which asks its own right and questions).
        LogDew::Procedura(IDX("SPI_P_DEW_USUN"), {{QStringLiteral("PI_DEW_ID"), QString::number(nowy)}});
        return wynik;
    }
    QString kod;
    if (Tabela())
        Tabela()->SelectFieldPk(kod, kKodDewDruk, QString::number(nowy));
    AppIF->Kom(QStringLiteral("Wystawiono dokument o numerze ") + kod, vynKmn::kmnInformacja, 0);
    // A partial transfer still counts as success: the user is told of the difference, the document
    // stays and its key is returned.
    if (vynValue(&wy, QStringLiteral("PO_WSZYSTKO")) == kZeroDewDruk)
        AppIF->Kom(
            QStringLiteral("Z powodu braków w magazynie, ilości na dokumencie przyjęcia i na utworzonym dokumencie "
                           "sprzedaży są różne."),
            vynKmn::kmnInformacja, 0);
    return nowy;
}
