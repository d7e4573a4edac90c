// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOkrEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uvynFormularz.h"

#include <QComboBox>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the controls and their layout only; they are tied to columns later, in PrzypiszKontrolki.
// The edycja flag picks the title here, while BeforeShow tells a new period from an edited one by
// TrybEdycji.
TfrOkrEdc::TfrOkrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOkrEdc"));
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA OKRESU · ") : QStringLiteral(" · NOWY OKRES · "));
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    meLiczba = vyn::views::Kalkulator(QStringLiteral("meLiczba"), "cxerIloscCalkowita");
    cbFk_Ojd = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Ojd"), w::EditKind::ComboBox);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    // The number and its unit share one horizontal row that reads as a phrase, "Co" 3 units, so
    // only the number carries a caption and the unit's is hidden.
    auto *co = new w::LayoutGroup(QStringLiteral("lcgCo"), w::LayoutGroup::Horizontal);
    Pozycja(co, QStringLiteral("Liczba"), QStringLiteral("Co"), meLiczba);
    Pozycja(co, QStringLiteral("Fk_Ojd"), QString(), cbFk_Ojd)->setCaptionVisible(false);
    lcgMainControls->addItem(co);
}

TfrOkrEdc::~TfrOkrEdc() = default;

// Ties each control to its column. Jednostka() returns null until this has run.
void TfrOkrEdc::PrzypiszKontrolki()
{
    m_jednostka = new TvynComboBoxId2(cbFk_Ojd, QString(), false);
    // Without AppIF the picker is still created and registered under FK_OJD, but gets no view.
    if (AppIF)
        m_jednostka->SetView(AppIF->Tables.Val(IDX("MI_OJD")), QStringLiteral("NAZWA"), QString(), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("opis..."), 100, true};
    m[QStringLiteral("FK_OJD")] = {m_jednostka, QStringLiteral("opis..."), 10, true};
    m[QStringLiteral("LICZBA")] = {new TvynDbControl2(meLiczba, QStringLiteral("1"), 0), QStringLiteral("opis..."), 10,
                                   true};
    // The map is a local, so the pointer passed here is valid only during this call.
    RejestrujKontrolki(&m);
}

// The base class runs first, so the cleared choice is the last change made here to the unit list;
// an edited period keeps its unit.
void TfrOkrEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // A new period starts with no unit chosen (the picker yields 0), not the list's first.
    if (!TrybEdycji)
        if (auto *c = qobject_cast<QComboBox *>(cbFk_Ojd->inputWidget()))
            c->setCurrentIndex(-1);
}
