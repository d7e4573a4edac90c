// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEtkEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;

namespace {

// The key of the register row of the identifier number `mi` (a whole number), "" when none.
QString rejestr(const QString &mi)
{
    bool ok = false;
    // The whole text must be a number: " 7 " gives 7 after trimming, while "7a" and "" leave `ok`
    // false and end in an empty key without a query.
    const int n = mi.trimmed().toInt(&ok);
    TvynTable *ewidencja = vyn::views::Tabela(IDX("MI_EWD"));
    if (!ok || !ewidencja)
        return QString();
    // The condition gets the parsed number and not the caller's text, so "07" is searched for as
    // 7.
    const TvynConditions warunek{
        {QStringLiteral("MI"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(n), QString(), false, false)}};
    // A key of 0 or below is taken as no row found.
    const int id = ewidencja->SelectPkValue(ewidencja->MakeWhere(&warunek, QString()));
    return id > 0 ? QString::number(id) : QString();
}

}   // namespace

// Creates the three controls that PrzypiszKontrolki binds to their columns, so it cannot be called
// before they exist. The register is passed to a new label through the starting values and not by
// writing to the hidden control.
TfrEtkEdc::TfrEtkEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frEtkEdc"));
    using vyn::views::Edytor;
    edVyn_Etykieta = Edytor<w::TextEdit>(QStringLiteral("edVyn_Etykieta"), w::EditKind::Text);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Vyn_Etykieta"), QStringLiteral("Etykieta"), edVyn_Etykieta);
    ckStatus = Edytor<w::CheckBoxEdit>(QStringLiteral("ckStatus"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Niewidoczne w planowaniu produkcji");
    });
    lcgMainControls->addItem(ckStatus);
    // Bound but never shown: the register the label belongs to.
    edFk_Etk_Ewd = Edytor<w::TextEdit>(QStringLiteral("edFk_Etk_Ewd"), w::EditKind::Text);
    // The control is added to no layout, so the form is made its parent here and deletes it along
    // with itself.
    edFk_Etk_Ewd->setParent(this);
    edFk_Etk_Ewd->hide();
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ETYKIETY · ") : QStringLiteral(" · NOWA ETYKIETA · "));
    // Editing skips this, so opening a label from another register's list cannot move it. For a
    // new label, an FK_ETK_EWD already among the starting values is kept.
    if (!edycja && wartosci)
        wartosci->try_emplace(QStringLiteral("FK_ETK_EWD"), rejestr(AppLog::vynValue(params, QStringLiteral("_MI"))));
}

TfrEtkEdc::~TfrEtkEdc() = default;

void TfrEtkEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // The text's limit is the column's (100), so that a longer text is refused by the form, not
    // by the database.
    m[QStringLiteral("VYN_ETYKIETA")] = {new TvynDbControl2(edVyn_Etykieta, QString(), 0), QStringLiteral("opis..."),
                                         100, true};
    // Ten characters are enough for every key `rejestr` can return: the largest int, 2147483647,
    // has ten digits.
    m[QStringLiteral("FK_ETK_EWD")] = {new TvynDbControl2(edFk_Etk_Ewd, QString(), 0), QStringLiteral("opis..."), 10,
                                       true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(ckStatus, &TAppInterface::CheckBoxStd, false),
                                   QStringLiteral("opis..."), 10, true};
    RejestrujKontrolki(&m);
}
