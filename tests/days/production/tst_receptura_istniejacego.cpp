// SPDX-License-Identifier: GPL-3.0-or-later
// A product made for sale and production from Magazyn › Asortyment "Dodaj" by the planner, in the
// first start's own group of products "PRODUKT": the code typed, the name the wizard proposes from
// it replaced by the name the user types after clicking into the field (the click keeps the copied
// code selected for the typed text to replace), the product kept in stock as the group's full
// production gives it, the box not the user's to change for a product; its card saved. (An existing
// product's recipe from its card's "Receptury" tab is the production walk's.)
#include "Dzien.h"
#include "DzienKlawiatura.h"
#include "RoleProdukcji.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace receptura_istniejacego {

TEST(RecepturaIstniejacego, ProduktGrupyProduktStanowyZNazwaWpisanaZamiastKodu)
{
    dzien::okno();
    dzien::Log log;
    dzien::Kroki kto(true);
    ASSERT_TRUE(kto.krok(produkcja::planista(), QStringLiteral("nowy produkt")));
    dzien::komunikaty().clear();
    const QString kod = QStringLiteral("STOL-RI");
    const QString grupa = dzien::zBazy(QStringLiteral("SELECT ID FROM GRUPA_PRODUKTOWA WHERE KOD = 'PRODUKT'"));
    ASSERT_FALSE(grupa.isEmpty()) << "the first start's group of products";

    TxfmListaBazowa *asortyment = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")});
    ASSERT_NE(asortyment, nullptr);
    QString zaproponowana, poKliknieciu;
    bool zaznaczonaPoKliknieciu = false, niestanowy = true, niestanowyWlaczony = true;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrPrdNowyEdc"),
              [&](QWidget *f) {
                  auto *produkt = f->findChild<QRadioButton *>(QStringLiteral("rbProdukt"));
                  ASSERT_NE(produkt, nullptr);
                  QTest::mouseClick(produkt, Qt::LeftButton);
                  QCoreApplication::processEvents();
                  dzien::ustaw(f, {{QStringLiteral("cbFk_Gpr"), grupa.toInt()}});
                  dzien::wpisz(f, QStringLiteral("edKod"), kod);
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                  auto *nazwa = f->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("edNazwa"));
                  auto *pole = nazwa ? qobject_cast<QLineEdit *>(nazwa->inputWidget()) : nullptr;
                  ASSERT_NE(pole, nullptr);
                  zaproponowana = pole->text();
                  // The user clicks into the proposed name and types the product's own name.
                  f->findChild<QWidget *>(QStringLiteral("edKod"))->setFocus();
                  QCoreApplication::processEvents();
                  QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(pole->width() - 4, pole->height() / 2));
                  QCoreApplication::processEvents();
                  zaznaczonaPoKliknieciu = pole->hasSelectedText();
                  QTest::keyClicks(pole, QStringLiteral("Stol debowy"));
                  poKliknieciu = pole->text();
                  QWidget *pudelko = f->findChild<QWidget *>(QStringLiteral("ckKontroluj_Stan"));
                  auto *ck = qobject_cast<QAbstractButton *>(pudelko);
                  if (!ck && pudelko)
                      ck = pudelko->findChild<QAbstractButton *>();
                  ASSERT_NE(ck, nullptr);
                  niestanowy = ck->isChecked();
                  niestanowyWlaczony = ck->isEnabled();
                  dzien::zdjecie(f, QStringLiteral("receptura_istniejacego_kreator"));
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
                  EXPECT_FALSE(f->isVisible()) << "the wizard was not saved";
              })
        .krok(QStringLiteral("TfrPrdEdc"), [](QWidget *f) {
            dzien::strona(f, QStringLiteral("Handlowe"));
            dzien::ustaw(f, {{QStringLiteral("ckDo_Sprzedazy"), true}});
            EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
            EXPECT_FALSE(f->isVisible()) << "the card was not saved";
        });
    // The recipe the program offers for the new product is left for later.
    dzien::komunikaty().answer(vyn::rtl::MessageAnswer::No);
    okna.przebieg(QStringLiteral("receptura_istniejacego"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(asortyment, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(dzien::komunikaty().texts(),
              QStringList{QStringLiteral(
                  "Produkt powinien posiadać co najmniej jedną recepturę, czy chcesz ją teraz utworzyć?")});

    EXPECT_EQ(zaproponowana, kod);
    EXPECT_TRUE(zaznaczonaPoKliknieciu) << "the click did not select the copied code";
    EXPECT_EQ(poKliknieciu, QStringLiteral("Stol debowy"));
    // Full production: a stock-kept product, the box not the user's to change for a product.
    EXPECT_FALSE(niestanowy);
    EXPECT_FALSE(niestanowyWlaczony);
    const QString produkt = dzien::zBazy(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = ?"), {kod});
    ASSERT_FALSE(produkt.isEmpty()) << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT NAZWA, PRODUKT_KONCOWY, FK_GPR, KONTROLUJ_STAN, DO_SPRZEDAZY "
                                                 "FROM PRODUKTY WHERE ID = ?"),
                                  {produkt}),
              QStringList{QStringLiteral("Stol debowy | 1 | ") + grupa + QStringLiteral(" | 1 | 1")});
    EXPECT_EQ(log.bledy(), QStringList());
}

}   // namespace receptura_istniejacego
