// SPDX-License-Identifier: GPL-3.0-or-later
// The production terminal's work operations: start, suspend, resume and finish of the selected
// products, the start and end of work, the code scan, the reader window, the stages of a terminal
// without login and the automatic label print. The records, procedures and dialogs belong to the
// work-time, stage and order-item logic objects.
#include "ufmTrmPrd.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgSloty.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

#include "GridTableView.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The stage's answer when its settings do not allow the operation.
constexpr int kEtapNiePozwala = -1930;

const QString kKodNieIstnieje = QStringLiteral("Podany kod nie istnieje.");
// Where the switches are: the production settings show only for a production workstation.
const QString kUstawienia = QStringLiteral(
    "w ustawieniach stanowiska (Kartoteki › KONFIGURACJA › Ustawienia stanowiska, typ stanowiska „Produkcyjne”, "
    "zakładka „Stanowisko produkcyjne”)");
// Namespace-scope objects of one source file are initialised in the order they are defined, and
// this text and the next are built from kUstawienia, so kUstawienia has to stay above them.
const QString kBezLogowania = QStringLiteral("Ten terminal pracuje bez logowania pracowników: ") + kUstawienia
    + QStringLiteral(" nie zaznaczono „Logowanie pracownika zawsze wymagane”.");
const QString kBezRejestracji =
    QStringLiteral("Ten terminal pracuje bez logowania pracowników i nie rejestruje przebiegu produkcji: ")
    + kUstawienia
    + QStringLiteral(" nie zaznaczono „Rejestracja przebiegu produkcji możliwa bez logowania pracownika”.");

// What the registration of runs opens at a terminal that logs no one in.
const char *const kPrzebieg[] = {"btStart", "btStop", "btCzytnik"};

// Whether the scanned code is a worker's card (bound to the statement, never part of its text).
bool kartaPracownika(const QString &kod)
{
    TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr;
    TvynRecord r;
    // The tests run left to right, so a missing table or an empty code ends the search before any
    // query is made. Only a positive result of the select counts as a card found.
    return pracownicy && !kod.isEmpty()
        && pracownicy->SelectRecordEqual(&r, QStringLiteral("NUMER_SERYJNY"), kod, true) > 0;
}

QString tekst(int liczba)
{
    return QString::number(liczba);
}

}   // namespace

// Gives an empty text when the terminal logs workers in or when the item is enabled, so a caller
// can treat an empty result as "the key acts". Otherwise the choice depends on the button:
// "btStart" is in kPrzebieg and gives kBezRejestracji, while "btWejdz" is not and gives
// kBezLogowania. A null name stands for the code field and gives kBezRejestracji.
QString TfmTrmPrd::powodBezLogowania(const char *przycisk) const
{
    if (!TrybBezLogowania || (przycisk ? dostepny(przycisk) : dostepny("edKod")))
        return {};
    // The null test comes first because the name is compared next. qstrcmp compares the
    // characters, since equal literals from different places need not share an address.
    const bool przebieg =
        !przycisk || std::ranges::any_of(kPrzebieg, [przycisk](const char *p) { return qstrcmp(p, przycisk) == 0; });
    return przebieg ? kBezRejestracji : kBezLogowania;
}

int TfmTrmPrd::operacjaEcz(int slot, TAppMapa *params, int id, TAppMapa *wynik)
{
    return TLog::OperacjaObiektu(IDX("MI_ECZ"), slot, params, this, id, wynik);
}

// Returns the keys as text, ready to go into parameter maps. With keys 12 and 15 and a non-data
// row selected, the result is {"12", "15"}. With nothing usable selected it falls back to the
// current row, and it stays empty when that has no positive key either.
QStringList TfmTrmPrd::zaznaczone() const
{
    TxfmListaBazowa *lista = Lista();
    if (!lista || !widoczny("lcgLista"))
        return {};
    QStringList klucze;
    for (int r : lista->tvMain->selectedRows())
        if (lista->tvMain->isDataRow(r)) {
            const int k = lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
            if (k > 0)
                klucze << tekst(k);
        }
    if (klucze.isEmpty() && lista->BiezaceId() > 0)
        klucze << tekst(lista->BiezaceId());
    return klucze;
}

