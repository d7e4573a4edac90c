// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGcnPrEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uGcnWspolne.h"
#include "uPrlFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Shows and collects the code, price list and price of a product's price group. The constructor
// builds the controls, PrzypiszKontrolki binds them to columns and creates the price list picker,
// and AfterCreate gives that picker its view. The picker drives two read-only texts: a change of
// edFk_Cnn runs edFk_CnnChange, which copies the currency and price type from the picked row.
// Hidden labels hold the product's and the group's keys, bound in the same way as the visible
// values.
w::LabelEdit *ukryta(QWidget *forma, const char *nazwa)
{
    auto *e = Edytor<w::LabelEdit>(QLatin1String(nazwa), w::EditKind::Label);
    e->setParent(forma);
    e->hide();
    return e;
}

// Makes a text that stays visible but cannot be typed in or reached with Tab, for values that
// edFk_CnnChange fills in.
w::TextEdit *tylkoDoOdczytu(const char *nazwa)
{
    auto *e = Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}   // namespace

TfrGcnPrEdc::TfrGcnPrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frGcnPrEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edFk_Cnn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Cnn"), w::EditKind::ButtonEdit);
    // The price list is shown but not typed or tabbed into here; it comes with the values the form
    // is loaded with.
    edFk_Cnn->setReadOnly(true);
    edFk_Cnn->setFocusPolicy(Qt::NoFocus);
    meCena = vyn::views::Kalkulator(QStringLiteral("meCena"), "cxerFrCena_Sprzedazy");
    edWlt_Kod = tylkoDoOdczytu("edWlt_Kod");
    edBrutto = tylkoDoOdczytu("edBrutto");
    laFk_Prd = ukryta(this, "laFk_Prd");
    laFk_GcnPr = ukryta(this, "laFk_GcnPr");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Cnn"), QStringLiteral("Cennik"), edFk_Cnn);
    auto *cena = new w::LayoutGroup(QStringLiteral("lcgCena"), w::LayoutGroup::Horizontal);
    Pozycja(cena, QStringLiteral("Cena"), QStringLiteral("Cena bazowa"), meCena);
    Pozycja(cena, QStringLiteral("Wlt_Kod"), QString(), edWlt_Kod)->setCaptionVisible(false);
    Pozycja(cena, QStringLiteral("Brutto"), QString(), edBrutto)->setCaptionVisible(false);
    lcgMainControls->addItem(cena);

    // A value already set by the caller is kept.
    if (Params && Params->count(QStringLiteral("_@MI_FOR_FILL")) == 0)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_GCNPR"));
    // Connected before PrzypiszKontrolki creates m_cennik, so the slot has to cope with a null
    // picker.
    connect(edFk_Cnn, &w::EditorWidget::valueChanged, this, &TfrGcnPrEdc::edFk_CnnChange);
}

TfrGcnPrEdc::~TfrGcnPrEdc() = default;

void TfrGcnPrEdc::PrzypiszKontrolki()
{
    m_cennik = new TvynEditId2(edFk_Cnn, QStringLiteral("0"));
    m_cennik->SetNotifyCodeChanges(true);
    const QString &opis = prl::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    // LogGcnPr::Edytuj reads FK_GCNPR back as the key of the group to save, so this link is needed
    // although its control is hidden.
    m[QStringLiteral("FK_GCNPR")] = {new TvynDbControl2(laFk_GcnPr, QString()), opis, 10, true};
    m[QStringLiteral("FK_PRD")] = {new TvynDbControl2(laFk_Prd, QString()), opis, 10, true};
    // LogGcnPr::Dodaj uses this value to find the price row of the new group.
    m[QStringLiteral("FK_CNN")] = {m_cennik, opis, 10, true};
    m[QStringLiteral("CENA")] = {new TvynDbControl2(meCena, QStringLiteral("0"), 0), opis, 12, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), opis, 35, true};
    m[QStringLiteral("WLT_KOD")] = {new TvynDbControl2(edWlt_Kod, QString(), 0), opis, 3, true};
    m[QStringLiteral("BRUTTO")] = {new TvynDbControl2(edBrutto, QString(), 0), opis, 6, true};
    RejestrujKontrolki(&m);
}

void TfrGcnPrEdc::AfterCreate()
{
    // The picker is used without a null check, so PrzypiszKontrolki must have run before this.
    if (AppIF)
        m_cennik->SetView(AppIF->Views.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
    TxfrEdycja::AfterCreate();
    // Over the caller's _@TITLE too.
    vyn::views::TytulFormularza(
        *this, TrybEdycji ? QStringLiteral(" · EDYCJA GRUPY CENOWEJ · ") : QStringLiteral(" · NOWA GRUPA CENOWA · "));
    // Called once by hand, so the currency and price type are filled in even when loading raised
    // no change signal.
    edFk_CnnChange();
}

int TfrGcnPrEdc::Zatwierdz()
{
    return prl::ZatwierdzBezZapisu(*this, edKod);
}

void TfrGcnPrEdc::edFk_CnnChange()
{
    if (!m_cennik)
        return;
    edWlt_Kod->setValue(m_cennik->GetValue(QStringLiteral("WLT_KOD")));
    // The price type comes from the picker's BRUTTO_ column but lands in the control bound to
    // BRUTTO, replacing the value loaded there.
    edBrutto->setValue(m_cennik->GetValue(QStringLiteral("BRUTTO_")));
}
