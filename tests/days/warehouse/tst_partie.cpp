// SPDX-License-Identifier: GPL-3.0-or-later
// A receipt (PZ) from "Magazyn › Dostawy" as the warehouse clerk of goods kept in batches: in the
// line's "SPECYFIKACJA PARTII" the batch number and the supplier's batch number are typed into their
// cells, Enter ending each cell without confirming the window; the approved receipt keeps them. An RW
// of the goods then names the batch it took on its line. The batches an issue's line is reserved
// from are offered earliest expiry first, then by number.
#include "DzienPola.h"
#include "DzienWybor.h"
#include "KartotekiDnia.h"
#include "RoleMagazynu.h"
#include "WydanieDnia.h"

#include "GridTableView.h"
#include "uxfmListaBazowa.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types the text into the cell of the field in the list's first row as a user does: a double click
// on the cell, the keys, Enter.
void wpiszWKomorce(TxfmListaBazowa *lista, const QString &pole, const QString &tekst)
{
    auto *tabela = qobject_cast<QTableView *>(lista->tvMain->tableWidget());
    ASSERT_NE(tabela, nullptr);
    const QModelIndex komorka = tabela->model()->index(0, lista->ZnajdzKolumne(pole));
    ASSERT_TRUE(komorka.isValid()) << qPrintable(pole);
    const QPoint srodek = tabela->visualRect(komorka).center();
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, srodek);
    QTest::mouseDClick(tabela->viewport(), Qt::LeftButton, {}, srodek);
    QApplication::processEvents();
    QWidget *edytor = QApplication::focusWidget();
    ASSERT_NE(edytor, nullptr);
    ASSERT_NE(edytor, tabela) << "the cell " << qPrintable(pole) << " opens no editor";
    QTest::keyClicks(edytor, tekst);
    QTest::keyClick(edytor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::processEvents();
}

TEST(Partie, NumeryPartiiWpisaneWSpecyfikacjiPrzyjecia)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MB-DOSTAWCA"), QStringLiteral("Dostawca partii"));
    const QString towar = dzien::towar(QStringLiteral("MB-PARTIA"), 1);
    ASSERT_TRUE(dzien::wykonaj(
        QStringLiteral("UPDATE PRODUKTY SET PARTIE_MAGAZYNOWE = 1, TERMIN_WAZNOSCI = 1 WHERE ID = ?"), {towar}));

    kto.krok(magazyn::magazynier(), QStringLiteral("przyjęcie partii"));
    komunikaty.clear();
    int specyfikacji = 0;
    const kartoteki::KrokiOkien partie{
        {QStringLiteral("TfmPrtZalLst"), [&](QWidget *o) {
             ++specyfikacji;
             TxfmListaBazowa *lista = dzien::ramka(o);
             ASSERT_NE(lista, nullptr);
             ASSERT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDodaj")));
             ASSERT_EQ(lista->tvMain->rowCount(), 1);
             wpiszWKomorce(lista, QStringLiteral("NUMER_PARTII"), QStringLiteral("P-2027-01"));
             EXPECT_TRUE(o->isVisible()) << "Enter in the cell confirmed the window";
             wpiszWKomorce(lista, QStringLiteral("PRT_NUMER_PARTII_DOSTAWCY"), QStringLiteral("D-778"));
             EXPECT_TRUE(o->isVisible()) << "Enter in the cell confirmed the window";
             dzien::zdjecie(o, QStringLiteral("magazyn_partie_specyfikacja"));
             if (o->isVisible()) {
                 EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
             }
         }}};
    const QString pz =
        kartoteki::przyjecie(dostawca, {{towar, 10, 3}}, QStringLiteral("magazyn_partie"), nullptr, {}, partie);
    ASSERT_FALSE(pz.isEmpty());
    EXPECT_EQ(specyfikacji, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT R.NUMER_PARTII, R.PRT_NUMER_PARTII_DOSTAWCY, "
                                                 "CAST(R.PRT_ILOSC AS NUMERIC(18,2)), E.STATUS FROM PARTIE R JOIN "
                                                 "DOKUMENTY_POZYCJE D ON D.ID = R.FK_PRT_DPZ JOIN DOKUMENTY_EWIDENCJA "
                                                 "E ON E.ID = D.FK_DEW WHERE E.ID = ?"),
                                  {pz}),
              QStringList{QStringLiteral("P-2027-01 | D-778 | 10.00 | 2")});

    // An RW of part of it takes that batch, and its line in "Magazyn › Wydania" names it.
    komunikaty.clear();
    const QString wydanie = magazyn::rw(towar, 4);
    ASSERT_FALSE(wydanie.isEmpty());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    ASSERT_NE(wydania, nullptr);
    wydania->Refresh(wydanie.toInt());
    ASSERT_EQ(QString::number(wydania->BiezaceId()), wydanie);
    TxfmListaBazowa *linie = dzien::lista(wydania, "TfmDpzWdLstZal");
    ASSERT_NE(linie, nullptr) << "no lines of the issue";
    const QList<dzien::Wiersz> wiersze = dzien::odswiezone(linie);
    ASSERT_EQ(wiersze.size(), 1);
    EXPECT_EQ(wiersze.front().value(QStringLiteral("Numery partii"), QStringLiteral("(no column)")),
              QStringLiteral("P-2027-01"));
}

