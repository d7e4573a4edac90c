// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWkgEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QPlainTextEdit>

namespace w = vyn::widgets;

// Builds the form for one quality-control group and binds its three editors to columns. The
// constructor creates the editors and lays them out; PrzypiszKontrolki later wraps the same
// editors in database links, so it relies on them existing. The edycja flag only picks the title
// here.
TfrWkgEdc::TfrWkgEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frWkgEdc"));
    edKod = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meOpis = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    meProcedura = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meProcedura"), w::EditKind::Memo);
    // The cast yields null when the inner widget is of another class; the scroll bar then keeps
    // its default policy.
    if (auto *tekst = qobject_cast<QPlainTextEdit *>(meProcedura->inputWidget()))
        tekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Uwagi"), meOpis);
    // The procedure is the longest text, so it takes the spare height of the form.
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Procedura"), QStringLiteral("Procedura"), meProcedura)
        ->setFillsVertically(true);
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, edycja ? " · EDYCJA GRUPY KONTROLI JAKOŚCI · " : " · NOWA GRUPA KONTROLI JAKOŚCI · ");
}

TfrWkgEdc::~TfrWkgEdc() = default;

void TfrWkgEdc::PrzypiszKontrolki()
{
    const QString opis = mfg::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    // The map key is the column written to, and the number after the label is the longest text
    // taken: 35 characters for a code.
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), opis, 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 1000, true};
    m[QStringLiteral("PROCEDURA")] = {new TvynDbControl2(meProcedura, QString(), 0), opis, 10000, true};
    RejestrujKontrolki(&m);
}

#include "moc_ufrWkgEdc.cpp"
