// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A step outside the logged-in user's role, as the role runs of a walk check it: the list's "Dodaj"
// refused with the rights message before any window opens, nothing written.

#include "Dzien.h"
#include "OknaOpis.h"
#include "RolaDnia.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace dzien {

// The list of the menu or bar path opened and its "Dodaj" clicked: one message, the rights message,
// no window, the row counts of the tables unchanged. A path the user is not offered at all refuses
// him already (the menu shows only what his rights allow). The messages go to a recorder of its
// own, so the walk's steps do not count the refusal as theirs.
inline void odmowaDodania(const QStringList &sciezka, const QStringList &tabele, const QString &nazwa)
{
    if (!otworz(sciezka))
        return;
    const auto liczby = [&] {
        QStringList n;
        for (const QString &t : tabele)
            n << zBazy(QStringLiteral("SELECT COUNT(*) FROM ") + t);
        return n;
    };
    const QStringList przed = liczby();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    Okna okna;
    TxfmListaBazowa *lista = otworz(sciezka);
    ASSERT_NE(lista, nullptr) << qPrintable(sciezka.join(QStringLiteral(" › ")));
    okna.przebieg(nazwa, [&] { EXPECT_TRUE(nacisnij(lista, QStringLiteral("sbDodaj"))) << "no Dodaj"; });
    EXPECT_EQ(odmowy(komunikaty.texts()).size(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(przebiegTekst(okna), QString()) << "no window opens";
    EXPECT_EQ(liczby(), przed) << qPrintable(tabele.join(u','));
}

}   // namespace dzien
