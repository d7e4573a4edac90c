// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three lists of CMR consignment notes: TfmCmrLst, the notes (MI_CMR, V_CMR), which prints the
// current note; TfmCmrDokLst, the documents attached to one note (MI_CMRDOK), with a button for a
// sales document and one for an issue document of kind "WZ"; TfmCmrDewLst, the notes one
// document travels with (MI_CMRDEW, read only), which prints the note of the current link.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TfmCmrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmCmrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCmrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // " · LISTY PRZEWOZOWE CMR · " unless the caller gave a title.
    void AfterCreate() override;
    // The print of the current note; nothing without one.
    void sbDrukujClick();

private:
    void zbuduj();
};

class TfmCmrDokLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmCmrDokLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCmrDokLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // AddRecord with "SELECT_SPR" "1" (the sales list), resp. "SELECT_WZ" "1" (the issue list).
    void sbDodajClick();
    void sbDodajWzClick();

    QToolButton *sbDodajWz = nullptr;

private:
    void zbuduj();
};

class TfmCmrDewLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmCmrDewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCmrDewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The print of the note (FK_CMR) of the current link row; nothing without one.
    void sbDrukujClick();

private:
    void zbuduj();
};
