// SPDX-License-Identifier: GPL-3.0-or-later
// LogDew::Dodaj and LogDew::Edytuj: a document entered in two stages, its header in the header form
// and its lines in the line list, and the edit of an existing one inside the edit bracket.

#include "uDewWprowadzanie.h"
#include "uAppLogProcedura.h"
#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uOdpowiedzi.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <exception>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Takes a document through entry and editing, with header, lines and closing as separate database
// steps. Dodaj checks the right, settles kind and contractor, saves the header, opens the line
// list and then keeps, approves or deletes the document. Edytuj checks the document, sets the edit
// marker, runs the form and the line list, closes the edit by procedure and clears the marker. The
// dew_wprowadzanie helpers pick list, contractor and buttons from the header record. The params
// map carries flags both ways; __BRUDNOPIS tells the caller that the document stayed a draft.
const QString kZeroDewWprowadzanie = QStringLiteral("0");
const QString kFkDkmDewWprowadzanie = QStringLiteral("FK_DKM");
const QString kPiDewIdDewWprowadzanie = QStringLiteral("PI_DEW_ID");
const QString kBrudnopis = QStringLiteral("__BRUDNOPIS");
const QString kTylkoPozycje = QStringLiteral("TYLKO_POZYCJE");
const QString kTylkoNaglowek = QStringLiteral("TYLKO_NAGLOWEK");
const QString kCzesciDewWprowadzanie = QStringLiteral("MAGAZYN_CZESCI_UR");
const QString kPomin = QStringLiteral("POMIN_OSTRZEZENIE");
const QString kOdbiorca = QStringLiteral("ID_KNT_ODBIORCA");

// The cashier's open draft (comes with the cashier's documents).
constexpr int kDokumentKasjera = 11;

const char *const kPytanieKolektora = "Wybrany dokument został wysłany na kolektor. Edycja dokumentu może spowodować "
                                      "niespójność niektórych danych. Czy kontynuować?";
const char *const kInformacjaPowiazane = "Wszelkie wprowadzone zmiany nie mają wpływu na dokumenty powiązane. W razie "
                                         "konieczności należy nanieść je ręcznie.";

// Closes the edit bracket: 1 for a completed edit, 0 for an abandoned one. A result of 0 or less
// means the closing itself failed.
int zakonczEdycje(int id, int zatwierdzenie)
{
    // Refused by the database itself too (a line's key another document holds, say): told.
    return LogDew::Procedura(IDX("SPI_P_DEW_EDYCJA_ZAKONCZ"),
                             {{kPiDewIdDewWprowadzanie, QString::number(id)},
                              {QStringLiteral("PI_ZATWIERDZENIE"), QString::number(zatwierdzenie)}});
}

// Without an interface to ask through, the answer counts as no.
bool takDewWprowadzanie(const QString &pytanie)
{
    return AppIF && AppIF->Kom(pytanie, vynKmn::kmnOstrzezenie, 0) == vynKmn::odpTak;
}

// The header form of MI_DEW (add with "0", edit with the key); what it returns, -1 without one.
int formularzNaglowka(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    constexpr int dew = IDX("MI_DEW");
    const TEditFormOpener otworz = AppIF ? AppIF->Edits.Val(dew) : TEditFormOpener();
    return otworz ? otworz(dew, edycja, id, params, wartosci, owner) : -1;
}

// The -1 given without an interface falls below 1, which both callers of the line lists read as
// given up.
int oknoPozycji(int lista, TAppMapa &parametry, QWidget *owner)
{
    return AppIF ? AppIF->fmLista(lista, true, lista, lista, &parametry, owner) : -1;
}

