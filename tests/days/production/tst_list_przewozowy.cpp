// SPDX-License-Identifier: GPL-3.0-or-later
// A dispatcher's first waybill on the first start's database, from the menus: "Tabor samochodowy"
// adds the vehicle, "Trasy" the route, "Planowanie Stare" the waybill through its own "Dodaj" (the
// route and the vehicle chosen in their list windows, the main warehouse offered as the loading
// warehouse), confirmed. The waybill list shows it; the database holds it with its warehouse, route
// and vehicle, confirmed once (NOWY 0). Run as the administrator and as the dispatcher, who is refused
// a product.
#include "Dzien.h"
#include "DzienWybor.h"
#include "OdmowaDnia.h"
#include "RoleProdukcji.h"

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

// Returns the item texts of the named editor's combo box, in their order. A missing editor, or one
// whose input is not a combo box, gives an empty list, so the caller's comparison fails instead of
// a null pointer being followed.
QStringList pozycjeListy(QWidget *formularz, const char *nazwa)
{
    QStringList teksty;
    auto *e = formularz->findChild<vyn::widgets::EditorWidget *>(QLatin1String(nazwa));
    if (const auto *c = e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr)
        for (int i = 0; i < c->count(); ++i)
            teksty << c->itemText(i);
    return teksty;
}

// Adds nothing to its base; it gives this walk its own suite name, to which the runs are bound at
// the end of the file.
class ListPrzewozowy : public dzien::Wykonania
{};

