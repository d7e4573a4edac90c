// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage lists: the stages of one technology in their order (MI_TOP, the technology list's tab),
// moved one place up or down by the database and added by dropping operations of the operation list
// (a drop on a row links that row as the new stage's predecessor); and the read-only choice list of
// stages (MI_TOP_), limited to the stages the database offers as a stage's predecessor.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class QToolButton;

class TfmTopLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmTopLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTopLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTopLst() override;

    void AfterCreate() override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    // The current stage one place in the direction of the button's tag (-1 up, 1 down).
    void sbPrzesunClick(const QToolButton *przycisk);

    QToolButton *sbGora = nullptr;
    QToolButton *sbDol = nullptr;

private:
    void zbuduj();
};

class TfmTop_Lst : public TxfmLista
{
    Q_OBJECT
public:
    TfmTop_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTop_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTop_Lst() override;

    // Params "TOP_ID": the stages of its technology, those the database offers as its predecessor.
    void AfterCreate() override;
    void DodajWarunki() override;

private:
    void zbuduj();
    QString m_technologia;   // the technology's key; empty: every stage
    QString m_oferowane;     // the offered keys a line; empty: every stage of the technology
};
