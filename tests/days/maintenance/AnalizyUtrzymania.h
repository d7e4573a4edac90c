// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the maintenance manager reads of a service order: its print from "CMMS › Zlecenia" and the
// totals of the analyses of "Analizy i raporty".

#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"

#include "PivotEngine.h"
#include "PivotGrid.h"
#include "ufmAnalizy.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"
#include "uxfmPivot.h"

#include <QCheckBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace utrzymanie {

// The analysis of that key of "Analizy i raporty" generated over every date: its pivot (of that
// class), null with a test failure when it does not open.
inline TxfmPivot *analiza(const QString &klucz, const char *klasa)
{
    dzien::otworz({QStringLiteral("Analizy"), QStringLiteral("Analizy i raporty")});
    auto *analizy = dzien::okno().findChild<TfmAnalizy *>();
    EXPECT_NE(analizy, nullptr) << "no analyses";
    if (!analizy)
        return nullptr;
    const auto wpisy = analizy->tlAnalizy->findItems(klucz, Qt::MatchExactly | Qt::MatchRecursive, TfmAnalizy::tlclId);
    EXPECT_EQ(wpisy.size(), 1) << "no analysis " << qPrintable(klucz);
    if (wpisy.size() != 1)
        return nullptr;
    analizy->tlAnalizy->setCurrentItem(wpisy.first());
    analizy->ckOd->setChecked(false);
    analizy->ckDo->setChecked(false);
    analizy->sbGeneruj->click();
    QCoreApplication::processEvents();
    TxfmPivot *pivot = nullptr;
    for (TxfmPivot *p : dzien::okno().findChildren<TxfmPivot *>())
        if (QLatin1String(p->metaObject()->className()) == QLatin1String(klasa))
            pivot = p;
    EXPECT_NE(pivot, nullptr) << "the analysis " << qPrintable(klucz) << " did not open";
    return pivot;
}

// The grand total of the data field in that analysis, as its pivot shows it.
inline QString sumaAnalizy(const QString &klucz, const char *klasa, const char *pole)
{
    const TxfmPivot *pivot = analiza(klucz, klasa);
    if (!pivot)
        return {};
    const vyn::widgets::PivotEngine *e = pivot->pvMain->engine();
    const std::vector<int> dane = e->dataFields();
    for (std::size_t i = 0; i < dane.size(); ++i)
        if (e->field(dane[i]).fieldName == QLatin1String(pole))
            return e->cellText(e->rowRoot().id, e->columnRoot().id, static_cast<int>(i));
    ADD_FAILURE() << "the analysis sums no " << pole;
    return {};
}

// The text of the order's print from the orders' list "Drukuj" (printed, not previewed), the PDF kept
// under the name given.
inline QString wydrukZlecenia(TxfmListaBazowa *zlecenia, const QString &zlecenie, const QString &nazwa)
{
    zlecenia->Refresh(zlecenie.toInt());
    EXPECT_EQ(QString::number(zlecenia->BiezaceId()), zlecenie);
    dzien::Wydruk wydruk;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrSrwPrn"), [](QWidget *o) {
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbDrukuj")));
        dzien::nacisnij(o, QStringLiteral("sbZamknij"));
    });
    okna.przebieg(nazwa, [&] { EXPECT_TRUE(dzien::nacisnij(zlecenia, QStringLiteral("sbDrukuj"))); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    return wydruk.tekst(nazwa);
}

}   // namespace utrzymanie