// The line list of a new document: the window's result (1 approve, 2 draft, below 1 given up).
int pozycjeNowego(int id, const TAppMapa &params, QWidget *owner)
{
    // Read back from the database after the header was saved, because direction, group and
    // contractor decide which list opens and what it offers.
    const TAppMapa naglowek = dew_wprowadzanie::Naglowek(id);
    const int lista = dew_wprowadzanie::ListaPozycji(true, naglowek);
    TAppMapa p = dew_wprowadzanie::ParametryPrzyciskow(true);
    p.insert({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
              {QStringLiteral("_@FK_VALUE"), QString::number(id)},
              {QStringLiteral("_@AUTOINSERT"), AppLog::kJeden},
              {QStringLiteral("_@DODAJ"), AppLog::kJeden},
              {QStringLiteral("_@POSITION"), QStringLiteral("LT")}});
    if (vynValue(&params, kCzesciDewWprowadzanie) == AppLog::kJeden)
        p[kCzesciDewWprowadzanie] = AppLog::kJeden;
    if (lista == IDX("MI_RBF"))
        p[QStringLiteral("_@MULTISELECT")] = AppLog::kJeden;
    // With no contractor the key is left out altogether instead of being passed as "0".
    if (const int kontrahent = dew_wprowadzanie::KontrahentPozycji(naglowek); kontrahent > 0)
        p[kOdbiorca] = QString::number(kontrahent);
    return oknoPozycji(lista, p, owner);
}

// The line list of an edited document.
int pozycjeEdytowanego(int id, const TAppMapa &params, QWidget *owner)
{
    const TAppMapa naglowek = dew_wprowadzanie::Naglowek(id);
    const int lista = dew_wprowadzanie::ListaPozycji(false, naglowek);
    // BEZ_BRUDNOPISU at "1" takes the draft button away, which leaves saving with approval as the
    // button that keeps the edit.
    TAppMapa p = dew_wprowadzanie::ParametryPrzyciskow(
        vynValue(&params, QStringLiteral("BEZ_BRUDNOPISU"), kZeroDewWprowadzanie) != AppLog::kJeden);
    p.insert({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
              {QStringLiteral("_@FK_VALUE"), QString::number(id)},
              {QStringLiteral("PI_RODZAJ_KOREKTY"), vynValue(&params, QStringLiteral("PI_RODZAJ_KOREKTY"))}});
    // These flags are passed on only when they are "1", so an edit does not start inserting lines
    // unless its caller asked for it.
    for (const QString &klucz : {QStringLiteral("_@AUTOINSERT"), QStringLiteral("_@DODAJ"), kCzesciDewWprowadzanie})
        if (vynValue(&params, klucz) == AppLog::kJeden)
            p[klucz] = AppLog::kJeden;
    // Unlike for a new document, the contractor goes only to MI_RBF; receipt and correction lists
    // open without it.
    if (const int kontrahent = dew_wprowadzanie::KontrahentPozycji(naglowek); kontrahent > 0 && lista == IDX("MI_RBF"))
        p[kOdbiorca] = QString::number(kontrahent);
    return oknoPozycji(lista, p, owner);
}

void wyjatekEdycji(int id, const QString &opis)
{
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[LogDew] Wyjątek w edycji dokumentu %1: %2").arg(id).arg(opis));
}

// The state word of an approved sale or order document, or empty; -228 for any other document.
int slowoZatwierdzonego(int id, int grupa, int kierunek, QString &slowo)
{
    // Group 1 with direction -1 reads the sales view; group 3 reads MI_DEWZD for direction 1 and
    // MI_DEWZO otherwise. A group 1 receipt, for instance, ends in -228.
    int widok = 0;
    if (grupa == 1 && kierunek == -1)
        widok = IDX("MI_DEWSPR");
    else if (grupa == 3)
        widok = kierunek == 1 ? IDX("MI_DEWZD") : IDX("MI_DEWZO");
    else
        return -228;
    TvynView *v = AppIF->Views.Val(widok);
    if (!v) {
        // Without the view the document is asked about as approved.
        slowo = QStringLiteral("zatwierdzony");
        return 1;
    }
    TAppMapa wiersz;
    // The result is not tested: a row left empty has empty columns, which the word functions count
    // as set, so the user is asked rather than let through silently.
    v->SelectRecordPk(&wiersz, QString::number(id), true);
    slowo = grupa == 1 ? dew_wprowadzanie::SlowoSprzedazy(wiersz) : dew_wprowadzanie::SlowoZamowienia(wiersz);
    return 1;
}

}   // namespace

