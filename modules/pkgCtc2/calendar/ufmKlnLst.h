// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKlnLst (MI_KLN): the logged-in user's due reminders, upcoming and overdue together, the
// earliest reminder first; the calendar's clock is read once per showing. Its buttons cancel the
// selected reminder, cancel all of them (at once, while the list shows a row) or postpone the
// selected one by a step of the menu, counted from the server's time; a success refreshes the list.
// It adds nothing itself.

#include "uxfmLista.h"

class QAction;
class QMenu;

class TfmKlnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKlnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKlnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKlnLst() override;

    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    void sbOdwolajClick();
    void sbOdwolajWszytskieClick();
    void sbPrzypomnijPozniejClick();
    void pmDrzemkaPopup();
    void Drzemka(QAction *item);
    void UspijPrzypomnienie(int minuty);

    QToolButton *sbOdwolaj = nullptr;
    QToolButton *sbOdwolajWszytskie = nullptr;
    QToolButton *sbPrzypomnijPozniej = nullptr;
    QMenu *pmDrzemka = nullptr;

private:
    void zbuduj();
    void poSukcesie(int wynik);
};
