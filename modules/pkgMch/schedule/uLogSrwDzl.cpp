// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSrwDzl.h"

#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynDbTechIBC.h"
#include "uvynPomocLogiki.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <algorithm>
#include <cmath>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Plans activities on service orders, edits and deletes them, and changes their employees and
// dates. A positive key is a stored row; a negative one is a row of the plan that has to be stored
// before it can be written to. Edits, deletions, employee assignments and date changes therefore
// pass their keys through zUtrwalonymi, which stores plan rows and hands the resulting keys to the
// actual work. The constructor also publishes three methods as named functions in IF, and the
// destructor withdraws them.
const QString kTakSrwDzl = QStringLiteral("1");
const QString kZlecenieSrwDzl = QStringLiteral("FK_SDZ_SRW");
const QString kDefinicja = QStringLiteral("FK_SDZ_DZL");
const QString kObiektSrwDzl = QStringLiteral("FK_SDZ_MSZ");
const QString kMinuty = QStringLiteral("CZAS_PLANOWANY");
const QString kCzynnosciSrwDzl = QStringLiteral("SDZ_IDS");
const QString kPracownicySrwDzl = QStringLiteral("PRC_IDS");

constexpr int iBRAK_PRACOWNIKOW = -301;

const char *const kPrzypiszSrwDzl = "Sdz_Przypisz_Pracownikow";
const char *const kUsun = "Sdz_Usun_Pracownikow";
const char *const kZmienDate = "Sdz_Zmien_Date";

void logujSrwDzl(const QString &tekst)
{
    // Without an interface or a log the message is dropped, so logging cannot stop the calling
    // method.
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogSrwDzl] ") + tekst);
}

QString parametr(TvynParametry *p, const QString &nazwa)
{
    // A null parameter set, a missing name and an empty value all give an empty string; callers
    // cannot tell them apart.
    return p && p->Exs(nazwa) ? p->Val().toString() : QString();
}

// The non-zero keys of SDZ_IDS (a negative one is a row of the plan); an item that is no key is left out.
QList<int> kluczeCzynnosci(TvynParametry *p)
{
    QList<int> klucze;
    for (const QString &tekst : parametr(p, kCzynnosciSrwDzl).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        // The text "12, -5,x,0" gives 12 and -5: spaces are trimmed, while "x" fails the
        // conversion and 0 is no key. A number too large for int fails it too.
        if (const int klucz = tekst.trimmed().toInt(&ok); ok && klucz != 0)
            klucze << klucz;
    }
    return klucze;
}

// The keys of SDZ_IDS when PRC_IDS is empty; none otherwise (no caller passes employees).
QList<int> czynnosci(TvynParametry *p)
{
    if (!parametr(p, kPracownicySrwDzl).trimmed().isEmpty())
        return {};
    return kluczeCzynnosci(p);
}

bool zPlanu(const QList<int> &klucze)
{
    // One negative key is enough to send the whole list through storing, even when the others are
    // stored already.
    return std::any_of(klucze.begin(), klucze.end(), [](int k) { return k < 0; });
}

// The employee chooser (no owner) with the title and further params: the chosen keys.
QList<int> wybierzPracownikow(const char *tytul, TAppMapa dodatkowe = {})
{
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), kTakSrwDzl},  {QStringLiteral("_@TITLE"), QString::fromUtf8(tytul)},
                   {QStringLiteral("_@MULTISELECT"), kTakSrwDzl}, {QStringLiteral("_@CHECK"), kTakSrwDzl},
                   {QStringLiteral("NIE_SYSTEMOWY"), kTakSrwDzl}, {QStringLiteral("PRACOWNICY_UR"), kTakSrwDzl}};
    // merge moves entries out of its argument, which is why dodatkowe is taken by value. A name
    // already in wybor keeps the value set above.
    wybor.merge(dodatkowe);
    // The return value just tells whether a choice was made; the chosen keys are read back from
    // wybor, which the chooser fills.
    if (mch::Wybierz(IDX("MI_PRC"), wybor, nullptr) <= 0)
        return {};
    return mch::WybraneKlucze(wybor);
}

}   // namespace