// ---- the shared rules ----------------------------------------------------------------------------

namespace dew_wprowadzanie {

TAppMapa Naglowek(int id)
{
    TAppMapa wiersz;
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr; widok && id > 0)
        widok->SelectRecordPk(&wiersz, QString::number(id), true);
    return wiersz;
}

int ListaPozycji(bool nowy, const TAppMapa &naglowek)
{
    // A missing direction is read differently: for a new document it is not a receipt and leads to
    // MI_RBF, for an edited one the default of 1 makes it a receipt.
    const bool przychod = nowy ? vynValue(&naglowek, QStringLiteral("DKM_KIERUNEK")) == AppLog::kJeden
                               : vynIntValue(&naglowek, QStringLiteral("DKM_KIERUNEK"), 1) == 1;
    // Only an exact "0" in KOREKTA means an ordinary document; an edited one with the column empty
    // goes on to the correction lists. Direction -1, group 1 and KOREKTA "1" give MI_RBFSPRKOR,
    // while the same in group 2 gives MI_RBFKOR.
    if (nowy || vynValue(&naglowek, QStringLiteral("KOREKTA")) == kZeroDewWprowadzanie)
        return przychod ? IDX("MI_PBF") : IDX("MI_RBF");
    if (vynIntValue(&naglowek, QStringLiteral("DKM_GRUPA"), 0) == 1)
        return przychod ? IDX("MI_PBFZAKKOR") : IDX("MI_RBFSPRKOR");
    return przychod ? IDX("MI_PBFKOR") : IDX("MI_RBFKOR");
}

int KontrahentPozycji(const TAppMapa &naglowek)
{
    const bool drugi = vynIntValue(&naglowek, QStringLiteral("PODMIOTY_ODWROTNIE"), 0) == 1
        || vynValue(&naglowek, QStringLiteral("DKM_GRUPA")) == QLatin1String("3");
    const int kontrahent = vynIntValue(&naglowek, drugi ? QStringLiteral("FK_KNT2_") : QStringLiteral("FK_KNT"), 0);
    // A walk-in customer has no assortment of its own: its lines are offered the general one.
    const int detal = AppLog::System(QStringLiteral("KNT_DETAL"));
    // The test above 0 matters when KNT_DETAL is not set: a document without a contractor (0)
    // would otherwise equal it and be given the unspecified contractor.
    return detal > 0 && kontrahent == detal ? AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")) : kontrahent;
}

TAppMapa ParametryPrzyciskow(bool brudnopis)
{
    TAppMapa p{{QStringLiteral("_@LISTA_ZATWIERDZ"), AppLog::kJeden},
               {QStringLiteral("_@BUTTON_CAPTION"), QStringLiteral("Zapisz i zatwierdź dokument")},
               {QStringLiteral("_@BUTTON_IMG"), QStringLiteral("3")}};
    if (brudnopis) {
        p[QStringLiteral("_@SECOND_BUTTON")] = QStringLiteral("Zapisz do brudnopisu");
        p[QStringLiteral("_@SECOND_BUTTON_IMG")] = QStringLiteral("2");
    }
    return p;
}

