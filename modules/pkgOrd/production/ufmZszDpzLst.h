// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZszDpzLst (MI_ZSZDPZ): the ordered products in production, one row per order detail with a
// quantity (V_ZAMOWIENIA_SZCZEGOLY), never edited. Without "FK_DEW" two pickers narrow the list by
// the ordering contractor and the order; with it the list shows that order's lines only. Beside the
// grid a summary grid counts the current detail's units by production state, and the tab
// "Szczegóły produkcji" lists the units themselves.

#include "uxfmLista.h"

#include <QPointer>
#include <memory>

class QLabel;
class TvynComboBoxId2;
class TxfmListaZalezna;
namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class ComboBoxEdit;
class DataSetModel;
class GridControl;
class GridTableView;
}   // namespace vyn::widgets

class TfmZszDpzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZszDpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZszDpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZszDpzLst() override;

    // Throws when the order kind's numbering ("DOKUMENT_OBCY_STATUS") is no whole number.
    void AfterCreate() override;
    void RejestrujKontrolkiWarunkowe() override;
    void RamkiZalezne() override;

    void cbFk_KntPropertiesChange();
    void cbFk_DewPropertiesChange();

    // The pickers of the filter panel; they pass to the where-control set when it is made.
    TvynComboBoxId2 *idFk_Knt = nullptr;
    TvynComboBoxId2 *idFk_Dew = nullptr;

    QLabel *laFk_Knt = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Knt = nullptr;
    QLabel *laFk_Dew = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Dew = nullptr;
    QWidget *ts1 = nullptr;
    // The production summary of the current detail.
    vyn::widgets::GridControl *cxgrSuma = nullptr;
    vyn::widgets::GridTableView *tvSuma = nullptr;
    std::unique_ptr<vyn::fb::FbQuery> iqSuma;

private:
    void zbuduj();
    void zbudujSume();
    void wszystkieZamowienia();
    void jednoZamowienie(const QString &dew);

    std::unique_ptr<TvynComboBoxId2> m_kontrahenci;
    std::unique_ptr<TvynComboBoxId2> m_zamowienia;
    std::unique_ptr<vyn::rtl::DataSource> dsSuma;
    std::unique_ptr<vyn::widgets::DataSetModel> mdSuma;
    QPointer<TxfmListaZalezna> m_jednostki;
};
