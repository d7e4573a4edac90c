// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWetEdc.h"

#include "Editors.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uMchFormularz.h"

namespace {

namespace w = vyn::widgets;

// Edits one stage of a product. The constructor lays out the editors, PrzypiszKontrolki ties them
// to their columns, and WczytajWartosci turns cleared choices into NULL when the values are
// collected. The kind of stage decides whether the cycle is visible, both on opening and on each
// change. The product's key goes through the form in a hidden label.
const QString kOpisWetEdc = QStringLiteral("opis...");
// FK_WET_WRB is left out on purpose of this list: it is not a choice the user can clear here.
const char *const kPickeryWetEdc[] = {"FK_WET_GMS", "FK_WET_MSZ"};
// Position of "Cykliczny" among the options of rgRodzaj, counted from 0: "Zmienny" 0, "Stały" 1,
// "Cykliczny" 2. It must move along with any change in the order of those options.
constexpr int kCykliczny = 2;

}   // namespace

TfrWetEdc::TfrWetEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edFk_Wet_Gms = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Wet_Gms"), w::EditKind::ButtonEdit, 2);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Wet_Gms"), QStringLiteral("Grupa obiektów"), edFk_Wet_Gms);
    edFk_Wet_Msz = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Wet_Msz"), w::EditKind::ButtonEdit, 2);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Wet_Msz"), QStringLiteral("Obiekt"), edFk_Wet_Msz);

    auto *rodzaj = new w::LayoutGroup(QStringLiteral("lcgRodzaj"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(rodzaj);
    rgRodzaj = mch::Opcje(QStringLiteral("rgRodzaj"), {"Zmienny", "Stały", "Cykliczny"});
    mch::Pozycja(rodzaj, QStringLiteral("Rodzaj"), QStringLiteral(" Rodzaj "), rgRodzaj);
    edCykl = mch::Kalkulator(QStringLiteral("edCykl"), "cxerIlosc");
    // Starts hidden; rgRodzajPropertiesChange shows it once the kind is known.
    mch::Pozycja(rodzaj, QStringLiteral("Cykl"), QStringLiteral("Cykl"), edCykl)->hide();

    edCzas = mch::Kalkulator(QStringLiteral("edCzas"), "cxerIlosc");
    mch::ZJednostka(lcgMainControls, QStringLiteral("Czas"), QStringLiteral("Czas"), edCzas, QStringLiteral("min"));
    edKoszt = mch::Kalkulator(QStringLiteral("edKoszt"), "cxerKwota");
    mch::ZJednostka(lcgMainControls, QStringLiteral("Koszt"), QStringLiteral("Koszt"), edKoszt, QStringLiteral("PLN"));
    // Hidden for good: no code here shows it again, it only holds the product's key.
    laFk_Wet_Wrb = mch::Edytor<w::LabelEdit>(QStringLiteral("laFk_Wet_Wrb"), w::EditKind::Label);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Wet_Wrb"), QString(), laFk_Wet_Wrb)->hide();
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA OPERACJI · ") : QStringLiteral(" · NOWA OPERACJA · "));

    connect(rgRodzaj, &w::EditorWidget::valueChanged, this, &TfrWetEdc::rgRodzajPropertiesChange);
    connect(edFk_Wet_Gms, &w::EditorWidget::buttonClicked, this, &TfrWetEdc::edFk_Wet_GmsPropertiesButtonClick);
    connect(edFk_Wet_Msz, &w::EditorWidget::buttonClicked, this, &TfrWetEdc::edFk_Wet_MszPropertiesButtonClick);
}

// Has to run before a click on either picker, because the handlers pass on the m_grupa and
// m_obiekt set here.
void TfrWetEdc::PrzypiszKontrolki()
{
    m_grupa = mch::WyborId(edFk_Wet_Gms, IDX("MI_GMS"), "NAZWA");
    m_obiekt = mch::WyborId(edFk_Wet_Msz, IDX("MI_MSZ"), "KOD");
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_WET_GMS")] = {m_grupa, kOpisWetEdc, 10, true};
    m[QStringLiteral("FK_WET_MSZ")] = {m_obiekt, kOpisWetEdc, 10, true};
    m[QStringLiteral("RODZAJ")] = {new TvynDbControl2(rgRodzaj, 0), kOpisWetEdc, 10, true};
    m[QStringLiteral("KOSZT")] = {new TvynDbControl2(edKoszt, QStringLiteral("0"), 0), kOpisWetEdc, 0, true};
    m[QStringLiteral("CZAS")] = {new TvynDbControl2(edCzas, QStringLiteral("0"), 0), kOpisWetEdc, 0, true};
    m[QStringLiteral("CYKL")] = {new TvynDbControl2(edCykl, QStringLiteral("0"), 0), kOpisWetEdc, 0, true};
    // Registered beside the visible editors, so that the product's key belongs to the form's
    // values though the user never sees it.
    m[QStringLiteral("FK_WET_WRB")] = {new TvynDbControl2(laFk_Wet_Wrb, QString()), QStringLiteral("wyrob"), 10, false};
    RejestrujKontrolki(&m);
}

void TfrWetEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Comes after the base method, so that it goes by the kind left there, and is called directly
    // because a kind that equals the initial one need not send a change signal.
    rgRodzajPropertiesChange();
}

void TfrWetEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // Follows the base call, since it works on the values collected there.
    mch::PusteNaNull(wartosci, kPickeryWetEdc);
}

void TfrWetEdc::rgRodzajPropertiesChange()
{
    // Only the visibility changes. The number in edCykl is not reset, so going from kind 2 to 0
    // and back shows the same cycle again, and CYKL stays registered throughout.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciCykl"), rgRodzaj->value().toInt() == kCykliczny);
}

void TfrWetEdc::edFk_Wet_GmsPropertiesButtonClick(int przycisk)
{
    mch::Wybor(m_grupa, przycisk, IDX("MI_GMS"), QStringLiteral(" WYBIERZ GRUPĘ OBIEKTÓW "), this);
}

// The chosen group does not narrow the objects offered; the two are independent fields.
void TfrWetEdc::edFk_Wet_MszPropertiesButtonClick(int przycisk)
{
    mch::Wybor(m_obiekt, przycisk, IDX("MI_MSZ"), QStringLiteral(" WYBIERZ OBIEKT "), this);
}

#include "moc_ufrWetEdc.cpp"
