// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGcnAsEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uGcnWspolne.h"
#include "uPrlFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// A read-only picker's button edit kept out of sight (the form's hidden panel).
w::ButtonEdit *ukryty(QWidget *forma, const char *nazwa)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit);
    // The control goes into no layout group, so the form is made its parent directly; Qt then
    // deletes it together with the form.
    e->setParent(forma);
    e->setReadOnly(true);
    e->hide();
    return e;
}

}   // namespace

// Creates the controls and lays them out; their links to columns follow in PrzypiszKontrolki and
// the pickers' views in AfterCreate. The four hidden button edits hold keys that the form needs
// but does not show.
TfrGcnAsEdc::TfrGcnAsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frGcnAsEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meKwota_Od = vyn::views::Kalkulator(QStringLiteral("meKwota_Od"), "cxerFrCena_Sprzedazy");
    // The lower bound is for reading only: it cannot be edited here, and WczytajWartosci leaves it
    // out of the result.
    meKwota_Od->setEnabled(false);
    meKwota_Od->setFocusPolicy(Qt::NoFocus);
    meKwota = vyn::views::Kalkulator(QStringLiteral("meKwota"), "cxerFrCena_Sprzedazy");
    // The text stands until edFk_WltChange puts the code of the picked currency in its place.
    laWlt_Kod = prl::Napis("laWlt_Kod", "PLN");
    edFk_GcnAs = ukryty(this, "edFk_GcnAs");
    edFk_Kpr = ukryty(this, "edFk_Kpr");
    edFk_Gpr = ukryty(this, "edFk_Gpr");
    edFk_Wlt = ukryty(this, "edFk_Wlt");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    auto *przedzial = new w::LayoutGroup(QStringLiteral("lcgPrzedzial"), w::LayoutGroup::Horizontal);
    przedzial->setCaption(QStringLiteral("Przedział cenowy grupy"));
    Pozycja(przedzial, QStringLiteral("Kwota_Od"), QStringLiteral("Od"), meKwota_Od);
    Pozycja(przedzial, QStringLiteral("Kwota"), QStringLiteral("Do"), meKwota);
    Pozycja(przedzial, QStringLiteral("Wlt_Kod"), QString(), laWlt_Kod)->setCaptionVisible(false);
    lcgMainControls->addItem(przedzial);

    // Filled in only when the caller has not set it, so a caller's own value wins.
    if (Params && Params->count(QStringLiteral("_@MI_FOR_FILL")) == 0)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_GCNAS"));
    // The signal can come before PrzypiszKontrolki has made m_waluta, which is why edFk_WltChange
    // checks it for null.
    connect(edFk_Wlt, &w::EditorWidget::valueChanged, this, &TfrGcnAsEdc::edFk_WltChange);
}

TfrGcnAsEdc::~TfrGcnAsEdc() = default;

void TfrGcnAsEdc::PrzypiszKontrolki()
{
    // The pickers are kept in members because AfterCreate gives them their views and
    // edFk_WltChange reads the currency later.
    m_grupa = new TvynEditId2(edFk_GcnAs, QStringLiteral("0"));
    m_kategoria = new TvynEditId2(edFk_Kpr, QStringLiteral("0"));
    m_grupaProduktow = new TvynEditId2(edFk_Gpr, QStringLiteral("0"));
    m_waluta = new TvynEditId2(edFk_Wlt, QStringLiteral("0"));
    m_waluta->SetNotifyCodeChanges(true);
    const QString &opis = prl::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_GCNAS")] = {m_grupa, opis, 10, true};
    m[QStringLiteral("FK_GPR")] = {m_grupaProduktow, opis, 10, true};
    m[QStringLiteral("FK_KPR")] = {m_kategoria, opis, 10, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), opis, 35, true};
    // The upper bound of the band is the amount the user edits: column KWOTA_DO belongs to
    // meKwota, while KWOTA_OD goes to the disabled control.
    m[QStringLiteral("KWOTA_DO")] = {new TvynDbControl2(meKwota, QStringLiteral("0"), 0), opis, 18, true};
    m[QStringLiteral("KWOTA_OD")] = {new TvynDbControl2(meKwota_Od, QStringLiteral("0"), 0), opis, 18, true};
    m[QStringLiteral("FK_WLT")] = {m_waluta, opis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrGcnAsEdc::AfterCreate()
{
    if (AppIF) {
        // Pairs each picker with its table and the column it shows, so a new picker needs only one
        // more row here. The pickers are used without a null check, so PrzypiszKontrolki must have
        // run by now.
        const struct
        {
            TvynEditId2 *picker;
            const char *identyfikator;
            const char *kolumna;
        } widoki[] = {{m_kategoria, "MI_KPR", "SYMBOL"},
                      {m_grupaProduktow, "MI_GPR", "KOD"},
                      {m_waluta, "MI_WLT", "KOD"},
                      {m_grupa, "MI_GCNAS", "KOD"}};
        for (const auto &v : widoki)
            v.picker->SetView(prl::Tabela(v.identyfikator), QLatin1String(v.kolumna), QString());
    }
    TxfrEdycja::AfterCreate();
    // Over the caller's _@TITLE too.
    vyn::views::TytulFormularza(
        *this, TrybEdycji ? QStringLiteral(" · EDYCJA GRUPY CENOWEJ · ") : QStringLiteral(" · NOWA GRUPA CENOWA · "));
    // Called once by hand, so the label matches the currency even when loading raised no change
    // signal.
    edFk_WltChange();
}

// Gathers the form's values in a map of its own, drops those that must not go out and lays the
// rest over the caller's map. Erasing from the separate map leaves the caller's entries alone: if
// an edit starts with FK_WLT 3 in wartosci, it is still 3 afterwards, whatever the hidden picker
// holds.
void TfrGcnAsEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TMapa w;
    TxfrEdycja::WczytajWartosci(&w);
    w.erase(QStringLiteral("KWOTA_OD"));
    // Category, product group and currency of a stored group stay as they are.
    const QStringList bez = TrybEdycji
        ? QStringList{QStringLiteral("FK_KPR"), QStringLiteral("FK_GPR"), QStringLiteral("FK_WLT")}
        : QStringList{QStringLiteral("FK_GCNAS")};
    for (const QString &k : bez)
        w.erase(k);
    // Values of the same name are overwritten; other entries of the caller's map stay.
    for (auto &[k, v] : w)
        (*wartosci)[k] = v;
}

int TfrGcnAsEdc::Zatwierdz()
{
    return prl::ZatwierdzBezZapisu(*this, edKod);
}

void TfrGcnAsEdc::edFk_WltChange()
{
    // Without a picker the label keeps its present text.
    if (m_waluta)
        laWlt_Kod->setText(m_waluta->GetValue(QStringLiteral("KOD")));
}
