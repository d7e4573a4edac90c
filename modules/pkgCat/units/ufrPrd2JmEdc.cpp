// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrd2JmEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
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

const QString kOpisPrd2JmEdc = QStringLiteral("opis...");

// The lambda captures the pointer and not the text, so the caption should be a string literal, as
// in the calls below. fromUtf8 is needed for its Polish letters.
w::CheckBoxEdit *polePrd2JmEdc(const char *nazwa, const char *podpis)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [podpis](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis);
    });
}

QLabel *napis(const char *nazwa, const char *tekst)
{
    auto *l = new QLabel(QString::fromUtf8(tekst));
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

void bezPodpisu(w::LayoutGroup *grupa, const char *nazwa, QWidget *kontrolka)
{
    Pozycja(grupa, QLatin1String(nazwa), QString(), kontrolka)->setCaptionVisible(false);
}

}   // namespace

// Builds the controls and their layout only; the data links come in PrzypiszKontrolki, and the
// first consistent state of the dependent controls in BeforeShow.
TfrPrd2JmEdc::TfrPrd2JmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      ulamek("mePrzelicznik_Licznik", "mePrzelicznik_Mianownik", "meDziesietny", "cxerIlosc")
{
    setObjectName(QStringLiteral("frPrd2JmEdc"));
    cat::TytulFormularza(*this,
                         edycja ? QStringLiteral(" · EDYCJA POMOCNICZEJ JEDNOSTKI MIARY · ")
                                : QStringLiteral(" · NOWA POMOCNICZA JEDNOSTKA MIARY · "));
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit, 1);
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    ckPrzychodowa = polePrd2JmEdc("ckPrzychodowa", "Jednostka stosowana w przyjęciach");
    ckDomyslna = polePrd2JmEdc("ckDomyslna", "Domyślna na przyjęciu");
    ckRozchodowa = polePrd2JmEdc("ckRozchodowa", "Jednostka stosowana na wydaniach");
    ckDomyslna_Rozchod = polePrd2JmEdc("ckDomyslna_Rozchod", "Domyślna na wydaniu");
    laJm_Bazowa = napis("laJm_Bazowa", "");
    laJm_Bazowa->setMinimumWidth(45);

    Pozycja(lcgMainHeaderControls, QStringLiteral("Rodzaj"), QString(), ulamek.rgRodzaj)->setCaptionVisible(false);
    // The product is hidden but still needed: it carries FK_PRD and supplies the base unit's
    // symbol for the end of the conversion row.
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QString(), edFk_Prd)->setVisible(false);
    // The order of adding gives the sentence the user reads, for instance "1 box = 12 / 1 pcs":
    // the unit picker after the 1, the fraction after the equals sign, the base unit last.
    w::LayoutGroup *przelicznik = cat::Grupa("lcgPrzelicznik", w::LayoutGroup::Horizontal, "Przelicznik");
    bezPodpisu(przelicznik, "Jeden", napis("lclJeden", "1"));
    bezPodpisu(przelicznik, "Fk_Jm", cbFk_Jm);
    bezPodpisu(przelicznik, "Rowna", napis("lclRowna", "="));
    ulamek.Wstaw(przelicznik);
    bezPodpisu(przelicznik, "Jm_Bazowa", laJm_Bazowa);
    lcgMainControls->addItem(przelicznik);
    w::LayoutGroup *przyjecia = cat::Grupa("lcgPrzyjecia", w::LayoutGroup::Vertical, "Przyjęcia magazynowe");
    bezPodpisu(przyjecia, "Przychodowa", ckPrzychodowa);
    bezPodpisu(przyjecia, "Domyslna", ckDomyslna);
    lcgMainControls->addItem(przyjecia);
    w::LayoutGroup *wydania = cat::Grupa("lcgWydania", w::LayoutGroup::Vertical, "Wydania magazynowe i sprzedaż");
    bezPodpisu(wydania, "Rozchodowa", ckRozchodowa);
    bezPodpisu(wydania, "Domyslna_Rozchod", ckDomyslna_Rozchod);
    lcgMainControls->addItem(wydania);

    // These handlers are connected before PrzypiszKontrolki creates the pickers, so a handler that
    // uses a picker must allow for null.
    connect(ulamek.rgRodzaj, &w::EditorWidget::valueChanged, this, [this] { rgRodzajClick(); });
    connect(ckPrzychodowa, &w::EditorWidget::valueChanged, this, [this] { ckPrzychodowaClick(); });
    connect(ckRozchodowa, &w::EditorWidget::valueChanged, this, [this] { ckRozchodowaClick(); });
    connect(edFk_Prd, &w::EditorWidget::valueChanged, this, [this] { edFk_PrdPropertiesChange(); });
}

QString TfrPrd2JmEdc::produkt() const
{
    // Key "0" marks a row not yet saved, whose product is known only from the preset values. For a
    // saved row the product is read from the table, and the result stays empty if the table is
    // absent.
    if (IdRekordu == u"0")
        return AppLog::vynValue(Wartosci, QStringLiteral("FK_PRD"), QStringLiteral("0"));
    QString fk;
    if (TvynTable *jednostki = AppIF ? AppIF->Tables.Val(IDX("MI_PRD2JM")) : nullptr)
        jednostki->SelectFieldPk(fk, QStringLiteral("FK_PRD"), IdRekordu);
    return fk;
}