QString SlowoSprzedazy(const TAppMapa &sprzedaz)
{
    struct Stan
    {
        const char *kolumna;
        const char *wartosc;
        const char *slowo;
    };
    // The order is the precedence, since the first match gives the word. With ZAKSIEGOWANY "0",
    // FISKALIZACJA "0", STATUS_WYDRUKU "1" and STATUS "2" the answer is "wydrukowany", not
    // "zatwierdzony".
    static constexpr Stan kStany[] = {{"ZAKSIEGOWANY", "1", "zaksięgowany"},
                                      {"FISKALIZACJA", "1", "zafiskalizowany"},
                                      {"STATUS_WYDRUKU", "1", "wydrukowany"},
                                      {"STATUS", "2", "zatwierdzony"}};
    for (const Stan &s : kStany) {
        const QString w = vynValue(&sprzedaz, QString::fromLatin1(s.kolumna));
        // The words hold Polish letters and need UTF-8 decoding, unlike the plain column names
        // above.
        if (w.isEmpty() || w == QLatin1String(s.wartosc))
            return QString::fromUtf8(s.slowo);
    }
    return QString();
}

QString SlowoZamowienia(const TAppMapa &zamowienie)
{
    const QString status = vynValue(&zamowienie, QStringLiteral("STATUS"));
    return status.isEmpty() || status == QLatin1String("2") ? QStringLiteral("zatwierdzony") : QString();
}

}   // namespace dew_wprowadzanie

// ---- Dodaj -----------------------------------------------------------------------------------------

namespace {

// A new document without a kind of document is refused aloud: a list or caller that gave none.
void brakRodzaju(const QString &klucz)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogDew] Dodaj: brak rodzaju dokumentu o kluczu '%1'").arg(klucz));
    AppIF->Kom(QStringLiteral("Nie wskazano rodzaju dokumentu."), vynKmn::kmnBlad);
}

// Whether the values' FK_DKM names a kind the database holds.
bool rodzajIstnieje(const TAppMapa &wartosci)
{
    TAppMapa rodzaj;
    TvynTable *rodzaje = AppIF ? AppIF->Tables.Val(IDX("MI_DKM")) : nullptr;
    const int id = vynIntValue(&wartosci, kFkDkmDewWprowadzanie, 0);
    return rodzaje && id > 0 && rodzaje->SelectRecordPk(&rodzaj, QString::number(id), true) > 0 && !rodzaj.empty();
}