// The batch the receipt's only line specifies, typed into its cells.
kartoteki::KrokiOkien partia(const QString &numer)
{
    return {{QStringLiteral("TfmPrtZalLst"), [numer](QWidget *o) {
                 TxfmListaBazowa *lista = dzien::ramka(o);
                 ASSERT_NE(lista, nullptr);
                 ASSERT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDodaj")));
                 wpiszWKomorce(lista, QStringLiteral("NUMER_PARTII"), numer);
                 EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
             }}};
}

TEST(Partie, WyborPartiiWydaniaOdNajwczesniejszegoTerminu)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MT-DOSTAWCA"), QStringLiteral("Dostawca terminów"));
    const QString towar = dzien::towar(QStringLiteral("MT-PARTIA"), 1);
    // Kept in batches with expiry, each issue's batch chosen by hand.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE PRODUKTY SET PARTIE_MAGAZYNOWE = 1, TERMIN_WAZNOSCI = 1, "
                                              "REZERWACJA_PARTII = 2, REZERWACJA_PARTII_AUTOMAT = 0 WHERE ID = ?"),
                               {towar}));

    kto.krok(magazyn::magazynier(), QStringLiteral("przyjęcia partii"));
    // Received in this order; their expiry as the supplier's labels give it.
    const QList<std::pair<QString, int>> partie{{QStringLiteral("T-A"), 40},
                                                {QStringLiteral("T-C"), 10},
                                                {QStringLiteral("T-B"), 10},
                                                {QStringLiteral("T-D"), 25}};
    for (const auto &[numer, dni] : partie) {
        komunikaty.clear();
        ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{towar, 5, 2}}, QStringLiteral("magazyn_terminy"), nullptr, {},
                                          partia(numer))
                         .isEmpty());
        EXPECT_EQ(komunikaty.texts(), QStringList{});
        ASSERT_TRUE(
            dzien::wykonaj(QStringLiteral("UPDATE PARTIE SET TERMIN_WAZNOSCI = CURRENT_DATE + CAST(? AS INTEGER) "
                                          "WHERE NUMER_PARTII = ?"),
                           {dni, numer}));
    }

    // The RW's line opens the reservation window with the batches to choose from.
    komunikaty.clear();
    QStringList kolejnosc;
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    ASSERT_NE(wydania, nullptr);
    const QString rodzaj = dzien::zBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'RW'"));
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfmDkmLst"), kartoteki::wybierz(rodzaj))
        .krok(QStringLiteral("TfrDewEdc"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfmSmgWdLst"),
              [&](QWidget *o) {
                  dzien::ramka(o)->Refresh(towar.toInt());
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz")));
                  if (o->isVisible()) {
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
                  }
              })
        .krok(QStringLiteral("TfrRbfEdc"),
              [](QWidget *o) {
                  dzien::wypelnij(o, {{QStringLiteral("meIlosc_Jm"), 3}});
              })
        .krok(QStringLiteral("TfmRzwLst"),
              [&](QWidget *o) {
                  TxfmListaBazowa *lista = dzien::lista(o, "TfmPdkLst");
                  ASSERT_NE(lista, nullptr) << "no batches in the reservation window";
                  dzien::zdjecie(o, QStringLiteral("magazyn_terminy_partie"));
                  for (int r = 0; r < lista->tvMain->rowCount(); ++r)
                      if (lista->tvMain->isDataRow(r))
                          kolejnosc << lista->tvMain->value(r, QStringLiteral("tvMainNUMER_PARTII")).toString();
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
              })
        .krok(QStringLiteral("TfmRbfLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj"))); });
    // The issue given up after the look: its line cancelled with the list's question.
    const QString anulowac = QStringLiteral("Czy na pewno anulować wszystkie zmiany?");
    komunikaty.expect(anulowac, vyn::rtl::MessageAnswer::Yes);
    okna.przebieg(QStringLiteral("magazyn_terminy_rw"), [&] { dzien::nacisnij(wydania, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    EXPECT_EQ(
        kolejnosc,
        (QStringList{QStringLiteral("T-B"), QStringLiteral("T-C"), QStringLiteral("T-D"), QStringLiteral("T-A")}));
    EXPECT_EQ(komunikaty.texts(), QStringList{anulowac});
}

}   // namespace