// The order is fixed: the waybill picks its route and vehicle by code from list windows, so both
// must be saved first. A failed ASSERT ends the walk there, while a failed EXPECT lets the later
// steps run.
TEST_P(ListPrzewozowy, PojazdTrasaIListZMenu)
{
    const dzien::Wykonanie &w = GetParam();
    // The codes pass through the run's kod(), and every query below finds its row by one of them.
    const QString pojazd = w.kod(QStringLiteral("DZ-TSM-1")), trasa = w.kod(QStringLiteral("DZ-TRS-1")),
                  wewnetrzny = w.kod(QStringLiteral("WEW-DZ-1"));
    // The registration does not pass through kod(), so the two runs are told apart here: 12349
    // with a role, 12345 without.
    const QString rejestracja = w.role ? QStringLiteral("WX 12349") : QStringLiteral("WX 12345");
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    // Only a run with a role has a right to lack, so the refusal is tried there alone.
    if (w.role) {
        kto.krok(produkcja::dyspozytor(), QStringLiteral("bez asortymentu"));
        dzien::odmowaDodania({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")}, {QStringLiteral("PRODUKTY")},
                             QStringLiteral("produkcja_dyspozytor_odmowa"));
    }
    kto.krok(produkcja::dyspozytor(), QStringLiteral("pojazd, trasa i list"));

    // The vehicle, of the built-in type the waybills offer.
    TxfmListaBazowa *pojazdy = dzien::otworz({QStringLiteral("Transport"), QStringLiteral("Tabor samochodowy")});
    ASSERT_NE(pojazdy, nullptr);
    {
        // The step is queued before "Dodaj" is pressed, because the form is answered while that
        // press is still being handled.
        ModalDriver forma;
        forma.then([&](QWidget *f) {
            dzien::wypelnij(f,
                            {{QStringLiteral("edKod"), pojazd},
                             {QStringLiteral("cbFk_Tts"), 1},
                             {QStringLiteral("edNumer_Rejestracyjny"), rejestracja},
                             {QStringLiteral("meLadownosc"), 1500},
                             {QStringLiteral("mePojemnosc"), 30}});
        });
        ASSERT_TRUE(dzien::nacisnij(pojazdy, QStringLiteral("sbDodaj")));
        // A successful press does not prove that the form opened; no step left waiting does.
        EXPECT_EQ(forma.pending(), 0);
    }
    // The columns are joined into one text, so a single NULL among them makes the whole result
    // NULL and the comparison fails. The casts drop the decimals: without a role the row reads
    // 1|WX 12345|1500|30.
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT FK_TTS || '|' || NUMER_REJESTRACYJNY || '|' || "
                                          "CAST(LADOWNOSC AS INTEGER) || '|' || CAST(POJEMNOSC AS INTEGER) FROM "
                                          "TABOR_SAMOCHODOWY WHERE KOD = ?"),
                           {pojazd}),
              QStringLiteral("1|") + rejestracja + QStringLiteral("|1500|30"))
        << komunikaty.texts().join(u'\n').toStdString();

    // The route.
    TxfmListaBazowa *trasy = dzien::otworz({QStringLiteral("Transport"), QStringLiteral("Trasy")});
    ASSERT_NE(trasy, nullptr);
    {
        ModalDriver forma;
        forma.then([&](QWidget *f) {
            dzien::wypelnij(
                f, {{QStringLiteral("edKod"), trasa}, {QStringLiteral("meOpis"), QStringLiteral("Warszawa - Radom")}});
        });
        ASSERT_TRUE(dzien::nacisnij(trasy, QStringLiteral("sbDodaj")));
        EXPECT_EQ(forma.pending(), 0);
    }
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT OPIS FROM TRASY WHERE KOD = ?"), {trasa}),
              QStringLiteral("Warszawa - Radom"))
        << komunikaty.texts().join(u'\n').toStdString();

    // The waybill: the route and the vehicle from their windows, then its form.
    TxfmListaBazowa *listy = dzien::otworz({QStringLiteral("Transport"), QStringLiteral("Planowanie Stare")});
    ASSERT_NE(listy, nullptr);
    // Filled by the form's step and compared after the form has closed, so both live outside the
    // driver's block.
    QStringList magazyny;
    QString wyjazd;
    {
        ModalDriver dodanie;
        // The steps follow the order of the windows: route, vehicle, form. Both lists are searched
        // by KOD, so swapped steps would look for the route's code among the vehicles.
        dodanie.then([&](QWidget *o) { dzien::wybierz(o, QStringLiteral("KOD"), trasa); })
            .then([&](QWidget *o) { dzien::wybierz(o, QStringLiteral("KOD"), pojazd); })
            .then([&](QWidget *f) {
                // Read before anything is typed, so these are the form's own proposals.
                magazyny = pozycjeListy(f, "cbFk_Mgz");
                // Without this field the date stays empty and the check for today fails.
                if (auto *d = f->findChild<vyn::widgets::TextEditBase *>(QStringLiteral("dtPlanData_Wyjazdu")))
                    wyjazd = d->text();
                f->resize(640, 520);
                dzien::zdjecie(f, QStringLiteral("produkcja_list_przewozowy_forma"));
            })
            .type(QStringLiteral("edNumer_Wewnetrzny"), wewnetrzny)
            .press(QStringLiteral("btZatwierdz"));
        ASSERT_TRUE(dzien::nacisnij(listy, QStringLiteral("sbDodaj")));
        QCoreApplication::processEvents();
        EXPECT_EQ(dodanie.pending(), 0);
    }
    // The whole list is compared, so a second warehouse on offer fails as well.
    EXPECT_EQ(magazyny, QStringList{QStringLiteral("GŁÓWNY")}) << "the main warehouse loads the vehicles";
    EXPECT_EQ(wyjazd, vyn::rtl::DateToStr(AppData->Data.date())) << "the planned departure proposed: today";
    // The inner joins return no row when the warehouse, route or vehicle is not set. The closing
    // 0|1 is NOWY and then STATUS.
    EXPECT_EQ(
        dzien::zBazy(
            QStringLiteral(
                "SELECT M.KOD || '|' || T.KOD || '|' || S.KOD || '|' || E.NUMER_WEWNETRZNY || '|' || E.NOWY || '|' "
                "|| E.STATUS FROM LISTY_PRZEWOZOWE_EWIDENCJA E JOIN MAGAZYNY M ON M.ID = E.FK_MGZ JOIN TRASY T ON "
                "T.ID = E.FK_TRS JOIN TABOR_SAMOCHODOWY S ON S.ID = E.FK_TSM WHERE S.KOD = ?"),
            {pojazd}),
        QStringList({QStringLiteral("GŁÓWNY"), trasa, pojazd, wewnetrzny, QStringLiteral("0|1")}).join(u'|'))
        << komunikaty.texts().join(u'\n').toStdString();
    // The walk never types KOD, so it is looked up by the internal number that was typed.
    const QString numer = dzien::zBazy(
        QStringLiteral("SELECT KOD FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE NUMER_WEWNETRZNY = ?"), {wewnetrzny});
    EXPECT_FALSE(numer.isEmpty()) << "numbered by its kind";
    bool pokazany = false;
    // A row counts when one of its values equals the whole number, whichever column holds it.
    for (const dzien::Wiersz &wiersz : dzien::odswiezone(listy))
        pokazany = pokazany || wiersz.values().contains(numer);
    EXPECT_TRUE(pokazany) << "the waybill list shows " << numer.toStdString();
    dzien::zdjecie(listy, QStringLiteral("produkcja_listy_przewozowe"));
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();
}

// Each run appears as Jako/ListPrzewozowy.PojazdTrasaIListZMenu/ followed by the name
// nazwaWykonania gives it.
INSTANTIATE_TEST_SUITE_P(Jako, ListPrzewozowy, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
