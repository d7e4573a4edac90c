// SPDX-License-Identifier: GPL-3.0-or-later
// The production order header form offscreen: the product group kept for an order made for it and
// never changed on an existing one, the planned dates keeping the end at or after the start, the ISO
// production week, the own number captioned by the kind, the values a save sends (warehouse, status,
// priority), and the form run by the order logic to the row read back, a refused priority keeping it open.

#include "MfgTestSupport.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ZlecenieTestSupport.h"
#include "uLog.h"
#include "ufrZprEdc.h"

#include <QDate>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// The form as its opener makes it, up to its showing.
struct Forma
{
    Forma(bool edycja, const QString &id, TAppMapa wartosciOtwarcia = {}) : wartosci(std::move(wartosciOtwarcia))
    {
        forma = std::make_unique<TfrZprEdc>(IDX("MI_ZPR"), edycja, id, &wartosci, &params, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
    }
    // What a save would send.
    TAppMapa zapis()
    {
        TAppMapa w;
        forma->WczytajWartosci(&w);
        return w;
    }
    QDate koniec() const { return forma->dtPlanowana_Data_Zakonczenia->value().toDate(); }

    TAppMapa wartosci, params;
    std::unique_ptr<TfrZprEdc> forma;
};

class FormaZlecenia : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(QStringLiteral("UPR_PRD_ZPR_PLN"));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    }
};

