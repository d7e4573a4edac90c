// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZmnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uCatEdytory.h"
#include "uCatListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

const QString kOpisZmnEdc = QStringLiteral("opis...");

// The symbol of the base unit of the picker's product.
QString symbolJm(const TvynEditId2 *produkt)
{
    // Stays empty when the picker, the application interface or the unit table is absent; the
    // label then shows its fixed words without a unit.
    QString symbol;
    TvynTable *jm = AppIF ? AppIF->Tables.Val(IDX("MI_JM")) : nullptr;
    if (produkt && jm)
        jm->SelectFieldPk(symbol, QStringLiteral("SYMBOL"),
                          QString::number(produkt->GetValue(QStringLiteral("FK_JM")).toInt()));
    return symbol;
}

}   // namespace

// Only creates and places the controls. The columns are tied to them in PrzypiszKontrolki, and the
// two unit labels stay empty until BeforeShow, when the pickers can tell their units.
TfrZmnEdc::TfrZmnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      ulamek("mePrzelicznik_Licznik", "mePrzelicznik_Mianownik", "meUlamek_Dziesietny", "erFrIlosc")
{
    setObjectName(QStringLiteral("frZmnEdc"));
    cat::TytulFormularza(*this,
                         edycja ? QStringLiteral(" · EDYCJA ZAMIENNIKA · ") : QStringLiteral(" · NOWY ZAMIENNIK · "));
    edFk_Prd_Zamiennik = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd_Zamiennik"), w::EditKind::ButtonEdit);
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    ckStaly = Edytor<w::CheckBoxEdit>(QStringLiteral("ckStaly"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Zawsze używaj tego zamiennika");
    });
    ckZmienny = Edytor<w::CheckBoxEdit>(QStringLiteral("ckZmienny"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Użyj tego zamiennika gdy zabraknie surowca");
    });
    lclJmBazowa = new QLabel;
    lclJmBazowa->setObjectName(QStringLiteral("lclJmBazowa"));
    lclJmBazowa->setMinimumWidth(140);
    lclJmZamiennik = new QLabel;
    lclJmZamiennik->setObjectName(QStringLiteral("lclJmZamiennik"));
    lclJmZamiennik->setMinimumWidth(140);
    auto *rowna = new QLabel(QStringLiteral("="));
    rowna->setObjectName(QStringLiteral("lclRowna"));

    // Both products are locked, because the pair is chosen in LogZmn::Dodaj before the form opens.
    // LogZmn::SprawdzPoprawnosc looks for a duplicate pair on new rows only, so unlocking either
    // picker would let an edit create one unnoticed.
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd_Zamiennik"), QStringLiteral("Kod zamiennika"),
            edFk_Prd_Zamiennik)
        ->setEnabled(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QStringLiteral("Zamiennik dla"), edFk_Prd)
        ->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Rodzaj"), QString(), ulamek.rgRodzaj)->setCaptionVisible(false);
    // Items appear in the order they are added, which makes the row read as an equation: with
    // units kg and l, "1 kg asortymentu = 3 / 4 l zamiennika", or a single decimal in place of 3 /
    // 4.
    w::LayoutGroup *zuzycie = cat::Grupa("lcgPrzelicznik", w::LayoutGroup::Horizontal, "Przelicznik zużycia");
    for (auto [nazwa, kontrolka] : {std::pair<const char *, QWidget *>{"JmBazowa", lclJmBazowa}, {"Rowna", rowna}})
        Pozycja(zuzycie, QLatin1String(nazwa), QString(), kontrolka)->setCaptionVisible(false);
    ulamek.Wstaw(zuzycie);
    Pozycja(zuzycie, QStringLiteral("JmZamiennik"), QString(), lclJmZamiennik)->setCaptionVisible(false);
    lcgMainControls->addItem(zuzycie);
    Pozycja(lcgMainControls, QStringLiteral("Staly"), QString(), ckStaly)->setCaptionVisible(false);
    // Hidden, yet still linked to ZMIENNY in PrzypiszKontrolki, so the control has to exist.
    Pozycja(lcgMainControls, QStringLiteral("Zmienny"), QString(), ckZmienny)->setVisible(false);

    connect(ulamek.rgRodzaj, &w::EditorWidget::valueChanged, this, [this] { rgRodzajClick(); });
}

