// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMdnLst: the usage-table data of one component and variable (V_MACIERZE_DANE, MI_MDN), one
// quantity per symbol, inside the data dialog. Rows come only from the generation, so adding,
// copying and deleting are hidden; "Edytuj" changes a row's quantity.

#include "uxfmListaZalezna.h"

namespace mdn {
// The keys by which the dialog and its list name a component's data of one variable.
inline const QString kZmienna = QStringLiteral("ZMIENNA");
inline const QString kSkladnik = QStringLiteral("FK_MDN_SRC");
inline const QString kTabela = QStringLiteral("FK_MPZ_MDF");
}   // namespace mdn

class TfmMdnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmMdnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMdnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // Both edit the current row by its ID (add when it has none), the row's symbol handed on as
    // "MPZ_PRZEDZIAL"; a positive result requeries and goes to that row.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    // "aktualizuj_warunki": the conditions ZMIENNA, FK_MDN_SRC and FK_MPZ_MDF from the values, kept
    // as they were unless both ZMIENNA and FK_MDN_SRC are given; 1. Any other command: 0.
    int ExecCmd(const QString &command, TAppMapa *values) override;

private:
    void zbuduj();
    int dodajLubEdytuj(TAppMapa *values, TAppMapa *params);
    QString pole(const QString &nazwa) const;
};
