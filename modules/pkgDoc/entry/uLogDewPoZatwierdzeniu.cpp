// SPDX-License-Identifier: GPL-3.0-or-later
// What follows the approval of a document (slots 15 to 17: the print dialog and the packaging
// document, the loyalty card, the print by locations), the packaging documents of a WZ and a PZ and
// their packaging list (slots 18 to 20), the kitting links of a document and the choice of a kind.

#include "uDewWprowadzanie.h"
#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynSql.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Runs what follows a document's approval and makes its packaging documents. AkcjaPoZatwierdzeniu
// reads the header, shows the print dialog for a sale and, when packaging is switched on, goes on
// to DokumentWKA or DokumentPKA. Both lead to dokumentOpakowan, which has a procedure make the
// document, opens it through Edytuj and deletes it again when that edit does not succeed. For a WZ
// the packaging list follows. The loyalty dialog, the print by locations, the kitting link lookup
// and the choice of a kind stand apart from this path.
const QString kPiDewIdDewPoZatwierdzeniu = QStringLiteral("PI_DEW_ID");
const QString kFkDewDewPoZatwierdzeniu = QStringLiteral("FK_DEW");
const QString kFkDkm = QStringLiteral("FK_DKM");

// The key of the document's kind when it is the system kind of that code, else 0.
int rodzajSystemowy(const TAppMapa &wiersz, const char *kod)
{
    // A missing kind reads as 0, and the test above 0 keeps it from matching a system kind that
    // also comes back as 0.
    const int rodzaj = vynIntValue(&wiersz, kFkDkm, 0);
    return rodzaj > 0 && rodzaj == LogCommon::DokumentSystemowy(QString::fromLatin1(kod)) ? rodzaj : 0;
}

// How the packaging document of a kind is made.
struct Opakowania
{
    const char *rodzaj;   // the system kind of the source document
    int procedura;
    bool lista;   // the packaging list follows a confirmed edit
};
constexpr Opakowania kWydanie{"WZ", IDX("SPI_P_DEW_WKA_Z_WZ"), true};
constexpr Opakowania kPrzyjecie{"PZ", IDX("SPI_P_DEW_PKA_Z_PZ"), false};

}   // namespace

// Two independent steps share one result: the print dialog's answer is returned unless the
// packaging step runs, which then replaces it.
int LogDew::AkcjaPoZatwierdzeniu(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    if (!AppIF)
        return 0;
    const TAppMapa d = dew_wprowadzanie::Naglowek(id);
    int wynik = 0;
    if (vynValue(&d, QStringLiteral("DKM_GRUPA")) == AppLog::kJeden
        && vynValue(&d, QStringLiteral("DKM_KIERUNEK")) == u"-1") {
        // On a workstation with a fiscal printer a PA skips the print dialog; other sale documents
        // still get it.
        const bool kasa =
            AppData && AppData->Val(mapy::kStanowisko, QStringLiteral("DRUKARKA_FISKALNA")) == AppLog::kJeden;
        if (!(kasa && rodzajSystemowy(d, "PA") > 0)) {
            TAppMapa wartosci{{kFkDewDewPoZatwierdzeniu, QString::number(id)}};
            TAppMapa params;
            wynik = AppIF->Dialog(IDX("DI_SZBSPR"), &wartosci, &params, owner);
        }
    }
    const bool wz = rodzajSystemowy(d, "WZ") > 0;
    // Packaging needs the OPAKOWANIA setting at "1" and a WZ or PZ; otherwise the dialog's result,
    // or 0 when none was shown, goes back.
    if (AppLog::Konfiguracja(QStringLiteral("OPAKOWANIA")) != AppLog::kJeden || !(wz || rodzajSystemowy(d, "PZ") > 0))
        return wynik;
    TAppMapa we{{kPiDewIdDewPoZatwierdzeniu, QString::number(id)}};
    TAppMapa wy;
    wynik = AppLog::SPExecute(IDX("SPI_P_DEW_OPAKOWANIA_INFO"), &we, &wy);
    // Made when there are packaging lines and no link yet. With PO_POZYCJE 3 and PO_POWIAZANIA 0
    // the document is made; with PO_POWIAZANIA 1 it is not, so a second approval adds no second
    // packaging document.
    if (wynik > 0 && vynIntValue(&wy, QStringLiteral("PO_POZYCJE"), 0) > 0
        && vynIntValue(&wy, QStringLiteral("PO_POWIAZANIA"), 0) < 1) {
        TAppMapa params;
        wynik = wz ? DokumentWKA(&params, owner, id, nullptr) : DokumentPKA(&params, owner, id, nullptr);
    }
    return wynik;
}

