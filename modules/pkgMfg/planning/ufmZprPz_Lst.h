// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZprPz_Lst (MI_ZPRPZ_, MI_ZPRPZ_2): the items window of a production order being composed,
// the order's items beside its labour-time forecast per production stage and worker group (table and
// chart). Planning opens it over the order it has just made (closed without confirming, that order
// goes); the order's full edit opens it inside the order's transaction (confirmed, the transaction is
// committed, else rolled back). In planning 2 (PLANOWANIE2 "1", the order list's tab "Czasochłonność")
// it shows only the forecast of the order focused in the master list. Ordered products dragged from
// the planning-2 products list onto the forecast are attached to the order.

#include "uxfmListaZalezna.h"

#include <memory>

class QStackedWidget;
class QToolButton;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class DataSetModel;
class GridChartView;
class GridControl;
class GridTableView;
}   // namespace vyn::widgets

class TfmZprPz_Lst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZprPz_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZprPz_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZprPz_Lst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void Refresh(int id) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    bool Potwierdz() override;
    bool Anuluj() override;

    // Either toggle: the items with their buttons while "Specyfikacja" is pressed, else the forecast.
    void sbSpecyfikacjaClick();
    // Ordered products over the forecast: only from the planning-2 products list, onto an order at 0 or 1.
    bool NormyDragOver(const QWidget *zrodlo) const;
    // Dropped on the table the list is read again, on the chart only its current row.
    void NormyDragDrop(const QWidget *zrodlo, bool wykres);
    bool Planowanie2() const { return m_planowanie2; }
    // The forecast statement as last built (empty before the first refresh).
    QString ZapytanieNorm() const;

    QToolButton *sbSpecyfikacja = nullptr;
    QToolButton *sbCzasochlonnosc = nullptr;
    vyn::widgets::GridControl *qgrMain = nullptr;
    vyn::widgets::GridTableView *qgrMainDBTableView2 = nullptr;
    vyn::widgets::GridChartView *qgrMainDBChartView1 = nullptr;
    std::unique_ptr<vyn::fb::FbQuery> iqNormy;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
    void zbudujNormy();
    // The open list of the identifier told the command, when one is open.
    void wyslij(int identyfikator, const char *polecenie);
    int zlecenie() const;
    // Opened inside the order's transaction by the order's full edit.
    bool wTransakcji() const;
    // A confirmed order still in "Brudnopis" says so: its production starts only at its approval.
    void powiedzBrudnopis() const;

    bool m_planowanie2 = false;
    QStackedWidget *m_stos = nullptr;
    bool m_zakonczone = false;   // the order's transaction already ended
    std::unique_ptr<vyn::rtl::DataSource> dsNormy;
    std::unique_ptr<vyn::widgets::DataSetModel> mdNormy;
};
