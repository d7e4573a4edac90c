// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrtZalLst: the batches of a receipt line (MI_PRT, the line in "_@FK_VALUE"),
// edited in place with every change posted at once; the location column picks among the locations
// of the document's warehouse. A line of an issue correction (KOREKTA_WYDANIA "1") is read-only and
// shows the issued quantity PRT_ILOSC_MAX; the expiry column shows only for a product with expiry
// dates. Adding goes through the batch logic, which proposes what the line still misses. The
// filter bar shows the line's total quantity ("__ILOSC_CALKOWITA").

#include "uxfmListaZalezna.h"

#include <memory>

class QLabel;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::widgets {
class LookupSource;
}

class TfmPrtZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrtZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrtZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrtZalLst() override;

    void AfterCreate() override;
    // Knows no command.
    int ExecCmd(const QString &command, TAppMapa *values) override;
    void BeforeShow() override;
    void BeforeDestroy() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    // Writes the value posted in a cell into the batch of the data row through the batch logic;
    // false (the editor stays open) when refused or read-only.
    bool ZapiszKomorke(int wiersz, const QString &pole, const QVariant &wartosc);

    // The locations of the document's warehouse (ID, KOD, FK_LKL_MGZ).
    vyn::fb::FbQuery *iqLokalizacje = nullptr;
    QLabel *laIloscCalkowita = nullptr;

private:
    void zbuduj();
    bool korekta() const;

    std::shared_ptr<vyn::widgets::LookupSource> m_lokalizacje;
    // The grid's open editor posted, forced.
    void zatwierdzEdycje();
};
