// SPDX-License-Identifier: GPL-3.0-or-later
// Work-time settlement periods: the proposed period of a new one, the date-order and overlap checks
// of a save with their messages, adding that settles the period (and keeps it when the settlement
// fails), the rights of the list and the logic, and a walk from the list window through its buttons.

#include "AppDmTestSupport.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "FormaTestSupport.h"
#include "ModalDriver.h"
#include "db/SequenceBehindRows.h"
#include "uLogRzl.h"
#include "ufmRzlLst.h"
#include "ufrRzlEdc.h"
#include "uvynDbControls2.h"
#include "uxfrLista.h"

#include <QLabel>
#include <QToolButton>

using namespace emp_test;
using namespace vynSqlGlobal;

namespace {

const int kRzl = IDX("MI_RZL");
const QDate kDzis(2024, 4, 15);
const QString kPrawa = QStringLiteral(",UPR_PRC_RZL_DDJ,UPR_PRC_RZL_EDC,UPR_PRC_RZL_USN");

class Rzl : public Emp
{
protected:
    void SetUp() override
    {
        Emp::SetUp();
        prawa(vyn::test::PrawaLogiki() + kPrawa);
        AppData->Data = QDateTime(kDzis, QTime(9, 0));
        AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("12");
        wyczysc();
    }
    void TearDown() override { wyczysc(); }
    static void wyczysc()
    {
        // The periods first: a reading of a settled day cannot be deleted.
        for (const char *sql :
             {"DELETE FROM ROZLICZENIA", "DELETE FROM ETAPY_CZASY", "DELETE FROM ODCZYTY WHERE KOD_RJS = 'RZL'",
              "DELETE FROM ZLECENIE_PRODUKCYJNE WHERE ID = 990001"})
            wykonaj(QLatin1String(sql));
    }
    static QString okres(const char *od, const char *doDnia, const char *uwagi = "")
    {
        const QString id = QString::number(liczba(QStringLiteral("SELECT GEN_ID(G_RZL_ID, 1) FROM RDB$DATABASE")));
        wykonaj(QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO, UWAGI) VALUES (%1, '%2', '%3', '%4')")
                    .arg(id, QLatin1String(od), QLatin1String(doDnia), QLatin1String(uwagi)));
        return id;
    }
    // Employee 1 at work on the day from 8:00 for the hours: an entry and an exit reading.
    static void obecnosc(const char *dzien, int godzin)
    {
        for (const auto &[typ, godzina] : {std::pair(0, 8), std::pair(1, 8 + godzin)})
            wykonaj(QStringLiteral("INSERT INTO ODCZYTY (ID, TYP, KOD_KRT, KOD_RJS, FK_ODC_PRC, DATACZAS_RJS) VALUES "
                                   "(NEXT VALUE FOR G_ODC_ID, %1, 'K', 'RZL', 1, '%2 %3:00')")
                        .arg(typ)
                        .arg(QLatin1String(dzien))
                        .arg(godzina));
    }
    // The settled rows of the period: "day minutes-present session" each, by day.
    static QString rozliczone(int rzl)
    {
        return tekst(QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT DATA || ' ' || CZAS_ODC || ' ' || "
                                    "SESJA_ROZLICZENIE AS T FROM ROZLICZENIA_WYNIKI WHERE FK_RZL = %1 ORDER BY DATA)")
                         .arg(rzl));
    }
    static QString okresy()
    {
        return tekst(QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT DATA_OD || '..' || DATA_DO || "
                                    "COALESCE(' ' || NULLIF(UWAGI, ''), '') AS T FROM ROZLICZENIA ORDER BY DATA_OD)"));
    }
};

QString dzien(const QDate &d)
{
    return vyn::rtl::DateToStr(d);
}

// The proposal of a new period's form: its first and last day as the bindings hold them.
std::pair<QString, QString> propozycja()
{
    std::pair<QString, QString> wynik;
    OtworzFormularz<TfrRzlEdc>(kRzl, QStringLiteral("0"), [&](TfrRzlEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWE ROZLICZENIE · "));
        EXPECT_FALSE(f.dtDataOd->isEnabled());
        EXPECT_TRUE(f.dtDataDo->isEnabled());
        wynik = {f.Kontrolki->GetValueFromControl(QStringLiteral("DATA_OD")),
                 f.Kontrolki->GetValueFromControl(QStringLiteral("DATA_DO"))};
    });
    return wynik;
}

