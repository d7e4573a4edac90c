// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEcz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "MessageBox.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynDbTech.h"
#include "uvynView.h"
#include "vynStringList.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace {

// Refusals this logic words itself. ListaBledow searches here first, so a code present in this
// table does not reach the shared function for stored procedure messages.
constexpr vyn::views::TKomunikat kBledyEcz[] = {
    {LogEcz::iKONIEC_PRZED_POCZATKIEM, "Koniec pracy musi być późniejszy niż początek."},
    {LogEcz::iOKRES_ROZLICZONY,
     "Wybrany przedział czasowy przypada na okres rozliczony. Dalsza operacja nie jest możliwa."},
    {LogEcz::iUSUN_ZAKONCZONY, "Nie można usunąć rekordu RCP dla etapu zakończonego."},
    {LogEcz::iEDYTUJ_ZAKONCZONY, "Nie można edytować rekordu RCP dla etapu zakończonego."},
    {LogEcz::iEDYTUJ_ILOSC, "Nie można edytować ilości RCP."},
};

// The refusal with no text of its own.
constexpr int kBezTekstu = -101;

// The constructor registers the settled-period test under this name and the destructor removes it
// by the same name, so both must go on using this constant.
const QString kFunkcjaOkresu = QStringLiteral("Ecz_Data_w_okresie_nie_rozliczonym");
const QString kKomunikatySPEcz = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
// The database layer's null marker.

TvynTable *tabelaEcz(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

// The trim matters to the callers, which compare the result with flags such as "1" or with context
// words; a padded database value would otherwise fail to match.
QString poleEcz(const TAppMapa *mapa, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, QLatin1String(klucz), domyslna).trimmed();
}

// A whole number of the text as SQL may take it, else the default.
QString calkowitaEcz(const QString &tekst, const QString &domyslna = QStringLiteral("0"))
{
    const QStringList klucze = vyn::views::KluczeCalkowite(tekst);
    // Exactly one key is accepted. "17" gives "17", while text without a number, or a list such as
    // "3,4", gives the default. The results are put straight into SQL conditions, so text from
    // outside goes through here first.
    return klucze.size() == 1 ? klucze.front() : domyslna;
}

// A moment as the program reads it from a record's text; invalid when it is none.
QDateTime momentEcz(const QString &tekst)
{
    QDateTime wynik;
    return vyn::rtl::TryStrToDateTime(tekst.trimmed(), wynik) ? wynik : QDateTime();
}

// The stage's row by key; empty when there is none.
TvynRecord etapEcz(const QString &etap)
{
    TvynRecord wiersz;
    TvynTable *etapy = tabelaEcz(IDX("MI_EPR"));
    if (!etapy || etapy->SelectRecordPk(&wiersz, calkowitaEcz(etap), true) <= 0)
        wiersz.clear();
    return wiersz;
}


const QString kZlyStatusEcz = QStringLiteral("Produkt posiada nieodpowiedni status do tego typu operacji.");

// The status refusal: an information that closes by itself.
int zlyStatusEcz()
{
    if (AppIF)
        AppIF->Kom(kZlyStatusEcz, vynKmn::kmnInformacja, 3);
    // The constant 0 lets a caller show the message and refuse in one return statement.
    return 0;
}

int liczbaEcz(const TAppMapa *mapa, const char *klucz, int domyslna)
{
    return AppLog::vynIntValue(mapa, QLatin1String(klucz), domyslna);
}

// The terminal row of the assignment PPR_ID; empty when there is none.
TvynRecord wierszTerminalaEcz(const TAppMapa *params)
{
    TvynRecord wiersz;
    TvynView *wiersze = AppIF ? AppIF->Views.Val(IDX("MI_TRMPRD")) : nullptr;
    const int ppr = liczbaEcz(params, "PPR_ID", 0);
    // A key below 1 is not looked up at all. Actions without an assignment, such as a worker's
    // leaving, therefore work with an empty row and the defaults of its fields.
    if (ppr < 1 || !wiersze || wiersze->SelectRecordPk(&wiersz, QString::number(ppr), true) <= 0)
        wiersz.clear();
    return wiersz;
}

// The stages of the terminal rows of the condition (validated keys only), each once.
QStringList etapyTerminalaEcz(const QString &warunek)
{
    TvynView *wiersze = AppIF ? AppIF->Views.Val(IDX("MI_TRMPRD")) : nullptr;
    vyn::data::StringList etapy;
    if (!wiersze || wiersze->SelectListWhere(&etapy, QStringLiteral("EPR_ID"), warunek, false, true, false) < 0)
        return {};
    QStringList wynik;
    // An empty or unreadable stage key becomes "0" and is dropped here, so callers do not try to
    // close or open time on stage 0.
    for (const QString &etap : etapy.texts())
        if (calkowitaEcz(etap) != u"0")
            wynik << calkowitaEcz(etap);
    return wynik;
}

// The stage procedure for the terminal row: a start (PI_START 1) or the quantity done; PO_WYNIK.
int zmienEtapEcz(const TAppMapa &wiersz, const QString &pracownik, bool start, const QString &ilosc, TAppMapa *wyniki)
{
    // Keys pass through calkowitaEcz, so a missing workstation, user or worker goes to the
    // procedure as 0. PI_ILOSC is handed over as the text received; a start sends "0" there.
    TAppMapa we{
        {QStringLiteral("PI_ZPRPZ_ID"), calkowitaEcz(poleEcz(&wiersz, "FK_ZPRPZ"))},
        {QStringLiteral("PI_EPR_ID"), calkowitaEcz(poleEcz(&wiersz, "EPR_ID"))},
        {QStringLiteral("PI_PRC_ID"), calkowitaEcz(pracownik)},
        {QStringLiteral("PI_KMP_ID"), calkowitaEcz(AppData ? poleEcz(&AppData->Stanowisko(), "ID") : QString())},
        {QStringLiteral("PI_START"), start ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("PI_UZT_ID"), calkowitaEcz(AppData ? poleEcz(&AppData->Uzytkownik(), "ID") : QString())},
        {QStringLiteral("PI_SYMULACJA"), QStringLiteral("0")},
        {QStringLiteral("PI_ILOSC"), ilosc},
        {QStringLiteral("PI_GPD_ID"), QStringLiteral("0")}};
    return AppLog::SPExecute(IDX("SPI_P_ZPRPZ_ZMIEN_ETAP"), &we, wyniki);
}

// A piecework group's key for FK_ECZ_AGR: a whole number above 0, else empty.
QString grupaEcz(const TAppMapa &wiersz)
{
    const QString grupa = calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_AGR"));
    // Dodaj writes "0" into the row when no group was given. The empty result makes rejestracja
    // leave FK_ECZ_AGR out instead of storing a reference to group 0.
    return grupa.toLongLong() > 0 ? grupa : QString();
}

// An information that closes by itself after the seconds given.
void informacjaEcz(const char *tekst, int sekundy)
{
    if (AppIF)
        AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnInformacja, sekundy);
}

// Whether the operator answers the warning question with "Tak".
bool pytanieEcz(const char *tekst)
{
    // Without the interface there is nobody to ask, and the answer counts as a refusal.
    return AppIF && AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnOstrzezenie) == vynKmn::odpTak;
}

// The whole-number keys of a column over the rows of a table's condition, each once.
QStringList kluczeEcz(TvynView *zrodlo, const char *kolumna, const QString &warunek)
{
    vyn::data::StringList lista;
    if (!zrodlo || zrodlo->SelectListWhere(&lista, QLatin1String(kolumna), warunek, false, true, false) < 0)
        return {};
    QStringList wynik;
    for (const QString &klucz : lista.texts())
        if (const QString k = calkowitaEcz(klucz); k != u"0")
            wynik << k;
    return wynik;
}

const char kNiePrzypisany[] = "Nie można zmienić etapu produkcji, ponieważ zalogowany pracownik na tym terminalu nie "
                              "został przypisany do wybranego etapu produkcji.";
const char kNieUprawniony[] = "Nie można zmienić etapu produkcji, ponieważ zalogowany pracownik na tym terminalu nie "
                              "jest uprawniony do obsługi żadnego etapu produkcji.";