void TfmTrmPrd::Start()
{
    if (TrybBezLogowania)
        StartStop_TrybBezPracownika(FUN_START);
    else
        DodajRekord(FUN_START);
}

void TfmTrmPrd::Stop()
{
    if (TrybBezLogowania)
        StartStop_TrybBezPracownika(FUN_STOP);
    else
        Stop_TrybPracownik();
}

void TfmTrmPrd::SzukajKod()
{
    if (TrybBezLogowania)
        SzukajKod_TrybBezPracownika();
    else
        SzukajKod_TrybPracownik();
}

// The work-time logic takes the pass's map (row, context, start) first and the registration's values
// (user, worker) second.
int TfmTrmPrd::DodajRekord(FUNKCJE funkcja)
{
    const QStringList klucze = zaznaczone();
    // Someone has to be logged in, either a worker or a group with members. Without them nothing
    // is sent and the list is not reloaded.
    if (IdPracownika < 1 && ListaGrupy.isEmpty())
        return 0;
    const bool obecnosc = funkcja == FUN_WEJDZ;
    QStringList przebiegi = klucze;
    // Entering work is registered once, not once per product. value(0) gives an empty string for
    // an empty list, so the loop below still makes one pass. With {"12", "15"} selected, FUN_START
    // makes two passes and FUN_WEJDZ one with "12"; with nothing selected, FUN_START makes none
    // and FUN_WEJDZ one with an empty key.
    if (obecnosc)
        przebiegi = QStringList{klucze.value(0)};
    TAppMapa pierwsza{{QStringLiteral("UZT_ID"), QStringLiteral("-1")}};
    int wynik = 0;
    for (const QString &klucz : przebiegi) {
        TAppMapa druga;
        if (!klucz.isEmpty()) {
            druga[QStringLiteral("PPR_ID")] = klucz;
            druga[QStringLiteral("KONTEKST")] = QStringLiteral("PRD");
        }
        // Comes after the block above on purpose: it replaces the "PRD" context but leaves PPR_ID
        // in place when a product is selected.
        if (obecnosc)
            druga[QStringLiteral("KONTEKST")] = QStringLiteral("WEJDZ");
        // Only FUN_START sends "1"; any other function that adds a record, such as FUN_WZNOW or
        // FUN_WEJDZ, sends "0".
        druga[QStringLiteral("START")] = funkcja == FUN_START ? QStringLiteral("1") : QStringLiteral("0");
        if (!ZalogowanaGrupaAkordowa()) {
            // The supervisor is written in place of the worker only for entering work. With
            // IdAdmina 7 and IdPracownika 3, FUN_WEJDZ registers 7, but FUN_START registers 3.
            pierwsza[QStringLiteral("FK_ECZ_PRC")] = tekst(obecnosc && IdAdmina > 0 ? IdAdmina : IdPracownika);
            wynik = AppIF->Logs.Val(IDX("MI_ECZ")) ? AppIF->Logs.Val(IDX("MI_ECZ"))->Dodaj(&druga, &pierwsza, this) : 0;
        } else if (!obecnosc) {
            // A group's work on a product is one record for the whole group: worker 0, with the
            // group's id in FK_ECZ_AGR when it is positive. Members get separate records only for
            // entering work, below.
            pierwsza[QStringLiteral("FK_ECZ_PRC")] = QStringLiteral("0");
            if (IdGrupy.toInt() > 0)
                druga[QStringLiteral("FK_ECZ_AGR")] = IdGrupy;
            wynik = AppIF->Logs.Val(IDX("MI_ECZ")) ? AppIF->Logs.Val(IDX("MI_ECZ"))->Dodaj(&druga, &pierwsza, this) : 0;
        } else {
            for (const QString &czlonek : ListaGrupy) {
                TAppMapa pusta;
                TAppMapa odczyt;
                // Members are checked one by one, and those whose check does not return 0 are left
                // out, so one member does not hold back the rest. StopLubWstrzymaj is the
                // counterpart and takes the members whose check returns 1.
                if (operacjaEcz(sloty::ecz::kSprawdzOdczyt, &pusta, czlonek.toInt(), &odczyt) != 0)
                    continue;
                pierwsza[QStringLiteral("FK_ECZ_PRC")] = czlonek;
                // The logic gets a pointer to the map and could change it, so each member works on
                // a copy and druga stays as prepared for the next one.
                TAppMapa kopia = druga;
                if (TLog *log = AppIF->Logs.Val(IDX("MI_ECZ")))
                    wynik = log->Dodaj(&kopia, &pierwsza, this);
                pierwsza.erase(QStringLiteral("FK_ECZ_PRC"));
            }
        }
    }
    RefreshGrid();
    // wynik is overwritten by each call, so with several products or members the caller learns the
    // result of the last call made, or 0 when none was made.
    return wynik;
}

