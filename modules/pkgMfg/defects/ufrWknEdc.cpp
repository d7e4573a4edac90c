// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWknEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;

// Builds the form for one defect and keeps the defect's group out of the user's hands. The
// constructor creates the editors, the group picker among them but hidden; PrzypiszKontrolki binds
// them to columns. WczytajWartosci then settles which group applies: the preset one for a new
// defect, the stored one when editing.
TfrWknEdc::TfrWknEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frWknEdc"));
    edKod = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meOpis = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    edFk_Wkg = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Wkg"), w::EditKind::ButtonEdit);
    // Hidden but still created, because PrzypiszKontrolki builds the FK_WKG binding on this
    // editor.
    vyn::views::Pozycja(lcgMainHeaderControls, QStringLiteral("Grupa"), QStringLiteral("Grupa"), edFk_Wkg)->hide();
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Uwagi"), meOpis)
        ->setFillsVertically(true);
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, edycja ? " · EDYCJA WADY ASORTYMENTU · " : " · NOWA WADA ASORTYMENTU · ");
}

TfrWknEdc::~TfrWknEdc() = default;

void TfrWknEdc::PrzypiszKontrolki()
{
    // Starts at "0", a key the defect check refuses, so a group must arrive with the values.
    // Without AppIF the picker has no table to show codes from.
    Grupa = new TvynEditId2(edFk_Wkg, QStringLiteral("0"));
    if (AppIF)
        Grupa->SetView(AppIF->Tables.Val(IDX("MI_WKG")), QStringLiteral("KOD"), QString());
    const QString opis = mfg::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 100, true};
    m[QStringLiteral("FK_WKG")] = {Grupa, opis, 10, false};
    RejestrujKontrolki(&m);
}

void TfrWknEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // A new defect leaves here with the caller's FK_WKG untouched.
    if (!wartosci || !TrybEdycji || !LogicObject || !LogicObject->Tabela())
        return;
    QString zapisana;
    // The database wins over the caller: with 7 passed in and 3 stored, the map ends up holding 3.
    if (LogicObject->Tabela()->SelectFieldPk(zapisana, QStringLiteral("FK_WKG"), PkValue) > 0)
        (*wartosci)[QStringLiteral("FK_WKG")] = zapisana;
    else
        wartosci->erase(QStringLiteral("FK_WKG"));   // refused by the check: no group is known
}

#include "moc_ufrWknEdc.cpp"
