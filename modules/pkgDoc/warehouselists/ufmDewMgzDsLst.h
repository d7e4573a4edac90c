// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewMgzDsLst: the warehouse receipts of one warehouse (MI_DEWMGZDS over V_DEW_MGZ_DS),
// " · PRZYJĘCIA MAGAZYNOWE · ", opened with the document logic of MI_DEW. Its details show the
// document's lines, its batches, its linked documents and the collector's receipt rows still
// waiting; its buttons issue the purchase invoice, an issue or sale document, the packaging
// receipt, the receipt of the collector's rows, the transfer receipt by reader, the batches' issue
// history and the batch labels. Spare-parts mode (MAGAZYN_CZESCI_UR "1") hides the follow-up
// documents and the collector.

#include "ufmDokumentyLst.h"

class QMenu;

class TfmDewMgzDsLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    TfmDewMgzDsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewMgzDsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDewMgzDsLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    void sbDostawaClick();
    void btPkaClick();
    void sbKolektorClick();
    void sbHistoriaPrzyjeciaClick();
    void miFaktura_ZakupuClick();
    void miDodaj_Do_Istniejacej_FakturyClick();
    void miWydanieClick();
    void miSprzedazClick();
    void Drukujetykietypartii1Click();
    // Operation 13 for the current receipt with the document group (0 issue, 1 sale).
    void Sprzedaz(int grupa);

    QToolButton *sbDostawa = nullptr;
    QToolButton *sbSprzedaz = nullptr;
    QMenu *pmDokument = nullptr;
    QToolButton *btPka = nullptr;
    QToolButton *sbKolektor = nullptr;
    QToolButton *sbHistoriaPrzyjecia = nullptr;
    QAction *miFaktura_Zakupu = nullptr;
    QAction *miDodaj_Do_Istniejacej_Faktury = nullptr;
    QAction *miWydanie = nullptr;
    QAction *miSprzedaz = nullptr;
    QAction *Drukujetykietypartii1 = nullptr;
    QWidget *tsPrt = nullptr;
    QWidget *tsDokumentyPowiazania = nullptr;
    QWidget *tsDokumentyKolektor = nullptr;

private:
    void zbuduj();
    bool m_czesci = false;
};