LogSrwDzl::LogSrwDzl() : TLog(IDX("MI_SRWDZL"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_ZLC_EDC"));
    // Without the interface the object still works as a logic class, but its functions are not
    // published.
    if (!IF)
        return;
    const std::pair<const char *, int (LogSrwDzl::*)(TvynParametry *)> funkcje[] = {
        {kPrzypiszSrwDzl, &LogSrwDzl::PrzypiszPracownikow},
        {kUsun, &LogSrwDzl::UsunPracownikow},
        {kZmienDate, &LogSrwDzl::ZmienDate},
    };
    for (const auto &[nazwa, metoda] : funkcje) {
        const QString n = QLatin1String(nazwa);
        // The lambda keeps this, so the entry must not outlive the object. Just the names that Ins
        // accepted are remembered; the destructor thus leaves alone an entry that belongs to
        // someone else.
        if (IF->Funkcje.Ins(n, [this, metoda = metoda](TvynParametry *p) { return QVariant((this->*metoda)(p)); }))
            m_funkcje << n;
    }
}

LogSrwDzl::~LogSrwDzl()
{
    if (IF)
        for (const QString &n : std::as_const(m_funkcje))
            IF->Funkcje.Del(n);
}

QString LogSrwDzl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SRWDZL_ID"));
}

QString LogSrwDzl::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{iBRAK_PRACOWNIKOW, "Brak pracowników przydzielonych do wybranych czynności."}});
}

// Turns hours as text into whole minutes, cutting off the rest: 0.33 h is 19.8 and gives 19. The
// small correction takes the sign of the value, so negative hours are treated alike. Text that is
// no number counts as 0.
int LogSrwDzl::MinutyDefinicji(const QString &godziny)
{
    const double minuty = AppLog::vynStrToDouble(godziny.trimmed(), 0.0) * 60.0;
    // A decimal of hours is seldom exact in binary: 0.35 h is 21 minutes, not 20.99...
    return int(std::trunc(minuty + std::copysign(1e-6, minuty)));
}

int LogSrwDzl::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa lokalneParams, lokalneWartosci;
    TAppMapa &p = params ? *params : lokalneParams;
    TAppMapa &w = wartosci ? *wartosci : lokalneWartosci;
    // With DO_MASZYNY set to 1 the user first picks an object and the form opens for one activity;
    // otherwise the values must name an order, to which several activities can be added at once.
    if (vynValue(&p, QStringLiteral("DO_MASZYNY")) == kTakSrwDzl)
        return dodajDoObiektu(p, w, owner);
    const int zlecenie = vynIntValue(&w, kZlecenieSrwDzl, 0);
    return zlecenie > 0 ? dodajDoZlecenia(zlecenie, p, owner) : 0;
}

int LogSrwDzl::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before the row is stored, so a refused edit leaves the plan row as it
    // was.
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    // The form reads and writes a stored row.
    const int klucz = UtrwalJeden(id);
    return klucz > 0 ? formularz(true, QString::number(klucz), params, wartosci, owner) : 0;
}

int LogSrwDzl::UsunWiele(const QString &pkList, TAppMapa *params)
{
    const QStringList lista = vyn::views::KluczeCalkowite(pkList);
    QList<int> klucze;
    for (const QString &k : lista)
        klucze << k.toInt();
    // With stored keys alone the base class does everything, its own check of the right included.
    if (!zPlanu(klucze))
        return TLog::UsunWiele(pkList, params);
    // Asked here because storing the plan rows comes before the base class gets its turn. lista is
    // not empty: zPlanu has just found a negative key in it.
    if (const int prawo = Prawo(Polecenie::Usun, lista.front()); prawo <= 0)
        return prawo;
    // The base class receives the keys of the stored rows in place of the plan keys.
    return zUtrwalonymi(klucze, [&](const QList<int> &zapisane, TvynDbTech *) {
        return TLog::UsunWiele(mch::TekstKluczy(zapisane), params);
    });
}

// The employee records (MI_SPC) move together with this table, so that work on both goes through
// the same database object.
void LogSrwDzl::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    vyn::views::PrzeniesRekordy(IDX("MI_SPC"), dbt);
}

QList<int> LogSrwDzl::Utrwal(const QList<int> &klucze)
{
    // Stored keys come back unchanged and without a database call.
    if (!zPlanu(klucze))
        return klucze;
    TvynDbTech *dbt = Tabela() ? Tabela()->getDbT() : nullptr;
    // An empty list means failure, here as well as after a failed procedure; zUtrwalonymi then
    // skips its work.
    if (!dbt)
        return {};
    // The whole list goes to the procedure, stored keys included, and its answer replaces the
    // list.
    TvynRecord we{{QStringLiteral("PI_SDZ_IDS"), mch::TekstKluczy(klucze)}};
    TvynRecord wy{{QStringLiteral("PO_SDZ_IDS"), QString()}};
    if (dbt->ExecProc(QStringLiteral("P_SDZ_UTRWAL_LISTA"), &we, &wy) < 0) {
        dbt->ReportLastProcFailure();
        return {};
    }
    return mch::Klucze(wy[QStringLiteral("PO_SDZ_IDS")]);
}

