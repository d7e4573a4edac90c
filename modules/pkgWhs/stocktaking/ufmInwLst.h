// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stocktaking lists: TfmInwLst, the stocktakings (MI_INW) with the entries of the current one
// in the tab "Specyfikacja" (TfmIwp2InwLst, MI_IWP2INW, read-only, "Tylko niezgodności" hides the
// entries without difference); TfmIwpLst, the sheet of one running count (MI_IWP: its entries but
// template products, "Edytuj ilość", "Zakończ inwentaryzację", "Edytuj asortyment" with the right
// UPR_MGZ_ASR_EDC, "Pokazuj tylko niezgodności") with the tabs "Partie" (TfmIprLst, MI_IPR, whose
// changes refresh the open sheet) and "Stany w innych magazynach".

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TfmInwLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmInwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmInwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmInwLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsSpecyfikacja = nullptr;

private:
    void zbuduj();
};

class TfmIwp2InwLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmIwp2InwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmIwp2InwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmIwp2InwLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    void sbRozniceZeroweClick();

    QToolButton *sbRozniceZerowe = nullptr;

private:
    void zbuduj();
};

class TfmIwpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmIwpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmIwpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmIwpLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void DodajWarunki() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    void sbZakonczInwentaryzacjeClick();
    void sbEdytujAsortymentClick();
    void sbRozniceZeroweClick();

    QToolButton *sbZakonczInwentaryzacje = nullptr;
    QToolButton *sbEdytujAsortyment = nullptr;
    QToolButton *sbRozniceZerowe = nullptr;
    QWidget *tsPartie = nullptr;
    QWidget *tsStany = nullptr;

private:
    void zbuduj();
};

class TfmIprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmIprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmIprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmIprLst() override;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

private:
    void zbuduj();
    // The open sheet refreshed after a change (result above 0); the result.
    int odswiezArkusz(int wynik);
};
