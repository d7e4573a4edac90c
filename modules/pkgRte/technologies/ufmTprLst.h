// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The technology lists over V_TECHNOLOGIA_PRODUKCJI: TfmTprLst (MI_TPR), the technologies of one
// product group as its dependent list, a new one taking the master group; TfmTpr2Lst (MI_TPR2),
// every technology but the assembly ones, with the stage chart ("Wizualizacja"), the stages
// ("Etapy") and the recipes ("Receptury", with the recipe right) of the focused one, the wizard's
// button, and operations dropped on the chart or on a row (on the board, drag id
// DRAG_PRZYDZIELENIE_TPR) made into stages.

#include "uvynSql.h"
#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class QMimeData;
class QGroupBox;
class QToolButton;
class TRteWykresEtapow;

namespace vyn::widgets {
struct GanttHit;
}

class TfmTprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmTprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTprLst() override;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};

class TfmTpr2Lst : public TxfmLista
{
    Q_OBJECT
public:
    TfmTpr2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTpr2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTpr2Lst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    void RamkiZalezne() override;

    void tvMainFocusedRecordChanged();
    void sbKreatorClick();
    // The chart's drag contract: a tree node of an operation, or operations of a list with drag id
    // DRAG_PRZYDZIELENIE_OTC; the dragged ids are kept.
    bool cxshGantDragOver(const QMimeData *dane, const vyn::widgets::GanttHit &hit);
    void cxshGantDragDrop(const vyn::widgets::GanttHit &hit);
    // The stage rows of the focused technology, or of the selected bar's stage.
    const TvynRecordSet &SzczegolyEtapow() const { return m_szczegoly; }

    QWidget *tsWizualizacja = nullptr;
    QWidget *tsEtapy = nullptr;
    QWidget *tsReceptury = nullptr;
    QToolButton *sbKreator = nullptr;
    TRteWykresEtapow *wykres = nullptr;
    // The hidden detail group of the chart page, showing the first of those rows read-only.
    QGroupBox *grSzczegoly = nullptr;

private:
    void zbuduj();
    void wczytajSzczegoly(const QString &warunek);
    void zbudujSzczegoly();

    TvynRecordSet m_szczegoly;
    std::vector<QWidget *> m_polaSzczegolow;   // in the order of the detail table
};