// Returns the new document's key, 0 when the entry is given up, or the failure of the header step.
// Expects AppIF to be set, which Dodaj checks before calling.
int dodajDokument(LogDew &log, TAppMapa &params, TAppMapa &wartosci, QWidget *owner)
{
    // The choice of a kind is on by default; a caller that has already fixed the kind passes
    // another value and skips the whole block.
    if (vynValue(&params, QStringLiteral("WYBOR_DOKUMENTU"), AppLog::kJeden) == AppLog::kJeden) {
        TAppMapa rodzaj;
        if (TvynTable *rodzaje = AppIF->Tables.Val(IDX("MI_DKM"));
            rodzaje && vynIntValue(&wartosci, kFkDkmDewWprowadzanie, 0) > 0)
            rodzaje->SelectRecordPk(&rodzaj, QString::number(vynIntValue(&wartosci, kFkDkmDewWprowadzanie, 0)), true);
        if (rodzaj.empty()) {
            brakRodzaju(vynValue(&wartosci, kFkDkmDewWprowadzanie));
            return 0;
        }
        const QString grupa = vynValue(&rodzaj, QStringLiteral("GRUPA"));
        // Groups 0 and 1 let the user choose among the kinds of the same group and direction; in
        // other groups the given kind stands.
        if (grupa == kZeroDewWprowadzanie || grupa == AppLog::kJeden) {
            TAppMapa wybor{{QStringLiteral("DKM_ID"), vynValue(&wartosci, kFkDkmDewWprowadzanie)},
                           {QStringLiteral("KIERUNEK"), vynValue(&rodzaj, QStringLiteral("KIERUNEK"))},
                           {QStringLiteral("GRUPA"), grupa},
                           {kCzesciDewWprowadzanie, vynValue(&params, kCzesciDewWprowadzanie)}};
            const int typ = log.WybierzTypDokumentu(&wybor, owner);
            if (typ < 1)
                return 0;
            // Written into the caller's map, so the header form and the saving below work with the
            // chosen kind.
            wartosci[kFkDkmDewWprowadzanie] = QString::number(typ);
        }
    }

    if (log.MaOperacje(kDokumentKasjera)) {
        TAppMapa p{{QStringLiteral("_FK_DKM"), vynValue(&wartosci, kFkDkmDewWprowadzanie)}};
        TAppMapa wynik;
        // When the cashier operation returns a draft, that draft is opened for its lines and no
        // new document is made. The function ends here with the result of the edit.
        if (const int szkic = log.Operacja(kDokumentKasjera, &p, owner, 0, &wynik); szkic > 0) {
            params[kTylkoPozycje] = AppLog::kJeden;
            TAppMapa puste;
            return log.Edytuj(szkic, &params, &puste, nullptr);
        }
    }

    if (log.WyborKontrahenta(&wartosci, owner, 0, nullptr) <= 0)
        return 0;
    const QString kasjer = AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("KSJ_ID")) : QString();
    // The cashier's key is added only for a user marked as cashier and when KSJ_ID is neither
    // empty nor "0".
    if (AppData && vynIntValue(AppData->Mapa(mapy::kUzytkownik), QStringLiteral("KASJER"), 0) == 1 && !kasjer.isEmpty()
        && kasjer != kZeroDewWprowadzanie)
        AppLog::AddIf(&wartosci, QStringLiteral("FK_KSJ"), kasjer);

    int id = 0;
    if (vynValue(&params, kTylkoPozycje, kZeroDewWprowadzanie) != AppLog::kJeden) {
        id = formularzNaglowka(false, kZeroDewWprowadzanie, &params, &wartosci, owner);
    } else {
        // Without the form the header takes the date the form proposes: the application's day.
        const QDate dzien = AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
        AppLog::AddIf(&wartosci, QStringLiteral("DATA_WYSTAWIENIA"), dzien.toString(Qt::ISODate));
        QString pole;
        id = log.Zapisz(false, kZeroDewWprowadzanie, pole, &wartosci, true, true);
    }
    // Nothing has been stored at this point, so a cancelled form or failed save returns without
    // any deletion.
    if (id <= 0)
        return id;

    // 2 stands for a draft, the result a header-only entry gets without opening the line list.
    int decyzja = 2;
    if (vynIntValue(&params, kTylkoNaglowek, 0) == 0)
        decyzja = pozycjeNowego(id, params, owner);
    bool porzucony = decyzja < 1;
    bool zatwierdzony = false;
    if (!porzucony) {
        // Run for every document that is kept, before any approval. If it fails, the document
        // counts as abandoned and is deleted below, even though the user chose to save it.
        const int szkic = LogDew::Procedura(IDX("SPI_P_DEW_0TO1"), {{kPiDewIdDewWprowadzanie, QString::number(id)}});
        porzucony = szkic <= 0;
        if (szkic > 0 && decyzja == 1) {
            TAppMapa p;
            TAppMapa wynik;
            // A refused approval does not undo the entry: the document stays and is reported as a
            // draft through __BRUDNOPIS.
            zatwierdzony = log.ZatwierdzDokument(&p, owner, id, &wynik) > 0;
        }
        // A document chosen for approval that stays a draft is a draft for the caller too.
        if (!porzucony && !zatwierdzony)
            params[kBrudnopis] = AppLog::kJeden;
        else
            params.erase(kBrudnopis);
    }
    if (porzucony) {
        // The header was stored before the line list opened, so giving up the lines has to remove
        // it from the database.
        LogDew::Procedura(IDX("SPI_P_DEW_USUN"), {{kPiDewIdDewWprowadzanie, QString::number(id)}});
        return 0;
    }
    log.UstawZnacznikEdycji(id, 0);
    // Comes after the edit marker is cleared. The outcome of this follow-up is not used: the
    // document is already approved and its key is returned.
    if (zatwierdzony) {
        TAppMapa p;
        TAppMapa wynik;
        TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kAkcjaPoZatwierdzeniu, &p, owner, id, &wynik);
    }
    return id;
}

}   // namespace

