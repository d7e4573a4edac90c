// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPlkLst: the locations a product is assigned to (MI_PLK over V_PRODUKTY_LOKALIZACJE), a
// dependent list whose adding and removing go through LogPlk. With FK_MGZ from the master the list
// shows every warehouse until "aktualizuj_warunki" narrows it (and later adds use that warehouse);
// without it the list offers its own warehouse picker over the warehouses the user may see, and
// adding offers only the picked warehouse's locations.

#include "uxfmListaZalezna.h"

#include <memory>

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfmPlkLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPlkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPlkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPlkLst() override;

    void AfterCreate() override;
    void RejestrujKontrolkiWarunkowe() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int ExecCmd(const QString &command, TAppMapa *values) override;
    void cbFk_MgzPropertiesChange();

    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    TvynComboBoxId2 *Magazyny = nullptr;   // owned by the filter-control set once registered

private:
    void zbuduj();
    std::unique_ptr<TvynComboBoxId2> m_magazyny;
    bool m_wlasnyWybor = false;   // the list's own picker is shown
};
