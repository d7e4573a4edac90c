// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKlnLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppPainter.h"
#include "uKlnPrzypomnienia.h"
#include "uKlnZegar.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QDateTime>
#include <QMenu>
#include <QToolButton>

// Shows the current user's due reminders and lets them be cancelled or postponed. BeforeShow sets
// the condition from the user and the clock, and the base list does the reading. Each action
// passes the current row's id to a kln helper and hands the result to poSukcesie, which reloads
// the list when it is positive. Postponing takes two steps: the button opens a menu, and the
// chosen item carries its minutes through Drzemka to UspijPrzypomnienie.
TfmKlnLst::TfmKlnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKlnLst::TfmKlnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKlnLst::~TfmKlnLst() = default;

void TfmKlnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKlnLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"DATA_ROZPOCZECIA", 120},
                  {"DATA_ZAKONCZENIA", 120, false},
                  {"DATA_PRZYPOMNIENIA", 120, false},
                  {"TEMAT", 150},
                  {"TRESC", 200},
                  {"LOKALIZACJA", 80, false},
                  {"KONTRAHENT", 80},
                  {"OSOBA_KONTAKTOWA", 80}});
    // The sort column is looked up by name, so the columns must have been added before this line.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_PRZYPOMNIENIA")), Qt::AscendingOrder}});

    auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout());
    const vyn::views::Przycisk przyciski[] = {
        {"sbOdwolaj", "Odwołaj ", "Odwołaj przypomnienie", true},
        {"sbOdwolajWszytskie", "Odwołaj wszystkie", "Odwołaj wszystkie przypomnienia", true},
        {"sbPrzypomnijPozniej", "Przypomnij później", "Przypomnij później", true},
    };
    QToolButton **pola[] = {&sbOdwolaj, &sbOdwolajWszytskie, &sbPrzypomnijPozniej};
    for (int i = 0; i < 3; ++i) {
        QToolButton *b = vyn::views::przycisk(paButtons, uklad, przyciski[i]);
        // The helper has already put the button into the layout; it is taken out and inserted at
        // position i, so the three stand in this order ahead of the buttons that were there
        // before.
        uklad->removeWidget(b);
        uklad->insertWidget(i, b);
        *pola[i] = b;
    }
    connect(sbOdwolaj, &QToolButton::clicked, this, [this] { sbOdwolajClick(); });
    connect(sbOdwolajWszytskie, &QToolButton::clicked, this, [this] { sbOdwolajWszytskieClick(); });
    connect(sbPrzypomnijPozniej, &QToolButton::clicked, this, [this] { sbPrzypomnijPozniejClick(); });

    pmDrzemka = new QMenu(this);
    pmDrzemka->setObjectName(QStringLiteral("pmDrzemka"));
    // Only actions with a positive number of minutes become menu items. The number is stored as
    // the item's data, so an item holding 15 postpones by 15 minutes whatever its text says.
    for (const kln::AkcjaPrzypomnienia &a : kln::AkcjePrzypomnien())
        if (a.minuty > 0)
            pmDrzemka->addAction(QString::fromUtf8(a.menu))->setData(a.minuty);
    connect(pmDrzemka, &QMenu::aboutToShow, this, [this] { pmDrzemkaPopup(); });
    connect(pmDrzemka, &QMenu::triggered, this, [this](QAction *a) { Drzemka(a); });
}

void TfmKlnLst::BeforeShow()
{
    // Set before the base class runs its part of the showing, so the condition is in place by
    // then. The moment is fixed here, not at each refresh.
    rdMain->Conditions = kln::WarunkiPrzypomnien(kln::Uzytkownik(), kln::Teraz());
    TxfmLista::BeforeShow();
}

int TfmKlnLst::DodajRekord(TAppMapa *, TAppMapa *)
{
    return 0;
}

void TfmKlnLst::poSukcesie(int wynik)
{
    if (wynik > 0)
        Refresh(0);
}

void TfmKlnLst::sbOdwolajClick()
{
    poSukcesie(kln::Odwolaj(BiezaceId(), this));
}

void TfmKlnLst::sbOdwolajWszytskieClick()
{
    // With no rows there is nothing to cancel, and the helper is not called.
    if (rdMain->xSaRekordy())
        poSukcesie(kln::OdwolajWszystkie(BiezaceId(), this));
}

void TfmKlnLst::sbPrzypomnijPozniejClick()
{
    pmDrzemka->popup(QCursor::pos());
}

void TfmKlnLst::pmDrzemkaPopup()
{
    // Every item is painted in the program's look of popup menus.
    pmDrzemka->setStyle(TAppPainter::StylMenu());
}

void TfmKlnLst::Drzemka(QAction *item)
{
    if (item)
        UspijPrzypomnienie(item->data().toInt());
}

void TfmKlnLst::UspijPrzypomnienie(int minuty)
{
    poSukcesie(kln::Uspij(BiezaceId(), minuty, this));
}
