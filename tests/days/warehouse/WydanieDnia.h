// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An internal issue (RW) from "Magazyn › Wydania" as the warehouse clerk makes it.

#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"

#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace magazyn {

// The RW of one line of the product: the kind chosen, the header confirmed, the product chosen in
// the stock picker as it opens, the quantity typed, the lines saved and approved. Its key.
inline QString rw(const QString &prd, double ilosc)
{
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    if (!wydania)
        return {};
    const QString przed = dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    const QString rodzaj = dzien::zBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'RW'"));
    qsizetype linie = 0;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfmDkmLst"), kartoteki::wybierz(rodzaj))
        .krok(QStringLiteral("TfrDewEdc"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfmSmgWdLst"),
              [&](QWidget *o) {
                  TxfmListaBazowa *stany = dzien::ramka(o);
                  ASSERT_NE(stany, nullptr);
                  const auto *handlowy = o->findChild<QAbstractButton *>(QStringLiteral("btAsortymentHandlowy"));
                  EXPECT_FALSE(handlowy && handlowy->isChecked()) << "the picker opens on goods for sale only";
                  stany->Refresh(prd.toInt());
                  EXPECT_EQ(QString::number(stany->BiezaceId()), prd) << "the raw material is not offered";
                  if (QString::number(stany->BiezaceId()) == prd) {
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz")));
                  }
                  if (o->isVisible()) {
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
                  }
              })
        .krok(QStringLiteral("TfrRbfEdc"),
              [&](QWidget *o) {
                  ++linie;
                  dzien::wypelnij(o, {{QStringLiteral("meIlosc_Jm"), ilosc}});
                  EXPECT_FALSE(o->isVisible()) << "the line was not saved";
              })
        .krok(QStringLiteral("TfmRbfLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); });
    okna.przebieg(QStringLiteral("magazyn_rw"), [&] { dzien::nacisnij(wydania, QStringLiteral("sbDodaj")); });
    kartoteki::sprawdzPrzebieg(okna, linie, 1);
    return dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ? AND ID > ?"),
                        {rodzaj, przed});
}

}   // namespace magazyn