int LogDew::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    TAppMapa p;
    TAppMapa w;
    // Null maps are replaced by local ones, so the code below can read and write them freely; what
    // it writes is then lost to the caller.
    TAppMapa &parametry = params ? *params : p;
    TAppMapa &nowe = wartosci ? *wartosci : w;
    // A caller that names no kind the database holds gets that refusal (dodajDokument makes nothing
    // then); every kind it names is asked its right first.
    const bool bezRodzaju = vynValue(&parametry, QStringLiteral("WYBOR_DOKUMENTU"), AppLog::kJeden) == AppLog::kJeden
        && !rodzajIstnieje(nowe);
    // The right is checked against the new values, kind included, before any window opens. With
    // WYBOR_DOKUMENTU other than "1" it is checked even if the kind does not exist.
    if (!bezRodzaju)
        if (const int prawo = Prawo(Polecenie::Dodaj, kZeroDewWprowadzanie, &nowe); prawo <= 0)
            return prawo;
    return AppIF ? dodajDokument(*this, parametry, nowe, owner) : 0;
}

// ---- Edytuj ----------------------------------------------------------------------------------------

namespace {

// What the edit bracket carries between its steps and into its exception handler.
struct PrzebiegEdycji
{
    int id = 0;
    bool zatwierdzony = false;   // approved before the edit
    // Starts at 1 so that an edit of the lines alone, which skips the header form, passes the test
    // that follows the form.
    int wynik = 1;
    // Read after the exception handlers: false means the closing procedure still has to run.
    bool zamknieta = false;   // P_DEW_EDYCJA_ZAKONCZ ran
};

// Decides whether the edit may begin: a positive result lets it go on, anything else goes back to
// the caller as the reason. It also records the earlier approval in e and may add flags to params,
// so it must run before the bracket.
int sprawdzEdycje(LogDew &log, PrzebiegEdycji &e, const TAppMapa &naglowek, TAppMapa &params)
{
    const int id = e.id;
    // An MM+ in status 1 is refused with -206 when it is the linked side of a link of kind 10,
    // provided MGZ_STATUS_MM is above 0.
    if (vynIntValue(&naglowek, kFkDkmDewWprowadzanie, 0) == LogCommon::DokumentSystemowy(QStringLiteral("MM+"))
        && vynValue(&naglowek, QStringLiteral("STATUS")) == AppLog::kJeden
        && vyn::rtl::StrToIntDef(AppLog::Konfiguracja(QStringLiteral("MGZ_STATUS_MM")), 0) > 0) {
        TvynTable *linki = AppIF->Tables.Val(IDX("MI_DPW"));
        const TAppMapa warunki{{QStringLiteral("FK_DEW_POWIAZANY"), QString::number(id)},
                               {QStringLiteral("RODZAJ_POWIAZANIA"), QStringLiteral("10")}};
        if (linki && linki->RecordCount(linki->MakeWhere(&warunki, QString())) != 0)
            return log.Blad(-206, QString(), vynKmn::kmnInformacja);
    }
    const int kierunek = vynIntValue(&naglowek, QStringLiteral("DKM_KIERUNEK"), 1);
    const int grupa = vynIntValue(&naglowek, QStringLiteral("DKM_GRUPA"), 0);
    if (grupa == 1 && kierunek == 1) {
        if (!LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_ZKP_EDC"), QStringLiteral("UPRAWNIENIA_MODULY")))
            return log.Blad(-220, QString(), vynKmn::kmnInformacja);
        // A correction in group 1 with direction 1 is marked header-only, which later keeps its
        // line list closed.
        if (vynValue(&naglowek, QStringLiteral("KOREKTA")) == AppLog::kJeden)
            AppLog::AddIf(&params, kTylkoNaglowek, AppLog::kJeden);
    }
    // A missing status defaults to 1 and so counts as not approved.
    e.zatwierdzony = vynIntValue(&naglowek, QStringLiteral("STATUS"), 1) == 2;
    if (!e.zatwierdzony && vynIntValue(&naglowek, QStringLiteral("DEW_KOLEKTOR_STATUS"), 0) == 1
        && !takDewWprowadzanie(QString::fromUtf8(kPytanieKolektora)))
        return 0;
    if (!e.zatwierdzony)
        return 1;
    // Comes before the POMIN_OSTRZEZENIE test, so a caller that skips the warning still cannot
    // edit an exported document.
    if (vynValue(&naglowek, QStringLiteral("DEW_EXPORT"), kZeroDewWprowadzanie) == AppLog::kJeden)
        return log.Blad(-231, QString(), vynKmn::kmnInformacja);
    // With the flag at 1 neither the question nor the -228 refusal for other groups is reached.
    if (vynIntValue(&params, kPomin, 0) != 1) {
        QString slowo;
        if (slowoZatwierdzonego(id, grupa, kierunek, slowo) < 0)
            return log.Blad(-228, QString(), vynKmn::kmnInformacja);
        if (!slowo.isEmpty()
            && !takDewWprowadzanie(
                QStringLiteral("Wybrany dokument został już ") + slowo
                + QStringLiteral(". Edycja dokumentu może spowodować niespójność niektórych danych. Czy "
                                 "kontynuować?")))
            return 0;
    }
    AppLog::AddIf(&params, QStringLiteral("ZATWIERDZONY"), AppLog::kJeden);
    return 1;
}

// Runs the form, the line list and the closing. nieudana starts as true and is cleared only where
// a step has succeeded, so each early failure or cancelled window ends in the abandoning branch.
void edytujWNawiasie(LogDew &log, PrzebiegEdycji &e, TAppMapa &params, TAppMapa *wartosci, QWidget *owner)
{
    const int id = e.id;
    bool nieudana = true;
    if (vynValue(&params, kTylkoPozycje, kZeroDewWprowadzanie) != AppLog::kJeden)
        e.wynik = formularzNaglowka(true, QString::number(id), &params, wartosci, owner);
    bool bezZatwierdzenia = true;
    if (e.wynik > 0) {
        // An approved document, or a header-only edit, is done once the form is saved; the line
        // list does not open and no new approval is tried.
        if (e.zatwierdzony || vynIntValue(&params, kTylkoNaglowek, 0) != 0) {
            nieudana = false;
        } else {
            // Must succeed before the line list opens; if it fails, the edit is abandoned without
            // showing the lines.
            e.wynik = LogDew::Procedura(IDX("SPI_P_DEW_EDYTUJ"), {{kPiDewIdDewWprowadzanie, QString::number(id)}});
            if (e.wynik > 0) {
                const int okno = pozycjeEdytowanego(id, params, owner);
                if (okno > 0) {
                    nieudana = false;
                    // Window result 1 asks for approval and writes "0" to __BRUDNOPIS, 2 keeps the
                    // draft and writes "1". A result below 1 leaves both untouched and the edit
                    // failed.
                    bezZatwierdzenia = okno == 2;
                    params[kBrudnopis] = okno == 2 ? AppLog::kJeden : kZeroDewWprowadzanie;
                }
            }
        }
    }
    if (!nieudana) {
        e.wynik = zakonczEdycje(id, 1);
        // Set after the call returns: if the closing throws, the flag stays false and
        // edytujDokument closes the edit as abandoned.
        e.zamknieta = true;
        if (e.wynik > 0) {
            if (!bezZatwierdzenia) {
                TAppMapa p{{QStringLiteral("BEZ_POTWIERDZENIA"),
                            vynValue(&params, QStringLiteral("BEZ_POTWIERDZENIA"), kZeroDewWprowadzanie)}};
                TAppMapa wynik;
                // Approval waits until the edit is closed successfully. Its result is not used
                // here, because edytujDokument reads the status from the table afterwards.
                log.ZatwierdzDokument(&p, owner, id, &wynik);
            }
            if (e.zatwierdzony && vynIntValue(&params, kPomin, 0) != 1)
                AppIF->Kom(QString::fromUtf8(kInformacjaPowiazane), vynKmn::kmnInformacja, 0);
        } else {
            // A failed closing falls into the branch below, which closes the edit a second time
            // with 0.
            nieudana = true;
        }
    }
    if (nieudana) {
        e.wynik = 0;
        // Set before the call, unlike above, so an exception while abandoning does not make the
        // caller try the same again.
        e.zamknieta = true;
        zakonczEdycje(id, 0);
    }
}

// Surrounds the edit with its checks and the marker. From the moment the marker is set no path
// returns before it is cleared, and exceptions are logged and swallowed to keep it so.
int edytujDokument(LogDew &log, int id, TAppMapa &params, TAppMapa &wartosci, QWidget *owner)
{
    const TAppMapa naglowek = dew_wprowadzanie::Naglowek(id);
    if (naglowek.empty())
        return odpowiedz::kBrakRekordu;
    PrzebiegEdycji e;
    e.id = id;
    if (const int sprawdzenie = sprawdzEdycje(log, e, naglowek, params); sprawdzenie <= 0)
        return sprawdzenie;

    // A document another workstation holds refuses the marker with the lock-conflict text already:
    // the edit stops there, before a form the user could not save.
    if (log.UstawZnacznikEdycji(id, 1) <= 0)
        return 0;
    try {
        edytujWNawiasie(log, e, params, &wartosci, owner);
    } catch (const std::exception &w) {
        wyjatekEdycji(id, QString::fromUtf8(w.what()));
    } catch (...) {
        wyjatekEdycji(id, QStringLiteral("nieznany wyjątek"));
    }
    if (!e.zamknieta) {
        // An edit broken off by an exception is abandoned like a cancelled one.
        e.wynik = 0;
        zakonczEdycje(id, 0);
    }
    log.UstawZnacznikEdycji(id, 0);

    // The status is read afresh because the approval happened inside the edit. Only a document
    // that went from unapproved to "2" gets the follow-up; one approved earlier does not get it
    // twice.
    if (!e.zatwierdzony && log.Tabela()) {
        QString status;
        log.Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), QString::number(id));
        if (status == QLatin1String("2")) {
            TAppMapa p;
            TAppMapa wynik;
            TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kAkcjaPoZatwierdzeniu, &p, owner, id, &wynik);
        }
    }
    // The key is returned for any success, whatever positive number the last step gave.
    return e.wynik < 1 ? e.wynik : id;
}

