// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An issue (RW, MM-) from "Magazyn › Wydania" as the warehouse clerk makes it.

#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"

#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <functional>
#include <gtest/gtest.h>

namespace magazyn {

// The issue of the kind (its code) of one line of the product: the kind chosen, the header filled
// by `naglowek` and confirmed, the product chosen in the stock picker as it opens, the quantity
// typed, the lines saved and approved. Its key.
inline QString wydanie(const QString &kod, const QString &prd, double ilosc,
                       const std::function<void(QWidget *)> &naglowek = {})
{
    TxfmListaBazowa *wydania = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Wydania")});
    if (!wydania)
        return {};
    const QString przed = dzien::zBazy(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    const QString rodzaj = dzien::zBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = ?"), {kod});
    qsizetype linie = 0;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfmDkmLst"), kartoteki::wybierz(rodzaj))
        .krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  if (naglowek)
                      naglowek(o);
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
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
    okna.przebieg(QStringLiteral("magazyn_") + kod.toLower().remove(u'-'),
                  [&] { dzien::nacisnij(wydania, QStringLiteral("sbDodaj")); });
    kartoteki::sprawdzPrzebieg(okna, linie, 1);
    return dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = ? AND ID > ?"),
                        {rodzaj, przed});
}

// The RW of one line of the product.
inline QString rw(const QString &prd, double ilosc)
{
    return wydanie(QStringLiteral("RW"), prd, ilosc);
}

}   // namespace magazyn