TEST_F(Rzl, ProponowanyOkresNowegoRozliczenia)
{
    EXPECT_EQ(propozycja(), std::pair(dzien(kDzis), dzien(kDzis))) << "nothing settled, no work";
    // Work registered on an order of the test's own: the earliest start, read as a day.
    wykonaj(
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT 990001, 1, ID, 1, "
                       "'ZP-RZL' FROM DOKUMENTY WHERE KOD = 'ZPR'"));
    for (const char *start : {"2024-02-12 08:00", "2024-02-10 07:30"})
        wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_ZPR, CZAS, DATA_START) VALUES "
                               "(GEN_ID(G_ECZ_ID, 1), 1, 990001, 60, '%1')")
                    .arg(QLatin1String(start)));
    EXPECT_EQ(propozycja(), std::pair(dzien(QDate(2024, 2, 10)), dzien(kDzis))) << "the earliest registered work";
    okres("2024-03-01", "2024-03-31");
    EXPECT_EQ(propozycja(), std::pair(dzien(QDate(2024, 4, 1)), dzien(kDzis)));
    okres("2024-04-01", "2024-04-15");
    EXPECT_EQ(propozycja(), std::pair(dzien(QDate(2024, 4, 16)), dzien(QDate(2024, 4, 16)))) << "tomorrow";
}

TEST_F(Rzl, ZapisOkresuSprawdzaKolejnoscDatIWspolneDni)
{
    const QString marzec = okres("2024-03-01", "2024-03-31");
    LogRzl &log = vyn::test::logika<LogRzl>(kRzl);
    const struct
    {
        const char *od, *doDnia, *komunikat;   // null: accepted
    } przypadki[] = {
        {"2024-03-31", "2024-04-05", "W wybranym okresie istnieją już rozliczenia!"},
        {"2024-03-10", "2024-03-12", "W wybranym okresie istnieją już rozliczenia!"},
        {"2024-02-01", "2024-04-30", "W wybranym okresie istnieją już rozliczenia!"},
        {"2024-04-05", "2024-04-01", "Data do nie może być mniejsza niż data od."},
        {"2024-04-05", "", "Nieprawidłowa data okresu rozliczenia."},
        {"2024-04-01", "2024-04-01", nullptr},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.od) + ".." + p.doDnia);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("DATA_OD"), QLatin1String(p.od)},
                   {QStringLiteral("DATA_DO"), QLatin1String(p.doDnia)}};
        QString pole;
        const int wynik = log.SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false);
        if (p.komunikat) {
            EXPECT_LT(wynik, 0);
            EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.komunikat)});
        } else {
            EXPECT_EQ(wynik, 1);
            EXPECT_EQ(komunikaty.count(), 0);
        }
    }
    // The period itself saved again, unchanged or with a remark: its own row left out; a delete is
    // never refused here.
    TAppMapa sam{{QStringLiteral("DATA_OD"), QStringLiteral("2024-03-01")},
                 {QStringLiteral("DATA_DO"), QStringLiteral("2024-03-31")}};
    QString pole;
    EXPECT_EQ(log.SprawdzPoprawnosc(marzec, &sam, pole, true, false), 1);
    EXPECT_EQ(log.SprawdzPoprawnosc(marzec, nullptr, pole, false, true), 1);
    const int zapisany = OtworzFormularz<TfrRzlEdc>(
        kRzl, marzec,
        [](TfrRzlEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA ROZLICZENIA · "));
            EXPECT_FALSE(f.dtDataDo->isEnabled());
            f.meOpis->setValue(QStringLiteral("marzec"));
            zrzutOkna(&f, "emp_rozliczenie_edycja");
        },
        true);
    EXPECT_GT(zapisany, 0);
    EXPECT_EQ(okresy(), QStringLiteral("2024-03-01..2024-03-31 marzec"));
}

