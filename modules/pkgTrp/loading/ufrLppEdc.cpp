// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLppEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uTrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Kalkulator;
using vyn::views::Pozycja;

// Edits the product and quantity of one loaded item, with the waybill carried along in a hidden
// editor. The constructor builds the editors and connects the signals, PrzypiszKontrolki binds
// them to the fields, and BeforeShow locks the product of an existing item and fills in the unit.
// The product button reads the warehouse through the waybill link, so it works only after the
// binding.
TfrLppEdc::TfrLppEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frLppEdc"));
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit, 1);
    edFk_Prd->setReadOnly(true);
    edFk_Lpe = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Lpe"), w::EditKind::ButtonEdit);
    edFk_Lpe->setReadOnly(true);
    meIlosc = Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");

    Pozycja(lcgMainControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    laJm = trp::ZJednostka(lcgMainControls, "Ilosc", "Ilość", meIlosc, "");
    laJm->setObjectName(QStringLiteral("laJm"));
    // Hidden but still needed: FK_LPE is bound to this editor, and the warehouse for the product
    // choice is read through it.
    Pozycja(lcgMainControls, QStringLiteral("Fk_Lpe"), QStringLiteral("List przewozowy"), edFk_Lpe)->hide();

    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA POZYCJI LISTU PRZEWOZOWEGO · ")
                                       : QStringLiteral(" · NOWA POZYCJA LISTU PRZEWOZOWEGO · "));
    connect(edFk_Prd, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_PrdPropertiesButtonClick(i); });
    connect(edFk_Prd, &w::EditorWidget::valueChanged, this, [this] { edFk_PrdChange(); });
}

TfrLppEdc::~TfrLppEdc() = default;

void TfrLppEdc::PrzypiszKontrolki()
{
    // Both links are null until this point, although the signals are already connected; the
    // handlers test them for that reason.
    m_list = new TvynEditId2(edFk_Lpe, QString());
    m_produkt = new TvynEditId2(edFk_Prd, QString());
    if (AppIF) {
        m_list->SetView(AppIF->Tables.Val(IDX("MI_LPE")), QStringLiteral("KOD"), QString());
        m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    }
    const QString &opis = trp::kOpis;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_LPE")] = {m_list, opis, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, opis, 10, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, trp::kZero, 0), opis, 18, true};
    RejestrujKontrolki(&m);
}

void TfrLppEdc::BeforeShow()
{
    // The base step runs first, and the product is locked after it.
    TxfrEdycja::BeforeShow();
    // An existing item keeps its product.
    if (TrybEdycji)
        edFk_Prd->setEnabled(false);
    // Sets the unit for the product present at opening, without waiting for a change signal.
    edFk_PrdChange();
}

void TfrLppEdc::edFk_PrdChange()
{
    // The unit is looked up through the product link, so it follows whatever product the link
    // currently holds.
    if (laJm && m_produkt)
        laJm->setText(m_produkt->GetValue(QStringLiteral("RD_JM_SYMBOL")));
}

void TfrLppEdc::edFk_PrdPropertiesButtonClick(int przycisk)
{
    // In edit mode the button does nothing even if it is pressed, which backs up the disabled
    // editor.
    if (przycisk != 0 || !AppIF || !m_produkt || !m_list || TrybEdycji)
        return;
    TAppMapa opcje{{QStringLiteral("_@NO_DETAILS"), trp::kJeden}, {QStringLiteral("_@DISABLE_EDITING"), trp::kJeden}};
    const int mgz = trp::Liczba(m_list->GetValue(QStringLiteral("FK_MGZ")));
    // The warehouse narrows the list only when it is known; with 0 or less the stock list opens
    // without that condition.
    if (mgz > 0)
        opcje[QStringLiteral("FK_MGZ")] = QString::number(mgz);
    const int wybrany = AppIF->fmLista(IDX("MI_SMG"), true, IDX("MI_PRD"), IDX("MI_SMG"), &opcje, this);
    if (wybrany > 0) {
        m_produkt->ChangeId(wybrany);
        // The unit is refreshed directly, so the label does not depend on ChangeId raising
        // valueChanged.
        edFk_PrdChange();
    }
}