// The closing counterpart of DodajRekord, with the same login condition and the same way of
// choosing passes. It handles finish, suspend and leaving work through one slot, kStop, and tells
// them apart by STOP and KONTEKST.
int TfmTrmPrd::StopLubWstrzymaj(FUNKCJE funkcja)
{
    const QStringList klucze = zaznaczone();
    if (IdPracownika < 1 && ListaGrupy.isEmpty())
        return 0;
    const bool obecnosc = funkcja == FUN_WYJDZ;
    const QStringList przebiegi = obecnosc ? QStringList{klucze.value(0)} : klucze;
    int wynik = 0;
    for (const QString &klucz : przebiegi) {
        TAppMapa p;
        if (!klucz.isEmpty()) {
            p[QStringLiteral("PPR_ID")] = klucz;
            p[QStringLiteral("KONTEKST")] = QStringLiteral("PRD");
        }
        if (obecnosc)
            p[QStringLiteral("KONTEKST")] = QStringLiteral("WYJDZ");
        // "1" finishes the work; suspending and leaving both send "0", and leaving is marked by
        // the "WYJDZ" context set above.
        p[QStringLiteral("STOP")] = funkcja == FUN_STOP ? QStringLiteral("1") : QStringLiteral("0");
        if (!ZalogowanaGrupaAkordowa()) {
            p[QStringLiteral("FK_ECZ_PRC")] = tekst(obecnosc && IdAdmina > 0 ? IdAdmina : IdPracownika);
            wynik = operacjaEcz(sloty::ecz::kStop, &p, 0, nullptr);
        } else if (!obecnosc) {
            p[QStringLiteral("FK_ECZ_PRC")] = QStringLiteral("0");
            wynik = operacjaEcz(sloty::ecz::kStop, &p, 0, nullptr);
        } else {
            for (const QString &czlonek : ListaGrupy) {
                TAppMapa pusta;
                TAppMapa odczyt;
                // Leaving is sent just for members whose check returns exactly 1; for entering,
                // DodajRekord asks for 0.
                if (operacjaEcz(sloty::ecz::kSprawdzOdczyt, &pusta, czlonek.toInt(), &odczyt) != 1)
                    continue;
                TAppMapa kopia = p;
                kopia[QStringLiteral("FK_ECZ_PRC")] = czlonek;
                wynik = operacjaEcz(sloty::ecz::kStop, &kopia, 0, nullptr);
            }
        }
    }
    RefreshGrid();
    return wynik;
}

int TfmTrmPrd::Stop_TrybPracownik()
{
    return StopLubWstrzymaj(FUN_STOP);
}

void TfmTrmPrd::ZakonczPrace()
{
    // The answer 0 is the one that goes on; any other leaves the worker logged in and registers
    // nothing.
    if (AppIF->Kom(QStringLiteral("Czy na pewno zakończyć prace?"), vynKmn::kmnZapytanie) != 0)
        return;
    // Has to run before Wyloguj, because StopLubWstrzymaj needs the logged-in worker or group and
    // returns at once without one.
    StopLubWstrzymaj(FUN_WYJDZ);
    StanFormatki();
    Wyloguj();
}

bool TfmTrmPrd::StatusEtapuOczekuje() const
{
    TxfmListaBazowa *lista = Lista();
    QString status;
    TvynView *etapy = AppIF ? AppIF->Views.Val(IDX("MI_EPR")) : nullptr;
    // Without a list, a view or a current row the answer is false, the same as for a stage that is
    // not waiting. A caller that must tell these cases apart has to check the row itself, as
    // StartStop_TrybBezPracownika does.
    if (!lista || !etapy || lista->BiezaceId() <= 0)
        return false;
    etapy->SelectFieldPk(status, QStringLiteral("STATUS"), tekst(lista->BiezaceId()));
    return status.trimmed() == u"0";
}

