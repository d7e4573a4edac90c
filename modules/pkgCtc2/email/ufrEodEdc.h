// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEodEdc: the edit form of one recipient of a message (MI_EOD): the address ("E-mail") and the
// name; the message's key (FK_EML) bound to a hidden control and filled from the values.

#include "uEodPola.h"
#include "uxfrEdycja.h"

class TfrEodEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrEodEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEodEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    TPolaOdbiorcy Pola;
    vyn::widgets::TextEdit *edFk_Eml = nullptr;
};
