// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRbfSprKorEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uLinKontrolki.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace {

namespace w = vyn::widgets;

// The order of entries matches the purchase layout. The base form takes its view, line table,
// price and quantity fields from here, which is what makes it work on issue lines.
const TUkladKorektyPozycji kSprzedaz = {"MI_RBFSPRKOR",         "MI_RBF", "CENA_WALUTA", "Cena sprzedaży",
                                        "cxerFrCena_Sprzedazy", "ILOSC"};

w::TextEdit *wylaczonyTekst(const char *nazwa)
{
    auto *e = vyn::views::Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
    e->setEnabled(false);
    return e;
}

}   // namespace

TfrRbfSprKorEdc::TfrRbfSprKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                                 QWidget *owner)
    : TfrPbfZakKorEdc(kSprzedaz, indeks, edycja, id, wartosci, params, owner)
{
    // A second pointer to the control the base form built, not a new control. Its change handler
    // and binding therefore go on working; only the object name differs.
    meCena_Waluta = meCena_Zakupu_Jm;
    meCena_Waluta->setObjectName(QStringLiteral("meCena_Waluta"));
    edFk_Cnn = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Cnn"), w::EditKind::ButtonEdit);
    edFk_Cnn->setEnabled(false);
    edCnn_Typ = wylaczonyTekst("edCnn_Typ");
    lin::rzad(lcgMainHeaderControls, "Fk_Cnn", QStringLiteral("Cennik"), {edFk_Cnn});
    lin::rzad(lcgMainHeaderControls, "Cnn_Typ", QStringLiteral("Typ ceny"), {edCnn_Typ});
    edCnn_Waluta = wylaczonyTekst("edCnn_Waluta");
    edCnn_Waluta->setParent(paMain);
    edCnn_Waluta->setVisible(false);
}

TfrRbfSprKorEdc::~TfrRbfSprKorEdc() = default;

void TfrRbfSprKorEdc::AfterCreate()
{
    // The price list picker is not registered among the bound controls, so BeforeShow has to set
    // it.
    m_cennik = new TvynEditId2(edFk_Cnn, QString());
    m_cennik->SetView(AppIF->Views.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
    TfrPbfZakKorEdc::AfterCreate();
}

void TfrRbfSprKorEdc::BeforeShow()
{
    // The base step writes the document's currency into the labels, so the price list's currency
    // must be set after it.
    TfrPbfZakKorEdc::BeforeShow();
    bool ok = false;
    const int cennik = m_dokument ? m_dokument->GetValue(QStringLiteral("FK_CNN_")).trimmed().toInt(&ok) : 0;
    // Empty or non-numeric text leaves ok false. Without a price list the picker is cleared and
    // the labels keep the document's currency.
    if (!m_cennik || !ok || cennik <= 0) {
        if (m_cennik)
            m_cennik->SetNullId();
        return;
    }
    m_cennik->ChangeId(cennik);
    edCnn_Typ->setValue(m_cennik->GetValue(QStringLiteral("BRUTTO_")));
    const QString waluta = m_cennik->GetValue(QStringLiteral("WLT_KOD"));
    edCnn_Waluta->setValue(waluta);
    for (QLabel *l : {laWlt1, laWlt2, laWlt3, laWlt4})
        l->setText(waluta);
}

void TfrRbfSprKorEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // Must come first: the base method replaces the whole map and would drop FK_DEW if it were
    // added earlier.
    TfrPbfZakKorEdc::WczytajWartosci(wartosci);
    (*wartosci)[QStringLiteral("FK_DEW")] = QString::number(m_dokument ? m_dokument->GetId() : 0);
}