// A new period saved through the form and settled: the settlement's rows are the period's days; a
// settlement the database refuses keeps the period and still answers its key; a cancelled form
// settles nothing.
TEST_F(Rzl, DodajZapisujeIRozlicza)
{
    LogRzl &log = vyn::test::logika<LogRzl>(kRzl);
    okres("2024-03-01", "2024-03-31");
    obecnosc("2024-04-02", 8);
    obecnosc("2024-04-16", 4);   // after the first new period, in the second
    ModalDriver kierowca;
    kierowca.then([](QWidget *w) {
        auto *f = qobject_cast<TfrRzlEdc *>(w);
        ASSERT_NE(f, nullptr);
        f->btZatwierdz->click();
    });
    const int nowy = log.Dodaj(nullptr, nullptr, nullptr);
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(okresy(), QStringLiteral("2024-03-01..2024-03-31,2024-04-01..2024-04-15"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    // Settled under the period's key and its own dates (the procedure refuses others), not beyond them.
    EXPECT_EQ(rozliczone(nowy), QStringLiteral("2024-04-02 480 0"));

    // The settlement's rows refused by their key (the sequence behind the rows already written): the
    // period kept, its key answered, nothing of it settled, the refusal told.
    AppData->Data = QDateTime(QDate(2024, 4, 20), QTime(9, 0));
    kierowca.then([](QWidget *w) { qobject_cast<TfrRzlEdc *>(w)->btZatwierdz->click(); });
    int drugi = 0;
    {
        vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_RZLW_ID"), QStringLiteral("ROZLICZENIA_WYNIKI"));
        drugi = log.Dodaj(nullptr, nullptr, nullptr);
    }
    EXPECT_GT(drugi, nowy);
    EXPECT_EQ(okresy(), QStringLiteral("2024-03-01..2024-03-31,2024-04-01..2024-04-15,2024-04-16..2024-04-20"));
    EXPECT_EQ(rozliczone(drugi), QString());
    EXPECT_EQ(rozliczone(nowy), QStringLiteral("2024-04-02 480 0"));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje.")});

    // Cancelled: no period, no settlement run.
    const int wiersze = liczba(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI"));
    kierowca.then([](QWidget *w) {
        auto *f = qobject_cast<TfrRzlEdc *>(w);
        f->btAnuluj->setFocus();
        f->btAnuluj->click();
    });
    EXPECT_LE(log.Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI")), wiersze);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA")), 3);
    EXPECT_EQ(kierowca.pending(), 0);
}

TEST_F(Rzl, BezPrawRozliczenNicSieNieDzieje)
{
    const QString id = okres("2024-03-01", "2024-03-31");
    prawa(vyn::test::PrawaLogiki());
    BezPrawNicNieOtwiera(vyn::test::logika<LogRzl>(kRzl), id, komunikaty);
    EXPECT_EQ(okresy(), QStringLiteral("2024-03-01..2024-03-31"));
}

// From the menu's list window: add a period, change its remark, delete it, each read back.
TEST_F(Rzl, SpacerDodajEdytujUsunZListyRozliczen)
{
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    const Spacer s = SpacerListy(
        kRzl,
        [](QWidget *w) {
            auto *lista = qobject_cast<TfmRzlLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            EXPECT_TRUE(lista->sbKlonuj->isHidden());
            EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ROZLICZENIA · "));
            EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("_@UR_DELETE")),
                      QStringLiteral("UPR_PRC_RZL_USN"));
        },
        [](QWidget *w) { zrzutOkna(w, "emp_rozliczenie_nowe"); },
        [](QWidget *w) { qobject_cast<TfrRzlEdc *>(w)->meOpis->setValue(QStringLiteral("kwiecień")); }, okresy,
        "emp_rozliczenia_lista");
    EXPECT_EQ(s.okna, QStringList({"TxfrLista", "TfrRzlEdc", "TfrRzlEdc"}));
    EXPECT_EQ(s.poDodaniu, QStringLiteral("2024-04-15..2024-04-15"));
    EXPECT_EQ(s.poEdycji, QStringLiteral("2024-04-15..2024-04-15 kwiecień"));
    EXPECT_EQ(s.poUsunieciu, QString());
}

}   // namespace