void TfrZmnEdc::PrzypiszKontrolki()
{
    m_zamiennik = new TvynEditId2(edFk_Prd_Zamiennik, QStringLiteral("0"));
    m_produkt = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    // Without the product table the pickers get no view, but they are still created and registered
    // below.
    if (TvynTable *produkty = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr) {
        m_zamiennik->SetView(produkty, QStringLiteral("KOD"), QString());
        m_produkt->SetView(produkty, QStringLiteral("KOD"), QString());
    }
    // The decimal edit has no link of its own, as no column belongs to it: BeforeShow fills it
    // from the numerator and WczytajWartosci writes it back there. ULAMEK_DZIESIETNY holds only
    // the type of the fraction.
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD_ZAMIENNIK")] = {m_zamiennik, kOpisZmnEdc, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, kOpisZmnEdc, 10, true};
    m[QStringLiteral("PRZELICZNIK_LICZNIK")] = {new TvynDbControl2(ulamek.licznik, QStringLiteral("1"), 0), kOpisZmnEdc,
                                                12, true};
    m[QStringLiteral("PRZELICZNIK_MIANOWNIK")] = {new TvynDbControl2(ulamek.mianownik, QStringLiteral("1"), 0),
                                                  kOpisZmnEdc, 12, true};
    m[QStringLiteral("ULAMEK_DZIESIETNY")] = {new TvynDbControl2(ulamek.rgRodzaj, 1), kOpisZmnEdc, 10, true};
    m[QStringLiteral("STALY")] = {new TvynDbControl2(ckStaly, &TAppInterface::CheckBoxStd, false), kOpisZmnEdc, 10,
                                  true};
    m[QStringLiteral("ZMIENNY")] = {new TvynDbControl2(ckZmienny, &TAppInterface::CheckBoxStd, false), kOpisZmnEdc, 10,
                                    true};
    RejestrujKontrolki(&m);
}

void TfrZmnEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // A decimal is stored as numerator over 1, so 2.5 / 1 puts 2.5 in the decimal edit. For a
    // common 3 / 4 the hidden edit gets 3, which is never shown, since switching the type sets all
    // three edits to 1 first.
    if (TrybEdycji)
        ulamek.dziesietny->setValue(ulamek.Licznik());
    // Called directly, not through rgRodzajClick, so that opening a row shows the right items and
    // leaves its stored numbers alone.
    PrzelaczTypUlamka(ulamek.Typ());
    lclJmBazowa->setText(QStringLiteral("1 ") + symbolJm(m_produkt) + QStringLiteral(" asortymentu"));
    lclJmZamiennik->setText(QStringLiteral(" ") + symbolJm(m_zamiennik) + QStringLiteral(" zamiennika"));
}

void TfrZmnEdc::PrzelaczTypUlamka(int typ)
{
    ulamek.Pokaz(this, typ);
}

void TfrZmnEdc::rgRodzajClick()
{
    // The switch is connected in the constructor, so it can change before the form is ready.
    // Without this test such a change would overwrite a loaded 3 / 4 with 1 / 1.
    if (!Utworzony)
        return;
    PrzelaczTypUlamka(ulamek.Typ());
    ulamek.Jedynki();
}

void TfrZmnEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // Comes after the base step so that its numerator and denominator are the ones that stay in
    // the map. With the decimal type and 2.5 entered, the numerator column takes 2.5 as text and
    // the denominator "1"; a common 3 / 4 is left as it is.
    ulamek.DoZapisu(wartosci, QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("PRZELICZNIK_MIANOWNIK"));
}
