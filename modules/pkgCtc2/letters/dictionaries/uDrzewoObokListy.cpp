// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDrzewoObokListy.h"

#include "FbQuery.h"
#include "GridControl.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"
#include "uxfmTreeListBazowa.h"

#include <QSplitter>
#include <QVBoxLayout>

// Puts a dictionary tree at the left of a list and turns its focused node into a filter or a
// preset value. Utworz must run first; without a tree Wezel gives 0, Filtruj just removes its
// condition, and Ustaw and Pokaz do nothing. The tree is held through a QPointer, which turns null
// if Qt deletes the tree earlier, so it is not deleted twice here.
TDrzewoObokListy::~TDrzewoObokListy()
{
    delete m_drzewo.data();
}

void TDrzewoObokListy::Utworz(TxfmListaBazowa &lista, int n, int szerokosc)
{
    m_panel = new QWidget(lista.splFilter);
    m_panel->setObjectName(QStringLiteral("paTree"));
    auto *uklad = new QVBoxLayout(m_panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    lista.splFilter->insertWidget(0, m_panel);
    lista.splFilter->setHandleWidth(8);
    // The tree's width, the rest to the grid, nothing to the filter panel.
    QList<int> szerokosci(lista.splFilter->count(), 0);
    szerokosci[0] = szerokosc;
    lista.splFilter->setStretchFactor(0, 0);
    if (const int siatka = lista.splFilter->indexOf(lista.cxgrMain); siatka > 0) {
        szerokosci[siatka] = 800;
        lista.splFilter->setStretchFactor(siatka, 1);
    }
    // With three parts, the grid second and a width of 220, the sizes are 220, 800 and 0;
    // QSplitter scales them to the room it has.
    lista.splFilter->setSizes(szerokosci);
    TAppMapa params;
    m_drzewo = AppIF ? qobject_cast<TxfmTreeListBazowa *>(AppIF->fmLista(n, n, n, &params, &lista)) : nullptr;
    if (!m_drzewo)
        return;
    m_drzewo->setParent(m_panel);
    uklad->addWidget(m_drzewo);
    // Changing the parent hides a widget, so it has to be shown again.
    m_drzewo->show();
}

int TDrzewoObokListy::Wezel() const
{
    return m_drzewo ? m_drzewo->GetId() : 0;
}

void TDrzewoObokListy::Filtruj(TxfmListaBazowa &lista, const QString &kolumna) const
{
    // Erased even when no node is focused, so that the condition of an earlier node does not stay
    // behind.
    lista.rdMain->Conditions.erase(kolumna);
    if (const int id = Wezel(); id > 0)
        lista.rdMain->Conditions.insert(
            {kolumna, TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(id), QString(), false, false)});
}

void TDrzewoObokListy::Ustaw(std::map<QString, QString> *wartosci, const QString &kolumna) const
{
    if (const int id = Wezel(); id > 0 && wartosci)
        (*wartosci)[kolumna] = QString::number(id);
}

void TDrzewoObokListy::Pokaz(int id)
{
    if (m_drzewo && id > 0 && m_drzewo->iqMain->isActive())
        m_drzewo->iqMain->locate(QStringLiteral("ID"), QString::number(id));
}
