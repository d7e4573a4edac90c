// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMpzEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the form for one symbol of a usage table and binds it to its columns. The constructor
// creates and lays out the editors, then hides the items the user is not meant to see.
// PrzypiszKontrolki connects the symbol, its description and the link to the owning table with
// their columns, and relies on the editors the constructor made.
TfrMpzEdc::TfrMpzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frMpzEdc"));
    // " · NOWY SYMBOL· " exactly so.
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA SYMBOLU · ") : QStringLiteral(" · NOWY SYMBOL· "));
    edPrzedzial = Edytor<w::TextEdit>(QStringLiteral("edPrzedzial"), w::EditKind::Text);
    mePrzedzial_Nazwa = Edytor<w::MemoEdit>(QStringLiteral("mePrzedzial_Nazwa"), w::EditKind::Memo);
    edFk_Mpz_Mdf = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Mpz_Mdf"), w::EditKind::ButtonEdit, 1);
    // The row's table must not change from this form; the editor exists so that the link takes
    // part in the binding below.
    edFk_Mpz_Mdf->setEnabled(false);
    edPrzedzialOd = vyn::views::Kalkulator(QStringLiteral("edPrzedzialOd"), "cxerIlosc");
    Pozycja(lcgMainControls, QStringLiteral("Przedzial"), QStringLiteral("Symbol"), edPrzedzial);
    Pozycja(lcgMainControls, QStringLiteral("Przedzial_Nazwa"), QStringLiteral("Opis"), mePrzedzial_Nazwa)
        ->setCaptionOnTop(true);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Mpz_Mdf"), QStringLiteral("Macierz"), edFk_Mpz_Mdf);
    Pozycja(lcgMainControls, QStringLiteral("PrzedzialOd"), QStringLiteral("Przedział od"), edPrzedzialOd);
    // Items are found by "lci" plus the name given to Pozycja, so renaming an item there means
    // changing the string here too.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciFk_Mpz_Mdf"), false);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciPrzedzialOd"), false);
}

// The table link is bound through TvynEditId2, which works with a key and a view, while the two
// texts use the plain TvynDbControl2. All three go to the base class in a single map.
void TfrMpzEdc::PrzypiszKontrolki()
{
    auto *tabela = new TvynEditId2(edFk_Mpz_Mdf, QStringLiteral("0"));
    tabela->SetView(vyn::views::Tabela(IDX("MI_MDF")), QStringLiteral("KOD"), QString());
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("MPZ_PRZEDZIAL")] = {new TvynDbControl2(edPrzedzial, QString(), 0), QStringLiteral("Nazwa"), 10,
                                          true};
    m[QStringLiteral("MPZ_PRZEDZIAL_NAZWA")] = {new TvynDbControl2(mePrzedzial_Nazwa, QString(), 0), opis, 100, true};
    m[QStringLiteral("FK_MPZ_MDF")] = {tabela, opis, 10, false};
    RejestrujKontrolki(&m);
}