// What ZmienDbTech hands over together with the logic when its database connection changes. Stop,
// Usun and Edytuj work on these inside one transaction, so they have to share the connection that
// transaction runs on.
constexpr TPrzeniesienie kRekordyEcz[] = {
    {TPrzeniesienie::Tabela, IDX("MI_EPR")},
    {TPrzeniesienie::Tabela, IDX("MI_PPR")},
    {TPrzeniesienie::Tabela, IDX("MI_EIL")},
    {TPrzeniesienie::Tabela, IDX("MI_ECZ")},
    {TPrzeniesienie::Tabela, IDX("MI_ODC")},
    {TPrzeniesienie::Widok, IDX("MI_TRMPRD")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_ZMIEN_ETAP")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_TEST_RCP")},
};

}   // namespace

LogEcz::LogEcz() : TLog(IDX("MI_ECZ"))
{
    // The slots below each name the right they need. Lookups are bound as TylkoOdczyt, closing and
    // resuming time needs Edytuj, and registering time with quantities needs Dodaj.
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
    UstawOperacje(sloty::ecz::kStop, &LogEcz::Stop, Polecenie::Edytuj);
    UstawOperacje(sloty::ecz::kSzukajKod, &LogEcz::SzukajKod, TylkoOdczyt);
    UstawOperacje(sloty::ecz::kSprawdzOdczyt, &LogEcz::SprawdzOdczyt, TylkoOdczyt);
    UstawOperacje(sloty::ecz::kSzukajCzynnosci, &LogEcz::SzukajCzynnosci, TylkoOdczyt);
    UstawOperacje(sloty::ecz::kIloscWstrzymanych, &LogEcz::IloscWstrzymanych, TylkoOdczyt);
    UstawOperacje(sloty::ecz::kStopPracownicy, &LogEcz::StopPracownicy, Polecenie::Edytuj);
    UstawOperacje(sloty::ecz::kStopGrupy, &LogEcz::StopGrupy, Polecenie::Edytuj);
    UstawOperacje(sloty::ecz::kCzytnik, &LogEcz::Czytnik, TylkoOdczyt);
    UstawOperacje(sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, &LogEcz::WstrzymajCzasPracyPracownikowEtapu,
                  Polecenie::Edytuj);
    UstawOperacje(sloty::ecz::kWznowWszystkieWstrzymaneEczDlaPracownika,
                  &LogEcz::WznowWszystkieWstrzymaneEczDlaPracownika, Polecenie::Edytuj);
    UstawOperacje(sloty::ecz::kRejestrujCzasPracyOrazIlosci, &LogEcz::RejestrujCzasPracyOrazIlosci, Polecenie::Dodaj);
    UstawOperacje(sloty::ecz::kCzyOstatniEczPracownika, &LogEcz::CzyOstatniEczPracownika, TylkoOdczyt);
    if (IF)
        m_funkcja =
            IF->Funkcje.Ins(kFunkcjaOkresu, [this](TvynParametry *p) { return Ecz_Data_w_okresie_nie_rozliczonym(p); });
}

LogEcz::~LogEcz()
{
    // Removes the function while the object still exists; a later call by name would otherwise run
    // on a destroyed logic.
    if (IF && m_funkcja)
        IF->Funkcje.Del(kFunkcjaOkresu);
}

QString LogEcz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ECZ_ID"));
}

QString LogEcz::ListaBledow(int kod, const QString &)
{
    const QString tekst = vyn::views::TekstBledu(kod, kBledyEcz);
    // A code without its own text is passed on to the shared function when that is registered.
    // kBezTekstu stops here on purpose and gives an empty text.
    if (!tekst.isEmpty() || kod == kBezTekstu || !IF || !IF->Funkcje.Exs(kKomunikatySPEcz))
        return tekst;
    TvynParametry p(QStringLiteral("NUMER"), kod);
    return IF->F(kKomunikatySPEcz, &p).toString();
}

// Tells whether a day lies after the end of the last settled period. Adding, editing and removing
// registrations all pass through this test, and other code reaches it by name through the
// registered function.
bool LogEcz::CzyDataPrzypadaNaOkresNieRozliczony(const QString &data, bool pokazKomunikat)
{
    // Empty text stands for the present moment, so a new registration without a start is judged by
    // today.
    const QDateTime dzien = data.trimmed().isEmpty() ? LogCommon::CurrentDateTime() : momentEcz(data);
    TvynTable *okresy = tabelaEcz(IDX("MI_RZL"));
    QString koniec;
    // With no settled period on record, or when its end cannot be read, nothing is closed and the
    // date is accepted.
    if (!okresy || okresy->SelectFieldWhere(koniec, QStringLiteral("MAX( DATA_DO )"), QString()) <= 0
        || koniec.trimmed().isEmpty())
        return true;
    const QDateTime ostatni = momentEcz(koniec);
    // The day is cut to midnight before comparing. If the last period ends on the 31st at 00:00,
    // work started on the 31st at 15:00 counts as the 31st at 00:00 and is refused, while the 1st
    // of the next month passes. A date that cannot be read is refused too.
    if (!dzien.isValid() || !ostatni.isValid() || QDateTime(dzien.date(), QTime(0, 0)) <= ostatni) {
        if (pokazKomunikat)
            Blad(iOKRES_ROZLICZONY, QString(), vynKmn::kmnInformacja);
        return false;
    }
    return true;
}

QVariant LogEcz::Ecz_Data_w_okresie_nie_rozliczonym(TvynParametry *p)
{
    const QString data = p ? p->Val(QStringLiteral("DATA"), QVariant()).toString() : QString();
    // The message is shown unless the caller passes BRAK_KOMUNIKATU as "1". A call without
    // parameters tests the present moment and shows the message.
    const bool cicho = p && p->Val(QStringLiteral("BRAK_KOMUNIKATU"), QVariant()).toString() == u"1";
    return QVariant(CzyDataPrzypadaNaOkresNieRozliczony(data, !cicho));
}

