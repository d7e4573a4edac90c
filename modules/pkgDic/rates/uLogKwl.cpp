// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKwl.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicPrawa.h"
#include "uDicSloty.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

// Checks exchange rates before they are saved, answers look-ups from other modules and holds the
// day and currency tests that the bank download uses. A rate is identified throughout by its
// currency, type and day. The download is reached by this name in IF->Funkcje, where the
// constructor puts it and the destructor takes it out.
const QString kFunkcjaNbp = QStringLiteral("WypelnijTabeleKursowAktualnymiKursamiNBP");

// A text read as a whole number; 0 when it is none.
int calkowita(const TAppMapa *wartosci, const char *pole)
{
    return AppLog::vynIntValue(wartosci, QLatin1String(pole), 0);
}

}   // namespace

LogKwl::LogKwl() : TLog(IDX("MI_KWL"))
{
    UstawPrawa(dic::kPrawoSlownikow);
    UstawOperacje(sloty::kwl::kPobierzKurs, &LogKwl::PobierzKurs, TylkoOdczyt);
    // The stored function captures this object and must not outlive it. The result tells whether
    // the entry was made here, and the destructor removes it only then.
    if (IF)
        m_funkcjaNbp = IF->Funkcje.Ins(
            kFunkcjaNbp, [this](TvynParametry *p) { return WypelnijTabeleKursowAktualnymiKursamiNBP(p); });
}

LogKwl::~LogKwl()
{
    if (IF && m_funkcjaNbp)
        IF->Funkcje.Del(kFunkcjaNbp);
}

QString LogKwl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KWL_ID"));
}

QString LogKwl::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iBRAK_TYPU: return QStringLiteral("Proszę wybrać typ kursu!");
    case iBRAK_WALUTY: return QStringLiteral("Proszę wybrać walutę!");
    case iBRAK_KURSU: return QStringLiteral("Proszę wpisać kurs waluty!");
    case iKURS_ISTNIEJE: return QStringLiteral("Kurs waluty na wybrany dzień jest już określony");
    default: return QString();
    }
}

int LogKwl::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // A missing, blank or unreadable key is read as 0, so one test covers these cases and the case
    // of nothing chosen.
    if (calkowita(wartosci, "FK_WLT") < 1) {
        pole = QStringLiteral("FK_WLT");
        return Blad(iBRAK_WALUTY, QString(), vynKmn::kmnInformacja);
    }
    if (calkowita(wartosci, "FK_TKR") < 1) {
        pole = QStringLiteral("FK_TKR");
        return Blad(iBRAK_TYPU, QString(), vynKmn::kmnInformacja);
    }
    const double kurs = AppLog::vynStrToDouble(AppLog::vynValue(wartosci, QStringLiteral("KURS")), 0);
    // Written as a negation because a NaN fails every comparison: kurs <= 0 would let it pass.
    // Text that is no number is read as 0 and refused too.
    if (!(kurs > 0) || !std::isfinite(kurs)) {
        pole = QStringLiteral("KURS");
        return Blad(iBRAK_KURSU, QString(), vynKmn::kmnInformacja);
    }
    TvynTable *tabela = Tabela();
    if (!tabela)
        return 1;
    const TvynRecord warunki{{QStringLiteral("FK_TKR"), QString::number(calkowita(wartosci, "FK_TKR"))},
                             {QStringLiteral("FK_WLT"), QString::number(calkowita(wartosci, "FK_WLT"))},
                             {QStringLiteral("DATA"), AppLog::vynValue(wartosci, QStringLiteral("DATA"))}};
    QString where = tabela->MakeWhere(&warunki, QString());
    // An edited rate is compared with the other rates only: saved again under its own day it passes,
    // moved onto the day of another rate it is refused as an insert is.
    bool liczba = false;
    const qlonglong klucz = pk.trimmed().toLongLong(&liczba);
    // Editing rate 12 adds " AND ID <> 12". The key is put into the SQL text only after it has
    // been read as a number; for a new rate nothing is excluded.
    if (edycja && liczba)
        where += QStringLiteral(" AND ID <> %1").arg(klucz);
    if (tabela->RecExists(where))
        return Blad(iKURS_ISTNIEJE, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogKwl::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo < 1)
        return prawo;
    QString automat;
    if (TvynTable *tabela = Tabela())
        tabela->SelectFieldPk(automat, QStringLiteral("AUTOMAT"), QString::number(id));
    // The download stores its rates with AUTOMAT set to 1. The rights check comes before this
    // question, so a user who may not edit is not asked; an answer other than yes ends with 0 and
    // no form.
    if (automat.trimmed() == u"1"
        && AppIF->Kom(QStringLiteral("Kurs został dodany automatycznie na podstawie danych NBP. Czy kontynuować?"),
                      vynKmn::kmnOstrzezenie)
            != vynKmn::odpTak)
        return 0;
    return TLog::Edytuj(id, params, wartosci, owner);
}

bool LogKwl::JestKurs(const QString &data, const QString &tkr, const QString &wlt) const
{
    TvynTable *tabela = Tabela();
    if (!tabela)
        return false;
    const TvynRecord warunki{
        {QStringLiteral("FK_TKR"), tkr}, {QStringLiteral("FK_WLT"), wlt}, {QStringLiteral("DATA"), data}};
    return tabela->RecExists(tabela->MakeWhere(&warunki, QString()));
}

bool LogKwl::WszystkieWalutyPosiadajaKurs(const QString &data, const QString &tkr) const
{
    TvynTable *waluty = AppIF->Tables.Val(IDX("MI_WLT"));
    if (!waluty)
        return false;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("KOD"),
                    TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("PLN"), QString(), false, true));
    vyn::data::StringList klucze;
    // A negative result means the currencies could not be read, which must not pass for an empty
    // list, since an empty list counts as complete.
    if (waluty->SelectListWhere(&klucze, QStringLiteral("ID"), waluty->MakeWhere(&warunki, QString()), false, false,
                                false)
        < 0)
        return false;
    // Runs one query per currency and stops at the first without a rate.
    return std::all_of(klucze.begin(), klucze.end(),
                       [&](const vyn::data::StringItem &wlt) { return JestKurs(data, tkr, wlt.text); });
}

void LogKwl::ZwrocPiatekGdyNiedzielaLubSobota(QDate &data)
{
    // Sunday the 9th and Saturday the 8th both become Friday the 7th. Public holidays are not
    // considered, and an invalid date stays as it is, because its day of the week is 0.
    if (data.dayOfWeek() == Qt::Sunday)
        data = data.addDays(-2);
    else if (data.dayOfWeek() == Qt::Saturday)
        data = data.addDays(-1);
}

int LogKwl::PobierzKurs(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    // The parameters go to the procedure as they came and its outputs land in wynik; the owner and
    // the id play no part.
    return AppLog::SPExecute(IDX("SPI_P_KWL_POBIERZ_KURS_WALUTY"), params, wynik);
}
