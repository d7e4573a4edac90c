// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPccEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uFtrKontrolki.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Both link fields are made read-only: they show which base product and value the variant belongs
// to, and cannot be typed over.
w::ButtonEdit *wybor(const char *nazwa)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit);
    e->setReadOnly(true);
    return e;
}

}   // namespace

// Only the controls and the layout are made here. The links to the columns follow in
// PrzypiszKontrolki, the first state of the value row in BeforeShow, and the embedded list in
// RamkiZalezne.
TfrPccEdc::TfrPccEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPccEdc"));
    setMinimumSize(562, 524);
    edFk_Prd_Bazowy = wybor("edFk_Prd_Bazowy");
    edFk_Cwr = wybor("edFk_Cwr");
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd_Bazowy"), QStringLiteral("Kod"), edFk_Prd_Bazowy);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Cwr"), QStringLiteral("Wartość cechy"), edFk_Cwr);

    auto *modyfikator = new w::LayoutGroup(QStringLiteral("lcgModyfikator"), w::LayoutGroup::Vertical);
    modyfikator->setCaption(QStringLiteral(" Modyfikator "));
    lcgMainControls->addItem(modyfikator);
    rgModyfikator =
        Edytor<w::RadioGroupEdit>(QStringLiteral("rgModyfikator"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
            // The choice values stay numbers here, so rgModyfikatorClick can compare the selected
            // one with iPROCENTOWY directly.
            for (const auto &[wartosc, tekst] : ftr::kRodzajeModyfikatora)
                p.choices.push_back({wartosc, QString::fromUtf8(tekst), -1});
            p.extra[QStringLiteral("Columns")] = QStringLiteral("3");
        });
    // The caption is hidden because the surrounding group already carries the word.
    Pozycja(modyfikator, QStringLiteral("Modyfikator"), QString(), rgModyfikator)->setCaptionVisible(false);
    meModyfikator_Wartosc = vyn::views::Kalkulator(QStringLiteral("meModyfikator_Wartosc"), "cxerFrKwota");
    // The returned layout element is kept so that the editor and its per cent label can be shown
    // and hidden together.
    lcgModyfikator_Wartosc =
        ftr::ZNapisem(modyfikator, QStringLiteral("Modyfikator_Wartosc"), QStringLiteral("Wartość modyfikatora"),
                      meModyfikator_Wartosc, QStringLiteral("laProcent"), QStringLiteral("%"));
    connect(rgModyfikator, &w::EditorWidget::valueChanged, this, [this] { rgModyfikatorClick(); });

    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *strona = new w::LayoutGroup(QStringLiteral("lcgModyfikatory"), w::LayoutGroup::Vertical);
    strona->setCaption(QStringLiteral("Modyfikatory dla cenników"));
    // This item is an empty place on the tab page; RamkiZalezne puts the list of price-list
    // modifiers into it.
    lciModyfikatory = new w::LayoutItem(QStringLiteral("lciModyfikatory"), QStringLiteral("Modyfikatory dla cenników"));
    lciModyfikatory->setCaptionVisible(false);
    lciModyfikatory->setFillsVertically(true);
    lciModyfikatory->setMinimumHeight(250);
    strona->addItem(lciModyfikatory, 1);
    lcgTabbed->addItem(strona, 1);
    lcgMainControls->addItem(lcgTabbed, 1);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA MODYFIKATORA · ") : QStringLiteral(" · NOWY MODYFIKATOR · "));
}

TfrPccEdc::~TfrPccEdc() = default;

void TfrPccEdc::PrzypiszKontrolki()
{
    // The column holds a key, and SetView names the table and the column whose text stands for it:
    // KOD for the product, WARTOSC for the feature value.
    auto *bazowy = new TvynEditId2(edFk_Prd_Bazowy, QStringLiteral("0"));
    bazowy->SetView(vyn::views::Tabela(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    auto *wartosc = new TvynEditId2(edFk_Cwr, QStringLiteral("0"));
    wartosc->SetView(vyn::views::Tabela(IDX("MI_CWR")), QStringLiteral("WARTOSC"), QString());
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD_BAZOWY")] = {bazowy, opis, 10, true};
    m[QStringLiteral("FK_CWR")] = {wartosc, opis, 10, true};
    // The default kind is the percentage one, the only kind for which rgModyfikatorClick shows the
    // value row.
    m[QStringLiteral("MODYFIKATOR")] = {new TvynDbControl2(rgModyfikator, ftr::iPROCENTOWY), opis, 10, true};
    m[QStringLiteral("MODYFIKATOR_WARTOSC")] = {new TvynDbControl2(meModyfikator_Wartosc, QStringLiteral("0"), 0), opis,
                                                18, true};
    RejestrujKontrolki(&m);
}

void TfrPccEdc::BeforeShow()
{
    // The base step comes first, so that the kind is looked at only after the base has prepared
    // the form.
    TxfrEdycja::BeforeShow();
    // The stored kind decides the value row as a choice would.
    rgModyfikatorClick();
}

void TfrPccEdc::rgModyfikatorClick()
{
    // Only visibility changes: choosing another kind hides the row but does not clear the amount
    // in it.
    const bool procent = rgModyfikator->value().toInt() == ftr::iPROCENTOWY;
    lcgModyfikator_Wartosc->setVisible(procent);
}

void TfrPccEdc::RamkiZalezne()
{
    // Created before the checks below, so the tab handler exists even when no list can be put into
    // it.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int mcn = IDX("MI_MCN");
    // Without a registered MI_MCN list frame the page stays empty and the rest of the form still
    // works.
    if (!AppIF || !AppIF->ListFrames.Exs(mcn))
        return;
    // These two entries bind the list to the edited record: with PkValue 42 it works on the rows
    // whose FK_PCC is 42. PkValue must therefore be known before this runs.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PCC")}, {QStringLiteral("_@FK_VALUE"), PkValue}};
    // The frame is registered only if it really is a dependent list; a null or a frame of another
    // class fails the cast and is passed over.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(mcn, mcn, mcn, &params, this)))
        Zakladki->Rejestruj(lista, lciModyfikatory);
}