// Checks a registration's values and gives 1 when they may be saved. The settled period is tested
// first and in every case; pomin skips just the comparison of start and end.
int LogEcz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool pomin)
{
    const QString start = poleEcz(wartosci, "DATA_START");
    if (!CzyDataPrzypadaNaOkresNieRozliczony(start, true))
        return 0;
    if (pomin)
        return 1;
    const QString stop = poleEcz(wartosci, "DATA_STOP");
    // A registration still open has no end yet, given as empty text or as the null marker, so
    // there is nothing to compare.
    if (stop.isEmpty() || stop == AppLog::kNull)
        return 1;
    if (momentEcz(stop) < momentEcz(start))
        return Blad(iKONIEC_PRZED_POCZATKIEM, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Turns three flags of the workstation into one mode that the assignment methods branch on.
int LogEcz::SprawdzWarunkiStanowiska() const
{
    const TAppMapa *stanowisko = AppData ? &AppData->Stanowisko() : nullptr;
    // The order of the digits is fixed: worker, work centre, worker groups. Flags 1, 1 and 0 give
    // "110" and mode 2. A mix outside the table, such as "010", gives 4, which the callers treat
    // neither as mode 0 nor as mode 1.
    const QString tryb = poleEcz(stanowisko, "ZGODNOSC_PRACOWNIKA", QStringLiteral("0"))
        + poleEcz(stanowisko, "ZGODNOSC_GNIAZDA", QStringLiteral("0"))
        + poleEcz(stanowisko, "NIEZGODNOSC_GRUP_PRACOWNIKOW", QStringLiteral("0"));
    static const QString kTryby[] = {QStringLiteral("000"), QStringLiteral("100"), QStringLiteral("110"),
                                     QStringLiteral("111")};
    for (int i = 0; i < 4; ++i)
        if (tryb == kTryby[i])
            return i;
    return 4;
}

// Gives 1 when the worker is at work, judged by the newest reading alone. A worker with no reading
// counts as absent, as does one whose readings cannot be fetched.
int LogEcz::SprawdzOdczyt(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TvynTable *odczyty = tabelaEcz(IDX("MI_ODC"));
    QString typ;
    // The newest reading; two of one second keep the order they were written in.
    if (!odczyty
        || odczyty->SelectFieldWhere(
               typ, QStringLiteral("FIRST 1 TYP"),
               QStringLiteral(" WHERE FK_ODC_PRC = %1 ORDER BY DATACZAS_RJS DESC, ID DESC").arg(id))
            <= 0)
        return 0;
    // Type 0 is an entry and 1 an exit, the same values that odczyt writes; the two methods must
    // agree on them.
    return typ.trimmed() == u"0" ? 1 : 0;
}

// Three outcomes are kept apart: -1 for a failed read, 0 for no such activity and 1 for a found
// one, whose fields go to the result map.
int LogEcz::SzukajCzynnosci(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    TvynTable *czynnosci = tabelaEcz(IDX("MI_CZN"));
    TvynRecord wiersz;
    const int odczytane = czynnosci ? czynnosci->SelectRecordWhereFields(
                              &wiersz, QStringLiteral("KOD, OPIS, FK_CZN_OTC, ID"),
                              QStringLiteral(" WHERE ID = ") + calkowitaEcz(poleEcz(params, "SZUKANA_CZYNNOSC")), true)
                                    : -1;
    if (odczytane < 0)
        return -1;
    if (odczytane == 0 || wiersz.empty())
        return 0;
    if (wynik)
        for (const auto &[klucz, wartosc] : wiersz)
            wynik->emplace(klucz, wartosc);
    return 1;
}

// Gives 1 when the registration has the latest start among those of the same worker on the same
// stage. Two registrations sharing that start both qualify.
int LogEcz::CzyOstatniEczPracownika(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const int ecz = AppLog::vynIntValue(params, QStringLiteral("ECZ_ID"), 0);
    TvynTable *czasy = tabelaEcz(IDX("MI_ECZ"));
    TvynRecord wiersz;
    if (ecz < 1 || !czasy || czasy->SelectRecordPk(&wiersz, QString::number(ecz), true) <= 0 || wiersz.empty())
        return 0;
    const QString pracownik = calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_PRC"));
    const QString etap = calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_EPR"));
    QString najpozniej;
    czasy->SelectFieldWhere(najpozniej, QStringLiteral("MAX( DATA_START ) AS DATA_MAX"),
                            QStringLiteral(" WHERE FK_ECZ_PRC = %1 AND FK_ECZ_EPR = %2").arg(pracownik, etap));
    const QDateTime start = momentEcz(poleEcz(&wiersz, "DATA_START"));
    // The texts are compared as moments, so a difference in their format does not matter. The
    // validity test is needed because two unreadable moments could count as equal.
    return start.isValid() && start == momentEcz(najpozniej) ? 1 : 0;
}

// Writes an entry or exit reading only when it changes the worker's state, which keeps entries and
// exits alternating.
int LogEcz::odczyt(const QString &pracownik, bool wejscie)
{
    const int id = calkowitaEcz(pracownik).toInt();
    TLog *odczyty = AppIF ? AppIF->Logs.Val(IDX("MI_ODC")) : nullptr;
    // The last test stops a repeated reading. A worker already at work who enters again gives (1
    // == 1) == true, and one already out who leaves again gives (0 == 1) == false; both return 0
    // and write nothing.
    if (id < 1 || !odczyty || (SprawdzOdczyt(nullptr, nullptr, id, nullptr) == 1) == wejscie)
        return 0;
    TAppMapa w{{QStringLiteral("TYP"), wejscie ? QStringLiteral("0") : QStringLiteral("1")},
               {QStringLiteral("FK_ODC_PRC"), QString::number(id)},
               {QStringLiteral("KOD_RJS"), QStringLiteral(" ")},
               {QStringLiteral("KOD_KRT"), QStringLiteral(" ")},
               {QStringLiteral("UZT_ID"), QStringLiteral("0")}};
    QString p;
    const int wynik = odczyty->Zapisz(false, QStringLiteral("0"), p, &w, false, false);
    // A failed save is folded into 0 as well, so a result above 0 means that a new reading was
    // written.
    return wynik > 0 ? wynik : 0;
}

int LogEcz::WejsciePracownikaDoPracy(const QString &pracownik)
{
    return odczyt(pracownik, true);
}

int LogEcz::WyjsciePracownikaZPracy(const QString &pracownik)
{
    return odczyt(pracownik, false);
}

// Proposes the quantity to finish and, where the stage calls for it, lets the operator change it
// in a dialog. The dialog works on the map w, from which the quantity and the activity are then
// read.
int LogEcz::EdycjaIlosciOrazCzynnosci(const QString &etap, TAppMapa *wynik, QWidget *owner)
{
    const TvynRecord wiersz = etapEcz(etap);
    TAppMapa zapytanie{{QStringLiteral("EPR_ID"), etap}, {QStringLiteral("UKRYJ_EDYCJE_ILOSCI"), QStringLiteral("1")}};
    TAppMapa propozycja;
    OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kIloscDoZakonczenia, &zapytanie, owner, 0, &propozycja);
    TAppMapa w{{QStringLiteral("EPR_ID"), etap},
               {QStringLiteral("PRD_ID"), poleEcz(&wiersz, "FK_ZPRPZ", QStringLiteral("0"))},
               {QStringLiteral("ILOSC"), poleEcz(&propozycja, "ILOSC", QStringLiteral("0"))}};
    const QString edycja = poleEcz(&wiersz, "EDYCJA_ILOSCI", QStringLiteral("0"));
    // EDYCJA_ILOSCI "1" asks every time, and "0" asks when the quantity of the activity is above
    // 1. With "0" and a quantity of 1 there is no question, and with "0" and 5 there is one. Other
    // values do not ask.
    const bool pytaj =
        edycja == u"1" || (edycja == u"0" && vyn::rtl::StrToFloat(poleEcz(&wiersz, "ILOSC_CZYNNOSCI")) > 1);
    // When no question is needed the proposed quantity counts as accepted, so the result starts at
    // 1.
    int wynikDialogu = 1;
    if (pytaj) {
        TAppMapa p{{QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("1")}};
        wynikDialogu = AppIF ? AppIF->Dialog(IDX("DI_EPR_ILOSC"), &w, &p, owner) : 0;
    }
    // The map is filled after a cancelled dialog too. The caller has to look at the returned value
    // before using the quantity.
    if (wynik) {
        (*wynik)[QStringLiteral("ILOSC")] = poleEcz(&w, "ILOSC", QStringLiteral("0"));
        (*wynik)[QStringLiteral("CZN_ID")] = poleEcz(&w, "CZN_ID", QStringLiteral("0"));
    }
    return wynikDialogu;
}

// Adds a quantity to the worker's newest registration on the stage, creating that registration
// first where the stage does not record working time. Stop calls it within its transaction, so a
// refusal here also undoes a registration just created.
int LogEcz::RejestrujCzasPracyOrazIlosci(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QString etap = calkowitaEcz(poleEcz(params, "EPR_ID"));
    const TvynRecord wiersz = etapEcz(etap);
    TvynTable *czasy = tabelaEcz(IDX("MI_ECZ"));
    if (wiersz.empty() || !czasy)
        return 0;
    const QString pracownik = calkowitaEcz(poleEcz(params, "FK_PRC"));
    QString rejestracja;
    czasy->SelectFieldWhere(
        rejestracja, QStringLiteral("FIRST 1 ID"),
        QStringLiteral(" WHERE FK_ECZ_EPR = %1 AND FK_ECZ_PRC = %2 ORDER BY DATA_START DESC").arg(etap, pracownik));
    QString pole;
    // Just a stage that does not record time gets a registration here, to give the quantity a
    // parent row. On a stage that does, the worker must have started first; without a registration
    // the method ends with 0 below.
    if (rejestracja.trimmed().isEmpty() && poleEcz(&wiersz, "REJESTRUJ_CZAS_PRACY", QStringLiteral("1")) == u"0") {
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), pracownik},
                   {QStringLiteral("FK_ECZ_EPR"), etap},
                   {QStringLiteral("FK_ECZ_ZPRPZ"), calkowitaEcz(poleEcz(params, "FK_ZPRPZ"))}};
        rejestracja = QString::number(Zapisz(false, QStringLiteral("0"), pole, &w, true, true));
    }
    // Catches both a missing registration and a failed save above, whose result is not positive.
    if (calkowitaEcz(rejestracja).toInt() < 1)
        return 0;
    const QString ilosc = poleEcz(params, "ILOSC", QStringLiteral("0"));
    bool liczba = false;
    const double wartosc = vyn::rtl::StrToFloat(ilosc, &liczba);
    if (!liczba)
        return 0;
    // A quantity of 0 needs no row but is no error. The 1 lets Stop go on to the stage procedure.
    if (wartosc <= 0)
        return 1;
    TLog *ilosci = AppIF ? AppIF->Logs.Val(IDX("MI_EIL")) : nullptr;
    if (!ilosci)
        return 0;
    TAppMapa q{{QStringLiteral("ILOSC"), ilosc}, {QStringLiteral("FK_EIL_ECZ"), calkowitaEcz(rejestracja)}};
    const QString czynnosc = poleEcz(params, "CZN_ID", QStringLiteral("0"));
    // Activity "0" means none chosen, and the column is then left out of the new row.
    if (czynnosc != u"0")
        q[QStringLiteral("FK_EIL_CZN")] = calkowitaEcz(czynnosc);
    return ilosci->Zapisz(false, QStringLiteral("0"), pole, &q, false, false);
}