// Runs praca on stored keys and returns its result, or 0 when the plan rows could not be stored.
// Storing and praca share one transaction, so praca should use the database object it is given.
int LogSrwDzl::zUtrwalonymi(const QList<int> &klucze, const std::function<int(const QList<int> &, TvynDbTech *)> &praca)
{
    // Nothing has to be stored, so praca runs at once, outside any transaction opened here and
    // with a null database object.
    if (!zPlanu(klucze))
        return praca(klucze, nullptr);
    // getDbT is read when the lambda runs, after the records may have been moved to the
    // transaction. Tabela() is not null at that point, since Utrwal returns keys for a list with
    // plan rows just when it has a table.
    const auto utrwalone = [&] {
        const QList<int> zapisane = Utrwal(klucze);
        return zapisane.isEmpty() ? 0 : praca(zapisane, Tabela()->getDbT());
    };
    // Inside a transaction of the caller (the records moved) the rows join it.
    if (Tabela() && AppDM && Tabela()->getDbT() != AppDM->DbT)
        return utrwalone();
    return vyn::views::WTransakcji(*this, utrwalone);
}

int LogSrwDzl::UtrwalJeden(int klucz)
{
    // The key leaves the lambda through this variable, because the lambda's return value is the
    // success code. It is handed out just when the whole run succeeded; otherwise the result is 0.
    int zapisany = 0;
    const int wynik = zUtrwalonymi({klucz}, [&](const QList<int> &zapisane, TvynDbTech *) {
        zapisany = zapisane.front();
        return 1;
    });
    return wynik > 0 ? zapisany : 0;
}

int LogSrwDzl::Zapisana(int klucz)
{
    // Zero and positive keys need no logic object and are returned as they are.
    if (klucz >= 0)
        return klucz;
    // The cast gives null when nothing, or an object of another class, is registered under
    // MI_SRWDZL; the result is then 0.
    auto *log = AppIF ? dynamic_cast<LogSrwDzl *>(AppIF->Logs.Val(IDX("MI_SRWDZL"))) : nullptr;
    return log ? log->UtrwalJeden(klucz) : 0;
}

int LogSrwDzl::ZapiszPolaCzynnosci(int id, TAppMapa &wartosci)
{
    // Storing the plan row and writing its fields form one piece of work; the fields go to the new
    // key, not to id.
    return zUtrwalonymi({id}, [&](const QList<int> &zapisane, TvynDbTech *) {
        return ZapiszPola(QString::number(zapisane.front()), wartosci);
    });
}

int LogSrwDzl::formularz(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int sdz = IDX("MI_SDZ");
    // The form is registered under MI_SDZ, not under this class's identifier. Testing Exs first
    // keeps a missing form from being called.
    if (!AppIF || !AppIF->Edits.Exs(sdz)) {
        logujSrwDzl(QStringLiteral("Brak formularza zaplanowanej czynności."));
        return 0;
    }
    return AppIF->Edits.Val(sdz)(Identyfikator(), edycja, id, params, wartosci, owner);
}

