// SPDX-License-Identifier: GPL-3.0-or-later
// A stocktaking of the warehouse from "Magazyn › Stany" as the warehouse clerk: the count started,
// one product counted short and one over, the count closed; "Kartoteki › MAGAZYNY › Inwentaryzacje"
// then shows its sheet as counted (book quantity, count and difference of the close), and still does
// after the stock has moved again and with "Różnice zerowe" switched on and off.
#include "DzienPola.h"
#include "DzienWybor.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"
#include "RoleMagazynu.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The sheet of the latest count in its list, refreshed.
TxfmListaBazowa *arkuszLiczenia()
{
    TxfmListaBazowa *liczenia =
        dzien::otworzListe({QStringLiteral("Kartoteki"), QStringLiteral("MAGAZYNY"), QStringLiteral("Inwentaryzacje")});
    if (!liczenia)
        return nullptr;
    liczenia->Refresh(dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM INWENTARYZACJE")).toInt());
    TxfmListaBazowa *wpisy = dzien::lista(liczenia->window(), "TfmIwp2InwLst");
    if (wpisy)
        wpisy->Refresh(0);
    return wpisy;
}

// The sheet's "Ilość", "Ilość rzeczywista" and "Różnica" of the product's entry in the count's list.
QString arkusz(const QString &kod)
{
    TxfmListaBazowa *wpisy = arkuszLiczenia();
    if (!wpisy)
        return QStringLiteral("(no sheet)");
    for (const dzien::Wiersz &w : dzien::wiersze(wpisy))
        if (w.value(QStringLiteral("Asortyment")) == kod)
            return w.value(QStringLiteral("Ilość")) + u'/' + w.value(QStringLiteral("Ilość rzeczywista")) + u'/'
                + w.value(QStringLiteral("Różnica"));
    return QStringLiteral("(no entry)");
}

TEST(Inwentaryzacja, ZamknietyArkuszPokazujeToCoPoliczono)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MI-DOSTAWCA"), QStringLiteral("Dostawca spisu"));
    const QString brak = dzien::towar(QStringLiteral("MI-BRAK"), 1);
    const QString nadwyzka = dzien::towar(QStringLiteral("MI-NADWYZKA"), 1);
    kto.krok(magazyn::magazynier(), QStringLiteral("inwentaryzacja"));
    ASSERT_FALSE(
        kartoteki::przyjecie(dostawca, {{brak, 5, 2}, {nadwyzka, 1, 3}}, QStringLiteral("magazyn_inw_pz")).isEmpty());

    TxfmListaBazowa *stany = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Stany")});
    ASSERT_NE(stany, nullptr);
    const std::vector<std::pair<QString, double>> policzone{{QStringLiteral("MI-BRAK"), 0},
                                                            {QStringLiteral("MI-NADWYZKA"), 3}};
    int wpisane = 0;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrInwEdc"),
              [](QWidget *o) {
                  EXPECT_TRUE(dzien::wypelnij(o, {{QStringLiteral("edKod"), QStringLiteral("MI-SPIS")}}));
              })
        .krok(QStringLiteral("TfmIwpLst"),
              [&](QWidget *o) {
                  TxfmListaBazowa *wpisy = dzien::ramka(o);
                  ASSERT_NE(wpisy, nullptr);
                  for (const auto &[kod, ilosc] : policzone) {
                      const int r = dzien::wiersz(wpisy, QStringLiteral("PRD_KOD"), kod);
                      ASSERT_GE(r, 0) << "no entry " << qPrintable(kod);
                      wpisy->tvMain->setFocusedRow(r);
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbEdytuj")));
                  }
                  komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbZakonczInwentaryzacje")));
              })
        // Each entry's form in the order the sheet opened them.
        .krok(QStringLiteral("TfrIwpEdc"), [&](QWidget *o) {
            const double ilosc = policzone[std::min<size_t>(wpisane++, policzone.size() - 1)].second;
            dzien::wypelnij(o, {{QStringLiteral("meIlosc_Rzeczywista"), ilosc}});
            EXPECT_FALSE(o->isVisible()) << "the count was not saved";
        });
    komunikaty.clear();
    okna.przebieg(QStringLiteral("magazyn_inw"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(stany, QStringLiteral("sbInwentaryzacja"))); });
    kartoteki::sprawdzPrzebieg(okna, wpisane, 2);
    const QString dokumenty = dzien::zBazy(QStringLiteral("SELECT R.KOD || ' (niedobory), ' || P.KOD FROM "
                                                          "INWENTARYZACJE I JOIN DOKUMENTY_EWIDENCJA R ON R.ID = "
                                                          "I.FK_DEW_ROZCHOD JOIN DOKUMENTY_EWIDENCJA P ON P.ID = "
                                                          "I.FK_DEW_PRZYCHOD WHERE I.KOD = 'MI-SPIS'"));
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Czy chcesz zakończyć inwentaryzację magazynu?"),
                           QStringLiteral("Inwentaryzacja została zakończona. Utworzono dokumenty różnic: %1 "
                                          "(nadwyżki).")
                               .arg(dokumenty)}));
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = 1")), QStringLiteral("0"))
        << "the count is closed";

    EXPECT_EQ(arkusz(QStringLiteral("MI-BRAK")), QStringLiteral("5/0/-5"));
    EXPECT_EQ(arkusz(QStringLiteral("MI-NADWYZKA")), QStringLiteral("1/3/2"));
    // The stock moves after the close: the closed sheet stays as counted.
    ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{brak, 4, 2}}, QStringLiteral("magazyn_inw_pz_po")).isEmpty());
    EXPECT_EQ(arkusz(QStringLiteral("MI-BRAK")), QStringLiteral("5/0/-5"));

    // "Różnice zerowe" on the sheet leaves the entries that differ, on and off, without a box.
    komunikaty.clear();
    TxfmListaBazowa *wpisy = arkuszLiczenia();
    ASSERT_NE(wpisy, nullptr);
    for (int klik = 0; klik < 2; ++klik) {
        ASSERT_GE(dzien::wiersz(wpisy, QStringLiteral("PRD_KOD"), QStringLiteral("MI-BRAK")), 0);
        wpisy->tvMain->setFocusedRow(dzien::wiersz(wpisy, QStringLiteral("PRD_KOD"), QStringLiteral("MI-BRAK")));
        EXPECT_TRUE(dzien::nacisnij(wpisy, QStringLiteral("sbRozniceZerowe")));
        EXPECT_GE(dzien::wiersz(wpisy, QStringLiteral("PRD_KOD"), QStringLiteral("MI-NADWYZKA")), 0) << klik;
    }
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

}   // namespace