// The stages of the worker's (ID_PRC) suspended products on unfinished stages, at ID_GPD when above 0.
static QStringList wstrzymaneEtapy(const TAppMapa *params)
{
    const int gniazdo = AppLog::vynIntValue(params, QStringLiteral("ID_GPD"), 0);
    QString warunek = QStringLiteral(" WHERE FK_PRC = %1 AND PPR_STATUS = 2 AND EPR_ZAKONCZONY = 0")
                          .arg(calkowitaEcz(poleEcz(params, "ID_PRC")));
    if (gniazdo > 0)
        warunek += QStringLiteral(" AND FK_GPD = %1").arg(gniazdo);
    return etapyTerminalaEcz(warunek);
}

int LogEcz::IloscWstrzymanych(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // Counts stages, not terminal rows: two suspended products on the same stage add one.
    return int(wstrzymaneEtapy(params).size());
}

int LogEcz::WznowWszystkieWstrzymaneEczDlaPracownika(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QString pracownik = calkowitaEcz(poleEcz(params, "ID_PRC"));
    int otwarte = 0;
    // The list is complete before the first registration is opened, so reopening one stage cannot
    // change which others are visited. A stage that fails is left out of the count and does not
    // stop the rest.
    for (const QString &etap : wstrzymaneEtapy(params))
        if (WznowCzasPracyPracownika(pracownik, etap) > 0)
            ++otwarte;
    return otwarte;
}

// Closes the open registrations of all workers on a stage, after showing them to the operator
// unless the caller turns that off. A result above 0 means the stage has no time left running, and
// Stop relies on it.
int LogEcz::WstrzymajCzasPracyPracownikowEtapu(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString etap = calkowitaEcz(poleEcz(params, "EPR_ID"));
    TvynTable *czasy = tabelaEcz(IDX("MI_ECZ"));
    if (!CzyRejestrujemyCzasPracy(etap))
        return 1;
    vyn::data::StringList pracownicy;
    if (!czasy
        || czasy->SelectListWhereOrder(&pracownicy, QStringLiteral("FK_ECZ_PRC"),
                                       QStringLiteral(" WHERE FK_ECZ_EPR = %1 AND DATA_STOP IS NULL").arg(etap),
                                       QStringLiteral("FK_ECZ_PRC"), false, true, false)
            < 0)
        return 0;
    int wynik = 1;
    const int pominiety = AppLog::vynIntValue(params, QStringLiteral("PRC_ID_NIE_POKAZUJ"), 0);
    const QStringList lista = pracownicy.texts();
    // The worker who stops the stage need not be shown to himself. With workers 5 and 8 open and 5
    // left out, one remains to show and the dialog appears; with 5 alone the number is 0 and the
    // dialog is skipped.
    const qsizetype doPokazania = lista.size() - (pominiety > 0 && lista.contains(QString::number(pominiety)) ? 1 : 0);
    if (!lista.isEmpty() && poleEcz(params, "NIE_POKAZUJ_LISTY_PRACOWNIKOW", QStringLiteral("0")) == u"0"
        && doPokazania > 0) {
        TAppMapa w;
        TAppMapa p{{QStringLiteral("EPR_ID"), etap},
                   {QStringLiteral("PRC_ID"), calkowitaEcz(poleEcz(params, "PRC_ID_NIE_POKAZUJ"))}};
        wynik = AppIF ? AppIF->Dialog(IDX("DI_PRC_TRM"), &w, &p, owner) : 0;
    }
    // The loop runs over the whole list, so the worker left out of the dialog is closed as well. A
    // cancelled dialog closes nobody and its result is returned.
    if (wynik > 0)
        for (const QString &pracownik : lista)
            if (WstrzymajCzasPracyPracownika(pracownik, etap) < 1)
                return 0;
    return wynik;
}

// Closes the worker's open registrations on the stage. The test for an empty DATA_STOP keeps ends
// already recorded from being overwritten.
int LogEcz::WstrzymajCzasPracyPracownika(const QString &pracownik, const QString &etap)
{
    TvynTable *czasy = tabelaEcz(IDX("MI_ECZ"));
    TvynDbTech *dbt = czasy ? czasy->getDbT() : nullptr;
    if (!dbt)
        return -1;
    // The server's own moment, typed: never a date written as text of this workstation's locale.
    const QString sql = QStringLiteral("UPDATE ETAPY_CZASY SET DATA_STOP = CURRENT_TIMESTAMP WHERE FK_ECZ_PRC = %1 AND "
                                       "FK_ECZ_EPR = %2 AND DATA_STOP IS NULL")
                            .arg(calkowitaEcz(pracownik), calkowitaEcz(etap));
    // Outside a transaction of the caller's the statement is one of its own, as the tables' are.
    const bool wlasna = dbt->AutoTransactions;
    // When the caller has a transaction open, this method neither starts nor ends one; committing
    // here would split the caller's work in two.
    if (wlasna && dbt->StartTrans() < 0)
        return -1;
    // An update that finds no open registration also succeeds, so closing the same worker twice
    // does no harm.
    const bool ok = dbt->ModSql(sql) >= 0;
    // A failed statement and a failed commit are both rolled back here. Inside a caller's
    // transaction just the -1 is returned, and undoing the work is left to the caller.
    if (wlasna && !(ok && dbt->CommitTrans() >= 0)) {
        dbt->RollbackTrans();
        return -1;
    }
    return ok ? 1 : -1;
}

// Resuming adds a new registration and leaves the suspended one with its end, so the break between
// the two stays out of the working time.
int LogEcz::WznowCzasPracyPracownika(const QString &pracownik, const QString &etap)
{
    TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), calkowitaEcz(pracownik)},
               {QStringLiteral("FK_ECZ_EPR"), calkowitaEcz(etap)}};
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
}

// Chooses whose status decides. On a stage that records time it is the worker's assignment, on
// others the stage itself: with values 0, 0 and 3 the result is 3, and with 1, 0 and 3 it is 0,
// which Stop refuses.
int LogEcz::StatusOperacjiTerminala(int rejestrujCzas, int statusPracownika, int statusEtapu)
{
    return rejestrujCzas == 1 ? statusPracownika : statusEtapu;
}

void LogEcz::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordyEcz, dbt);
}

// Entry point for starting, resuming and coming to work. START "1" leads to Start and START "0" to
// Wznow; the terminal row is read once here and passed on.
int LogEcz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *)
{
    if (const int prawo = Prawo(Polecenie::Dodaj); prawo <= 0)
        return prawo;
    TAppMapa wlasne;
    // A local map takes the place of a missing one, as the code below writes the worker into it.
    if (!wartosci)
        wartosci = &wlasne;
    TAppMapa wiersz = wierszTerminalaEcz(params);
    const QString kontekst = poleEcz(params, "KONTEKST");
    QString zakonczonych = QStringLiteral("0");
    if (kontekst == u"PRD") {
        // A worker given by the caller takes precedence; otherwise the one assigned in the
        // terminal row is used.
        if (poleEcz(wartosci, "FK_ECZ_PRC", QStringLiteral("0")) == u"0")
            (*wartosci)[QStringLiteral("FK_ECZ_PRC")] = poleEcz(&wiersz, "FK_PRC", QStringLiteral("0"));
        TvynView *wiersze = AppIF ? AppIF->Views.Val(IDX("MI_TRMPRD")) : nullptr;
        // Despite the name of the key it ends up under, this is the number of unfinished rows of
        // the assignment for this worker. Wznow needs it above 0. A failed count is raised to 0
        // and so refuses the resuming.
        const int ile = wiersze
            ? wiersze->RecordCount(QStringLiteral(" WHERE EPR_ZAKONCZONY = 0 AND ID = %1 AND FK_PRC = %2")
                                       .arg(liczbaEcz(params, "PPR_ID", 0))
                                       .arg(calkowitaEcz(poleEcz(wartosci, "FK_ECZ_PRC"))))
            : 0;
        zakonczonych = QString::number(qMax(ile, 0));
    }
    const int start = liczbaEcz(params, "START", 0);
    // Overwrites the group in the terminal row with the caller's, or with "0" when none is given,
    // so the registration is counted for the group chosen now.
    wiersz[QStringLiteral("FK_ECZ_AGR")] = poleEcz(params, "FK_ECZ_AGR", QStringLiteral("0"));
    if (start == 1)
        return Start(wiersz, wartosci);
    // The default of 1 lets an empty row through, which KONTEKST "WEJDZ" depends on: coming to
    // work needs no assignment. A stage that does not record time cannot be resumed.
    if (start != 0 || liczbaEcz(&wiersz, "EPR_REJESTRUJ_CZAS_PRACY", 1) != 1)
        return 0;
    wiersz[QStringLiteral("KONTEKST")] = kontekst;
    wiersz[QStringLiteral("ZAKONCZONY")] = zakonczonych;
    return Wznow(wiersz, wartosci);
}

