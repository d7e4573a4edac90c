// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKnf.h"

#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogLogin.h"
#include "uCfgSloty.h"
#include "uKnfReguly.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

constexpr int kBrakOpisu = -218;
// The change status of the history row of a rates update.
constexpr int kStatusStawek = 11;

// Gives 0 when the interface or its constants are missing. The constructor needs that guard, as it
// calls this for the base class before its own body can test anything.
int numer(const char *identyfikator)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QLatin1String(identyfikator)) : 0;
}

// A missing key, an empty text, "0" and a text that is no number all count as off; "1" or any
// other whole number but 0 counts as on.
bool wlaczone(const TAppMapa *p, const char *klucz)
{
    return AppLog::vynValue(p, QLatin1String(klucz)).trimmed().toInt() != 0;
}

}   // namespace

LogKnf::LogKnf() : TLog(numer("MI_KNF"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
    UstawOperacje(sloty::knf::kAktualizujStawki, &LogKnf::AktualizujStawki, Polecenie::Edytuj);
    if (!IF)
        return;
    // The functions capture this object, so they must not outlive it; the destructor takes them
    // out again.
    const std::pair<QString, TvynFunkcja> funkcje[] = {
        {QStringLiteral("Knf_Id_Zmiennej"), [this](TvynParametry *p) { return Knf_Id_Zmiennej(p); }},
        {QStringLiteral("Knf_Wczytaj_Dane_Firmy"), [this](TvynParametry *p) { return Knf_Wczytaj_Dane_Firmy(p); }},
    };
    // Only names that Ins accepted are noted. A name someone else registered earlier is therefore
    // not removed when this object goes.
    for (const auto &[nazwa, funkcja] : funkcje)
        if (IF->Funkcje.Ins(nazwa, funkcja))
            m_funkcje << nazwa;
}

LogKnf::~LogKnf()
{
    if (IF)
        for (const QString &nazwa : m_funkcje)
            IF->Funkcje.Del(nazwa);
}

QString LogKnf::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KNF_ID"));
}

QString LogKnf::ListaBledow(int kod, const QString &)
{
    // -218 stays in the table: no rule raises it, a variable may have no description.
    if (kod == kBrakOpisu)
        return QStringLiteral("Brak opisu zmiennej.");
    return KnfReguly::Komunikat(kod);
}

QString LogKnf::WzoryWUzyciu()
{
    // Stays empty when the table is not available.
    QString wzory;
    if (TvynTable *skladniki = AppIF ? AppIF->Tables.Val(numer("MI_SRC")) : nullptr)
        skladniki->SelectFieldWhere(wzory, QStringLiteral("LIST ( DISTINCT WZOR, ' ' )"),
                                    QStringLiteral(" WHERE UZYJ_WZOR=1"));
    return wzory;
}

int LogKnf::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    // Cleared before any return, so that a column name left from an earlier check cannot send the
    // focus to the wrong field.
    pole.clear();
    if (pomin || !wartosci)
        return 1;
    // WzoryWUzyciu is handed over as a function, not as its result, so the query for the formulas
    // is not run here but left to the rules.
    const int wynik = KnfReguly::SprawdzPoprawnosc(*wartosci, &LogKnf::WzoryWUzyciu, pole);
    // Blad gets the rule's own code, whose text ListaBledow takes from KnfReguly::Komunikat.
    if (wynik < 1)
        return Blad(wynik, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogKnf::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int wynik = TLog::Edytuj(id, params, wartosci, owner);
    // The restart notice is tied to a positive result of the base's editor, so a cancelled or
    // failed edit does not announce it.
    if (wynik > 0)
        AppIF->Kom(QStringLiteral("Zmiany w konfiguracji zostaną zastosowane po ponownym uruchomieniu systemu."),
                   vynKmn::kmnInformacja);
    return wynik;
}

