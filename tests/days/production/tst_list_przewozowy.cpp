// SPDX-License-Identifier: GPL-3.0-or-later
// A dispatcher's first waybill on the first start's database, from the menus: "Tabor samochodowy"
// adds the vehicle, "Trasy" the route, "Planowanie Stare" the waybill through its own "Dodaj" (the
// route and the vehicle chosen in their list windows, the main warehouse offered as the loading
// warehouse), confirmed. The waybill list shows it; the database holds it with its warehouse, route
// and vehicle, confirmed once (NOWY 0).
#include "Dzien.h"
#include "DzienWybor.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "ModalDriver.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

QStringList pozycjeListy(QWidget *formularz, const char *nazwa)
{
    QStringList teksty;
    auto *e = formularz->findChild<vyn::widgets::EditorWidget *>(QLatin1String(nazwa));
    if (const auto *c = e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr)
        for (int i = 0; i < c->count(); ++i)
            teksty << c->itemText(i);
    return teksty;
}

TEST(ListPrzewozowy, PojazdTrasaIListZMenu)
{
    dzien::okno();
    MessageRecorder komunikaty;
    dzien::Log log;

    // The vehicle, of the built-in type the waybills offer.
    TxfmListaBazowa *pojazdy = dzien::otworz({QStringLiteral("Transport"), QStringLiteral("Tabor samochodowy")});
    ASSERT_NE(pojazdy, nullptr);
    {
        ModalDriver forma;
        forma.then([](QWidget *f) {
            dzien::wypelnij(f,
                            {{QStringLiteral("edKod"), QStringLiteral("DZ-TSM-1")},
                             {QStringLiteral("cbFk_Tts"), 1},
                             {QStringLiteral("edNumer_Rejestracyjny"), QStringLiteral("WX 12345")},
                             {QStringLiteral("meLadownosc"), 1500},
                             {QStringLiteral("mePojemnosc"), 30}});
        });
        ASSERT_TRUE(dzien::nacisnij(pojazdy, QStringLiteral("sbDodaj")));
        EXPECT_EQ(forma.pending(), 0);
    }
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT FK_TTS || '|' || NUMER_REJESTRACYJNY || '|' || "
                                          "CAST(LADOWNOSC AS INTEGER) || '|' || CAST(POJEMNOSC AS INTEGER) FROM "
                                          "TABOR_SAMOCHODOWY WHERE KOD = 'DZ-TSM-1'")),
              QStringLiteral("1|WX 12345|1500|30"))
        << komunikaty.texts().join(u'\n').toStdString();

    // The route.
    TxfmListaBazowa *trasy = dzien::otworz({QStringLiteral("Transport"), QStringLiteral("Trasy")});
    ASSERT_NE(trasy, nullptr);
    {
        ModalDriver forma;
        forma.then([](QWidget *f) {
            dzien::wypelnij(f,
                            {{QStringLiteral("edKod"), QStringLiteral("DZ-TRS-1")},
                             {QStringLiteral("meOpis"), QStringLiteral("Warszawa - Radom")}});
        });
        ASSERT_TRUE(dzien::nacisnij(trasy, QStringLiteral("sbDodaj")));
        EXPECT_EQ(forma.pending(), 0);
    }
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT OPIS FROM TRASY WHERE KOD = 'DZ-TRS-1'")),
              QStringLiteral("Warszawa - Radom"))
        << komunikaty.texts().join(u'\n').toStdString();

    // The waybill: the route and the vehicle from their windows, then its form.
    TxfmListaBazowa *listy = dzien::otworz({QStringLiteral("Transport"), QStringLiteral("Planowanie Stare")});
    ASSERT_NE(listy, nullptr);
    QStringList magazyny;
    QString wyjazd;
    {
        ModalDriver dodanie;
        dodanie.then([](QWidget *w) { dzien::wybierz(w, QStringLiteral("KOD"), QStringLiteral("DZ-TRS-1")); })
            .then([](QWidget *w) { dzien::wybierz(w, QStringLiteral("KOD"), QStringLiteral("DZ-TSM-1")); })
            .then([&](QWidget *f) {
                magazyny = pozycjeListy(f, "cbFk_Mgz");
                if (auto *d = f->findChild<vyn::widgets::TextEditBase *>(QStringLiteral("dtPlanData_Wyjazdu")))
                    wyjazd = d->text();
                f->resize(640, 520);
                dzien::zdjecie(f, QStringLiteral("produkcja_list_przewozowy_forma"));
            })
            .type(QStringLiteral("edNumer_Wewnetrzny"), QStringLiteral("WEW-DZ-1"))
            .press(QStringLiteral("btZatwierdz"));
        ASSERT_TRUE(dzien::nacisnij(listy, QStringLiteral("sbDodaj")));
        QCoreApplication::processEvents();
        EXPECT_EQ(dodanie.pending(), 0);
    }
    EXPECT_EQ(magazyny, QStringList{QStringLiteral("GŁÓWNY")}) << "the main warehouse loads the vehicles";
    EXPECT_EQ(wyjazd, vyn::rtl::DateToStr(AppData->Data.date())) << "the planned departure proposed: today";
    EXPECT_EQ(dzien::zBazy(QStringLiteral(
                  "SELECT M.KOD || '|' || T.KOD || '|' || S.KOD || '|' || E.NUMER_WEWNETRZNY || '|' || E.NOWY || '|' "
                  "|| E.STATUS FROM LISTY_PRZEWOZOWE_EWIDENCJA E JOIN MAGAZYNY M ON M.ID = E.FK_MGZ JOIN TRASY T ON "
                  "T.ID = E.FK_TRS JOIN TABOR_SAMOCHODOWY S ON S.ID = E.FK_TSM WHERE S.KOD = 'DZ-TSM-1'")),
              QStringLiteral("GŁÓWNY|DZ-TRS-1|DZ-TSM-1|WEW-DZ-1|0|1"))
        << komunikaty.texts().join(u'\n').toStdString();
    const QString numer = dzien::zBazy(QStringLiteral("SELECT KOD FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE "
                                                      "NUMER_WEWNETRZNY = 'WEW-DZ-1'"));
    EXPECT_FALSE(numer.isEmpty()) << "numbered by its kind";
    bool pokazany = false;
    for (const dzien::Wiersz &w : dzien::odswiezone(listy))
        pokazany = pokazany || w.values().contains(numer);
    EXPECT_TRUE(pokazany) << "the waybill list shows " << numer.toStdString();
    dzien::zdjecie(listy, QStringLiteral("produkcja_listy_przewozowe"));
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();
}

}   // namespace