int LogDew::PobierzNumerKlj(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    if (!AppIF)
        return 0;
    // The dialog works on a copy, so the caller's params keep their values; the answers go out
    // through wynik, and only when the dialog is confirmed.
    TAppMapa kopia = params ? *params : TAppMapa();
    TAppMapa tytul{{QStringLiteral("_@TITLE"), QStringLiteral(" · PROGRAM LOJALNOŚCIOWY · ")}};
    const int odpowiedz = AppIF->Dialog(IDX("DI_KLJNUMER"), &kopia, &tytul, owner);
    if (odpowiedz > 0 && wynik)
        for (const QString &klucz : {QStringLiteral("ID"), QStringLiteral("NALICZ"), QStringLiteral("UZYJ")})
            AppLog::AddIf(wynik, klucz, vynValue(&kopia, klucz));
    return odpowiedz;
}

int LogDew::DrukujLokalizacje(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    // The id comes back whether or not a print is registered; a missing one leaves just a warning
    // in the log.
    const TPrintOpener druk = AppIF ? AppIF->Prints.Val(IDX("PI_LKL")) : TPrintOpener();
    if (druk)
        druk(id, IDX("MI_DEWWDR"), QString(), owner, params, nullptr);
    else if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogDew] brak wydruku lokalizacji (PI_LKL)"));
    return id;
}

// The packaging document of a WZ or a PZ: made by its procedure, kept only when its edit is confirmed.
static int dokumentOpakowan(LogDew &log, const Opakowania &o, QWidget *owner, int id)
{
    // The kind is checked again here, since DokumentWKA and DokumentPKA can be called without
    // going through AkcjaPoZatwierdzeniu.
    if (rodzajSystemowy(dew_wprowadzanie::Naglowek(id), o.rodzaj) <= 0)
        return 0;
    TAppMapa we{
        {kPiDewIdDewPoZatwierdzeniu, QString::number(id)},
        {QStringLiteral("PI_UZT_ID"), AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString()}};
    TAppMapa wy;
    const int wynik = AppLog::SPExecute(o.procedura, &we, &wy);
    if (wynik <= 0)
        return wynik;
    const int nowy = vynIntValue(&wy, QStringLiteral("PO_DEW_ID"), 0);
    // The procedure may succeed without giving a new key; there is then nothing to edit or delete,
    // and its own positive result is returned.
    if (nowy <= 0)
        return wynik;
    TAppMapa params;
    TAppMapa wartosci;
    // Edytuj returns the document's key on success and a value below 1 when refused or given up,
    // so edycja serves below both as the test and as the id for the packaging list.
    const int edycja = log.Edytuj(nowy, &params, &wartosci, nullptr);
    if (edycja >= 1) {
        if (o.lista) {
            TAppMapa lista;
            log.OpakowaniaPlanuj(&lista, owner, edycja, nullptr);
        }
    } else {
        // The procedure has already stored the document, so a refused or cancelled edit has to
        // remove it, or an unconfirmed packaging document would remain.
        TAppMapa usun{{kPiDewIdDewPoZatwierdzeniu, QString::number(nowy)}};
        AppLog::SPExecute(IDX("SPI_P_DEW_USUN"), &usun);
    }
    return edycja;
}

int LogDew::DokumentWKA(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    return dokumentOpakowan(*this, kWydanie, owner, id);
}

int LogDew::DokumentPKA(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    return dokumentOpakowan(*this, kPrzyjecie, owner, id);
}

int LogDew::OpakowaniaPlanuj(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    if (id < 0 || !AppIF)
        return 0;
    // Asking for both buttons gives the window two closing results, 1 for save and approve and 2
    // for draft; the last line turns all others into 0.
    TAppMapa p = dew_wprowadzanie::ParametryPrzyciskow(true);
    p[kFkDewDewPoZatwierdzeniu] = QString::number(id);
    p[QStringLiteral("_@NO_FOCUS")] = AppLog::kJeden;
    const int wynik = AppIF->fmLista(IDX("MI_DPZOP"), true, IDX("MI_DPZOP"), IDX("MI_DPZWD"), &p, owner);
    return wynik == 1 || wynik == 2 ? wynik : 0;
}