// Starts the worker's time on the stage and, if the stage itself has not begun, starts that first
// through the stage procedure.
int LogEcz::Start(const TAppMapa &wiersz, TAppMapa *wartosci)
{
    const int status = liczbaEcz(&wiersz, "PPR_STATUS", -1);
    const int rozpoczeto = liczbaEcz(&wiersz, "EPR_ROZPOCZETO", -1);
    // Assignment statuses 1 and 2 are refused, and 5 is refused once the stage has begun. Status 5
    // on a stage not yet begun goes on to the procedure.
    if (status == 1 || status == 2 || (status == 5 && rozpoczeto == 1))
        return zlyStatusEcz();
    int zgoda = 0;
    // Status 0 on a stage already begun needs just the registration. With the stage not begun the
    // procedure has to agree first, and a result of 0 or less ends the start. Other combinations
    // leave zgoda at 0 and end without a message.
    if (status == 0 && rozpoczeto == 1)
        zgoda = 1;
    else if (rozpoczeto == 0)
        zgoda = zmienEtapEcz(wiersz, poleEcz(wartosci, "FK_ECZ_PRC"), true, QStringLiteral("0"), nullptr);
    // Comes after the procedure, so a stage without time recording is still started; it merely
    // gets no registration, and 0 is returned.
    if (zgoda <= 0 || liczbaEcz(&wiersz, "EPR_REJESTRUJ_CZAS_PRACY", 1) != 1)
        return 0;
    return rejestracja(wiersz, wartosci);
}

int LogEcz::Wznow(const TAppMapa &wiersz, TAppMapa *wartosci)
{
    // Coming to work writes an entry reading and opens no registration, hence the 0 whatever the
    // reading gave. It must precede the status test, which an empty terminal row would fail.
    if (poleEcz(&wiersz, "KONTEKST") == u"WEJDZ") {
        WejsciePracownikaDoPracy(poleEcz(wartosci, "FK_ECZ_PRC"));
        return 0;
    }
    // Dodaj fills ZAKONCZONY just for KONTEKST "PRD", so resuming in another context is refused
    // here, as is an assignment whose status is not 2.
    if (liczbaEcz(&wiersz, "ZAKONCZONY", 0) <= 0 || liczbaEcz(&wiersz, "PPR_STATUS", -1) != 2)
        return zlyStatusEcz();
    return rejestracja(wiersz, wartosci);
}

int LogEcz::rejestracja(const TAppMapa &wiersz, const TAppMapa *wartosci)
{
    // Works on a copy, so the caller's map stays as it was. The stage and the product's position
    // come from the terminal row and replace values given under the same keys.
    TAppMapa w = wartosci ? *wartosci : TAppMapa();
    w[QStringLiteral("FK_ECZ_EPR")] = calkowitaEcz(poleEcz(&wiersz, "EPR_ID"));
    w[QStringLiteral("FK_ECZ_ZPRPZ")] = calkowitaEcz(poleEcz(&wiersz, "FK_ZPRPZ"));
    if (const QString grupa = grupaEcz(wiersz); !grupa.isEmpty())
        w[QStringLiteral("FK_ECZ_AGR")] = grupa;
    QString pole;
    const int wynik = Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
    return wynik > 0 ? wynik : 0;
}

// Suspends the worker's time on one stage, or with KONTEKST "WYJDZ" on all his stages, followed by
// an exit reading. Whether he left is told through wyjscie, since the result is 1 in each case.
int LogEcz::WstrzymajZWyjsciemLubBez(TAppMapa *params, QWidget *, bool *wyjscie)
{
    const TvynRecord wiersz = wierszTerminalaEcz(params);
    const QString pracownik = calkowitaEcz(poleEcz(params, "FK_ECZ_PRC"));
    const bool wyjdz = poleEcz(params, "KONTEKST") == u"WYJDZ";
    // Leaving looks for rows with at least one registration begun, so a worker busy on three
    // stages is closed on all three without naming them. Otherwise the list holds just the stage
    // of the given row.
    const QStringList etapy = wyjdz
        ? etapyTerminalaEcz(QStringLiteral(" WHERE FK_PRC = %1 AND ECZ_ILOSC_ROZPOCZETYCH >= 1").arg(pracownik))
        : QStringList{calkowitaEcz(poleEcz(&wiersz, "EPR_ID"))};
    for (const QString &etap : etapy) {
        if (!wyjdz && liczbaEcz(&wiersz, "PPR_STATUS", -1) == 0)
            zlyStatusEcz();
        if (CzyRejestrujemyCzasPracy(etap))
            WstrzymajCzasPracyPracownika(pracownik, etap);
    }
    // The exit reading is written after the registrations are closed. It counts only if it was
    // really written: a worker already out gives false.
    const bool wyszedl = wyjdz && WyjsciePracownikaZPracy(pracownik) > 0;
    if (wyjscie)
        *wyjscie = wyszedl;
    return 1;
}

