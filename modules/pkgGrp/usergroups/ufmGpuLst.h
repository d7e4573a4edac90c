// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGpuLst: the warehouse groups (MI_GPU) as a tree in place of the grid. The tree tlGpu is bound
// to the table read directly (tblGpu, ordered by key) in the frame's transaction: key ID, parent
// FK_GPU, root value 255 (a group whose parent is NULL, 255 or no row shows at the top); siblings
// ordered by code, case-insensitively in the Polish alphabet; typing searches the codes. A new
// group starts under the focused one; every add, edit or clone re-reads the tree and focuses the
// saved group. Groups are dragged with their code as text; a drop re-parents nothing. A double
// click picks the group in a choice window and edits it otherwise, as Ctrl+Enter does; the wheel
// moves the focus one group.

#include "uxfmLista.h"

#include <memory>

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class TreeList;
}

class TfmGpuLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmGpuLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGpuLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGpuLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    // Re-reads the tree (once it is open) and focuses the group id (below 1: the focused one).
    void Refresh(int id) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    // The focused group's key, 0 without one.
    int BiezaceId() override;
    bool SaRekordy() override;

    void tlGpuDblClick();
    // Ctrl+Enter edits.
    void tlGpuKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // Turned down (0 or less) the next group, up the previous one.
    void tlGpuMouseWheel(int delta);

    vyn::widgets::TreeList *tlGpu = nullptr;
    std::unique_ptr<vyn::fb::FbQuery> tblGpu;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
    // Every group in sight, the group id (when above 0) focused.
    void pokaz(int id);
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
};
