// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewZdLst (MI_DEWZD over V_DEW_ZD, logic MI_DEW): the supplier orders, " · ZAMÓWIENIA DO
// DOSTAWCÓW · ", new ones of the kind "ZD". Its commands call the order logic (MI_ZEW): a delivery
// from the order, back to draft, every item realised, and the collector's export, withdrawal,
// import and processing. Its tabs show the order's items (MI_DPZZD, never edited), its linked
// documents (with UPR_MGZ_DST) and its collector lines.

#include "ufmDokumentyLst.h"

class QAction;
class QMenu;

class TfmDewZdLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    TfmDewZdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewZdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDewZdLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    void sbDostawaClick();
    // In place of the document list's: the supplier order's own return to draft.
    void sbDoBrudnopisuClick();
    void sbRealizacjaClick();
    void mnKolektorEksportClick();
    void mnKolektorImportClick();
    void mnKolektorPrzetwarzajClick();
    void mnKolektorWycofajClick();

    QToolButton *sbDostawa = nullptr;
    QToolButton *sbRealizacja = nullptr;
    QToolButton *sbDoKolektora = nullptr;
    QMenu *pmKolektor = nullptr;
    QAction *mnKolektorEksport = nullptr;
    QAction *mnKolektorWycofaj = nullptr;
    QAction *mnKolektorImport = nullptr;
    QAction *mnKolektorPrzetwarzaj = nullptr;
    QWidget *tsDokumentyPowiazania = nullptr;
    QWidget *tsKolektor = nullptr;

private:
    void zbuduj();
};