int LogSrwDzl::dodajDoObiektu(TAppMapa &params, TAppMapa &wartosci, QWidget *owner)
{
    TAppMapa wyborObiektu{{QStringLiteral("_@NO_DETAILS"), kTakSrwDzl},
                          {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ OBIEKT · ")}};
    const int obiekt = mch::Wybierz(IDX("MI_MSZ"), wyborObiektu, owner);
    if (obiekt <= 0)
        return 0;
    // Written into the caller's values, from which the form opened below takes the object.
    wartosci[kObiektSrwDzl] = QString::number(obiekt);

    TAppMapa wyborCzynnosci{{QStringLiteral("_@NO_DETAILS"), kTakSrwDzl},
                            {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ CZYNNOŚĆ · ")},
                            {QStringLiteral("FK_MSZ"), QString::number(obiekt)},
                            {QStringLiteral("BEZ_AWARII"), kTakSrwDzl}};
    const int definicja = mch::Wybierz(IDX("MI_DZL"), wyborCzynnosci, owner);
    if (definicja <= 0)
        return 0;
    // Stays empty when the definitions table is not available, which gives 0 planned minutes.
    QString godziny;
    if (TvynTable *definicje = mch::Tabela(IDX("MI_DZL")))
        definicje->SelectFieldPk(godziny, QStringLiteral("CZAS"), QString::number(definicja));
    wartosci[kDefinicja] = QString::number(definicja);
    // The definition holds hours and the activity minutes: 1.5 h becomes 90.
    wartosci[kMinuty] = QString::number(MinutyDefinicji(godziny));
    return formularz(false, QStringLiteral("0"), &params, &wartosci, owner);
}

int LogSrwDzl::dodajDoZlecenia(int zlecenie, const TAppMapa &params, QWidget *owner)
{
    QString obiekt;
    // The order's object limits the chooser to the definitions offered for it.
    if (TvynTable *zlecenia = mch::Tabela(IDX("MI_SRW")))
        zlecenia->SelectFieldPk(obiekt, QStringLiteral("FK_SRW_MSZ"), QString::number(zlecenie));
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), kTakSrwDzl},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ CZYNNOŚCI · ")},
                   {QStringLiteral("_@MULTISELECT"), kTakSrwDzl},
                   {QStringLiteral("_@CHECK"), kTakSrwDzl},
                   {QStringLiteral("FK_MSZ"), obiekt},
                   {QStringLiteral("BEZ_AWARII"), kTakSrwDzl}};
    // Passed on just when positive, so the chooser gets no failure filter with an empty key.
    if (const int awaria = vynIntValue(&params, QStringLiteral("ID_DZL_AWARIA"), 0); awaria > 0)
        wybor[QStringLiteral("ID_DZL_AWARIA")] = QString::number(awaria);
    if (mch::Wybierz(IDX("MI_DZL"), wybor, owner) <= 0)
        return 0;
    // Holds the key of the last activity added. If three definitions give 101, 0 (already on the
    // order) and 102, the result is 102; it stays 0 when none was added.
    int wynik = 0;
    for (const int definicja : mch::WybraneKlucze(wybor))
        if (const int id = zaplanuj(zlecenie, definicja); id > 0)
            wynik = id;
    return wynik;
}

// One definition on the order with its default employee and its parts: the new key; 0 when the
// order has the definition already, the insert's refusal otherwise.
int LogSrwDzl::zaplanuj(int zlecenie, int definicja)
{
    TAppMapa dzl;
    if (TvynTable *definicje = mch::Tabela(IDX("MI_DZL")))
        definicje->SelectRecordPk(&dzl, QString::number(definicja), true);
    // Keeps a definition from appearing twice on one order when the user ticks it again.
    if (mch::JestPara(Tabela(), kZlecenieSrwDzl, zlecenie, kDefinicja, definicja))
        return 0;
    TAppMapa czynnosc{{kDefinicja, QString::number(definicja)},
                      {kZlecenieSrwDzl, QString::number(zlecenie)},
                      {kMinuty, QString::number(MinutyDefinicji(vynValue(&dzl, QStringLiteral("CZAS"))))}};
    QString pole;
    const int id = Zapisz(false, QStringLiteral("0"), pole, &czynnosc, true, true);
    // The employee and the parts refer to the new key, so neither is attempted without it.
    if (id <= 0)
        return id;
    // A definition without a default employee is planned with nobody assigned.
    if (const int pracownik = vynIntValue(&dzl, QStringLiteral("FK_DZL_PRC"), 0); pracownik > 0) {
        TAppMapa obsada{{QStringLiteral("FK_SPC_PRC"), QString::number(pracownik)},
                        {QStringLiteral("FK_SPC_SRW"), QString::number(zlecenie)},
                        {QStringLiteral("FK_SPC_SDZ"), QString::number(id)}};
        mch::WstawRekord(IDX("MI_SPC"), "P_SPC_ID", obsada, true);
    }
    // The procedure works from the activity's key, so it has to follow the insert. Its outcome
    // does not change the returned key.
    TAppMapa we{{QStringLiteral("PI_SDZ_ID"), QString::number(id)}}, wy;
    AppLog::SPExecute(IDX("SPI_P_SDZ_PRZYDZIEL_CZESCI"), &we, &wy);
    return id;
}

int LogSrwDzl::PrzypiszPracownikow(TvynParametry *p)
{
    const QList<int> klucze = czynnosci(p);
    if (klucze.isEmpty())
        return 0;
    // The employees are chosen before anything is stored; cancelling leaves the plan rows
    // unstored.
    const QList<int> pracownicy = wybierzPracownikow(" · WYBIERZ PRACOWNIKÓW · ");
    if (pracownicy.isEmpty())
        return 0;
    const QString wybrani = mch::TekstKluczy(pracownicy);
    return zUtrwalonymi(klucze, [&](const QList<int> &zapisane, TvynDbTech *) {
        // One call per activity, each with the full list of employees: activities 12 and 15 with
        // employees 3 and 8 make two calls, each given "3,8".
        for (const int sdz : zapisane)
            AppLog::MultiInsert(QStringLiteral("MI_SPC"), QStringLiteral("FK_SPC_SDZ"), QString::number(sdz),
                                QStringLiteral("FK_SPC_PRC"), wybrani);
        // The number of activities handled, not of employee rows inserted.
        return int(zapisane.size());
    });
}

