// SPDX-License-Identifier: GPL-3.0-or-later
// The reports' windows: the chooser of open reports, by currency when asked; a register's reports
// list with its columns and sums, its "Zamknij" (a closed report changes nothing and the list is
// not refreshed) and its print button (nothing from an empty list, else the report's print); the
// report form's proposal by the register's period, its locks, and a save that keeps an operation
// another workstation booked meanwhile.

#include "AppDmTestSupport.h"
#include "CshTestSupport.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "Convert.h"
#include "Regional.h"
#include "Screenshots.h"
#include "EditorTypes.h"
#include "ModalDriver.h"
#include "uLogRkb.h"
#include "ufmRkbLst.h"
#include "ufmRkbWybLst.h"
#include "ufrRkbEdc.h"
#include "ufrRkbPrn.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uvynDbControls2.h"

#include <QAbstractButton>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>

using namespace csh_test;
namespace w = vyn::widgets;

namespace {

// Keys resolved at compile time. This one selects the report list in fmLista, the report form in
// Edits and the adding object in Logs, so the tests reach all three through the same number.
inline constexpr int kRkb = IDX("MI_RKB");
inline constexpr int kRkbWyb = IDX("MI_RKBWYB");

// The column's values in the list, sorted.
QStringList kodyListy(const TxfmListaBazowa &lista, const char *kolumna)
{
    // Sorted so that the comparisons do not depend on the order in which the list shows its rows.
    // Duplicates stay, so the size is still the number of rows.
    QStringList w = wierszeListy(lista, kolumna);
    w.sort();
    return w;
}

// The fixture adds to Csh a parent widget for the opened lists and the parameter map those lists
// are given. Free helpers further down open the report form, which runs modally and needs neither
// of them.
class CshRaportyOkna : public Csh
{
protected:
    static void SetUpTestSuite()
    {
        Csh::SetUpTestSuite();
        akcjeWydrukow();
    }
    void SetUp() override
    {
        Csh::SetUp();
        // The lists are opened inside this widget and the pictures are taken of it, so its size is
        // set before a list is created.
        rodzic.resize(900, 400);
    }

    // Opens list n and returns it as T, or null when the created window is of another class;
    // callers therefore assert on the result before using it.
    template <class T>
    T *lista(int n, TAppMapa params)
    {
        // fmLista receives a pointer to the map, so the map is kept in the fixture, where it
        // outlives this call. The next call overwrites it: finish with one list before opening
        // another.
        m_params = std::move(params);
        return qobject_cast<T *>(AppIF->fmLista(n, kRkb, kRkbWyb, &m_params, &rodzic));
    }

    // The print of PI_RKB stood in for: its calls' key, identifier, title and cashier.
    struct Druk
    {
        // Replaces the print opener for the lifetime of the object. The old opener must be read
        // before InsOvr puts the new one in its place, or the destructor would have nothing to
        // restore.
        Druk()
        {
            stary = AppIF->Prints.Val(n);
            AppIF->Prints.InsOvr(
                n, [this](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *params, TAppMapa *) {
                    // The title and the cashier go into one arg call, which fills both places in a
                    // single pass, so a percent sign in the title cannot be taken for a place
                    // marker. Without parameters the cashier part stays empty.
                    wywolania << QStringLiteral("%1|%2|%3|%4")
                                     .arg(id)
                                     .arg(indeks)
                                     .arg(tytul, params ? (*params)[QStringLiteral("KASJER_NAZWA1")] : QString());
                    // A positive result, which is also what the real print is asserted to return
                    // in the PDF test.
                    return 1;
                });
        }
        // Puts the old opener back even when an assertion leaves the test early. The installed
        // lambda holds this object's address, so it must not stay registered after the object is
        // gone, and for the same reason copying is deleted.
        ~Druk() { AppIF->Prints.InsOvr(n, stary); }
        Druk(const Druk &) = delete;
        Druk &operator=(const Druk &) = delete;
        // Declared among the members, yet already set when the constructor body runs, since member
        // initialisers come first. The constructor and the destructor thus use the same key.
        const int n = IDX("PI_RKB");
        TPrintOpener stary;
        QStringList wywolania;
    };

