// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrW2kEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QLabel>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// One column of the row with that key in the table or view; "" when not found.
template <class Zrodlo>
QString pole(Zrodlo *zrodlo, const QString &kolumna, const QString &klucz)
{
    QString wartosc;
    // A null source or an empty key skips the query. A result of 0 or less counts as not found,
    // and the text is cleared in case the call has written to it.
    if (zrodlo && !klucz.isEmpty() && zrodlo->SelectFieldPk(wartosc, kolumna, klucz) <= 0)
        wartosc.clear();
    return wartosc;
}

}   // namespace

// The defect is only displayed, so the user works with the quantity and the remarks.
TfrW2kEdc::TfrW2kEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frW2kEdc"));
    edFk_Wkn = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Wkn"), w::EditKind::ButtonEdit,
                                        [](w::EditProperties &p) { p.readOnly = true; });
    edFk_Wkn->setFocusPolicy(Qt::NoFocus);
    meIlosc = v::Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    meUwagi = v::Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    laFk_Kjk = v::Edytor<w::LabelEdit>(QStringLiteral("laFk_Kjk"), w::EditKind::Label);
    laJm = new QLabel(QStringLiteral("JM"));
    laJm->setObjectName(QStringLiteral("laJm"));

    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Wkn"), QStringLiteral("Wada"), edFk_Wkn);
    auto *ilosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    v::Pozycja(ilosc, QStringLiteral("Ilosc"), QStringLiteral("Ilość wadliwa"), meIlosc);
    v::Pozycja(ilosc, QStringLiteral("Jm"), QString(), laJm)->setCaptionVisible(false);
    lcgMainControls->addItem(ilosc);
    v::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi)->setFillsVertically(true);
    // Never seen, but needed: this label carries the key of the control. It is bound to FK_KJK, so
    // the key is saved with the entry, and AfterCreate reads it to find the unit.
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Kjk"), QString(), laFk_Kjk)->hide();
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, edycja ? " · EDYCJA WYNIKU KONTROLI · " : " · NOWY WYNIK KONTROLI · ");
}

TfrW2kEdc::~TfrW2kEdc() = default;

void TfrW2kEdc::PrzypiszKontrolki()
{
    Wada = new TvynEditId2(edFk_Wkn, QStringLiteral("0"));
    // If the table is not available the picker is still created and bound, only without a view to
    // show the defect's code.
    if (TvynTable *wady = AppIF ? AppIF->Tables.Val(IDX("MI_WKN")) : nullptr)
        Wada->SetView(wady, QStringLiteral("KOD"), QString());
    const QString opis = mfg::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, QStringLiteral("1"), 0), opis, 18, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, 100, true};
    m[QStringLiteral("FK_WKN")] = {Wada, opis, 10, true};
    m[QStringLiteral("FK_KJK")] = {new TvynDbControl2(laFk_Kjk, QString()), opis, 10, true};
    RejestrujKontrolki(&m);
}

// Finds the unit in two steps: the control's key gives the batch (FK_PRT), and the batch gives
// JM_SYMBOL. If control 12 has batch 40 and that batch is counted in kg, the label shows "kg".
void TfrW2kEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    if (!AppIF)
        return;
    // Relies on the base's AfterCreate, called above, having run first. A key of spaces only
    // becomes empty, and pole then returns "" without a query.
    const QString kjk = laFk_Kjk->value().toString().trimmed();
    const QString prt = pole(AppIF->Tables.Val(IDX("MI_KJK")), QStringLiteral("FK_PRT"), kjk);
    if (prt.isEmpty())
        return;
    // Without a batch the method has already returned and the label keeps "JM"; a batch with no
    // row in the view leaves it empty.
    laJm->setText(pole(AppIF->Views.Val(IDX("MI_PRTKJK")), QStringLiteral("JM_SYMBOL"), prt));
}

// Replaces the whole map, so keys put there by the caller are lost, and does not call the base's
// version. Without bindings the result is an empty map; a null pointer is ignored.
void TfrW2kEdc::WczytajWartosci(TMapa *wartosci)
{
    if (wartosci)
        *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
}

#include "moc_ufrW2kEdc.cpp"