// Handles both a suspension and the finishing of work. STOP other than "1" is passed to
// WstrzymajZWyjsciemLubBez; "1" takes the quantity, calls the stage procedure and closes the time
// of a finished stage.
int LogEcz::Stop(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    TAppMapa wlasne;
    if (!params)
        params = &wlasne;
    const bool prd = poleEcz(params, "KONTEKST") == u"PRD";
    // Outside KONTEKST "PRD" the row stays empty, and finishing work is then refused in the
    // transaction below.
    const TvynRecord wiersz = prd ? wierszTerminalaEcz(params) : TvynRecord();
    if (!wiersz.empty() && poleEcz(params, "FK_ECZ_PRC", QStringLiteral("0")) == u"0")
        (*params)[QStringLiteral("FK_ECZ_PRC")] = poleEcz(&wiersz, "FK_PRC", QStringLiteral("0"));
    const QString pracownik = calkowitaEcz(poleEcz(params, "FK_ECZ_PRC"));
    if (liczbaEcz(params, "STOP", 0) != 1) {
        bool wyszedl = false;
        WstrzymajZWyjsciemLubBez(params, owner, &wyszedl);
        // zakonczDzien reads this key to count the workers who left.
        if (wyszedl && wynik)
            (*wynik)[QStringLiteral("WYJSCIE")] = QStringLiteral("1");
        return 1;
    }
    const int status =
        StatusOperacjiTerminala(liczbaEcz(&wiersz, "EPR_REJESTRUJ_CZAS_PRACY", 1), liczbaEcz(&wiersz, "PPR_STATUS", -1),
                                liczbaEcz(&wiersz, "EPR_STATUS", -1));
    const QString etap = calkowitaEcz(poleEcz(&wiersz, "EPR_ID"));
    // Stays empty when the status refuses the stop before the dialog, which keeps that case apart
    // from a dialog cancelled with 0.
    std::optional<int> wynikDialogu;
    bool drukuj = false;
    // Everything the stop writes (quantity, the stage procedure's work, the closed registrations) in
    // one transaction: any failed step leaves the database as it was.
    WTransakcji(*this, [&] {
        if (!prd || status == 0)
            return zlyStatusEcz();
        TAppMapa ilosc;
        wynikDialogu = EdycjaIlosciOrazCzynnosci(etap, &ilosc, owner);
        if (*wynikDialogu <= 0)
            return 0;
        TAppMapa p{{QStringLiteral("EPR_ID"), etap},
                   {QStringLiteral("FK_PRC"), pracownik},
                   {QStringLiteral("FK_ZPRPZ"), calkowitaEcz(poleEcz(&wiersz, "FK_ZPRPZ"))},
                   {QStringLiteral("ILOSC"), poleEcz(&ilosc, "ILOSC", QStringLiteral("0"))},
                   {QStringLiteral("CZN_ID"), poleEcz(&ilosc, "CZN_ID", QStringLiteral("0"))}};
        // The quantity is stored before the stage procedure runs, and the procedure receives the
        // same quantity. A refusal at either step returns 0, so neither change is kept.
        if (RejestrujCzasPracyOrazIlosci(&p, owner, 0, nullptr) <= 0)
            return 0;
        TAppMapa wyniki;
        if (zmienEtapEcz(wiersz, pracownik, false, poleEcz(&ilosc, "ILOSC", QStringLiteral("0")), &wyniki) <= 0)
            return 0;
        // Read again after the procedure, which may just have finished the stage. While it is
        // unfinished the other workers keep their time running and no label is printed.
        if (!CzyEtapZakonczony(etap))
            return 1;
        // The stopping worker is left out of the list shown, but his registration is closed with
        // the rest.
        TAppMapa pozostali{{QStringLiteral("EPR_ID"), etap}, {QStringLiteral("PRC_ID_NIE_POKAZUJ"), pracownik}};
        if (WstrzymajCzasPracyPracownikowEtapu(&pozostali, owner, 0, nullptr) <= 0)
            return 0;
        const int drukowanie = AppData ? liczbaEcz(&AppData->Stanowisko(), "DRUKUJ_AUTOMATYCZNIE", 0) : 0;
        // Setting 2 prints whenever the stage is finished. Setting 1 prints only if the procedure
        // also reports the end of production, so finishing a middle stage prints nothing.
        drukuj = drukowanie == 2 || (drukowanie == 1 && liczbaEcz(&wyniki, "PO_KONIEC_PRODUKCJI", 0) == 1);
        return 1;
    });
    // The labels print what the stop committed.
    if (drukuj)
        DrukujNsr(AppData ? liczbaEcz(&AppData->Stanowisko(), "FK_KMP_WSC", 0) : 0, liczbaEcz(&wiersz, "FK_ZPRPZ", 0),
                  owner, false);
    return wynikDialogu.value_or(wiersz.empty() ? 0 : 1);
}

// Ends the day for a list of workers by calling Stop for each as if he were leaving, and counts
// those for whom an exit was written. A worker already out still has his open time closed but does
// not raise the count.
int LogEcz::zakonczDzien(const QStringList &pracownicy, QWidget *owner)
{
    int wyszlo = 0;
    for (const QString &pracownik : pracownicy) {
        TAppMapa p{{QStringLiteral("FK_ECZ_PRC"), pracownik},
                   {QStringLiteral("KONTEKST"), QStringLiteral("WYJDZ")},
                   {QStringLiteral("STOP"), QStringLiteral("0")}};
        TAppMapa wynik;
        Stop(&p, owner, 0, &wynik);
        if (poleEcz(&wynik, "WYJSCIE") == u"1")
            ++wyszlo;
    }
    return wyszlo;
}

int LogEcz::StopPracownicy(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString lista = poleEcz(params, "ID_PRC_LST");
    if (lista.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Brak wymaganego parametru ID_PRC_LST"));
        return 0;
    }
    return zakonczDzien(vyn::views::KluczeCalkowite(lista), owner);
}

int LogEcz::StopGrupy(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString lista = poleEcz(params, "ID_AGR_LST");
    if (lista.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Brak wymaganego parametru ID_AGR_LST"));
        return 0;
    }
    const QStringList grupy = vyn::views::KluczeCalkowite(lista);
    TvynTable *czlonkowie = tabelaEcz(IDX("MI_APR"));
    vyn::data::StringList pracownicy;
    // The empty list is refused before the query is built, since "IN ()" is not valid SQL.
    if (grupy.isEmpty() || !czlonkowie
        || czlonkowie->SelectListWhereOrder(&pracownicy, QStringLiteral("FK_APR_PRC"),
                                            QStringLiteral(" WHERE FK_APR_AGR IN (%1)").arg(grupy.join(u',')),
                                            QStringLiteral("FK_APR_PRC"), false, true, false)
            < 0)
        return 0;
    // The workers' keys are joined and split again so that they pass the same whole-number filter
    // as a list given by the caller.
    return zakonczDzien(vyn::views::KluczeCalkowite(pracownicy.texts().join(u',')), owner);
}

int LogEcz::Czytnik(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    TAppMapa wartosci;
    // What the dialog puts into wartosci is not passed on; the caller gets just the dialog's
    // result.
    return AppIF ? AppIF->Dialog(IDX("DI_NSR3"), &wartosci, params, owner) : 0;
}

void LogEcz::DrukujNsr(int schemat, int rekord, QWidget *owner, bool podglad)
{
    if (rekord < 1 || !AppIF)
        return;
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")},
               {QStringLiteral("_@WSC_ID"), QString::number(schemat)}};
    // The key is set only to turn the preview off. With a preview wanted it is left out, and the
    // print's own default applies.
    if (!podglad)
        p[QStringLiteral("PODGLAD")] = QStringLiteral("0");
    // A print that is not registered is passed over without a message, so it cannot hold up a stop
    // that has already been carried out.
    if (const TPrintOpener drukarz = AppIF->Prints.Val(IDX("PI_NSR")))
        drukarz(rekord, IDX("MI_NSR"), QString(), owner, &p, nullptr);
}

// Finds the product of a scanned code and assigns it to the worker or to the piecework group. The
// result 2 means no such product, a negative one is an error already shown, and others come from
// the assignment.
int LogEcz::SzukajKod(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    TAppMapa wlasne;
    if (!params)
        params = &wlasne;
    TAppMapa p{{QStringLiteral("NUMER_SERYJNY"), poleEcz(params, "SZUKANY_KOD")}};
    TAppMapa identyfikacja;
    // A positive result is the key of the product's position; the number of the serial record
    // comes back in the map.
    const int pozycja = OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kIdentyfikujNsr, &p, nullptr, 0, &identyfikacja);
    // No serial number of the code: no product (the terminal says so).
    constexpr int kBrakNumeru = -1920;
    if (pozycja == 0 || pozycja == kBrakNumeru)
        return 2;
    if (pozycja < 0) {
        Blad(pozycja, QString(), vynKmn::kmnInformacja);
        return pozycja;
    }
    const QString nsr = calkowitaEcz(poleEcz(&identyfikacja, "NSR_ID"));
    if (wynik)
        (*wynik)[QStringLiteral("NSR_ID")] = nsr;
    (*params)[QStringLiteral("NSR_ID")] = nsr;
    (*params)[QStringLiteral("ZPRPZ_ID")] = QString::number(pozycja);
    // A group below 1, or none, means the worker scans for himself.
    return liczbaEcz(params, "GRUPA_AKORDOWA", 0) < 1 ? PrzydzielNsrDoPracownika(params)
                                                      : PrzydzielNsrDoGrupyAkordowej(params);
}

