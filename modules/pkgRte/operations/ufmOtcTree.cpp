// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOtcTree.h"

#include "Identifiers.h"
#include "TreeList.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"

#include <QToolButton>

namespace {

// Routes the commands of a mixed tree by the kind of the focused node, which GetMainIndex returns
// as an identifier name. The kinds named here get their own handling or a refusal message, and the
// rest go to the base class. UstawPopup applies part of the same rules to the menu, so a change to
// one usually needs a look at the other.
const QString kKonfiguracja = QStringLiteral("MI_KNF");
const QString kSymbol = QStringLiteral("MI_MPZ");
const QString kModyfikator = QStringLiteral("MI_MDF");

}   // namespace

TfmOtcTree::TfmOtcTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TxfmTreeListBazowa(logIndex, sqlIndex, params, owner)
{
    ulozFormularz();
    // This constructor alone fills the tree itself, after the columns are in place.
    FillTree(QStringLiteral("V_OTC_TGN_GPRC_TREE"));
}

TfmOtcTree::TfmOtcTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListBazowa(std::move(params), std::move(objects), owner)
{
    ulozFormularz();
}

TfmOtcTree::~TfmOtcTree() = default;

// The code shown, the node's kind drawn by its icon; no grid buttons (the tree is not a grid).
void TfmOtcTree::ulozFormularz()
{
    setObjectName(QStringLiteral("fmOtcTree"));
    DodajKolumnyKodu();
    cxdbtlMain->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    for (QToolButton *b : {sbKolumny, sbEksportujGrid, sbDrukujGrid})
        b->hide();
}

void TfmOtcTree::AfterCreate()
{
    TxfmTreeListBazowa::AfterCreate();
}

// Opens the editor registered under MI_KNFZM, or reports the function as unavailable when there is
// no application interface, the identifier is not above 0 or no editor is registered. The
// configuration key is always "1"; the values only tell the editor which variable is meant.
void TfmOtcTree::edytorZmiennej(TAppMapa wartosci)
{
    const int n = AppIF ? AppIF->IConst(QStringLiteral("MI_KNFZM")) : 0;
    if (n <= 0 || !AppIF->Edits.Exs(n)) {
        FunkcjaNiedostepna(QStringLiteral("[TfmOtcTree] formularz edycji MI_KNFZM"));
        return;
    }
    TAppMapa params;
    AppIF->Edits.Val(n)(IDX("MI_KNF"), true, QStringLiteral("1"), &params, &wartosci, this);
}

// Returns 0 for the two special kinds, since no record is added through the base class: a symbol
// gets a message, a variable opens the editor.
int TfmOtcTree::Dodaj(TAppMapa values, TAppMapa params)
{
    const QString rodzaj = GetMainIndex();
    if (rodzaj == kSymbol) {
        AppIF->Kom(QStringLiteral("Dodawanie symbolu możliwe z poziomu dodawania tabeli."), vynKmn::kmnInformacja);
        return 0;
    }
    if (rodzaj == kKonfiguracja) {
        // The editor receives the variable's name from the node's key field and its number from
        // the node's id.
        edytorZmiennej({{QStringLiteral("EDYCJA_DRZEWKO_TECHNOLOGIE_NAZWA_ZMIENNEJ"), GetKeyField()},
                        {QStringLiteral("EDYCJA_DRZEWKO_TECHNOLOGIE_NUMER_ZMIENNEJ"), QString::number(GetId())}});
        return 0;
    }
    return TxfmTreeListBazowa::Dodaj(std::move(values), std::move(params));
}

int TfmOtcTree::Edytuj(TAppMapa values, TAppMapa params)
{
    if (GetMainIndex() != kKonfiguracja)
        return TxfmTreeListBazowa::Edytuj(std::move(values), std::move(params));
    // Unlike Dodaj, editing passes no variable name or number.
    edytorZmiennej({});
    return 0;
}

int TfmOtcTree::Klonuj(TAppMapa values, TAppMapa params)
{
    const QString rodzaj = GetMainIndex();
    // Variables and modifiers are both refused; any other kind is cloned by the base class.
    if (rodzaj != kKonfiguracja && rodzaj != kModyfikator)
        return TxfmTreeListBazowa::Klonuj(std::move(values), std::move(params));
    AppIF->Kom(QStringLiteral("Brak możliwości klonowania!"), vynKmn::kmnInformacja);
    return 0;
}

int TfmOtcTree::Usun(int id, TAppMapa params)
{
    // Only variables are refused here, so a modifier can be deleted though not cloned.
    if (GetMainIndex() != kKonfiguracja)
        return TxfmTreeListBazowa::Usun(id, std::move(params));
    AppIF->Kom(QStringLiteral("Brak możliwości usuwania!"), vynKmn::kmnInformacja);
    return 0;
}

void TfmOtcTree::UstawPopup()
{
    // Both parameters are written each time, so a "1" left by a variable node is replaced by "0"
    // on the next node of another kind. They are set before the base class builds its menu. A
    // modifier also gets "0", and its cloning is refused in Klonuj.
    const QString ukryj = GetMainIndex() == kKonfiguracja ? QStringLiteral("1") : QStringLiteral("0");
    SetParam(QStringLiteral("_@HIDE_CLONE"), ukryj);
    SetParam(QStringLiteral("_@HIDE_DELETE"), ukryj);
    TxfmTreeListBazowa::UstawPopup();
}