void TfmTrmPrd::StartStop_TrybBezPracownika(FUNKCJE funkcja)
{
    TxfmListaBazowa *lista = Lista();
    const int etap = lista ? lista->BiezaceId() : 0;
    if (etap <= 0)
        return;
    // Starting needs a waiting stage and finishing needs one that is not waiting. Status "0" with
    // FUN_START gives true != true and goes on; status "0" with FUN_STOP gives true != false and
    // shows the message.
    if (StatusEtapuOczekuje() != (funkcja == FUN_START)) {
        AppIF->Kom(QStringLiteral("Nieodpowiedni status etapu do tego typu operacji."), vynKmn::kmnInformacja, 3);
        return;
    }
    // The stage's item goes with the stage: the order-item logic steps that item (its rights and the
    // stage procedure are the item's).
    QString pozycja;
    if (TvynTable *etapy = AppIF->Tables.Val(IDX("MI_EPR")))
        etapy->SelectFieldPk(pozycja, QStringLiteral("FK_ZPRPZ"), tekst(etap));
    TAppMapa p{{QStringLiteral("PI_EPR_ID"), tekst(etap)},
               {QStringLiteral("PI_KMP_ID"), stanowisko("ID")},
               {QStringLiteral("GPD_ID"), tekst(ZwrocGpdId())}};
    TAppMapa wynik;
    // Start and finish send the same operation with the same map; funkcja matters only in the
    // status check above. A result of 0 or less ends here with no reload and no print.
    if (TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZakonczEtap, &p, nullptr, pozycja.trimmed().toInt(),
                              &wynik)
        <= 0)
        return;
    RefreshGrid();
    PokazWydruk(pozycja.trimmed().toInt(),
                AppLog::vynValue(&wynik, QStringLiteral("EPR_ZAKONCZONY"), QStringLiteral("0")),
                AppLog::vynValue(&wynik, QStringLiteral("PO_KONIEC_PRODUKCJI"), QStringLiteral("0")));
}

void TfmTrmPrd::SzukajKod_TrybPracownik()
{
    const QString kod = edKod->text();
    // The field is emptied before the search, so the next scan does not get appended to this code,
    // whatever the search returns.
    edKod->clear();
    if (kod.isEmpty())
        return;
    TAppMapa p{{QStringLiteral("SZUKANY_KOD"), kod},
               {QStringLiteral("ZALOGOWANY"), tekst(IdAdmina > 0 ? IdAdmina : IdPracownika)},
               {QStringLiteral("GNIAZDO_PRODUKCYJNE_ID"), tekst(ZwrocGpdId())}};
    if (!ListaGrupy.isEmpty())
        p[QStringLiteral("GRUPA_AKORDOWA")] = IdGrupy;
    TAppMapa wynik;
    const int r = operacjaEcz(sloty::ecz::kSzukajKod, &p, 0, &wynik);
    // Result 1 carries the found item in NSR_ID, and a missing or non-positive id there is
    // reported like an unknown code. Result 2 is an unknown code too. Other results show no
    // message here.
    if (r == 1) {
        const int nsr = AppLog::vynIntValue(&wynik, QStringLiteral("NSR_ID"), 0);
        if (nsr <= 0) {
            AppIF->Kom(kKodNieIstnieje, vynKmn::kmnInformacja, 3);
        } else {
            StanEkranu = QStringLiteral("PRD");
            FiltrStatusu.clear();
            StanFormatki();
            // Set before RefreshGrid, so the reload already runs with the found item, and with the
            // status filter cleared above.
            IdNsr = nsr;
            RefreshGrid();
        }
    } else if (r == 2) {
        AppIF->Kom(kKodNieIstnieje, vynKmn::kmnInformacja, 3);
    }
    UstawFocusNaKod();
}

