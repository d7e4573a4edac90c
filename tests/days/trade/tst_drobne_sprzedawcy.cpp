// SPDX-License-Identifier: GPL-3.0-or-later
// The salesperson's small things of the day, on the first start's database. An invoice to a buyer
// who has no products of his own: the product picker opens on all goods, the box "Tylko asortyment
// przeznaczony dla odbiorcy" shown and not ticked (a buyer with products of his own has it ticked);
// his one day to pay reads "(1 dzień)" in the approval dialog. The goods' first price shows no
// "Marża bieżąca" before it is given. Printed from Sprzedaż › Dokumenty
// "Drukuj" where no printer takes it: the salesperson is told that the print did not reach it.
#include "FinanseDnia.h"

#include "DzienPola.h"
#include "HandelDnia.h"
#include "OknaOpis.h"

#include "MessageRecorder.h"
#include "Report.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

// Named: the day's walks are built as one unit.
namespace drobne_sprzedawcy {

TEST(DrobneSprzedawcy, WyborAsortymentuTerminJednegoDniaIWydrukBezDrukarki)
{
    const finanse::Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const QString dostawca = finanse::kontrahent(QStringLiteral("DS-DOSTAWCA"), QStringLiteral("Dostawca drobnych"));
    const QString nabywca = finanse::kontrahent(QStringLiteral("DS-NABYWCA"), QStringLiteral("Nabywca na jeden dzień"));
    const QString staly = finanse::kontrahent(QStringLiteral("DS-STALY"), QStringLiteral("Odbiorca z asortymentem"));
    ASSERT_FALSE(dostawca.isEmpty() || nabywca.isEmpty() || staly.isEmpty());
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET TERMIN_ZAPLATY = 1 WHERE ID = ?"), {nabywca}));
    const QString towar = handel::towar(QStringLiteral("DS-LAMPA"), QStringLiteral("Lampa stołowa"), 1);
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_FALSE(handel::przyjecie(dostawca, {{towar, 5, 60}}, QStringLiteral("drobne_pz")).isEmpty());
    // The lamp's first price, its base purchase price 60,00 on its card: no current margin before
    // the price is given.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = 60 WHERE ID = ?"), {towar}));
    QVariant marza;
    ASSERT_TRUE(handel::cena(towar, podstawowy, 100, &marza));
    EXPECT_TRUE(marza.isNull() || marza.toString().isEmpty()) << qPrintable(marza.toString());
    // The regular buyer's own product, under his own code.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT, KOD) VALUES "
                                              "(NEXT VALUE FOR G_POD_ID, ?, ?, 'L-1')"),
                               {towar, staly}));

    // The buyer without products of his own: all goods offered; his one day to pay.
    handel::Wybor wybor;
    QString dni;
    const QString fa = handel::faktura(
        nabywca, {{towar, 1, 100}}, QStringLiteral("drobne_faktura"),
        [&](QWidget *o) {
            dni = o->findChild<QLabel *>(QStringLiteral("lclTermin_Zaplaty"))->text();
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        },
        {}, &wybor);
    ASSERT_FALSE(fa.isEmpty());
    EXPECT_TRUE(wybor.widoczny);
    EXPECT_FALSE(wybor.zaznaczony) << "a buyer without products of his own sees all goods";
    EXPECT_EQ(dni, QStringLiteral("(1 dzień)"));
    handel::Wybor wlasny;
    ASSERT_FALSE(
        handel::faktura(staly, {{towar, 1, 100}}, QStringLiteral("drobne_faktura_stala"), {}, {}, &wlasny).isEmpty());
    EXPECT_TRUE(wlasny.widoczny && wlasny.zaznaczony) << "a buyer with products of his own sees his first";

    // Printed again from the list's "Drukuj" where the printer does not take it.
    const vyn::report::PrintFunction drukarka = vyn::report::setPrintFunction(
        [](const vyn::report::PreparedReport &, const vyn::report::PrintSettings &) { return false; });
    const auto przywroc = qScopeGuard([&] { vyn::report::setPrintFunction(drukarka); });
    TxfmListaBazowa *sprzedaz = dzien::otworzListe({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    ASSERT_NE(sprzedaz, nullptr);
    sprzedaz->Refresh(fa.toInt());
    ASSERT_EQ(sprzedaz->BiezaceId(), fa.toInt());
    QStringList poWydruku;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrZtwDokDlg"), [&](QWidget *o) {
        komunikaty.clear();
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btDrukuj")));
        poWydruku = komunikaty.texts();
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
    });
    okna.przebieg(QStringLiteral("drobne_wydruk"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(sprzedaz, QStringLiteral("sbDrukuj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    ASSERT_EQ(poWydruku.size(), 1) << qPrintable(poWydruku.join(u'\n'));
    EXPECT_TRUE(poWydruku.front().startsWith(QStringLiteral("Wydruk nie trafił do drukarki")))
        << qPrintable(poWydruku.front());
}

}   // namespace drobne_sprzedawcy

namespace drobne_sprzedawcy {

// FINANSE › Rozrachunki: "Tylko nierozliczone" on at the start and off after a click looks as it is,
// on and off unlike.
TEST(DrobneSprzedawcy, PrzelacznikNierozliczonychWygladaJakJest)
{
    const finanse::Stol stol;
    TxfmListaBazowa *l = dzien::otworzListe({QStringLiteral("FINANSE"), QStringLiteral("Rozrachunki")});
    ASSERT_NE(l, nullptr);
    auto *b = l->findChild<QToolButton *>(QStringLiteral("btTylkoNierozliczone"));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isChecked());
    const QImage wlaczony = b->grab().toImage();
    b->click();
    QApplication::processEvents();
    ASSERT_FALSE(b->isChecked());
    const QImage wylaczony = b->grab().toImage();
    dzien::zdjecie(b->parentWidget(), QStringLiteral("drobne_nierozliczone_wylaczone"));
    b->click();
    EXPECT_TRUE(wlaczony != wylaczony) << "on and off look alike";
}

}   // namespace drobne_sprzedawcy
