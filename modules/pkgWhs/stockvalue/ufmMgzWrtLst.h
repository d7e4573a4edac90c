// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMgzWrtLst: the stock-value list (MI_MGZWRT over V_MGZ_DOKUMENTY_WARTOSC_PRD): the stock of the
// stock-kept products as at a date (lines not after it summed), in one warehouse or all
// ("WSZYSTKIE"). Value mode lists a product once per purchase price with its value; stock mode
// (STAN_MAGAZYNU "1") once, quantities only. Products summing to 0 are left out. "Historia" opens
// the receipts and issues of the current product up to the date (MI_MGZDKM). The first refresh
// waits for the end of BeforeShow; a date after today is set back to today. FK_MGZ that is not a
// whole number counts as 0 (all warehouses).

#include "uvynSql.h"
#include "uxfmLista.h"

#include <memory>
#include <vector>

class QToolButton;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class DateEdit;
}   // namespace vyn::widgets

class TfmMgzWrtLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmMgzWrtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMgzWrtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMgzWrtLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    void RejestrujKontrolkiWarunkowe() override;
    void Refresh(int id) override;
    int ExecCmd(const QString &command, TAppMapa *values) override;
    void RamkiZalezne() override;
    // A sort by one column while groups are left to read: the server's for the day and warehouse, by
    // the product's code or name through P_MGZ_WARTOSC_WG_TEKSTU (each product's sums by key in the
    // index order of its text), by the quantity, price or value through P_MGZ_WARTOSC_WG_LICZBY
    // (the groups sorted on their figures, the texts read by key for the rows fetched); any other
    // sort is the grid's.
    bool SortowanieNaSerwerze(const std::vector<vyn::widgets::SortKey> &klucze) const override;
    // That reading for the conditions in force and the server order; empty for any other.
    QString ZrodloWgTekstu(const TvynConditions &warunki, const QString &kolejnosc) const;
    // The server order of the first reading for the grid's one sort key (column, direction), so that
    // the list opens on the first rows of that order; empty for a column the server does not sort.
    QString KolejnoscPierwszegoOdczytu(const QString &pole, bool malejaco) const;

    void sbHistoriaClick();
    void dtDataPropertiesCloseUp();
    void cbFk_MgzPropertiesChange();

    bool TrybStanu() const;
    QString TekstDaty() const;
    int Magazyn() const;

    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    QToolButton *sbHistoria = nullptr;

private:
    void zbuduj();
    std::unique_ptr<TvynComboBoxId2> m_magazyny;
    TvynComboBoxId2 *m_picker = nullptr;   // owned by the filter-control set once registered
    bool m_odswiezaj = false;
};
