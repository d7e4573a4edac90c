// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszTree.h"

#include "TreeList.h"
#include "uxfmListaBazowa.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QToolButton>
#include <QTreeView>

namespace {

// Builds a pared-down tree frame and turns its focused node into filter conditions for the list
// that owns it. The conditions are worked out afresh on each SetConditions call from the node's
// key, main index and parent field. Control goes the other way only on a double click, when the
// tree calls Refresh(0) on the list found by the first constructor.
const QString kRodzaj = QStringLiteral("RODZAJ");
constexpr int kBudynek = 3;

// The foreign key a node of the dictionary of MAIN_INDEX restricts.
struct Slownik
{
    const char *mainIndex;
    const char *pole;
};
// A node whose main index has no row here adds no foreign-key condition.
constexpr Slownik kSlowniki[] = {{"MI_TMS", "FK_TMS"}, {"MI_GMS", "FK_GMS"}, {"MI_LNE", "FK_LNE"}};

TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, int wartosc)
{
    return TvynDbWhereConditions(op, QString::number(wartosc), QString(), false, false);
}

}   // namespace

// The cast gives null for an owner that is no TxfmListaBazowa, and the QPointer turns null when
// the list is destroyed, so the double click tests m_lista first.
TfmMszTree::TfmMszTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TxfmTreeListBazowa(logIndex, sqlIndex, params, owner),
      m_lista(qobject_cast<TxfmListaBazowa *>(owner))
{
    ulozFormularz();
    FillTree(QStringLiteral("V_MSZ_TREE"));
}

TfmMszTree::TfmMszTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListBazowa(std::move(params), std::move(objects), owner)
{
    ulozFormularz();
}

TfmMszTree::~TfmMszTree() = default;

// Only the code shown; the buttons at the bottom, add, edit and delete left; no scroll bars.
void TfmMszTree::ulozFormularz()
{
    setObjectName(QStringLiteral("fmMszTree"));
    DodajKolumnyKodu();
    cxdbtlMain->treeView()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxdbtlMain->treeView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The cast is unchecked, so Panel1 must have a box layout. Taking paButtons out and adding it
    // again moves it to the end.
    auto *uklad = static_cast<QBoxLayout *>(Panel1->layout());
    uklad->removeWidget(paButtons);
    uklad->addWidget(paButtons);
    ukryjPrzyciski();
    // The null slot drops every earlier connection of this signal to the frame, so a double click
    // runs only the handler connected next.
    disconnect(cxdbtlMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, nullptr);
    connect(cxdbtlMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { cxdbtlMainDblClick(); });
}

// The base shows its record buttons again by their parameters.
void TfmMszTree::ukryjPrzyciski()
{
    for (QToolButton *b : {sbKlonuj, sbKolumny, sbEksportujGrid, sbDrukujGrid, sbOdswiezTree})
        b->hide();
}

void TfmMszTree::AfterCreate()
{
    TxfmTreeListBazowa::AfterCreate();
    ukryjPrzyciski();
}

void TfmMszTree::UstawPopup()
{
    TxfmTreeListBazowa::UstawPopup();
    ukryjPrzyciski();
}

void TfmMszTree::cxdbtlMainDblClick()
{
    if (m_lista)
        m_lista->Refresh(0);
}

void TfmMszTree::SetConditions(TvynConditions &conditions)
{
    const int id = GetId();
    const QString slownik = GetMainIndex();
    // Conditions left by the previously focused node would otherwise go on narrowing the list.
    for (const char *pole : {"FK_TMS", "FK_GMS", "FK_LNE", "RODZAJ"})
        conditions.erase(QString::fromLatin1(pole));
    conditions.insert({kRodzaj, warunek(vynSqlGlobal::woNotEqual, kBudynek)});
    // Without a positive key only the exclusion of buildings stays.
    if (id <= 0)
        return;
    for (const Slownik &s : kSlowniki)
        if (slownik == QLatin1String(s.mainIndex))
            conditions.insert({QString::fromLatin1(s.pole), warunek(vynSqlGlobal::woEqual, id)});
    // Kind nodes are numbered one above RODZAJ: node 1 means RODZAJ 0, a value that the id <= 0
    // exit would have stopped if it were used as the key.
    if (GetParentField() == u"RDZ")
        conditions.insert({kRodzaj, warunek(vynSqlGlobal::woEqual, id - 1)});
}

#include "moc_ufmMszTree.cpp"
