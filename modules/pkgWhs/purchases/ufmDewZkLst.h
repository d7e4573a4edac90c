// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewZkLst: the purchase documents (MI_DEWZK over V_DEW_ZAKUPY), " · LISTA ZAKUPÓW · ", on the
// shared documents list. The menu "Dokument" issues the receipt of the current purchase, adds it
// to an existing receipt (document logic operation 21) or issues its internal invoice (the named
// function "Dew_Dokument_Wewnetrzny"); "Faktura" issues one purchase invoice from several receipts
// (operation 22). The details show the document's lines and its linked documents. A new document
// is of the kind "FZ" unless the values name one.

#include "ufmDokumentyLst.h"

class QMenu;

class TfmDewZkLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    // Slots of the document logic object.
    enum OperacjaZakupu {
        opFakturaZakupu = 21,
        opFakturaZakupuZWieluPrzyjec = 22,
    };

    TfmDewZkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewZkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDewZkLst() override;

    void AfterCreate() override;
    // The base's; then the grid filter of DOKUMENT_FILTER on the kind's signature.
    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    void miPrzyjecieClick();
    void miDodaj_Do_Istniejacego_PrzyjeciaClick();
    void sbFakturaZWieluPrzyjecClick();
    void miDokumentWewnetrznyClick();

    QToolButton *sbDokument = nullptr;
    QMenu *pmDokument = nullptr;
    QAction *miPrzyjecie = nullptr;
    QAction *miDodaj_Do_Istniejacego_Przyjecia = nullptr;
    QAction *miDokumentWewnetrzny = nullptr;
    QToolButton *sbFakturaZWieluPrzyjec = nullptr;
    QWidget *tsDokumentyPowiazania = nullptr;

private:
    void zbuduj();
    // Operation 21 for the current record with the extra parameters; the record refreshed after.
    void fakturaZakupu(TAppMapa parametry);
};