void TfrPrd2JmEdc::PrzypiszKontrolki()
{
    m_produkt = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    m_jednostka = new TvynComboBoxId2(cbFk_Jm, QStringLiteral("0"), false);
    if (AppIF) {
        // The base unit is never an auxiliary one.
        QString bazowa;
        // The key comes from produkt() because the product picker has only just been created here
        // and has no view yet. With base unit 3 the picker's filter becomes "WHERE ID <> 3"; an
        // unknown base unit reads as 0.
        if (TvynTable *produkty = AppIF->Tables.Val(IDX("MI_PRD")))
            produkty->SelectFieldPk(bazowa, QStringLiteral("FK_JM"), QString::number(produkt().toInt()));
        m_jednostka->SetView(AppIF->Tables.Val(IDX("MI_JM")), QStringLiteral("SYMBOL"),
                             QStringLiteral(" WHERE ID <> %1").arg(bazowa.toInt()), QStringLiteral("SYMBOL"));
        m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    }
    // The decimal edit has no column link, so nothing else gives it a first value. An existing
    // common fraction keeps this 1 behind the hidden item until the type is switched.
    ulamek.dziesietny->setValue(1.0);
    const auto zaznaczenie = [](w::CheckBoxEdit *ck) {
        return new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, false);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {m_produkt, kOpisPrd2JmEdc, 10, true};
    m[QStringLiteral("FK_JM")] = {m_jednostka, kOpisPrd2JmEdc, 10, true};
    m[QStringLiteral("PRZELICZNIK_LICZNIK")] = {new TvynDbControl2(ulamek.licznik, QStringLiteral("1"), 0),
                                                kOpisPrd2JmEdc, 18, true};
    m[QStringLiteral("PRZELICZNIK_MIANOWNIK")] = {new TvynDbControl2(ulamek.mianownik, QStringLiteral("1"), 0),
                                                  kOpisPrd2JmEdc, 10, true};
    m[QStringLiteral("ULAMEK_DZIESIETNY")] = {new TvynDbControl2(ulamek.rgRodzaj, 0), kOpisPrd2JmEdc, 10, true};
    m[QStringLiteral("DOMYSLNA")] = {zaznaczenie(ckDomyslna), kOpisPrd2JmEdc, 10, true};
    m[QStringLiteral("DOMYSLNA_ROZCHOD")] = {zaznaczenie(ckDomyslna_Rozchod), kOpisPrd2JmEdc, 10, true};
    m[QStringLiteral("PRZYCHODOWA")] = {zaznaczenie(ckPrzychodowa), kOpisPrd2JmEdc, 10, true};
    m[QStringLiteral("ROZCHODOWA")] = {zaznaczenie(ckRozchodowa), kOpisPrd2JmEdc, 10, true};
    RejestrujKontrolki(&m);
}

void TfrPrd2JmEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // A decimal row holds its number in the numerator, so 0.25 / 1 shows as 0.25. A numerator of 0
    // or less shows as 1, which keeps the form from opening on a conversion that would be refused.
    if (ulamek.Typ() == 1) {
        const double licznik = ulamek.Licznik();
        ulamek.dziesietny->setValue(licznik > 0 ? licznik : 1.0);
        PrzelaczTypUlamka(1, TrybEdycji);
    } else {
        PrzelaczTypUlamka(0, TrybEdycji);
    }
    // Run once for each side, since the default flags must match the use flags even if no box has
    // sent a change. A default stored for a side where the unit is not used is cleared on opening.
    ControlsDep(1);
    ControlsDep(2);
    // Fills the unit symbol directly, without relying on a change signal from the hidden product
    // picker.
    edFk_PrdPropertiesChange();
}

void TfrPrd2JmEdc::PrzelaczTypUlamka(int typ, bool edycja)
{
    ulamek.Pokaz(this, typ);
    // An existing row keeps its numbers. With 3 / 4 stored, switching to decimal shows the 1 set
    // in PrzypiszKontrolki, and switching back shows 3 / 4 again.
    if (edycja)
        return;
    if (typ == 1) {
        ulamek.dziesietny->setValue(1.0);
    } else {
        ulamek.licznik->setValue(1.0);
        ulamek.mianownik->setValue(1.0);
    }
}

void TfrPrd2JmEdc::ControlsDep(int sekcja)
{
    // Any number other than 1 is taken as the issues side.
    w::CheckBoxEdit *uzycie = sekcja == 1 ? ckPrzychodowa : ckRozchodowa;
    w::CheckBoxEdit *domyslna = sekcja == 1 ? ckDomyslna : ckDomyslna_Rozchod;
    const bool uzywana = cat::Zaznaczony(uzycie);
    // Unticking matters as well as disabling: a disabled box that stayed ticked would still stand
    // for a default on a side where the unit is not used.
    if (!uzywana)
        cat::Zaznacz(domyslna, false);
    domyslna->setEnabled(uzywana);
}

void TfrPrd2JmEdc::rgRodzajClick()
{
    PrzelaczTypUlamka(ulamek.Typ(), TrybEdycji);
}

void TfrPrd2JmEdc::ckPrzychodowaClick()
{
    ControlsDep(1);
}

void TfrPrd2JmEdc::ckRozchodowaClick()
{
    ControlsDep(2);
}

void TfrPrd2JmEdc::edFk_PrdPropertiesChange()
{
    // Null until PrzypiszKontrolki has run, while the signal is connected from the constructor on.
    if (m_produkt)
        laJm_Bazowa->setText(m_produkt->GetValue(QStringLiteral("RD_JM_SYMBOL")));
}

void TfrPrd2JmEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base step goes first, so the values set below are the ones that remain in the map.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    (*wartosci)[QStringLiteral("BAZOWA")] = QStringLiteral("0");
    (*wartosci)[QStringLiteral("PODZIELNA")] = QStringLiteral("0");
    // With the decimal type, 0.25 goes to the numerator column as text with "1" as denominator,
    // and a decimal of 0 is saved as 1. This happens before the values reach LogPrd2Jm's zero test
    // only if the map is filled here first.
    ulamek.DoZapisu(wartosci, QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("PRZELICZNIK_MIANOWNIK"));
}
