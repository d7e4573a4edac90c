// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production report lists over a period: finished items counted per base product
// (TfmRprPrdPrdBazLst, MI_RPRPRDPRDBAZ) and per product (TfmRprPrdPrdLst, MI_RPRPRDPRD), cost and
// work time per worker (TfmRprPrdPrcLst, MI_RPRPRDPRC), raw materials used against the recipes
// (TfmRprPrdSrwLst, MI_RPRPRDSRW) and the consumption rows whose used quantity departs from the
// recipe's (TfmRprPrdZsrLst, MI_RPRPRDZSR over V_ZSR_PRC). Each keeps its bounds as short-date
// texts (DataOd, DataDo: "DATE_FROM" and "DATE_TO" at creation, "ZMIEN_DATE" later), an empty one
// leaving that side open, and conditions its date column on them at every refresh.

#include "uxfmLista.h"

class TfmRprPrdLst : public TxfmLista
{
    Q_OBJECT
public:
    struct TOpis;

    TfmRprPrdLst(const TOpis &opis, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRprPrdLst(const TOpis &opis, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRprPrdLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    // "ZMIEN_DATE": the bounds from "DATE_FROM" and "DATE_TO" (absent: open), then Refresh(0); 1.
    // An empty command 0, any other 1, both doing nothing.
    int ExecCmd(const QString &command, TAppMapa *values) override;
    // The list's show steps; all but the correction list leave the focus where it is.
    void OnShow() override;

    QString DataOd;
    QString DataDo;

private:
    void zbuduj();
    const TOpis &m_opis;
};

class TfmRprPrdPrdBazLst : public TfmRprPrdLst
{
    Q_OBJECT
public:
    TfmRprPrdPrdBazLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRprPrdPrdBazLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRprPrdPrdBazLst() override;
};

class TfmRprPrdPrdLst : public TfmRprPrdLst
{
    Q_OBJECT
public:
    TfmRprPrdPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRprPrdPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRprPrdPrdLst() override;
};

class TfmRprPrdPrcLst : public TfmRprPrdLst
{
    Q_OBJECT
public:
    TfmRprPrdPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRprPrdPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRprPrdPrcLst() override;
};

class TfmRprPrdSrwLst : public TfmRprPrdLst
{
    Q_OBJECT
public:
    TfmRprPrdSrwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRprPrdSrwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRprPrdSrwLst() override;
};

class TfmRprPrdZsrLst : public TfmRprPrdLst
{
    Q_OBJECT
public:
    TfmRprPrdZsrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRprPrdZsrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRprPrdZsrLst() override;
};
