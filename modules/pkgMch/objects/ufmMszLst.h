// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszLst: the list of maintained objects (machines, equipment, tools, buildings, others) over
// V_MASZYNY. Over the main list it adds a work-centre filter and an active-only filter on the
// filter bar, the filter tree of lines, groups, types and kinds on the left, standing restrictions
// chosen by the opener (service mode, hidden buildings, objects free of a work centre), fourteen
// dependent tabs, the print of the object's register card and the spreadsheet import of objects.

#include "uxfmLista.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QLabel;
class TfmMszFilterTree;
class TvynComboBoxId2;
namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmMszLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmMszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RejestrujKontrolkiWarunkowe() override;
    void DodajWarunki() override;
    void RamkiZalezne() override;

    void cbGprdPropertiesChange();
    void ckAktywnePropertiesChange();
    // The register card of the current object (nothing without one).
    void sbDrukujClick();
    // The spreadsheet import of objects, then the list reloaded.
    void sbImportClick();

    // The filter tree; null when its creator made none.
    TfmMszFilterTree *Drzewo() const;
    // The work-centre picker of cbGprd.
    TvynComboBoxId2 *Gniazda() const { return m_gniazda; }

    // ---- the form ----
    QWidget *paTree = nullptr;
    QLabel *laGpd = nullptr;
    vyn::widgets::ComboBoxEdit *cbGprd = nullptr;
    QCheckBox *ckAktywne = nullptr;
    QToolButton *sbImport = nullptr;

private:
    void zbuduj();
    void utworzDrzewo();
    void warunekStaly(const QString &pole, int op, const QString &wartosc);

    QPointer<TfmMszFilterTree> m_drzewo;
    TAppMapa m_parametryDrzewa;                         // the tree reads them again when reloaded
    std::unique_ptr<TvynComboBoxId2> m_wlasneGniazda;   // until the where-control set takes it
    TvynComboBoxId2 *m_gniazda = nullptr;
};