TEST_F(FormaZlecenia, GrupaProduktowDlaNowegoIIstniejacego)
{
    const int grupa = grupaPlanowania(QStringLiteral("GPR-ZPR-EDC"));
    const struct
    {
        const char *przypadek;
        bool edycja;
        TAppMapa wartosci;
        bool wlaczona;
    } przypadki[] = {
        {"a new order made for a group", false, {{QStringLiteral("FK_GPR"), QString::number(grupa)}}, false},
        {"a new order from elsewhere", false, {}, true},
        {"a group of 0 given", false, {{QStringLiteral("FK_GPR"), QStringLiteral("0")}}, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        Forma f(p.edycja, QStringLiteral("0"), p.wartosci);
        EXPECT_EQ(f.forma->cbFk_Gpr->isEnabled(), p.wlaczona);
        if (!p.wlaczona) {
            EXPECT_EQ(f.zapis()[QStringLiteral("FK_GPR")], QString::number(grupa));
        }
    }
    // An existing order: the group shown and disabled, a save never names another.
    const int zpr = zlecenie(QStringLiteral("ZP-EDC-GPR"), 1);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET FK_GPR = %1 WHERE ID = %2").arg(grupa).arg(zpr));
    Forma f(true, QString::number(zpr));
    EXPECT_FALSE(f.forma->cbFk_Gpr->isEnabled());
    const TAppMapa w = f.zapis();
    EXPECT_EQ(w.count(QStringLiteral("FK_GPR")), 0u);
    EXPECT_EQ(w.count(QStringLiteral("STATUS")), 0u);
    zrzut(f.forma.get(), "mfg_zlecenie_edycja");
}

TEST_F(FormaZlecenia, DatyPlanowaneITydzienProdukcyjny)
{
    Forma f(false, QStringLiteral("0"));
    auto *start = f.forma->dtPlanowana_Data_Rozpoczecia;
    auto *koniec = f.forma->dtPlanowana_Data_Zakonczenia;
    const struct
    {
        const char *krok;
        QDate start, koniec;   // set in this order (an invalid date: left)
        QDate oczekiwanyKoniec;
    } kroki[] = {
        {"the start moves the end to its day", {2026, 4, 10}, {}, {2026, 4, 10}},
        {"an end after the start is kept", {}, {2026, 4, 20}, {2026, 4, 20}},
        {"an end before the start is set back", {}, {2026, 4, 1}, {2026, 4, 10}},
        {"a later start moves the end again", {2026, 5, 2}, {}, {2026, 5, 2}},
    };
    for (const auto &k : kroki) {
        SCOPED_TRACE(k.krok);
        if (k.start.isValid())
            start->changeValue(k.start);
        if (k.koniec.isValid())
            koniec->changeValue(k.koniec);
        EXPECT_EQ(f.koniec(), k.oczekiwanyKoniec);
    }
    // The week of the start by ISO 8601: the year's first Thursday's week is 1.
    const std::pair<QDate, const char *> tygodnie[] = {
        {{2024, 1, 3}, "1"}, {{2021, 1, 3}, "53"}, {{2026, 12, 31}, "53"}, {{2025, 12, 29}, "1"}};
    for (const auto &[dzien, tydzien] : tygodnie) {
        start->setValue(dzien);
        f.forma->ZasadaDat(3);
        EXPECT_EQ(f.zapis()[QStringLiteral("TYDZIEN_PRODUKCYJNY")], QLatin1String(tydzien))
            << dzien.toString().toStdString();
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    f.forma->ZasadaDat(4);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 4!")});
}

TEST_F(FormaZlecenia, WartosciZapisuIPodpisNumeruWlasnego)
{
    const QString obcy = QStringLiteral("Nr zlecenia klienta");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_NAZWA = '%1' WHERE KOD = 'ZPR'").arg(obcy));
    Forma f(false, QStringLiteral("0"));
    auto *pozycja = f.forma->findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciNumer_Wewnetrzny"));
    ASSERT_NE(pozycja, nullptr);
    EXPECT_EQ(pozycja->caption(), obcy + u' ');
    const std::pair<const char *, const char *> priorytety[] = {
        {"", "_@NULL"}, {"   ", "_@NULL"}, {"0", "0"}, {"7", "7"}};
    for (const auto &[wpisany, zapisany] : priorytety) {
        f.forma->edPriorytet->setValue(QLatin1String(wpisany));
        const TAppMapa w = f.zapis();
        EXPECT_EQ(w.at(QStringLiteral("PRIORYTET")), QLatin1String(zapisany)) << '"' << wpisany << '"';
        EXPECT_EQ(w.at(QStringLiteral("FK_MGZ")), QStringLiteral("1"));
        EXPECT_EQ(w.at(QStringLiteral("STATUS")), QStringLiteral("1"));
    }
    // The default warehouse of the moment, on every save.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("2");
    EXPECT_EQ(f.zapis().at(QStringLiteral("FK_MGZ")), QStringLiteral("2"));
    zrzut(f.forma.get(), "mfg_zlecenie_nowe");
}

// The order logic's "Dodaj" runs the form: a priority that is no number is refused with the logic's
// message and the form stays open with what was typed; a blank one saves the order at 1 with NULL.
TEST_F(FormaZlecenia, DodanieZapisujeWierszAOdmowaZostawiaForme)
{
    TLog *logika = AppIF->Logs.Val(IDX("MI_ZPR"));
    ASSERT_NE(logika, nullptr);
    const QString numer = QStringLiteral("ZPR-EDC-%1")
                              .arg(liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM "
                                                         "RDB$DATABASE")));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString wpisane;
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrZprEdc *>(w);
            ASSERT_NE(f, nullptr);
            f->sbAutonumerowanie->setChecked(false);   // numbered by hand
            f->edNumer->setValue(numer);
            f->edNumer_Wewnetrzny->setValue(numer);
            // The start given by the opener; an end before it is set back to it.
            f->dtPlanowana_Data_Zakonczenia->changeValue(QDate(2024, 1, 2));
            f->edPriorytet->setValue(QStringLiteral("pilne"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrZprEdc *>(w);
            ASSERT_NE(f, nullptr);
            wpisane = f->edPriorytet->value().toString();
            f->edPriorytet->setValue(QStringLiteral("  "));
        })
        .press(QStringLiteral("btZatwierdz"));
    // The header only: the items window that follows a new order is the items list's own.
    TAppMapa params{{QStringLiteral("_EDIT_ONLY_HEADER"), QStringLiteral("1")}},
        wartosci{{QStringLiteral("PLANOWANA_DATA_ROZPOCZECIA"), QStringLiteral("2024-01-03")}};
    const int id = logika->Dodaj(&params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(wpisane, QStringLiteral("pilne"));
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Niepoprawna wartość priorytetu zlecenia.")))
        << komunikaty.texts().join(u'\n').toStdString();
    ASSERT_GT(id, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT STATUS || '|' || FK_MGZ || '|' || COALESCE(PRIORYTET, -1) || '|' || "
                                     "TYDZIEN_PRODUKCYJNY || '|' || PLANOWANA_DATA_ZAKONCZENIA || '|' || "
                                     "NUMER_WEWNETRZNY FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1")
                          .arg(id))
                  .toString(),
              QStringLiteral("1|1|-1|1|2024-01-03|") + numer);
}

}   // namespace
