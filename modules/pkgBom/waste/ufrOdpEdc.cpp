// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOdpEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uLogOdp.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one waste row: product, quantity and note, with the product's unit shown next to the
// quantity. The constructor builds the editors and connects the signals, PrzypiszKontrolki creates
// the control objects, and BeforeShow brings the unit label up to date. Button handler and change
// handler share m_produkt, which stays null until PrzypiszKontrolki has run, so both test it
// first.
TfrOdpEdc::TfrOdpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOdpEdc"));
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA ODPADU · ") : QStringLiteral(" · NOWY ODPAD · "));
    laFk_Odp_Rcp = Edytor<w::LabelEdit>(QStringLiteral("laFk_Odp_Rcp"), w::EditKind::Label);
    // This editor gets no layout item, so its parent is set by hand. It is hidden, but still
    // carries the recipe key for FK_ODP_RCP.
    laFk_Odp_Rcp->setParent(paMain);
    laFk_Odp_Rcp->hide();
    edFk_Odp_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Odp_Prd"), w::EditKind::ButtonEdit, 1);
    meIlosc = vyn::views::Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    // A copy of the current font is changed, so family and size stay as they were and only the
    // weight differs.
    QFont gruba = meIlosc->font();
    gruba.setBold(true);
    meIlosc->setFont(gruba);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    // "szt" stays on display until a product with a positive key supplies its own unit.
    laJm = new QLabel(QStringLiteral("szt"));
    laJm->setObjectName(QStringLiteral("laJm"));
    laJm->setAlignment(Qt::AlignCenter);
    btPrd = new QPushButton(QStringLiteral("Lista"), paMain);
    btPrd->setObjectName(QStringLiteral("btPrd"));
    btPrd->setToolTip(QStringLiteral("Wybierz inny składnik"));
    btPrd->hide();

    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Odp_Prd"), QStringLiteral("Odpad"), edFk_Odp_Prd);
    auto *ilosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    Pozycja(ilosc, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), meIlosc);
    Pozycja(ilosc, QStringLiteral("Jm"), QString(), laJm)->setCaptionVisible(false);
    lcgMainControls->addItem(ilosc);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Uwagi"), meOpis);

    connect(btPrd, &QPushButton::clicked, this, &TfrOdpEdc::btPrdClick);
    // Connected while m_produkt is still null; a signal arriving before PrzypiszKontrolki
    // therefore does nothing.
    connect(edFk_Odp_Prd, &w::EditorWidget::buttonClicked, this, &TfrOdpEdc::edFk_Odp_PrdPropertiesButtonClick);
    connect(edFk_Odp_Prd, &w::EditorWidget::valueChanged, this, &TfrOdpEdc::edFk_Odp_PrdChange);
}

void TfrOdpEdc::PrzypiszKontrolki()
{
    // Kept as a member because the handlers need the key and the other columns of the chosen
    // product, not just the text in the editor.
    m_produkt = new TvynEditId2(edFk_Odp_Prd, QStringLiteral("0"));
    if (TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD")))
        m_produkt->SetView(produkty, QStringLiteral("KOD"), QString());
    m_produkt->SetNotifyCodeChanges(true);
    // The layout captions name the fields in the messages about them.
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_ODP_RCP")] = {new TvynDbControl2(laFk_Odp_Rcp, QString()), QStringLiteral("Receptura"), 10,
                                       true};
    m[QStringLiteral("FK_ODP_PRD")] = {m_produkt, QStringLiteral("Odpad"), 10, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, QStringLiteral("0"), 0), QStringLiteral("Ilość"), 12,
                                  true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Uwagi"), 500, true};
    RejestrujKontrolki(&m);
}

// The change handler is called by hand after the base class has done its part, so the unit matches
// the row's product even if no valueChanged signal came. The focus goes to the quantity last.
void TfrOdpEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    edFk_Odp_PrdChange();
    meIlosc->setFocus();
}

// Passes 0 because the shared handler reacts to that button index only.
void TfrOdpEdc::btPrdClick()
{
    edFk_Odp_PrdPropertiesButtonClick(0);
}

// Opens the product list for the editor's first button. Unlike adding a row, this call does not
// pass TYLKO_AKTYWNY.
void TfrOdpEdc::edFk_Odp_PrdPropertiesButtonClick(int indeks)
{
    if (indeks != 0 || !m_produkt)
        return;
    // ChangeId ignores a key of 0 or below: a cancelled choice keeps the product.
    const int wybrany = LogOdp::WybierzProdukt({{QStringLiteral("_@DISABLE_FILTERS"), QStringLiteral("1")}}, this);
    if (wybrany > 0)
        m_produkt->ChangeId(wybrany);
}

// With no product, that is a key of 0 or below, the label keeps its previous text instead of being
// emptied.
void TfrOdpEdc::edFk_Odp_PrdChange()
{
    if (m_produkt && m_produkt->GetId() > 0)
        laJm->setText(m_produkt->GetValue(QStringLiteral("RD_JM_SYMBOL")));
}