// The document in its form read-only: no edit mark, no line buffer, nothing saved.
int podgladDokumentu(int id, TAppMapa *params, QWidget *owner)
{
    // The form gets its own values map, so nothing reaches the caller's; the 0 returned tells it
    // that nothing was edited.
    TAppMapa w;
    formularzNaglowka(true, QString::number(id), params, &w, owner);
    return 0;
}

}   // namespace

int LogDew::Podglad(int id, TAppMapa *params, QWidget *owner)
{
    // The flag is set on a copy; left in the caller's map, it could turn a later Edytuj into a
    // preview.
    TAppMapa p = params ? *params : TAppMapa();
    p[QStringLiteral("_@PODGLAD")] = AppLog::kJeden;
    return podgladDokumentu(id, &p, owner);
}

// The preview test must come before the check of the right, which would turn away the very user
// the preview is meant for. The flag alone is not enough: TylkoDoPodgladu has to agree, otherwise
// the normal edit follows.
int LogDew::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A list showing the document to a user who may not change it asks to have it read.
    if (params && vynValue(params, QStringLiteral("_@PODGLAD")) == AppLog::kJeden && TylkoDoPodgladu(id))
        return podgladDokumentu(id, params, owner);
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa p;
    TAppMapa w;
    return AppIF ? edytujDokument(*this, id, params ? *params : p, wartosci ? *wartosci : w, owner) : 0;
}
