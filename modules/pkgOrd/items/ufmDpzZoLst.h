// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzZoLst (MI_DPZZO): the items of one customer order while it is written (V_DPZ_ZO by
// "_@FK_FIELD" = "_@FK_VALUE"), opened by the order logic's item step with the order items' logic.
// Above the grid: the order, its price list, the totals, the search field (Enter adds the product
// found) and the discount for the selected items or all of them. Items with a detail are edited,
// cloned and deleted through the order items' logic, plain lines through the document lines' logic.

#include "uZszPanel.h"
#include "uxfmListaZalezna.h"


class QLabel;
class QLineEdit;
class QMenu;

namespace vyn::widgets {
class CalcEdit;
}   // namespace vyn::widgets

class TfmDpzZoLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzZoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzZoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzZoLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void Refresh(int id) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    // Never while the search field has the focus (Enter there adds the product found); an empty
    // order only after "Tak".
    bool Potwierdz() override;

    // The product the search text names (trimmed, upper-cased, contained in the code, name or bar
    // code of the order's price list and warehouse stock): its key, 0 when none was found or chosen.
    int SzukajProduktu(const QString &tekst);
    // The totals text " Netto:" … " PLN   Brutto:" … " PLN" from the footer sums.
    void SetDokumentInfo();
    // An item of the product group: the add with its group.
    void ZamOdb(int grupa);
    // The add button's drop-down: one item per active product group by code; with only one active
    // group the add starts at once (ordinary goods), with none nothing happens. The fill's result.
    int pmGprPopup();
    void sbPrzeliczClick();
    void sbImportujProduktyClick();

    int DomyslnaGrupa = 0;
    QWidget *paInfo = nullptr;
    const zsz::PanelZamowienia &Panel() const { return m_panel; }
    QLabel *laNettoBrutto = nullptr;
    QLineEdit *edKod = nullptr;
    vyn::widgets::CalcEdit *ceRabat = nullptr;
    QToolButton *sbPrzelicz = nullptr;
    QToolButton *sbImportujProdukty = nullptr;
    QMenu *pmGpr = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void zbuduj();
    // The current row's detail key (0 for a plain line) and its row.
    int szczegolWiersza(TAppMapa &wiersz);
    int naWierszu(int (TLog::*operacja)(int, TAppMapa *, TAppMapa *, QWidget *), TAppMapa *values, TAppMapa *params);
    TAppMapa zamowienie() const;
    void dodajZWyszukiwania();

    zsz::PanelZamowienia m_panel;
    // The order and its price list, read when the panel is filled.
    int m_zamowienieId = 0;
    int m_cennikId = 0;
};