    QWidget rodzic;

private:
    TAppMapa m_params;
};

TEST_F(CshRaportyOkna, WyborOtwartychRaportowWedlugWaluty)
{
    // Three reports separate the two conditions: an open one in the other currency, a closed one
    // in the wanted currency and an open one in the wanted currency. Only the last may pass the
    // currency filter.
    const QString pln = rejestr(QStringLiteral("WYB-PLN"));
    const QString eur = rejestr(QStringLiteral("WYB-EUR"), QString(), QStringLiteral("2"));
    raport(pln, QStringLiteral("WYB-PLN-OTWARTY"), "2029-03-01", "2029-03-31");
    zamknij(raport(eur, QStringLiteral("WYB-EUR-ZAMKNIETY"), "2029-03-01", "2029-03-31"));
    raport(eur, QStringLiteral("WYB-EUR-OTWARTY"), "2029-04-01", "2029-04-30");
    // Counted in the database instead of written as a number, because the chooser is not limited
    // to this test's registers and may show other open reports too.
    const int otwarte = liczba(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB WHERE STATUS = 0"));
    const struct
    {
        const char *nazwa;
        TAppMapa params;
        QStringList zawiera, bez;
        int ile;
    } przypadki[] = {
        {"EUR",
         {{"FK_WLT", "2"}},
         {"WYB-EUR-OTWARTY"},
         {"WYB-PLN-OTWARTY", "WYB-EUR-ZAMKNIETY"},
         liczba(QStringLiteral("SELECT COUNT(*) FROM V_RAPORTY_KB WHERE STATUS = 0 AND RBN_FK_WLT = 2"))},
        {"any currency", {}, {"WYB-EUR-OTWARTY", "WYB-PLN-OTWARTY"}, {"WYB-EUR-ZAMKNIETY"}, otwarte},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        auto *wybor = lista<TfmRkbWybLst>(kRkbWyb, p.params);
        ASSERT_NE(wybor, nullptr);
        const QStringList kody = kodyListy(*wybor, "KOD");
        for (const QString &k : p.zawiera)
            EXPECT_TRUE(kody.contains(k)) << qPrintable(k);
        for (const QString &k : p.bez)
            EXPECT_FALSE(kody.contains(k)) << qPrintable(k);
        // The named codes prove only that chosen rows are present or absent; the size also catches
        // surplus rows, such as another register's closed report.
        EXPECT_EQ(kody.size(), p.ile);
        // The picture is taken only for the case without a currency, so the filtered case does not
        // write to the same name.
        if (p.params.empty())
            zrzutOkna(&rodzic, "csh_raporty_wybor");
    }
}

TEST_F(CshRaportyOkna, ListaRaportowZamknijIDrukuj)
{
    const QString rbn = rejestr(QStringLiteral("LRK-REJESTR"));
    const QString zamkniety = raport(rbn, QStringLiteral("LRK-1"), "2029-05-01", "2029-05-07");
    zamknij(zamkniety);
    const QString otwarty = raport(rbn, QStringLiteral("LRK-2"), "2029-05-08", "2029-05-14");
    operacja(otwarty, QStringLiteral("150.00"), "2029-05-09");
    operacja(otwarty, QStringLiteral("-40.00"), "2029-05-10");
    // The two parameters narrow the list to one register: the field to filter by and its value.
    // That is why exactly LRK-1 and LRK-2 can be expected below.
    auto *raporty = lista<TfmRkbLst>(kRkb, {{"_@FK_FIELD", "FK_RBN"}, {"_@FK_VALUE", rbn}});
    ASSERT_NE(raporty, nullptr);
    EXPECT_EQ(raporty->getTitle(), QStringLiteral(" · LISTA RAPORTÓW KASOWYCH/BANKOWYCH · "));
    EXPECT_EQ(kodyListy(*raporty, "KOD"), (QStringList{"LRK-1", "LRK-2"}));
    QStringList sumy;
    // Each footer sum is flattened to "column|format", so a single comparison checks which columns
    // have one, their order and how they are formatted.
    for (const auto &s : raporty->tvMain->footerSummaries())
        sumy << s.column + u'|' + s.format;
    EXPECT_EQ(sumy,
              (QStringList{"tvMainKOD|# ##0 pozycji", "tvMainOBROTY_PLUS|# ##0.00", "tvMainOBROTY_MINUS|# ##0.00"}));
    ASSERT_NE(raporty->btZamknijRaport, nullptr);
    EXPECT_EQ(raporty->btZamknijRaport->toolTip(), QStringLiteral("Zamknij raport"));
    EXPECT_FALSE(raporty->sbDrukuj->isHidden());
    zrzutOkna(&rodzic, "csh_raporty_lista");

    // Renamed by another workstation: the list shows the new code only after a refresh.
    const struct
    {
        const char *nazwa;
        QString id;
        const char *nowyKod;
        QStringList widziane;
    } przypadki[] = {
        {"a closed report", zamkniety, "LRK-1-INNY", {"LRK-1", "LRK-2"}},
        {"an open report", otwarty, "LRK-2-INNY", {"LRK-1-INNY", "LRK-2-INNY"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Makes the report current and loads fresh rows. In the second case this already brings in
        // LRK-1-INNY from the first, so only LRK-2-INNY there shows that closing refreshed the
        // list.
        raporty->Refresh(p.id.toInt());
        ASSERT_EQ(raporty->BiezaceId(), p.id.toInt());
        // Must stand between the refresh and the click. Done earlier, the refresh above would pick
        // up the new code and the first case would fail although closing refreshed nothing.
        wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET KOD = '%1' WHERE ID = %2").arg(QLatin1String(p.nowyKod), p.id));
        raporty->btZamknijRaport->click();
        // Both cases end with status 1: the closed report keeps it, the open one gets it from the
        // click.
        EXPECT_EQ(tekst(QStringLiteral("SELECT STATUS FROM RAPORTY_KB WHERE ID = ") + p.id), QStringLiteral("1"));
        EXPECT_EQ(kodyListy(*raporty, "KOD"), p.widziane);
    }
    EXPECT_EQ(komunikaty.count(), 0);

    // Printing: the current report with its code and the cashier; nothing from an empty list.
    AppData->Uzytkownik()[QStringLiteral("NAZWA")] = QStringLiteral("Kasjer Testowy");
    // Installed only now, so the recorded calls are those of the print button clicks below.
    Druk druk;
    raporty->Refresh(otwarty.toInt());
    raporty->sbDrukuj->click();
    EXPECT_EQ(druk.wywolania,
              QStringList{QStringLiteral("%1|%2|LRK-2-INNY|Kasjer Testowy").arg(otwarty).arg(IDX("MI_RKBPRN"))});
    auto *pusta =
        lista<TfmRkbLst>(kRkb, {{"_@FK_FIELD", "FK_RBN"}, {"_@FK_VALUE", rejestr(QStringLiteral("LRK-PUSTY"))}});
    ASSERT_NE(pusta, nullptr);
    // With no rows the current key is 0; the two clicks after this must then neither print nor
    // raise a message.
    EXPECT_EQ(pusta->BiezaceId(), 0);
    pusta->sbDrukuj->click();
    pusta->btZamknijRaport->click();
    // Still the single call made from the filled list.
    EXPECT_EQ(druk.wywolania.size(), 1);
    EXPECT_EQ(komunikaty.count(), 0);
}

// A register of the period (0 day, 1 week, 2 month) and kind (0 cash, 1 bank) with its opening
// balance; its key.
QString rejestrOkresu(const QString &kod, int okres, int rodzaj)
{
    // The arguments fill the places in the order code, kind, period, which differs from the order
    // of this function's parameters. The code also serves as the name, and the fixed series SR is
    // what later tests look for in the form and in report codes.
    return vyn::test::wiersz("G_RBN_ID", QStringLiteral("RACHUNKI_BANKOWE"),
                             QStringLiteral("KOD, NAZWA, RODZAJ, FK_KNT, SALDO_BO, OKRES_RAPORTOW, SERIA"),
                             QStringLiteral("'%1', '%1', %2, (SELECT KNT_FIRMA FROM STALE_SYSTEMOWE), 100, %3, 'SR'")
                                 .arg(kod)
                                 .arg(rodzaj)
                                 .arg(okres));
}

// A copy of what the form showed, taken while it was open, so the tests can compare values after
// the form has been cancelled.
struct WidokRaportu
{
    QString od, do_, saldoBo, saldoBz, seria, rejestr, tytul;
    bool numerObcy = false, saldaAktywne = false, datyAktywne = false, statusAktywny = false;
};

WidokRaportu widokRaportu(TfrRkbEdc *f)
{
    WidokRaportu v;
    v.od = f->Kontrolki->GetValueFromControl(QStringLiteral("DATA_WYSTAWIENIA"));
    v.do_ = f->Kontrolki->GetValueFromControl(QStringLiteral("DATA_ZAMKNIECIA"));
    v.saldoBo = f->Kontrolki->GetValueFromControl(QStringLiteral("SALDO_BO"));
    v.saldoBz = f->Kontrolki->GetValueFromControl(QStringLiteral("SALDO_BZ"));
    v.seria = f->Kontrolki->GetValueFromControl(QStringLiteral("SERIA"));
    v.rejestr = f->edFk_Rbn->text();
    v.tytul = f->stxTytul->text();
    v.numerObcy = w::LayoutGroup::isItemVisible(f, QStringLiteral("lciNumer_Obcy"));
    // True only when both balance fields are enabled; false means that at least one of them is
    // locked. The date flag below works the same way.
    v.saldaAktywne = f->meSaldo_Bo->isEnabled() && f->meSaldo_Bz->isEnabled();
    v.datyAktywne = f->dtData_Wystawienia->isEnabled() && f->dtData_Zamkniecia->isEnabled();
    v.statusAktywny = f->ckStatus->isEnabled();
    return v;
}

// What the report form shows when it opens (its picture taken when named); then cancelled.
WidokRaportu otworzRaport(bool edycja, const QString &id, TAppMapa wartosci, const char *zrzut)
{
    WidokRaportu v;
    ModalDriver kierowca;
    // The steps are queued before the form opens, because the Edits call below does not return
    // until the modal form closes. Without the queued press of btAnuluj it would keep waiting.
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrRkbEdc *>(okno);
            // A failed assertion leaves only this lambda, not otworzRaport. The cancelling step
            // still follows, and the caller gets a view with its default values.
            ASSERT_NE(f, nullptr);
            v = widokRaportu(f);
            if (zrzut)
                zrzutOkna(f, zrzut);
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    AppIF->Edits.Val(kRkb)(kRkb, edycja, id, &params, &wartosci, nullptr);
    // Shows that every queued step ran, so the returned view does come from a form that opened.
    EXPECT_EQ(kierowca.pending(), 0);
    return v;
}

QString dzien(int rok, int miesiac, int d)
{
    // Formatted by the program's own date routine, so the expected text follows the same regional
    // settings as the form's fields.
    return vyn::rtl::DateToStr(QDate(rok, miesiac, d));
}

TEST_F(CshRaportyOkna, FormularzRaportuProponujeOkresISaldo)
{
    // Each register's last report closes on Tuesday 9 January 2029: the next opens on Wednesday 10th.
    const auto zRaportem = [](const char *kod, int okres, int rodzaj) {
        const QString rbn = rejestrOkresu(QLatin1String(kod), okres, rodzaj);
        const QString r = raport(rbn, QLatin1String(kod) + QStringLiteral("-R1"), "2029-01-01", "2029-01-09");
        operacja(r, QStringLiteral("25.50"), "2029-01-05");
        zamknij(r);
        return rbn;
    };
    const QString tygodniowy = zRaportem("FRK-TYDZIEN", 1, 1);
    const QString miesieczny = zRaportem("FRK-MIESIAC", 2, 1);
    const QString dzienny = zRaportem("FRK-DZIEN", 0, 0);
    // One read serves all three registers, since they share the opening balance and the operation.
    // The query yields a single row because the register has just one report.
    const QString saldo = tekst(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE FK_RBN = %1").arg(tygodniowy));
    // The form's default: the program's date, the clock's when the program holds none.
    const QString dzis = vyn::rtl::DateToStr(AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate());
    // The three periods start on the same day and differ in their end: 14 January is the Sunday of
    // that week, 31 January the end of the month, and a daily report ends on the day it starts. An
    // empty balance marks the case the procedure refuses.
    const struct
    {
        const char *nazwa;
        QString rejestr;
        QString od, do_, saldo;
        bool numerObcy;
        const char *zrzut;
    } przypadki[] = {
        {"a weekly bank register", tygodniowy, dzien(2029, 1, 10), dzien(2029, 1, 14), saldo, true, "csh_raport_nowy"},
        {"a monthly bank register", miesieczny, dzien(2029, 1, 10), dzien(2029, 1, 31), saldo, true, nullptr},
        {"a daily cash register", dzienny, dzien(2029, 1, 10), dzien(2029, 1, 10), saldo, false, nullptr},
        {"a register the procedure does not know", QStringLiteral("999999"), dzis, dzis, QString(), true, nullptr},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The procedure refuses a register it does not know; the form still opens on the program's date.
        if (p.saldo.isEmpty())
            komunikaty.expect(QStringLiteral("Przekazano błędne parametry wejściowe."));
        const WidokRaportu v = otworzRaport(false, QStringLiteral("0"), {{"FK_RBN", p.rejestr}}, p.zrzut);
        // Checked in each round, so that a missing or surplus message is reported under the case
        // that caused it.
        komunikaty.verify();
        EXPECT_EQ(v.od, p.od);
        EXPECT_EQ(v.do_, p.do_);
        if (p.saldo.isEmpty()) {
            // The default of -1 tells a real zero from an empty or unreadable field, which would
            // otherwise pass as 0.
            EXPECT_EQ(vyn::rtl::StrToFloatDef(v.saldoBo, -1), 0.0);
            EXPECT_EQ(vyn::rtl::StrToFloatDef(v.saldoBz, -1), 0.0);
        } else {
            EXPECT_DOUBLE_EQ(vyn::rtl::StrToFloatDef(v.saldoBo, -1), p.saldo.toDouble());
            EXPECT_DOUBLE_EQ(vyn::rtl::StrToFloatDef(v.saldoBz, -1), p.saldo.toDouble());
            EXPECT_EQ(v.seria, QStringLiteral("SR"));
        }
        EXPECT_EQ(v.numerObcy, p.numerObcy);
        // The built-in report kind of a new database names the new report.
        EXPECT_TRUE(v.tytul.contains(QStringLiteral("Raport kasowy/bankowy"))) << v.tytul.toStdString();
    }
}

// A new report saved as the form opens it ("Auto" down, the code not shown) is numbered by the
// built-in kind, the register's series appended; the next one takes the next number.
TEST_F(CshRaportyOkna, NowyRaportZapisanyJakSieOtwiera)
{
    const QString rbn = rejestrOkresu(QStringLiteral("FRN-REJESTR"), 0, 1);
    // Adds a report through Logs, accepts the form untouched and returns the new key. The state of
    // the "Auto" button is read before accepting and checked after the form has closed.
    const auto zapisz = [&] {
        ModalDriver kierowca;
        bool auto_ = false;
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrRkbEdc *>(okno);
            ASSERT_NE(f, nullptr);
            auto_ = f->sbAutonumerowanie->isChecked();
            qobject_cast<QAbstractButton *>(ModalDriver::find(okno, QStringLiteral("btZatwierdz")))->click();
            QCoreApplication::processEvents();
            // A refused save leaves the form open; cancelling it lets Dodaj return, so the test
            // fails on its assertions instead of hanging.
            if (okno->isVisible())
                qobject_cast<QAbstractButton *>(ModalDriver::find(okno, QStringLiteral("btAnuluj")))->click();
        });
        TAppMapa params, wartosci{{QStringLiteral("FK_RBN"), rbn}};
        const int id = AppIF->Logs.Val(kRkb)->Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_TRUE(auto_);
        return id;
    };
    const int pierwszy = zapisz();
    ASSERT_GT(pierwszy, 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    // Closed before the next one is added, so that the second report follows a closed one, as in
    // the proposal test.
    zamknij(QString::number(pierwszy));
    const int drugi = zapisz();
    ASSERT_GT(drugi, 0);
    // Returns "number|kod" when the code has the expected shape, otherwise the number and the
    // actual code, which then shows in the failure text. Number 7 dated 2029 with code "RKB
    // 7/2029/SR" gives "7|kod".
    const auto numer = [](int id) {
        return tekst(QStringLiteral("SELECT NUMER || '|' || IIF(KOD = 'RKB ' || NUMER || '/' || EXTRACT(YEAR FROM "
                                    "DATA_WYSTAWIENIA) || '/SR', 'kod', KOD) FROM RAPORTY_KB WHERE ID = %1")
                         .arg(id));
    };
    const QString n1 = numer(pierwszy);
    EXPECT_TRUE(n1.endsWith(QStringLiteral("|kod"))) << n1.toStdString();
    // The next day's report: the next number, or the first of a new year.
    const bool tenSamRok = tekst(QStringLiteral("SELECT IIF(EXTRACT(YEAR FROM A.DATA_WYSTAWIENIA) = EXTRACT(YEAR "
                                                "FROM B.DATA_WYSTAWIENIA), 1, 0) FROM RAPORTY_KB A, RAPORTY_KB B "
                                                "WHERE A.ID = %1 AND B.ID = %2")
                                     .arg(pierwszy)
                                     .arg(drugi))
        == u"1";
    EXPECT_EQ(numer(drugi),
              QString::number(tenSamRok ? n1.section(u'|', 0, 0).toInt() + 1 : 1) + QStringLiteral("|kod"));
}

TEST_F(CshRaportyOkna, FormularzRaportuBlokady)
{
    const QString rbn = rejestrOkresu(QStringLiteral("FRB-REJESTR"), 0, 1);
    const QString pierwszy = raport(rbn, QStringLiteral("FRB-1"), "2029-06-01", "2029-06-07");
    zamknij(pierwszy);
    const QString drugi = raport(rbn, QStringLiteral("FRB-2"), "2029-06-08", "2029-06-14");
    zamknij(drugi);
    // A closed report keeps its dates; followed by a later one its status too, the last one offers its
    // reopening by its status; the balances of a saved report are locked either way.
    const struct
    {
        const char *nazwa;
        QString id;
        bool statusAktywny;
    } przypadki[] = {
        {"a closed report with a later one", pierwszy, false},
        {"the last closed report", drugi, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Opened for editing by its key with no preset values, so the fields and locks come from
        // the saved report.
        const WidokRaportu v = otworzRaport(true, p.id, {}, nullptr);
        EXPECT_EQ(v.rejestr, QStringLiteral("FRB-REJESTR"));
        EXPECT_FALSE(v.saldaAktywne);
        EXPECT_FALSE(v.datyAktywne);
        EXPECT_EQ(v.statusAktywny, p.statusAktywny);
    }
}

TEST_F(CshRaportyOkna, ZapisRaportuZachowujeOperacjeDrugiegoStanowiska)
{
    const QString rbn = rejestrOkresu(QStringLiteral("FRZ-REJESTR"), 0, 1);
    const QString rkb = raport(rbn, QStringLiteral("FRZ-1"), "2029-07-01", "2029-07-31");
    operacja(rkb, QStringLiteral("70.00"), "2029-07-02");
    // The form opens, another workstation books 30.00 into the report, the form is saved.
    ModalDriver kierowca;
    // The foreign number is typed first, so the form already holds a change of its own when the
    // second operation reaches the database.
    kierowca.type(QStringLiteral("edNumer_Obcy"), QStringLiteral("WB-07")).then([&](QWidget *okno) {
        operacja(rkb, QStringLiteral("30.00"), "2029-07-03");
        // Saved, the form closes; refused, it stays and is cancelled here.
        ModalDriver::find(okno, QStringLiteral("btZatwierdz"))->setFocus();
        // The line above moves the focus off the edited field, which click() alone does not do, so
        // the field is left before the save starts.
        qobject_cast<QAbstractButton *>(ModalDriver::find(okno, QStringLiteral("btZatwierdz")))->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(okno->isVisible()) << "the save was refused";
        if (okno->isVisible())
            qobject_cast<QAbstractButton *>(ModalDriver::find(okno, QStringLiteral("btAnuluj")))->click();
    });
    TAppMapa params, wartosci;
    const int wynik = AppIF->Edits.Val(kRkb)(kRkb, true, rkb, &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_GT(wynik, 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT NUMER_OBCY FROM RAPORTY_KB WHERE ID = ") + rkb), QStringLiteral("WB-07"));
    // 70.00 booked before the form opened plus 30.00 booked while it was open. A save writing back
    // the turnover the form had loaded would leave 70.00.
    EXPECT_DOUBLE_EQ(kwota(QStringLiteral("SELECT OBROTY_PLUS FROM RAPORTY_KB WHERE ID = ") + rkb), 100.0);
    // Compared with the report's own opening balance, so the check holds for any opening figure;
    // with no outgoing operation the difference is the full 100.00.
    EXPECT_DOUBLE_EQ(kwota(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ") + rkb),
                     kwota(QStringLiteral("SELECT SALDO_BO FROM RAPORTY_KB WHERE ID = ") + rkb) + 100.0);
}

// The report printed to PDF from the default template of group 22: its operations by date, the
// turnovers, the opening, movement and closing figures the database holds.
TEST_F(CshRaportyOkna, WydrukRaportuZOperacjami)
{
    const QString rbn = rejestrOkresu(QStringLiteral("PRN-REJESTR"), 2, 0);
    const QString rkb = raport(rbn, QStringLiteral("PRN-RAPORT"), "2029-08-01", "2029-08-31");
    // Booked out of date order.
    const struct
    {
        const char *kod, *kwota, *data;
    } operacje[] = {{"PRN-OP-C", "-45.25", "2029-08-20"},
                    {"PRN-OP-A", "200.00", "2029-08-02"},
                    {"PRN-OP-B", "1300.50", "2029-08-11"}};
    // operacja books the row and returns its key, and the update then gives it a known code. The
    // codes run A, B, C by date, so their places in the printed text reveal the order.
    for (const auto &o : operacje)
        wykonaj(QStringLiteral("UPDATE FINANSE SET KOD = '%1' WHERE ID = %2")
                    .arg(QLatin1String(o.kod), operacja(rkb, QLatin1String(o.kwota), o.data)));
    wykonaj(QStringLiteral("UPDATE FINANSE SET NUMER_OBCY = 'Wpłata zaliczki' WHERE KOD = 'PRN-OP-A'"));
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("raport.pdf"));
    // The file name parameter sends the print to a PDF file. The same map is read again after the
    // call, because the print writes the template group into it.
    TAppMapa params{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf}}, zmienne;
    ASSERT_GT(AppIF->Prints.Val(IDX("PI_RKB"))(rkb.toInt(), IDX("MI_RKBPRN"), QStringLiteral("PRN-RAPORT"), nullptr,
                                               &params, &zmienne),
              0);
    EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("22"));
    ASSERT_TRUE(QFile::exists(pdf));
    // Thousands are set apart by a space of any width.
    const auto spacje = [](QString tekst) { return tekst.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' '); };
    const QString t = spacje(tekstPdf(pdf));
    vyn::test::keepCopy(pdf, QStringLiteral("csh_raport.pdf"));
    // Within this test the name hides the fixture's counting helper. It reads one column of the
    // print view for this report and formats it the way the printout does.
    const auto liczba = [&](const char *kolumna) {
        return spacje(vyn::rtl::FormatFloat(
            QStringLiteral("#,##0.00"),
            kwota(QStringLiteral("SELECT %1 FROM V_RAPORTY_KB_PRN WHERE ID = %2").arg(QLatin1String(kolumna), rkb))));
    };
    const QString plus = liczba("OBROTY_PLUS"), minus = liczba("OBROTY_MINUS");
    // 200.00 + 1300.50 = 1500.50. This ties the view to the booked amounts, so the checks below do
    // not merely compare the database with itself.
    EXPECT_EQ(plus, spacje(vyn::rtl::FormatFloat(QStringLiteral("#,##0.00"), 1500.5)));
    const QString saldo = spacje(vyn::rtl::FormatFloat(
        QStringLiteral("#,##0.00"),
        kwota(QStringLiteral("SELECT OBROTY_PLUS - OBROTY_MINUS FROM V_RAPORTY_KB_PRN WHERE ID = ") + rkb)));
    const struct
    {
        const char *etykieta;
        QString wartosc;
    } wiersze[] = {{"Razem:", plus},
                   {"Bilans otwarcia:", liczba("SALDO_BO")},
                   {"Saldo obrotów:", saldo},
                   {"Bilans zamknięcia:", liczba("SALDO_BZ")}};
    for (const auto &w : wiersze) {
        const QString etykieta = QString::fromUtf8(w.etykieta);
        const qsizetype i = t.indexOf(etykieta);
        ASSERT_GE(i, 0) << w.etykieta << "\n" << t.toStdString();
        // Cuts the text from the label to the end of its line, so the figure must stand beside its
        // own label and not just somewhere in the document.
        const QString linia = t.mid(i, t.indexOf(u'\n', i) - i);
        EXPECT_TRUE(linia.contains(w.wartosc)) << linia.toStdString() << " / " << w.wartosc.toStdString();
    }
    // The part before the first "Razem:" is searched, so the outgoing turnover must be printed
    // ahead of that label.
    EXPECT_TRUE(t.section(QStringLiteral("Razem:"), 0, 0).contains(minus));
    // The operations in date order, under the list's heading.
    const qsizetype a = t.indexOf(QStringLiteral("PRN-OP-A")), b = t.indexOf(QStringLiteral("PRN-OP-B")),
                    c = t.indexOf(QStringLiteral("PRN-OP-C"));
    const qsizetype lista = t.indexOf(QStringLiteral("Lista operacji finansowych"));
    EXPECT_GT(a, lista);
    // An operation's title stands under its own heading, not the report's foreign number's.
    EXPECT_GT(t.indexOf(QStringLiteral("Tytułem"), lista), lista);
    EXPECT_GT(t.indexOf(QStringLiteral("Wpłata zaliczki"), lista), lista);
    // Searched from the list's heading onwards, so the same words higher up, in the report's own
    // data, do not matter.
    EXPECT_LT(t.indexOf(QStringLiteral("Numer obcy"), lista), 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_TRUE(t.contains(QStringLiteral("PRN-REJESTR")));
    EXPECT_TRUE(t.contains(QStringLiteral("Za okres od")));

    // The preview as the user sees it.
    TAppMapa p2, z2;
    // The preview gets fresh maps, so the export file name of the first print does not carry over.
    // They are declared before the form and therefore outlive it, which matters because it is
    // given their addresses.
    TfrRkbPrn podglad(rkb.toInt(), IDX("MI_RKBPRN"), QStringLiteral("PRN-RAPORT"), nullptr, &p2, &z2);
    podglad.AfterCreate();
    // Checked right after AfterCreate, since a cancelled preview would make the data set checks
    // and the picture pointless.
    ASSERT_FALSE(podglad.Anulowano);
    EXPECT_EQ(podglad.DataSetMain, podglad.dsDokument);
    EXPECT_EQ(podglad.DataSetDetail, podglad.dsDokumentFinansowy);
    podglad.BeforeShow();
    podglad.resize(900, 700);
    podglad.show();
    // Lets the shown window handle its pending events, painting included, before the picture is
    // taken.
    QCoreApplication::processEvents();
    zrzutOkna(&podglad, "csh_raport_podglad");
}

}   // namespace