// Decides whether the worker may take the product, asking him when it is unassigned or held by
// somebody else. The result 1 lets him go on, 3 refuses because of the workstation's conditions, 0
// means no assignment, and otherwise the result of Przydziel is passed on.
int LogEcz::PrzydzielNsrDoPracownika(TAppMapa *params)
{
    const QString nsr = calkowitaEcz(poleEcz(params, "NSR_ID"));
    const QString pracownik = calkowitaEcz(poleEcz(params, "ZALOGOWANY"));
    const QString gniazdo = calkowitaEcz(poleEcz(params, "GNIAZDO_PRODUKCYJNE_ID"));
    TAppMapa we{
        {QStringLiteral("PI_KMP_ID"), calkowitaEcz(AppData ? poleEcz(&AppData->Stanowisko(), "ID") : QString())},
        {QStringLiteral("PI_PRC_ID"), pracownik},
        {QStringLiteral("PI_GPD_ID"), gniazdo}};
    // The workstation's conditions are tested before the product's rows, so a worker not admitted
    // here is not asked about taking it over.
    if (AppLog::SPExecute(IDX("SPI_P_KMP_WARUNKI_IDENTYFIKACJI"), &we) <= 0)
        return 3;
    TvynView *wiersze = AppIF ? AppIF->Views.Val(IDX("MI_TRMPRD")) : nullptr;
    const QString produkt = QStringLiteral(" WHERE NSR_ID = %1 AND FK_GPD = %2").arg(nsr, gniazdo);
    const QString niezakonczone = produkt + QStringLiteral(" AND EPR_ZAKONCZONY = 0");
    // In mode 1, flags "100", the terminal accepts existing assignments and does not make new
    // ones: the worker either has an unfinished row of the product at this work centre or is
    // turned away.
    if (SprawdzWarunkiStanowiska() == 1) {
        if (wiersze && wiersze->RecordCount(niezakonczone + QStringLiteral(" AND FK_PRC = ") + pracownik) > 0)
            return 1;
        informacjaEcz(kNiePrzypisany, 7);
        return 3;
    }
    // Without AGR_ID this map leads Przydziel to the assignment of a single worker.
    TAppMapa m{{QStringLiteral("NSR_ID"), nsr},
               {QStringLiteral("ZALOGOWANY"), pracownik},
               {QStringLiteral("GNIAZDO_PRODUKCYJNE_ID"), gniazdo}};
    // Finished rows are left out, so a product whose rows at this work centre are all finished is
    // treated like one assigned to nobody.
    const QStringList pracownicy = kluczeEcz(wiersze, "FK_PRC", niezakonczone);
    if (pracownicy.isEmpty())
        return pytanieEcz("Produkt nie jest przypisany do żadnego pracownika. Czy przydzielić?") ? Przydziel(&m) : 0;
    if (!pracownicy.contains(pracownik))
        return pytanieEcz("Produkt jest aktulanie przypisany do innego pracownika. Czy przydzielić?") ? Przydziel(&m)
                                                                                                      : 0;
    // His row of the product at the work centre, whatever its finished flag: an unfinished one may go
    // on, only finished ones are refused.
    const QString jego = produkt + QStringLiteral(" AND FK_PRC = ") + pracownik;
    if (wiersze && wiersze->RecordCount(jego + QStringLiteral(" AND EPR_ZAKONCZONY = 0")) > 0)
        return 1;
    if (wiersze && wiersze->RecordCount(jego) > 0)
        return zlyStatusEcz();
    return Przydziel(&m);
}

int LogEcz::PrzydzielNsrDoGrupyAkordowej(TAppMapa *params)
{
    // Mode 0 refuses groups altogether and mode 1 lets the group go on without a new assignment.
    // Modes 2, 3 and 4 continue to Przydziel.
    switch (SprawdzWarunkiStanowiska()) {
    case 0: informacjaEcz(kNieUprawniony, 7); return 3;
    case 1: return 1;
    default: break;
    }
    const int grupa = liczbaEcz(params, "GRUPA_AKORDOWA", 0);
    if (grupa < 1)
        return 0;
    // ZALOGOWANY is left out on purpose: Przydziel takes a worker's key above 0 as the sign of a
    // single assignment.
    TAppMapa m{{QStringLiteral("NSR_ID"), calkowitaEcz(poleEcz(params, "NSR_ID"))},
               {QStringLiteral("AGR_ID"), QString::number(grupa)},
               {QStringLiteral("GNIAZDO_PRODUKCYJNE_ID"), calkowitaEcz(poleEcz(params, "GNIAZDO_PRODUKCYJNE_ID"))}};
    return Przydziel(&m);
}

// Assigns the product's open position to a worker or a whole group through a stored procedure.
// ZALOGOWANY decides which: above 0 it is the worker, otherwise AGR_ID is used.
int LogEcz::Przydziel(TAppMapa *params)
{
    const QString nsr = calkowitaEcz(poleEcz(params, "NSR_ID"));
    TvynTable *pozycje = tabelaEcz(IDX("MI_ZPRPZ"));
    QString pozycja;
    const int znalezione = pozycje
        ? pozycje->SelectFieldWhere(pozycja, QStringLiteral("ID"),
                                    QStringLiteral(" WHERE FK_NSR = %1 AND STATUS = 2 AND FK_ZPR IS NOT NULL").arg(nsr))
        : -1;
    if (znalezione <= 0 || calkowitaEcz(pozycja) == u"0") {
        zlyStatusEcz();
        // Keeps a failure negative and turns the rest into 0: a failed query giving -1 returns -1,
        // while no row, or a row with an unusable key, returns 0.
        return qMin(znalezione, 0);
    }
    const QString gniazdo = calkowitaEcz(poleEcz(params, "GNIAZDO_PRODUKCYJNE_ID"));
    const QString pracownik = calkowitaEcz(poleEcz(params, "ZALOGOWANY"));
    const QString grupa = calkowitaEcz(poleEcz(params, "AGR_ID"));
    const TAppMapa *stanowisko = AppData ? &AppData->Stanowisko() : nullptr;
    TAppMapa we{{QStringLiteral("PI_ZPRPZ_ID"), calkowitaEcz(pozycja)},
                {QStringLiteral("PI_KMP_ID"), calkowitaEcz(poleEcz(stanowisko, "ID"))},
                {QStringLiteral("PI_GPD_ID"), gniazdo}};
    const bool pojedynczo = pracownik.toLongLong() > 0;
    QStringList zbior;
    if (pojedynczo) {
        we[QStringLiteral("PI_PRC_ID")] = pracownik;
        zbior << pracownik;
    } else {
        we[QStringLiteral("PI_AGR_ID")] = grupa;
        // A group is stood for by its members, because the terminal's rows are kept by worker.
        zbior = kluczeEcz(tabelaEcz(IDX("MI_APR")), "FK_APR_PRC", QStringLiteral(" WHERE FK_APR_AGR = ") + grupa);
    }
    TvynView *wiersze = AppIF ? AppIF->Views.Val(IDX("MI_TRMPRD")) : nullptr;
    // True when someone of the set already has the product in a status other than 4. The test for
    // an empty set comes first, as a group without members would give "IN ()".
    const bool trzyma = !zbior.isEmpty() && wiersze
        && wiersze->RecExists(
            QStringLiteral(" WHERE NSR_ID = %1 AND PPR_STATUS <> 4 AND FK_PRC IN (%2)").arg(nsr, zbior.join(u',')));
    // With work centre 0, meaning none chosen, a new assignment is refused where the workstation
    // has the group flag set. A product already held is let through to the next test.
    if (!trzyma && gniazdo == u"0" && poleEcz(stanowisko, "NIEZGODNOSC_GRUP_PRACOWNIKOW") == u"1") {
        informacjaEcz("Należy zalogować się na konkretny typ gniazda.", 3);
        return 0;
    }
    // Already held and no work centre chosen: nothing is left to assign. With a work centre given
    // the procedure still runs, since the product may be held at another one.
    if (trzyma && gniazdo == u"0")
        return 1;
    if (!pojedynczo)
        return AppLog::SPExecute(IDX("SPI_P_AGR_PRZYDZIEL_ZPRPZ"), &we);
    const int wynik = AppLog::SPExecute(IDX("SPI_P_PPR_PRZYDZIEL"), &we);
    // Only 0 is explained to the operator here; a negative result goes back to the caller as it
    // is.
    if (wynik == 0)
        informacjaEcz("Nie można przydzielić pracownika. Etap produktu jest zakończony lub jest nieodpowiedni dla "
                      "pracownika.",
                      3);
    return wynik;
}

bool LogEcz::CzyEtapZakonczony(const QString &etap) const
{
    // The stage is read anew at each call, which Stop needs: it asks right after the procedure
    // that may have finished the stage. A stage not found counts as unfinished.
    const TvynRecord wiersz = etapEcz(etap);
    return poleEcz(&wiersz, "ZAKONCZONY") == u"1";
}

bool LogEcz::CzyRejestrujemyCzasPracy(const QString &etap) const
{
    const TvynRecord wiersz = etapEcz(etap);
    // A stage not found counts as one that does not record time, so the suspending methods pass
    // over it.
    return poleEcz(&wiersz, "REJESTRUJ_CZAS_PRACY") == u"1";
}

QString LogEcz::ZwrocEprId(const QString &id) const
{
    const QString klucz = calkowitaEcz(id);
    TvynRecord wiersz;
    if (klucz == u"0" || !Tabela() || Tabela()->SelectRecordPk(&wiersz, klucz, true) <= 0)
        return QStringLiteral("0");
    return calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_EPR"));
}

