// SPDX-License-Identifier: GPL-3.0-or-later
// The published operations of the employee logic.
#include "uLogPrc.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QDateTime>
#include <cstring>
#include <random>

using AppLog::vynValue;

namespace {

const QString kDataOd = QStringLiteral("DATA_OD");
const QString kDataDo = QStringLiteral("DATA_DO");
const QString kPrc = QStringLiteral("FK_KDN_PRC");
const QString kAgr = QStringLiteral("FK_KDN_AGR");
// The engine's null marker: the column becomes null.

TvynDbWhereConditions jestNull()
{
    return TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false);
}

TvynDbWhereConditions rowne(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

QDate data(const QString &tekst)
{
    QDate d;
    return vyn::rtl::TryStrToDate(tekst, d) ? d : QDate();
}

// The calendar-day logic, or null after a warning while no module registers it.
TLog *logikaDni()
{
    const int kdn = IDX("MI_KDN");
    TLog *log = AppIF ? AppIF->Logs.Val(kdn) : nullptr;
    if (!log && IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[TLog] Brak obiektu logiki %1 (dni kalendarza pracowników).").arg(kdn));
    return log;
}

}   // namespace

int LogPrc::DrukujRozliczeniePracownikow(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QDate dzis = QDate::currentDate();
    TAppMapa okres{{kDataOd, vyn::rtl::DateToStr(QDate(dzis.year(), dzis.month(), 1))},
                   {kDataDo, vyn::rtl::DateToStr(dzis)}};
    TAppMapa bezParametrow;
    const int wybor = AppIF ? AppIF->Dialog(IDX("DI_OKRES"), &okres, &bezParametrow, owner) : -1;
    if (wybor < 1)
        return wybor;
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    (*p)[kDataOd] = vynValue(&okres, kDataOd);
    (*p)[kDataDo] = vynValue(&okres, kDataDo);
    const TPrintOpener wydruk = AppIF->Prints.Val(IDX("PI_PRC"));
    if (!wydruk) {
        FunkcjaNiedostepna(QStringLiteral("[LogPrc] rozliczenie pracowników"));
        return -1;
    }
    return wydruk(id, Identyfikator(), QStringLiteral("Rozliczenie pracowników"), owner, p, nullptr);
}

int LogPrc::IdPrcFromNumSer(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    const QString numer = QStringLiteral("NUMER_SERYJNY");
    QString kod = vynValue(params, numer);
    if (kod.isEmpty() && vynValue(params, QStringLiteral("NIE_POKAZUJ_DLG"), QStringLiteral("0")) == u"0"
        && vynValue(params, QStringLiteral("WCZYTAJ_KOD"), QStringLiteral("1")) == u"1" && AppIF) {
        TAppMapa wartosci;
        TAppMapa dialog{{QStringLiteral("_@TITLE"), QStringLiteral(" · LOGOWANIE PRACOWNIKA · ")},
                        {QStringLiteral("_@BITMAP"), QStringLiteral("1")},
                        {QStringLiteral("PASSWORD"), QStringLiteral("1")}};
        if (AppIF->Dialog(IDX("DI_NSR"), &wartosci, &dialog, owner) <= 0) {
            if (wynik)
                (*wynik)[QStringLiteral("ANULOWANO")] = QStringLiteral("1");
            return 0;
        }
        kod = vynValue(&wartosci, numer);
    }
    TvynTable *tabela = Tabela();
    if (kod.isEmpty() || !tabela)
        return 0;
    // The where builder writes the code as a value, whatever it holds.
    const TvynRecord warunek{{numer, kod}};
    TvynRecord pracownik;
    if (tabela->SelectRecordWhere(&pracownik, tabela->MakeWhere(&warunek, QString()), true) <= 0)
        return 0;
    if (vynValue(&pracownik, QStringLiteral("NIEAKTYWNY")).trimmed() == u"1") {
        AppIF->Kom(QStringLiteral("Pracownik jest nieaktywny."), vynKmn::kmnInformacja, 3);
        if (wynik)
            (*wynik)[QStringLiteral("NIEAKTYWNY")] = QStringLiteral("1");
        return 0;
    }
    return vynValue(&pracownik, QStringLiteral("ID")).trimmed().toInt();
}

int LogPrc::GenerujIdPracownika(TAppMapa *, QWidget *, int, TAppMapa *wynik)
{
    // Reseeded from the clock in whole seconds on every call: two calls within a second agree.
    std::mt19937 los(static_cast<std::mt19937::result_type>(QDateTime::currentSecsSinceEpoch()));
    const std::size_t dlugosc = std::strlen(kAlfabet);
    QString id;
    for (int i = 0; i < 9; ++i)
        id += QLatin1Char(kAlfabet[los() % dlugosc]);
    if (wynik)
        wynik->try_emplace(QStringLiteral("ID"), id);
    return 1;
}

int LogPrc::ZaznaczUprawnienie(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    TAppMapa we{{QStringLiteral("PI_PRC_ID"), vynValue(params, QStringLiteral("PRC_ID"))},
                {QStringLiteral("PI_UPR"), vynValue(params, QStringLiteral("UPR_ID"))},
                {QStringLiteral("PI_AKTYWNE"), vynValue(params, QStringLiteral("AKTYWNE"))},
                {QStringLiteral("PI_STAN"), vynValue(params, QStringLiteral("STAN"))}};
    return AppLog::SPExecute(IDX("SPI_P_UPDATE_PRC_UPR"), &we);
}

int LogPrc::UstawDzienWolny(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QDate od = data(vynValue(params, kDataOd));
    if (!od.isValid())
        return -1;
    const QDate doDnia = vynValue(params, kDataDo).isEmpty() ? od : data(vynValue(params, kDataDo));
    const QString indeks = vynValue(params, QStringLiteral("DZIEN_INDEX"));
    const QString osoba = vynValue(params, QStringLiteral("ID_PRC"));
    const bool grupa = vynValue(params, QStringLiteral("GRUPA_AKORDOWA"), QStringLiteral("0")) == u"1";
    // Only the employee's own row, a group's row and a firm-wide row are known.
    if (indeks != u"0" && indeks != u"1" && indeks != u"2")
        return -1;
    TvynTable *dni = AppIF ? AppIF->Tables.Val(IDX("MI_KDN")) : nullptr;
    if (!dni || !doDnia.isValid())
        return -1;

    TvynConditions warunki;
    if (indeks != u"2")
        warunki.emplace(kPrc, rowne(osoba));
    if (indeks == u"1")
        warunki.emplace(kAgr, TvynDbWhereConditions(vynSqlGlobal::woIsNotNull, QString(), QString(), false, false));
    if (indeks == u"2") {
        warunki.emplace(kAgr, jestNull());
        warunki.emplace(kPrc, jestNull());
    }
    warunki.emplace(QStringLiteral("DZIEN"),
                    TvynDbWhereConditions(vynSqlGlobal::woBetween, vyn::rtl::DateToStr(od), vyn::rtl::DateToStr(doDnia),
                                          false, false));

    TAppMapa wartosci{{QStringLiteral("ID"), vynValue(params, QStringLiteral("ID"), QStringLiteral("0"))},
                      {kDataOd, vyn::rtl::DateToStr(od)},
                      {kDataDo, vyn::rtl::DateToStr(doDnia)},
                      {QStringLiteral("DZIEN_INDEX"), indeks},
                      {QStringLiteral("GRUPA_AKORDOWA"), grupa ? QStringLiteral("1") : QStringLiteral("0")}};
    if (indeks != u"2")
        wartosci[kPrc] = osoba;
    TvynRecord znaleziony;
    const bool jest = dni->SelectRecordWhere(&znaleziony, dni->MakeWhere(&warunki, QString()), true) > 0;
    if (jest)
        for (const char *pole : {"STATUS", "FK_KDN_PNB", "UWAGI"})
            wartosci[QLatin1String(pole)] = vynValue(&znaleziony, QLatin1String(pole));
    // The day variant of the work-day dialog: STATUS comes back as the item number, which is the code.
    TAppMapa dialog{{QStringLiteral("_@TITLE"), QStringLiteral(" · KALENDARZ PRACY · ")},
                    {QStringLiteral("TRYB"), QStringLiteral("KDN")}};
    if (AppIF->Dialog(IDX("DI_KLN_PRC"), &wartosci, &dialog, owner) <= 0)
        return 0;
    TLog *logika = logikaDni();
    if (!logika)
        return -1;
    if (jest && vynValue(&wartosci, kDataOd) != vyn::rtl::DateToStr(od))
        logika->Usun(vynValue(&znaleziony, QStringLiteral("ID")), nullptr);

    const QString status = vynValue(&wartosci, QStringLiteral("STATUS")).trimmed();
    const QString kod = status == u"0" || status == u"1" || status == u"2" ? status : QString();
    // The targets: the members of the piece-work group, or the one employee of the dialog.
    std::vector<QString> pracownicy;
    QString klucz = QStringLiteral("0");
    if (grupa) {
        TvynTable *czlonkowie = AppIF->Tables.Val(IDX("MI_APR"));
        TvynRecordSet wiersze;
        const TvynRecord wGrupie{{QStringLiteral("FK_APR_AGR"), osoba}};
        if (czlonkowie)
            czlonkowie->SelectRecordSet(&wiersze, czlonkowie->MakeWhere(&wGrupie, QString()), QStringLiteral("ID"),
                                        true);
        for (const TvynRecord &w : wiersze)
            pracownicy.push_back(vynValue(&w, QStringLiteral("FK_APR_PRC")));
        if (!wiersze.empty())
            klucz = vynValue(&wiersze.front(), QStringLiteral("FK_APR_AGR"));
    } else {
        pracownicy.push_back(vynValue(&wartosci, kPrc));
    }

    const QDate pierwszy = data(vynValue(&wartosci, kDataOd));
    const QDate ostatni = data(vynValue(&wartosci, kDataDo));
    for (const QString &pracownik : pracownicy) {
        for (QDate d = pierwszy; d.isValid() && ostatni.isValid() && d <= ostatni; d = d.addDays(1)) {
            TAppMapa dzien{{QStringLiteral("UWAGI"), vynValue(&wartosci, QStringLiteral("UWAGI"))},
                           {QStringLiteral("STATUS"), kod},
                           {QStringLiteral("DZIEN"), vyn::rtl::DateToStr(d)},
                           {QStringLiteral("FK_KDN_PNB"),
                            kod == u"1" ? vynValue(&wartosci, QStringLiteral("FK_KDN_PNB")) : AppLog::kNull}};
            TvynConditions szukaj;
            if (indeks == u"0") {
                dzien[kPrc] = pracownik;
                szukaj.emplace(kPrc, rowne(pracownik));
                szukaj.emplace(kAgr, jestNull());
            } else if (indeks == u"1") {
                dzien[kAgr] = klucz;
                dzien[kPrc] = pracownik;
                szukaj.emplace(kAgr, rowne(klucz));
                szukaj.emplace(kPrc, rowne(pracownik));
            } else {
                dzien[kPrc] = AppLog::kNull;
                szukaj.emplace(kPrc, jestNull());
            }
            szukaj.emplace(QStringLiteral("DZIEN"), rowne(vyn::rtl::DateToStr(d)));
            TvynRecord stary;
            const bool istnieje = dni->SelectRecordWhere(&stary, dni->MakeWhere(&szukaj, QString()), true) > 0;
            QString pole;
            logika->Zapisz(istnieje, istnieje ? vynValue(&stary, QStringLiteral("ID")) : QStringLiteral("0"), pole,
                           &dzien, false, false);
        }
    }
    return 0;
}