int LogSrwDzl::UsunPracownikow(TvynParametry *p)
{
    // A row of the plan has no employees.
    QList<int> klucze = czynnosci(p);
    // After this the list may be empty, when it held plan rows alone, and the method ends with 0.
    klucze.removeIf([](int k) { return k < 0; });
    TvynTable *obsada = mch::Tabela(IDX("MI_SPC"));
    if (klucze.isEmpty() || !obsada)
        return 0;
    // The key lists reach the statements through the data layer's key condition.
    TvynConditions warunki;
    // The map is used twice: alone it finds the assigned employees, and with the employee
    // condition added later it selects the rows to delete.
    warunki.emplace(QStringLiteral("FK_SPC_SDZ"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, mch::TekstKluczy(klucze), QString(), false, false));
    vyn::data::StringList przydzieleni;
    obsada->SelectListWhere(&przydzieleni, QStringLiteral("FK_SPC_PRC"), obsada->MakeWhere(&warunki, QString()), false,
                            true, false);
    // Tells the user that there is nobody to remove, instead of opening an empty chooser.
    if (przydzieleni.isEmpty())
        return Blad(iBRAK_PRACOWNIKOW, QString(), vynKmn::kmnInformacja);
    // PRC_IDS gives the chooser the keys of the employees assigned to at least one of the
    // activities.
    const QList<int> pracownicy =
        wybierzPracownikow(" · WYBIERZ PRACOWNIKÓW DO USUNIĘCIA Z CZYNNOŚCI · ",
                           {{kPracownicySrwDzl, mch::TekstKluczy(mch::Klucze(przydzieleni.texts().join(u',')))}});
    if (pracownicy.isEmpty())
        return 0;
    // One statement for every activity and every chosen employee.
    warunki.emplace(QStringLiteral("FK_SPC_PRC"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, mch::TekstKluczy(pracownicy), QString(), false, false));
    // Both conditions apply, so a chosen employee is removed from the listed activities and keeps
    // the others.
    obsada->DeleteWhere(obsada->MakeWhere(&warunki, QString()));
    // Counts the stored activities in the request, including those that had none of the chosen
    // employees.
    return int(klucze.size());
}

int LogSrwDzl::ZmienDate(TvynParametry *p)
{
    // Unlike the employee functions, this one reads SDZ_IDS directly, so a filled PRC_IDS does not
    // empty the list.
    const QList<int> klucze = kluczeCzynnosci(p);
    const int dialog = IDX("DI_SDZ_DATA");
    if (klucze.isEmpty())
        return 0;
    if (!AppIF)
        return 0;
    TAppMapa wartosci, params;
    if (AppIF->Dialog(dialog, &wartosci, &params, nullptr) <= 0)
        return 0;
    // What the dialog leaves empty (the number and unit of a move to a day) goes as no value.
    TAppMapa we;
    // Pairs each procedure input with the dialog field that supplies it; the unit goes from
    // FK_DZL_OJD to PI_OJD_ID.
    for (const auto &[wejscie, pole] :
         {std::pair{"PI_ILOSC_OKRESOW", "ILOSC_OKRESOW"}, std::pair{"PI_OJD_ID", "FK_DZL_OJD"},
          std::pair{"PI_DATA", "DATA"}, std::pair{"PI_RODZAJ", "RODZAJ"}})
        if (const QString v = vynValue(&wartosci, QLatin1String(pole)).trimmed(); !v.isEmpty())
            we[QLatin1String(wejscie)] = v;
    // The keys are added inside the lambda because those of plan rows are known just after
    // storing. Passing dbt on lets the date change join the transaction that stored them; it is
    // null when nothing had to be stored.
    zUtrwalonymi(klucze, [&](const QList<int> &zapisane, TvynDbTech *dbt) {
        we[QStringLiteral("PI_SDZ_IDS")] = mch::TekstKluczy(zapisane);
        TAppMapa wy;
        return AppLog::SPExecute(IDX("SPI_P_SDZ_ZMIEN_DATY"), &we, &wy, dbt);
    });
    return 0;
}