QString LogEcz::ZwrocSumeIlosciEil(const QString &id) const
{
    TvynTable *ilosci = tabelaEcz(IDX("MI_EIL"));
    QString suma;
    // COALESCE makes a registration without quantities sum to 0 instead of null, so Usun has a
    // number to subtract.
    if (!ilosci
        || ilosci->SelectFieldWhere(suma, QStringLiteral("COALESCE( SUM( ILOSC ), 0 ) AS ILOSC"),
                                    QStringLiteral(" WHERE FK_EIL_ECZ = ") + calkowitaEcz(id))
            <= 0)
        return QStringLiteral("0");
    return suma.trimmed().isEmpty() ? QStringLiteral("0") : suma.trimmed();
}

// Asks before a removal, with a text that fits the kind of row. Kind 0 is a start with the
// quantities after it, kind 1 a whole interval.
bool LogEcz::CzyNaPewnoUsunacEcz(const QString &id, const QString &rodzaj)
{
    TvynView *wiersze = AppIF ? AppIF->Views.Val(IDX("MI_ECZ")) : nullptr;
    // A missing or unreadable kind becomes -1. It then matches neither question, and the removal
    // goes on without asking, as it does when the row is not found.
    const QString kind = calkowitaEcz(rodzaj, QStringLiteral("-1"));
    TvynRecord wiersz;
    if (!wiersze || (kind != u"0" && kind != u"1")
        || wiersze->SelectRecordWhere(
               &wiersz, QStringLiteral(" WHERE ID = %1 AND RODZAJ_OPERACJI = %2").arg(calkowitaEcz(id), kind), true)
            <= 0)
        return true;
    const QString pytanie = kind == u"0"
        ? QStringLiteral("Usunięcie tego rekordu spowoduje usunięcie operacji rozpoczęcia oraz wszystkich "
                         "wprowadzonych po niej ilości. Czy kontynuować?")
        : QStringLiteral("Usunięcie tego rekordu spowoduje usunięcie całego przedziału od ")
            + poleEcz(&wiersz, "DATA_START") + QStringLiteral(" do ") + poleEcz(&wiersz, "DATA_STOP")
            + QStringLiteral(" oraz wszystkich wprowadzonych w tym przedziale ilości. Czy kontynuować?");
    // Only the answer "no" stops the removal.
    return !AppIF || AppIF->Kom(pytanie, vynKmn::kmnZapytanie) != vynKmn::odpNie;
}

// Removes a registration after checking the right, the row, the settled period and the stage. The
// question comes last, so the operator is not asked to confirm something that would be refused
// anyway.
int LogEcz::Usun(const QString &pk, TAppMapa *params)
{
    const QString klucz = calkowitaEcz(pk);
    if (const int prawo = Prawo(Polecenie::Usun, klucz); prawo <= 0)
        return prawo;
    TvynRecord wiersz;
    if (klucz == u"0" || !Tabela() || Tabela()->SelectRecordPk(&wiersz, klucz, true) <= 0)
        return 0;
    const QString etap = calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_EPR"));
    if (!CzyDataPrzypadaNaOkresNieRozliczony(poleEcz(&wiersz, "DATA_START", QStringLiteral("0")), true))
        return 0;
    if (CzyEtapZakonczony(etap))
        return Blad(iUSUN_ZAKONCZONY, QString(), vynKmn::kmnInformacja);
    if (!CzyNaPewnoUsunacEcz(klucz, poleEcz(params, "RODZAJ_OPERACJI", QStringLiteral("-1"))))
        return 0;
    // The registration, its quantities and the stage's finished quantity go together or not at all.
    return WTransakcji(*this, [&] {
        // The sum must be read before the deletion, since the quantities go with the registration.
        // With quantities 3 and 4 the stage's finished quantity is lowered by 7.
        const QString suma = ZwrocSumeIlosciEil(klucz);
        if (AppLog::Usun(Tabela(), klucz) <= 0)
            return 0;
        TAppMapa p{{QStringLiteral("EPR_ID"), etap}, {QStringLiteral("ILOSC"), suma}};
        TAppMapa wynik;
        // The result of lowering the stage's quantity is that of the whole removal, so a failure
        // here also brings the deleted registration back.
        return OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kZmniejszIloscNaEpr, &p, nullptr, 0, &wynik);
    });
}

// Edits the times of a registration through the base form, then has the database judge the moments
// that changed.
int LogEcz::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const QString klucz = calkowitaEcz(QString::number(id));
    if (const int prawo = Prawo(Polecenie::Edytuj, klucz); prawo <= 0)
        return prawo;
    // Kind 2 is a quantity row; it has no times of its own to edit and is refused before a
    // transaction is opened.
    if (poleEcz(params, "RODZAJ_OPERACJI") == u"2")
        return Blad(iEDYTUJ_ILOSC, QString(), vynKmn::kmnInformacja);
    TAppMapa pusteParams;
    TAppMapa &p = params ? *params : pusteParams;
    // The form's save and the moment test commit together or not at all.
    return WTransakcji(*this, [&] {
        // Read before the form opens: this copy keeps the old start and end, against which the
        // saved ones are compared afterwards.
        TvynRecord wiersz;
        if (klucz == u"0" || !Tabela() || Tabela()->SelectRecordPk(&wiersz, klucz, true) <= 0)
            return 0;
        if (!CzyDataPrzypadaNaOkresNieRozliczony(poleEcz(&wiersz, "DATA_START"), true))
            return 0;
        // A finished stage is not refused here as it is in Usun; the operator may decide to go on.
        if (CzyEtapZakonczony(calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_EPR")))
            && (!AppIF
                || AppIF->Kom(QStringLiteral("Etap produkcyjny został zakończony. Czy kontynuować?"),
                              vynKmn::kmnZapytanie, 0)
                    == vynKmn::odpNie))
            return 0;
        // Calls the base version by name, because a plain Edytuj would come back to this method.
        const int wynik = TLog::Edytuj(id, &p, wartosci, owner);
        if (wynik <= 0)
            return wynik;
        // Runs while the save is not yet committed. A refused moment gives 0, and the changes made
        // in the form are dropped.
        return SprawdzPoprawnoscEdytowanychDanych(klucz, poleEcz(&wiersz, "DATA_START"), poleEcz(&wiersz, "DATA_STOP"),
                                                  poleEcz(&p, "SPRAWDZ_ODCZYTY", QStringLiteral("0")))
            ? 1
            : 0;
    });
}

bool LogEcz::SprawdzPoprawnoscEdytowanychDanych(const QString &id, const QString &staryStart, const QString &staryStop,
                                                const QString &sprawdzOdczyty)
{
    TvynRecord wiersz;
    // Reads the row as the form has just saved it, so the procedure tests what the database holds
    // and not what was typed.
    if (!Tabela() || Tabela()->SelectRecordPk(&wiersz, calkowitaEcz(id), true) <= 0)
        return false;
    const auto test = [&](const QString &moment) {
        TAppMapa we{
            {QStringLiteral("PI_PRC_ID"), calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_PRC"))},
            {QStringLiteral("PI_EPR_ID"), calkowitaEcz(poleEcz(&wiersz, "FK_ECZ_EPR"))},
            {QStringLiteral("PI_DATA"), moment},
            {QStringLiteral("PI_SPRAWDZ_ODCZYTY"), sprawdzOdczyty == u"1" ? QStringLiteral("1") : QStringLiteral("0")}};
        return WykonajProcedureSprawdzajaca(&we) > 0;
    };
    const QString start = poleEcz(&wiersz, "DATA_START");
    // Only a changed moment is tested. With the start left at 8:00 and the end moved from 16:00 to
    // 17:00, the procedure runs once, for 17:00, and an edit that leaves both as they were passes
    // without a call.
    if (start != staryStart && !test(start))
        return false;
    const QString stop = poleEcz(&wiersz, "DATA_STOP");
    // An end that was cleared is a change as well and goes to the procedure as the null marker,
    // not as empty text.
    return stop == staryStop || test(stop.isEmpty() ? AppLog::kNull : stop);
}

int LogEcz::WykonajProcedureSprawdzajaca(TAppMapa *wejscie)
{
    return AppLog::SPExecute(IDX("SPI_P_TEST_RCP"), wejscie);
}
