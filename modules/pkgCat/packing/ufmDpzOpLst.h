// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzOpLst: the packing window of a packing document (FK_DEW): its lines are the packages, and
// under them what is packed into each (V_DPZ_ZAPAKOWANE of the linked issue document, kind 16).
// On the left, at half the width, the issue document's lines not packed yet (the embedded
// TfmDpzWdOpLst): a line dragged onto a package is packed (P_DPZ_ZAPAKUJ), "Wypakuj" deletes the
// focused contents row's link. Without a linked issue document the left panel stays empty and
// nothing is packed.

#include "uxfmLista.h"

#include <vector>

class QSplitter;
class QStandardItemModel;
class QToolButton;

namespace vyn::widgets {
class GridControl;
class GridTableView;
}   // namespace vyn::widgets

class TfmDpzOpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDpzOpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzOpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzOpLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int ExecCmd(const QString &command, TAppMapa *values) override;
    void RamkiZalezne() override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    // A line of the embedded list dropped onto package `targetRecord` is packed into it.
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

    void sbUsunClick();
    void btWypakujClick();
    // The ID of the focused contents row; 0 when the package holds none.
    int GetDetailId() const;

    // The issue document the packing document is linked to; 0 when none.
    int DokumentWydania() const { return m_wydanie; }
    TxfmListaBazowa *Linie() const { return m_linie; }

    QWidget *paLinie = nullptr;
    QSplitter *splLinie = nullptr;
    QToolButton *btWypakuj = nullptr;
    vyn::widgets::GridControl *grZawartosc = nullptr;
    vyn::widgets::GridTableView *tvZawartosc = nullptr;

private:
    void zbuduj();
    int dokument() const;
    // Reads the contents of every package again, then shows the focused package's.
    void wczytajZawartosc();
    void pokazZawartosc();

    int m_wydanie = 0;
    TAppMapa m_parametryLinii;
    TxfmListaBazowa *m_linie = nullptr;
    std::vector<TAppMapa> m_zawartosc;
    std::unique_ptr<QStandardItemModel> m_model;
};
