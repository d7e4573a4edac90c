// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmListaZalezna: the dependent (detail) list. It shows the rows of its view whose foreign-key
// column ("_@FK_FIELD") refers to one master record: either a fixed value ("_@FK_VALUE", or
// ChangeFkValue later) or the current record of a master data source, which the tab set of a
// master window hands it (MasterSource, MasterField, then SetFk). With a master source the query's
// parameter named after the master field follows the master's current row.
//
// Adding presets the foreign key from the master, cloning keeps the source row's; printing runs
// the grid-print dialog "DI_PRN_GRID" and the action "PRINT_GRID". A panel on the right holds the
// column, print, export and help buttons.

#include "uxfmListaBazowa.h"

#include <functional>

class QToolButton;

class PKGXVIEWS_EXPORT TxfmListaZalezna : public TxfmListaBazowa
{
    Q_OBJECT
public:
    TxfmListaZalezna(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TxfmListaZalezna(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TxfmListaZalezna() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    void BeforeDestroy() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    int DrukujGrid() override;

    // The foreign-key condition: the master link, else the fixed value, else none.
    void SetFk();
    // The foreign key a new record takes.
    QString MasterValue() const;
    // "" changes nothing; "_@ERASE_FK_FIELD" drops the filter (no refresh); a value refreshes.
    void ChangeFkValue(const QString &value);
    void sbPomocClick();
    // An image-only button of the right-hand panel (a QStyle::StandardPixmap), placed at position
    // `miejsce` from the top, with its hint (UTF-8).
    QToolButton *DodajPrzyciskPanelu(const char *nazwa, const char *podpowiedz, int obraz, int miejsce);
    // DrukujGrid's result: the dialog's when cancelled (below 1), else 0.
    int WynikDruku = 0;
    // The host's notification that a record of this list changed (null sender); set by the host.
    std::function<void(QObject *sender)> OnRecordChanged;

    QString FkField;
    QString FkValue;
    QString MasterField;
    vyn::rtl::DataSource *MasterSource = nullptr;

    QWidget *LMDPanelFill1 = nullptr;
    QToolButton *sbKolumny2 = nullptr;
    QToolButton *sbDrukujGrid2 = nullptr;
    QToolButton *sbEksportujGrid2 = nullptr;
    QToolButton *sbPomoc = nullptr;

private:
    void zbudujPanel();
    // The key column's value of the current row, from the query or else from the view by key.
    QString wartoscBiezacego(const QString &pole) const;
};