void TfmTrmPrd::SzukajKod_TrybBezPracownika()
{
    const QString kod = edKod->text();
    edKod->clear();
    TAppMapa p{{QStringLiteral("NUMER_SERYJNY"), kod}};
    // An empty code is not sent to the logic; it counts as position 0 and takes the "not found"
    // path below.
    const int pozycja =
        kod.isEmpty() ? 0 : TLog::OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kIdentyfikujNsr, &p, nullptr, 0, nullptr);
    if (pozycja <= 0) {
        // A worker's card at a terminal that logs no one in: why it does not log him in.
        AppIF->Kom(kartaPracownika(kod) ? kBezLogowania : kKodNieIstnieje, vynKmn::kmnInformacja, 3);
        UstawFocusNaKod();
        return;
    }
    // Unlike StartStop_TrybBezPracownika, no stage id is sent here, because the scan identifies
    // the order item and not a row of the list. The status check is not made either, so refusal is
    // left to the result, where kEtapNiePozwala gets its own message.
    TAppMapa z{{QStringLiteral("PI_KMP_ID"), stanowisko("ID")},
               {QStringLiteral("GPD_ID"), tekst(ZwrocGpdId())},
               {QStringLiteral("TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA"), QStringLiteral("1")}};
    TAppMapa wynik;
    const int r = TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZakonczEtap, &z, nullptr, pozycja, &wynik);
    if (r > 0) {
        RefreshGrid();
        PokazWydruk(pozycja, AppLog::vynValue(&wynik, QStringLiteral("EPR_ZAKONCZONY"), QStringLiteral("0")),
                    AppLog::vynValue(&wynik, QStringLiteral("PO_KONIEC_PRODUKCJI"), QStringLiteral("0")));
    } else if (r == kEtapNiePozwala) {
        AppIF->Kom(QStringLiteral("Ustawienia etapu produkcyjnego nie pozwalają na wykonanie tej operacji. [1930]"),
                   vynKmn::kmnInformacja, 3);
    }
    UstawFocusNaKod();
}

void TfmTrmPrd::PokazCzytnik()
{
    TAppMapa p{
        {QStringLiteral("PRC_ID"), tekst(IdAdmina >= 1 ? IdAdmina : IdPracownika)},
        {QStringLiteral("GPD_ID"), tekst(ZwrocGpdId())},
        {QStringLiteral("KMP_ID"), stanowisko("ID")},
        {QStringLiteral("WSC_ID"), stanowisko("FK_KMP_WSC", QStringLiteral("0"))},
        {QStringLiteral("WYLOGOWANIE_AUTOMATYCZNE"), stanowisko("WYLOGOWANIE_AUTOMATYCZNE", QStringLiteral("0"))},
        {QStringLiteral("_@WIDTH"), SzerokoscOkna},
        {QStringLiteral("_@HEIGHT"), WysokoscOkna},
        {QStringLiteral("TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA"), QStringLiteral("1")}};
    // Logging out takes two things: a positive result from the reader window and the workstation's
    // setting equal to 1. The list is reloaded in either case.
    if (operacjaEcz(sloty::ecz::kCzytnik, &p, 0, nullptr) > 0
        && stanowisko("WYLOGOWANIE_AUTOMATYCZNE", QStringLiteral("0")).toInt() == 1)
        Wyloguj();
    RefreshGrid();
}

void TfmTrmPrd::PokazWydruk(int pozycja, const QString &etapZakonczony, const QString &koniecProdukcji)
{
    const int tryb = stanowisko("DRUKUJ_AUTOMATYCZNIE", QStringLiteral("0")).toInt();
    // Mode 2 prints when the stage has ended and mode 1 when production of the item has ended. For
    // etapZakonczony "1" and koniecProdukcji "0", mode 2 prints and mode 1 does not. Any other
    // mode, including the default 0, prints nothing.
    const bool drukuj = (tryb == 2 && etapZakonczony == u"1") || (tryb == 1 && koniecProdukcji == u"1");
    if (!drukuj || pozycja <= 0 || !AppIF)
        return;
    const TPrintOpener wydruk = AppIF->Prints.Val(IDX("PI_NSR"));
    if (!wydruk)
        return;
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")},
               {QStringLiteral("_@WSC_ID"), stanowisko("FK_KMP_WSC", QStringLiteral("0"))},
               {QStringLiteral("PODGLAD"), QStringLiteral("0")}};
    wydruk(pozycja, IDX("MI_NSR"), QString(), parentWidget(), &p, nullptr);
}
