// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZprLst (MI_ZPR): the production orders (V_ZLECENIE_PRODUKCYJNE), issued inside the user's
// production period, unfinished ones only while "Tylko niezakończona produkcja" is ticked. Opened
// with WYBOR_WYDANIE "1" it lists orders at 1 and 2 for a raw-material issue; opened with
// _@DRAGDROPID "DRAG_PRZYDZIELENIE_ZPR" it takes workers and piecework groups dropped on an order.
// Orders are edited header only; the items are the tab "Specyfikacja zlecenia".

#include "uxfmLista.h"

#include <QPointer>

class QCheckBox;
class QMenu;
class QSplitter;
class TvynFrame;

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

protected:
    // The planning list of one product group shares the form.
    enum class Rodzaj { Ogolna, Planowanie };
    TfmZprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, Rodzaj rodzaj);
    TfmZprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, Rodzaj rodzaj);
    bool Planowanie() const { return m_rodzaj == Rodzaj::Planowanie; }

private:
    void zbuduj();

    Rodzaj m_rodzaj = Rodzaj::Ogolna;
};

// TfmZpr2Lst (MI_ZPR2): the planning list of the product group FK_GPR, its unfinished orders only,
// PRIORYTET right after STATUS. The left panel paSecond holds the group's ordered products still to
// plan (MI_DPZPRD2), dragged onto an order at 0 or 1 to attach them; adding makes an order of the
// group, deleting one makes its products plannable again. Its items, demand and time are tabs.
class TfmZpr2Lst : public TfmZprLst
{
    Q_OBJECT
public:
    TfmZpr2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZpr2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZpr2Lst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    // Products of the products list accepted over the order: only at 0 or 1 (an unreadable state
    // counts as 2).
    bool PrzyjmujeProdukty(const QWidget *zrodlo, int zlecenie) const;
    // The products list's selection attached to the order through the order logic.
    void UpuszczenieProduktow(const QWidget *zrodlo, int zlecenie);

    QWidget *paSecond = nullptr;
    QSplitter *splPanels = nullptr;
    QWidget *tsZapotrzebowanie = nullptr;
    QWidget *tsCzasochlonnosc = nullptr;
    QPointer<TvynFrame> ListaProduktow;

private:
    void zbuduj2();
    QString grupa() const;
    void odswiezProdukty();

    TAppMapa m_parametryProduktow;   // the products list keeps its opener's map
};
