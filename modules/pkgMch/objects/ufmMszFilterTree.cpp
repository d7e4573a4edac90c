// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszFilterTree.h"

#include "ImageList.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uAppLog.h"

#include <QBoxLayout>
#include <QShowEvent>
#include <QToolButton>

namespace {

// Each row becomes one DodajEwidencje call in the constructor. The id is also what
// TfmMszLst::DodajWarunki matches against kPolaDrzewa to choose the column to filter, so an id
// changed here has to change there too.
struct EwidencjaMszFilterTree
{
    int id;
    const char *zrodlo;   // "" none
    const char *pole;
    const char *tytul;
};

// The kinds must stay the last row, because the constructor adds the fixed values to the register
// returned by the last call.
const EwidencjaMszFilterTree kEwidencjeMszFilterTree[] = {
    {1, "", "", "WSZYSTKO"},        {2, "MI_LNE", "KOD", "LINIE"}, {3, "MI_GMS", "NAZWA", "GRUPY"},
    {4, "MI_TMS", "NAZWA", "TYPY"}, {5, "", "", "RODZAJE"},
};

// The object kinds by their code of RODZAJ.
const char *const kRodzajeMszFilterTree[] = {"maszyna", "osprzęt", "narzędzie", "budynek", "inne"};
// The index in kRodzajeMszFilterTree is the code itself, so entries cannot be reordered; "budynek"
// at index 3 stands for RODZAJ 3.
constexpr int kBudynekMszFilterTree = 3;

int zrodloMszFilterTree(const char *nazwa)
{
    // A row with an empty source yields -1 instead of an identifier, as does a missing application
    // interface.
    if (!*nazwa || !AppIF || !AppIF->IConst)
        return -1;
    return AppIF->IConst(QString::fromLatin1(nazwa));
}

}   // namespace

TfmMszFilterTree::TfmMszFilterTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmTreeListaBazowa(logIndex, sqlIndex, params, owner)
{
    ulozFormularz();
    TTreeEwidencja *rodzaje = nullptr;
    for (const EwidencjaMszFilterTree &e : kEwidencjeMszFilterTree) {
        const int n = zrodloMszFilterTree(e.zrodlo);
        rodzaje = DodajEwidencje(e.id, n, n, QString::fromLatin1(e.pole), QString::fromLatin1(e.tytul), {}, {}, {});
    }
    // The list puts UKRYJ_BUDYNKI into these parameters before it creates the tree. With "1" the
    // codes added are 0, 1, 2 and 4, so the others keep their numbers.
    const bool bezBudynkow = AppLog::vynValue(params, QStringLiteral("UKRYJ_BUDYNKI")) == u"1";
    for (int kod = 0; kod < int(std::size(kRodzajeMszFilterTree)); ++kod)
        if (kod != kBudynekMszFilterTree || !bezBudynkow)
            rodzaje->AddCustomValue(kod, QString::fromUtf8(kRodzajeMszFilterTree[kod]));
}

TfmMszFilterTree::TfmMszFilterTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListaBazowa(std::move(params), std::move(objects), owner)
{
    ulozFormularz();
}

TfmMszFilterTree::~TfmMszFilterTree() = default;

// The buttons at the bottom, add, edit and delete as pictures only; the double click is the tree's.
void TfmMszFilterTree::ulozFormularz()
{
    setObjectName(QStringLiteral("fmMszFilterTree"));
    auto *uklad = static_cast<QBoxLayout *>(Panel1->layout());
    uklad->removeWidget(paButtons);
    uklad->addWidget(paButtons);
    // New, properties, delete of the buttons' image list.
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons"));
    int obrazek = 0;
    for (QToolButton *b : {sbDodaj, sbEdytuj, sbUsun}) {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setFixedWidth(28);
        if (obrazki)
            b->setIcon(obrazki->icon(obrazek++));
    }
    for (QToolButton *b : {sbKlonuj, sbOdswiezTree, sbAkcja})
        b->hide();
    // The base's handler is removed first; otherwise one double click would run both it and
    // treeMainDblClick.
    disconnect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, nullptr);
    connect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { treeMainDblClick(); });
}

void TfmMszFilterTree::treeMainDblClick()
{
    if (Lista)
        Lista->Refresh(0);
}

void TfmMszFilterTree::showEvent(QShowEvent *event)
{
    TxfmTreeListaBazowa::showEvent(event);
    // The first show only sets the flag. Spontaneous events come from the window system, such as
    // restoring a minimised window, and do not reload.
    if (m_pokazane && !event->spontaneous())
        RefreshAll();
    m_pokazane = true;
}

#include "moc_ufmMszFilterTree.cpp"
