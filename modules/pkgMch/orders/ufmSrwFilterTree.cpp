// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrwFilterTree.h"

#include "uAppInterface.h"

#include <iterator>

namespace {

// Turns the table of registers into the branches of a tree: a row with an identifier has its
// register fed from that source, and the order and object kinds get word lists added by hand. Both
// constructors run the same form setup, but only the one taking TAppMapa adds registers. The tree
// keeps a pointer to the list it serves and passes a double click on to it as a refresh.
struct EwidencjaSrwFilterTree
{
    int id;
    const char *zrodlo;   // identifier of the rows; "" fixed values or none
    const char *pole;
    const char *tytul;
};

const EwidencjaSrwFilterTree kEwidencjeSrwFilterTree[] = {
    {TfmSrwFilterTree::ewWszystko, "", "", "WSZYSTKO"},
    {TfmSrwFilterTree::ewTypy, "", "", "TYPY ZLECEŃ"},
    {TfmSrwFilterTree::ewRodzaje, "", "", "RODZAJE OBIEKTÓW"},
    {TfmSrwFilterTree::ewGrupy, "MI_GMS", "NAZWA", "GRUPY OBIEKTÓW"},
    {TfmSrwFilterTree::ewTypyObiektow, "MI_TMS", "NAZWA", "TYPY OBIEKTÓW"},
    {TfmSrwFilterTree::ewLinie, "MI_LNE", "KOD", "LINIE PRODUKCYJNE"},
};

// The order kinds by TYP and the object kinds by RODZAJ.
const char *const kTypyZlecen[] = {"naprawa", "przegląd", "remont", "konserwacja"};
const char *const kRodzajeObiektow[] = {"maszyna", "osprzęt", "narzędzie", "budynek", "inne"};

int zrodloSrwFilterTree(const char *nazwa)
{
    // The name is tested first, so a register with fixed values gets -1 without asking the
    // application.
    if (!*nazwa || !AppIF || !AppIF->IConst)
        return -1;
    return AppIF->IConst(QString::fromLatin1(nazwa));
}

template <std::size_t N>
void wartosci(TTreeEwidencja *ewidencja, const char *const (&teksty)[N])
{
    // The index in the array becomes the key of the value, so the order of the words is data:
    // "remont" has key 2 and the order list then filters by TYP = 2. A word put in the middle
    // would shift the keys after it.
    for (int kod = 0; kod < int(N); ++kod)
        ewidencja->AddCustomValue(kod, QString::fromUtf8(teksty[kod]));
}

}   // namespace

TfmSrwFilterTree::TfmSrwFilterTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmTreeListaBazowa(logIndex, sqlIndex, params, owner)
{
    ulozFormularz();
    for (const EwidencjaSrwFilterTree &e : kEwidencjeSrwFilterTree) {
        const int n = zrodloSrwFilterTree(e.zrodlo);
        TTreeEwidencja *ewidencja =
            DodajEwidencje(e.id, n, n, QString::fromLatin1(e.pole), QString::fromUtf8(e.tytul), {}, {}, {});
        if (e.id == ewTypy)
            wartosci(ewidencja, kTypyZlecen);
        else if (e.id == ewRodzaje)
            wartosci(ewidencja, kRodzajeObiektow);
    }
}

TfmSrwFilterTree::TfmSrwFilterTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListaBazowa(std::move(params), std::move(objects), owner)
{
    ulozFormularz();
}

TfmSrwFilterTree::~TfmSrwFilterTree() = default;

// No buttons and no level pictures; the double click refreshes the list instead of editing.
void TfmSrwFilterTree::ulozFormularz()
{
    setObjectName(QStringLiteral("fmSrwFilterTree"));
    paButtons->hide();
    treeMain->setImages(nullptr);
    // Cuts the existing connections from this signal to this object, so that a double click runs
    // only the handler connected next.
    disconnect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, nullptr);
    connect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { treeMainDblClick(); });
}

void TfmSrwFilterTree::treeMainDblClick()
{
    // The QPointer turns null when the list is destroyed, so a later double click does nothing.
    if (Lista)
        Lista->Refresh(0);
}

#include "moc_ufmSrwFilterTree.cpp"
