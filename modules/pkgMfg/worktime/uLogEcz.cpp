// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEcz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QDateTime>
#include <QVariant>

namespace {

constexpr vyn::views::TKomunikat kBledyEcz[] = {
    {LogEcz::iKONIEC_PRZED_POCZATKIEM, "Koniec pracy musi być późniejszy niż początek."},
    {LogEcz::iOKRES_ROZLICZONY,
     "Wybrany przedział czasowy przypada na okres rozliczony. Dalsza operacja nie jest możliwa."},
    {LogEcz::iUSUN_ZAKONCZONY, "Nie można usunąć rekordu RCP dla etapu zakończonego."},
    {LogEcz::iEDYTUJ_ZAKONCZONY, "Nie można edytować rekordu RCP dla etapu zakończonego."},
    {LogEcz::iEDYTUJ_ILOSC, "Nie można edytować ilości RCP."},
};

const QString kFunkcjaOkresu = QStringLiteral("Ecz_Data_w_okresie_nie_rozliczonym");
const QString kKomunikatySPEcz = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
// The database layer's null marker.
const QString kNullEcz = QStringLiteral("_@NULL");

TvynTable *tabelaEcz(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

QString poleEcz(const TAppMapa *mapa, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, QLatin1String(klucz), domyslna).trimmed();
}

// A whole number of the text as SQL may take it, else the default.
QString calkowitaEcz(const QString &tekst, const QString &domyslna = QStringLiteral("0"))
{
    const QStringList klucze = vyn::views::KluczeCalkowite(tekst);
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

}   // namespace

LogEcz::LogEcz() : TLog(IDX("MI_ECZ"))
{
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
    UstawOperacje(sloty::ecz::kSprawdzOdczyt, &LogEcz::SprawdzOdczyt);
    UstawOperacje(sloty::ecz::kSzukajCzynnosci, &LogEcz::SzukajCzynnosci);
    UstawOperacje(sloty::ecz::kRejestrujCzasPracyOrazIlosci, &LogEcz::RejestrujCzasPracyOrazIlosci);
    UstawOperacje(sloty::ecz::kCzyOstatniEczPracownika, &LogEcz::CzyOstatniEczPracownika);
    if (IF)
        m_funkcja =
            IF->Funkcje.Ins(kFunkcjaOkresu, [this](TvynParametry *p) { return Ecz_Data_w_okresie_nie_rozliczonym(p); });
}

LogEcz::~LogEcz()
{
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
    if (!tekst.isEmpty() || kod == -101 || !IF || !IF->Funkcje.Exs(kKomunikatySPEcz))
        return tekst;
    TvynParametry p(QStringLiteral("NUMER"), kod);
    return IF->F(kKomunikatySPEcz, &p).toString();
}

bool LogEcz::CzyDataPrzypadaNaOkresNieRozliczony(const QString &data, bool pokazKomunikat)
{
    const QDateTime dzien = data.trimmed().isEmpty() ? LogCommon::CurrentDateTime() : momentEcz(data);
    TvynTable *okresy = tabelaEcz(IDX("MI_RZL"));
    QString koniec;
    if (!okresy || okresy->SelectFieldWhere(koniec, QStringLiteral("MAX( DATA_DO )"), QString()) <= 0
        || koniec.trimmed().isEmpty())
        return true;
    const QDateTime ostatni = momentEcz(koniec);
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
    const bool cicho = p && p->Val(QStringLiteral("BRAK_KOMUNIKATU"), QVariant()).toString() == u"1";
    return QVariant(CzyDataPrzypadaNaOkresNieRozliczony(data, !cicho));
}

int LogEcz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool pomin)
{
    const QString start = poleEcz(wartosci, "DATA_START");
    if (!CzyDataPrzypadaNaOkresNieRozliczony(start, true))
        return 0;
    if (pomin)
        return 1;
    const QString stop = poleEcz(wartosci, "DATA_STOP");
    if (stop.isEmpty() || stop == kNullEcz)
        return 1;
    if (momentEcz(stop) < momentEcz(start))
        return Blad(iKONIEC_PRZED_POCZATKIEM, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogEcz::SprawdzWarunkiStanowiska() const
{
    const TAppMapa *stanowisko = AppData ? &AppData->Stanowisko() : nullptr;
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
    return typ.trimmed() == u"0" ? 1 : 0;
}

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
    return start.isValid() && start == momentEcz(najpozniej) ? 1 : 0;
}

int LogEcz::odczyt(const QString &pracownik, bool wejscie)
{
    const int id = calkowitaEcz(pracownik).toInt();
    TLog *odczyty = AppIF ? AppIF->Logs.Val(IDX("MI_ODC")) : nullptr;
    if (id < 1 || !odczyty || (SprawdzOdczyt(nullptr, nullptr, id, nullptr) == 1) == wejscie)
        return 0;
    TAppMapa w{{QStringLiteral("TYP"), wejscie ? QStringLiteral("0") : QStringLiteral("1")},
               {QStringLiteral("FK_ODC_PRC"), QString::number(id)},
               {QStringLiteral("KOD_RJS"), QStringLiteral(" ")},
               {QStringLiteral("KOD_KRT"), QStringLiteral(" ")},
               {QStringLiteral("UZT_ID"), QStringLiteral("0")}};
    QString p;
    const int wynik = odczyty->Zapisz(false, QStringLiteral("0"), p, &w, false, false);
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
    const bool pytaj =
        edycja == u"1" || (edycja == u"0" && vyn::rtl::StrToFloat(poleEcz(&wiersz, "ILOSC_CZYNNOSCI")) > 1);
    int wynikDialogu = 1;
    if (pytaj) {
        TAppMapa p{{QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("1")}};
        wynikDialogu = AppIF ? AppIF->Dialog(IDX("DI_EPR_ILOSC"), &w, &p, owner) : 0;
    }
    if (wynik) {
        (*wynik)[QStringLiteral("ILOSC")] = poleEcz(&w, "ILOSC", QStringLiteral("0"));
        (*wynik)[QStringLiteral("CZN_ID")] = poleEcz(&w, "CZN_ID", QStringLiteral("0"));
    }
    return wynikDialogu;
}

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
    if (rejestracja.trimmed().isEmpty() && poleEcz(&wiersz, "REJESTRUJ_CZAS_PRACY", QStringLiteral("1")) == u"0") {
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), pracownik},
                   {QStringLiteral("FK_ECZ_EPR"), etap},
                   {QStringLiteral("FK_ECZ_ZPRPZ"), calkowitaEcz(poleEcz(params, "FK_ZPRPZ"))}};
        rejestracja = QString::number(Zapisz(false, QStringLiteral("0"), pole, &w, true, true));
    }
    if (calkowitaEcz(rejestracja).toInt() < 1)
        return 0;
    const QString ilosc = poleEcz(params, "ILOSC", QStringLiteral("0"));
    bool liczba = false;
    const double wartosc = vyn::rtl::StrToFloat(ilosc, &liczba);
    if (!liczba)
        return 0;
    if (wartosc <= 0)
        return 1;
    TLog *ilosci = AppIF ? AppIF->Logs.Val(IDX("MI_EIL")) : nullptr;
    if (!ilosci)
        return 0;
    TAppMapa q{{QStringLiteral("ILOSC"), ilosc}, {QStringLiteral("FK_EIL_ECZ"), calkowitaEcz(rejestracja)}};
    const QString czynnosc = poleEcz(params, "CZN_ID", QStringLiteral("0"));
    if (czynnosc != u"0")
        q[QStringLiteral("FK_EIL_CZN")] = calkowitaEcz(czynnosc);
    return ilosci->Zapisz(false, QStringLiteral("0"), pole, &q, false, false);
}
