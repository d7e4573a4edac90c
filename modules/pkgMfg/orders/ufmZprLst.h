// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZprLst (MI_ZPR): the production orders (V_ZLECENIE_PRODUKCYJNE), issued inside the user's
// production period, unfinished ones only while "Tylko niezakończona produkcja" is ticked. Opened
// with WYBOR_WYDANIE "1" it lists orders at 1 and 2 for a raw-material issue; opened with
// _@DRAGDROPID "DRAG_PRZYDZIELENIE_ZPR" it takes workers and piecework groups dropped on an order.
// Orders are edited header only; the items are the tab "Specyfikacja zlecenia".

#include "uxfmLista.h"

class QCheckBox;
class QMenu;

class TfmZprLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZprLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    void RamkiZalezne() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

    void sbZatwierdzClick();
    void sbTransportClick();
    void sbWydajClick();
    // Fills pmNsr from the active serial-number templates: none or one prints at once.
    void sbNumerySeryjneClick();
    // The serial numbers of the current order's items with the template (0: the built-in one).
    void DrukujNumerySeryjne(int szablon);

    QCheckBox *ckNiezakonczone = nullptr;
    QToolButton *sbZatwierdz = nullptr;
    QToolButton *sbTransport = nullptr;
    QToolButton *sbNumerySeryjne = nullptr;
    QToolButton *sbWydaj = nullptr;
    QMenu *pmDrukuj = nullptr;
    QMenu *pmNsr = nullptr;
    QWidget *ts1 = nullptr;

private:
    void zbuduj();
};