QString LogKnf::TekstHistoriiStawek(const TAppMapa &p, const QString &liczba)
{
    QString tekst = QStringLiteral("Zaktualizowano następujące parametry:");
    const std::pair<const char *, const char *> parametry[] = {
        {"PI_STAWKA", " stawki godzinowe pracowników,"},
        {"PI_STAWKA_ZA_AKORD", " stawki akordowe produktów,"},
        {"PI_NORMA_CZASOWA", " normy czasowe produktów,"},
    };
    for (const auto &[klucz, opis] : parametry)
        if (AppLog::vynValue(&p, QLatin1String(klucz)).trimmed() == u"1")
            tekst += QString::fromUtf8(opis);
    // Each part ends with a comma and the last one has to go: with PI_STAWKA and PI_NORMA_CZASOWA
    // at "1" the text reads "... stawki godzinowe pracowników, normy czasowe produktów za okres od
    // dn. ...".
    tekst.chop(1);
    tekst += QStringLiteral(" za okres od dn. ") + AppLog::vynValue(&p, QStringLiteral("PI_DATA_OD"))
        + QStringLiteral(" do dn. ") + AppLog::vynValue(&p, QStringLiteral("PI_DATA_DO"))
        + QStringLiteral(" przyjmując za kryterium ")
        + (wlaczone(&p, "PI_ROZLICZENIE_PRACOWNIKA")
               ? QStringLiteral("tylko etapy zakończone w wybranym okresie, bez względu na status produkcji.")
               : QStringLiteral("produkcję zakończoną (wszystkie etapy) w wybranym okresie."))
        + QStringLiteral(" Razem zaktualizowano ") + liczba
        + QStringLiteral(" rekordów (zakończonych etapów produkcji).");
    return tekst;
}

// Runs in a fixed order: check the choice, ask, run the procedure, write the history, commit. The
// history text needs the record count that the procedure returns, so it cannot be made earlier.
int LogKnf::AktualizujStawki(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    // Local maps take the place of null arguments, so the code below can use p and w without
    // testing them.
    TAppMapa pusta, wyniki;
    TAppMapa *p = params ? params : &pusta;
    TAppMapa *w = wynik ? wynik : &wyniki;
    if (!wlaczone(p, "PI_STAWKA") && !wlaczone(p, "PI_NORMA_CZASOWA") && !wlaczone(p, "PI_STAWKA_ZA_AKORD")) {
        AppIF->Kom(QStringLiteral("Nie wybrano żadnego parametru do aktualizacji."), vynKmn::kmnInformacja);
        return 0;
    }
    // Any answer other than yes ends with 0, before the database is touched.
    if (AppIF->Kom(QStringLiteral("Czy na pewno zaktualizować wybrane parametry bieżącymi wartościami?"),
                   vynKmn::kmnOstrzezenie)
        != vynKmn::odpTak)
        return 0;
    const int rezultat = AppLog::SPExecute(numer("SPI_P_EPR_AKTUALIZUJ_STAWKI"), p, w, AppDM->DbT);
    // A result of 0 or less goes back to the caller as it is, with no history row.
    if (rezultat <= 0)
        return rezultat;
    const TAppMapa historia{
        {QStringLiteral("ID"), QStringLiteral("0")},
        {QStringLiteral("KOD"), QStringLiteral(" ")},
        {QStringLiteral("OPIS"), TekstHistoriiStawek(*p, AppLog::vynValue(w, QStringLiteral("PO_LICZBA_REKORDOW")))}};
    DodajHistorie(&historia, kStatusStawek, Tabela(), 0);
    // The update is never undone: its history row is made permanent with it.
    AppDM->DbT->CommitTrans();
    return rezultat;
}

QVariant LogKnf::Knf_Wczytaj_Dane_Firmy(TvynParametry *)
{
    // Called for its effect on the shared company data alone; the empty QVariant means there is no
    // value to return.
    AppLog::WczytajDaneFirmy();
    return QVariant();
}

QVariant LogKnf::Knf_Id_Zmiennej(TvynParametry *parametry)
{
    const QString nazwa = parametry ? parametry->Val(QStringLiteral("ZMIENNA")).toString() : QString();
    TvynView *zmienne = AppIF ? AppIF->Views.Val(numer("MI_ZMNN")) : nullptr;
    // With no name the search is not run at all, and the caller gets the same 0 as for an unknown
    // variable.
    if (nazwa.isEmpty() || !zmienne)
        return 0;
    const TAppMapa warunek{{QStringLiteral("ZMIENNA"), nazwa}};
    QString id;
    zmienne->SelectFieldWhere(id, QStringLiteral("ID"), zmienne->MakeWhere(&warunek, QString()));
    // When no row matches, id is still empty and converts to 0.
    return id.trimmed().toInt();
}
