// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPbfImpLst (MI_PBFIMP): the current login's imported receipt lines with their matching status,
// the matched ones hidden at first by the grid's own filter. "Asortyment" matches the current line
// by hand; when no unmatched line of the user and login is left and the list knows its document
// ("_FK_DEW"), the lines are moved into it and the list window closes.

#include "uxfmLista.h"

class QToolButton;

class TfmPbfImpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPbfImpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPbfImpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPbfImpLst() override;

    // The condition SESJA = the current login, then the base's creation.
    void AfterCreate() override;
    // The base's, then the filter item STATUS not 1 added to the grid's own filter.
    void BeforeShow() override;

    void sbAsortymentClick();

    QToolButton *sbAsortyment = nullptr;

private:
    void zbuduj();
};