// Finds the kitting link of a document and the code of the document at its other end. The link's
// kind goes into rodzaj, which is cleared first; kod is left as it was when no link is found.
int LogDew::DokumentyKompletacjaDekompletacja(QString &kod, QString &rodzaj, const TAppMapa &wiersz)
{
    rodzaj.clear();
    const QString kierunek = vynValue(&wiersz, QStringLiteral("DKM_KIERUNEK"));
    const bool przychod = kierunek == AppLog::kJeden;
    TvynTable *linki = AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr;
    if (!(przychod || kierunek == u"-1") || !linki)
        return 0;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("RODZAJ_POWIAZANIA"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, QStringLiteral("15, 20"), QString(), false, false));
    // A receipt stands on the linked side and an issue on the FK_DEW side. For a row with ID 7 and
    // direction 1 the search is FK_DEW_POWIAZANY = 7, and the code is then read for the document
    // in FK_DEW; for direction -1 the two columns change places.
    warunki.emplace(przychod ? QStringLiteral("FK_DEW_POWIAZANY") : kFkDewDewPoZatwierdzeniu,
                    TvynDbWhereConditions(vynSqlGlobal::woEqual,
                                          QString::number(vynIntValue(&wiersz, QStringLiteral("ID"), 0)), QString(),
                                          false, false));
    TAppMapa link;
    const int wynik = linki->SelectRecordWhere(&link, linki->MakeWhere(&warunki, QString()), true);
    rodzaj = vynValue(&link, QStringLiteral("RODZAJ_POWIAZANIA"));
    if (wynik > 0 && Tabela())
        Tabela()->SelectFieldPk(
            kod, QStringLiteral("KOD"),
            vynValue(&link, przychod ? kFkDewDewPoZatwierdzeniu : QStringLiteral("FK_DEW_POWIAZANY")));
    return wynik;
}

int LogDew::WybierzTypDokumentu(TAppMapa *params, QWidget *owner)
{
    TvynTable *rodzaje = AppIF ? AppIF->Tables.Val(IDX("MI_DKM")) : nullptr;
    if (!rodzaje)
        return 0;
    const TAppMapa p = params ? *params : TAppMapa();
    const QString grupa = vynValue(&p, QStringLiteral("GRUPA"));
    const QString kierunek = vynValue(&p, QStringLiteral("KIERUNEK"));
    const TAppMapa warunki{{QStringLiteral("GRUPA"), grupa},
                           {QStringLiteral("KIERUNEK"), kierunek},
                           {QStringLiteral("KOREKTA"), QStringLiteral("0")},
                           {QStringLiteral("TYLKO_AUTOMAT"), QStringLiteral("0")}};
    const QString gdzie = rodzaje->MakeWhere(&warunki, QString());
    const int ile = rodzaje->RecordCount(gdzie);
    // With no matching kind the key stays empty and 0 is returned; a single one is taken without
    // asking. The list opens from two kinds up.
    if (ile < 2) {
        QString klucz;
        if (ile == 1)
            rodzaje->SelectFieldWhere(klucz, QStringLiteral("ID"), gdzie);
        return vyn::rtl::StrToIntDef(klucz, 0);
    }
    TAppMapa lista{{QStringLiteral("_@SIZE"), QStringLiteral("M")},
                   {QStringLiteral("_@DISABLE_LOGIC"), AppLog::kJeden},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · ")},
                   {QStringLiteral("_@LOCATE"), vynValue(&p, QStringLiteral("DKM_ID"), QStringLiteral("0"))},
                   {QStringLiteral("GRUPA"), grupa},
                   {QStringLiteral("KIERUNEK"), kierunek},
                   {QStringLiteral("KOREKTA"), QStringLiteral("0")},
                   {QStringLiteral("WYBOR"), AppLog::kJeden}};
    if (vynValue(&p, QStringLiteral("MAGAZYN_CZESCI_UR")) == AppLog::kJeden)
        lista[QStringLiteral("MAGAZYN_CZESCI_UR")] = AppLog::kJeden;
    constexpr int dkm = IDX("MI_DKM");
    // A negative window result becomes 0, so callers can treat anything below 1 as no choice.
    return qMax(0, AppIF->fmLista(dkm, true, dkm, dkm, &lista, owner));
}
