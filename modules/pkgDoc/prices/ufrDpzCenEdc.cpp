// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDpzCenEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDpzPomoc.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QLabel>
#include <stdexcept>

namespace w = vyn::widgets;

// Builds the controls from top to bottom, then the hidden ones, and connects the two entered
// numbers to Przelicz. No value is loaded yet; that is left to PrzypiszKontrolki and AfterCreate.
TfrDpzCenEdc::TfrDpzCenEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using dpz::Napis;
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    using vyn::views::Pozycja;
    // The group around these fields carries the caption, so each item inside it hides its own.
    const auto bezPodpisu = [](w::LayoutGroup *g, const char *nazwa, QWidget *k) {
        Pozycja(g, QLatin1String(nazwa), QString(), k)->setCaptionVisible(false);
    };
    // With tab false the editor takes the focus by a mouse click only. The Tab key thus skips the
    // computed meIlosc and meCena_Zakupu and stops at the entered quantity and price.
    const auto liczba = [](const char *nazwa, const char *pozycja, bool tab) {
        w::CalcEdit *e = Kalkulator(QLatin1String(nazwa), pozycja);
        if (!tab)
            e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    edProdukt = Edytor<w::ButtonEdit>(QStringLiteral("edProdukt"), w::EditKind::ButtonEdit);
    edProdukt->setFocusPolicy(Qt::ClickFocus);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Produkt"), QStringLiteral("Produkt"), edProdukt);

    auto *ilosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    ilosc->setCaption(QStringLiteral("Ilość"));
    lcgMainControls->addItem(ilosc);
    meIlosc_Jm = liczba("meIlosc_Jm", "cxerIlosc", true);
    bezPodpisu(ilosc, "Ilosc_Jm", meIlosc_Jm);
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    cbFk_Jm->setEnabled(false);
    bezPodpisu(ilosc, "Fk_Jm", cbFk_Jm);
    bezPodpisu(ilosc, "Rowne1", Napis(QStringLiteral("laRowne1"), QStringLiteral("=")));
    meIlosc = liczba("meIlosc", "cxerIlosc", false);
    bezPodpisu(ilosc, "Ilosc", meIlosc);
    bezPodpisu(ilosc, "Jm_Bazowa", Napis(QStringLiteral("laJm"), QStringLiteral("jm")));

    auto *cena = new w::LayoutGroup(QStringLiteral("lcgCena"), w::LayoutGroup::Horizontal);
    cena->setCaption(QStringLiteral("Cena zakupu"));
    lcgMainControls->addItem(cena);
    meCena_Zakupu_Jm = liczba("meCena_Zakupu_Jm", "cxerFrKwota", true);
    bezPodpisu(cena, "Cena_Zakupu_Jm", meCena_Zakupu_Jm);
    lliWaluta_Jm = Napis(QStringLiteral("lliWaluta_Jm"), QStringLiteral("jm"));
    bezPodpisu(cena, "Waluta_Jm", lliWaluta_Jm);
    bezPodpisu(cena, "Rowne2", Napis(QStringLiteral("laRowne2"), QStringLiteral("=")));
    meCena_Zakupu = liczba("meCena_Zakupu", "cxerFrKwota", false);
    bezPodpisu(cena, "Cena_Zakupu", meCena_Zakupu);
    lliPln_Jm = Napis(QStringLiteral("lliPln_Jm"), QStringLiteral("jm"));
    bezPodpisu(cena, "Pln_Jm", lliPln_Jm);

    auto *stawka = new w::LayoutGroup(QStringLiteral("lcgStawka"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(stawka);
    cbFk_Svt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    Pozycja(stawka, QStringLiteral("Fk_Svt"), QStringLiteral("Stawka VAT"), cbFk_Svt);
    dtTermin_Waznosci = Edytor<w::DateEdit>(QStringLiteral("dtTermin_Waznosci"), w::EditKind::Date);
    dtTermin_Waznosci->setReadOnly(true);
    Pozycja(stawka, QStringLiteral("Termin_Waznosci"), QStringLiteral("Data ważności"), dtTermin_Waznosci);
    edKurs = Edytor<w::TextEdit>(QStringLiteral("edKurs"), w::EditKind::Text);
    edKurs->setEnabled(false);
    lciKurs = Pozycja(lcgMainControls, QStringLiteral("Kurs"), QStringLiteral("Kurs"), edKurs);

    // Bound or used in the arithmetic, never shown.
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    edJm_Kod = Edytor<w::TextEdit>(QStringLiteral("edJm_Kod"), w::EditKind::Text);
    // Numerator and denominator of the factor from the line's unit to the base unit. Both are
    // bound to columns in PrzypiszKontrolki, while meKwl_Kurs is not bound and gets its value in
    // AfterCreate.
    meJm_Przelicznik_Licznik = Kalkulator(QStringLiteral("meJm_Przelicznik_Licznik"), "cxerIlosc");
    meJm_Przelicznik_Mianownik = Kalkulator(QStringLiteral("meJm_Przelicznik_Mianownik"), "cxerIlosc");
    meKwl_Kurs = Kalkulator(QStringLiteral("meKwl_Kurs"), "cxerKursWaluty");
    dpz::Ukryj(paMain, {edFk_Dew, edJm_Kod, meJm_Przelicznik_Licznik, meJm_Przelicznik_Mianownik, meKwl_Kurs});

    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA CENY POZYCJI · ") : QStringLiteral(" · NOWY ... · "));
    stxTytul->adjustSize();
    // The computed fields follow when an entry is finished, so they keep their former values while
    // the user is still typing.
    connect(meIlosc_Jm, &w::EditorWidget::editingFinished, this, &TfrDpzCenEdc::meIlosc_JmExit);
    connect(meCena_Zakupu_Jm, &w::EditorWidget::editingFinished, this, &TfrDpzCenEdc::meCena_Zakupu_JmExit);
}

TfrDpzCenEdc::~TfrDpzCenEdc() = default;

void TfrDpzCenEdc::PrzypiszKontrolki()
{
    bool liczba = false;
    // The product comes from the caller's map, where TfmDpzCenLst puts it. An empty text or "12a"
    // is refused, "0" passes as a number. The check stands before the link objects are made, so a
    // throw leaves none of them behind.
    const int prd = AppLog::vynValue(Wartosci, QStringLiteral("FK_PRD")).trimmed().toInt(&liczba);
    if (!liczba)
        throw std::runtime_error("TfrDpzCenEdc: no product in the values");
    const QString zero = QStringLiteral("0");
    const QString opis = QStringLiteral("opis...");
    // These three links are also kept as members, because AfterCreate and dokument() later read
    // columns of the chosen records through them.
    m_dokument = new TvynEditId2(edFk_Dew, zero);
    m_produkt = new TvynEditId2(edProdukt, zero);
    m_stawka = new TvynComboBoxId2(cbFk_Svt, zero, false);
    const auto kalkulator = [&](w::CalcEdit *e) { return new TvynDbControl2(e, zero, 0); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, opis, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, opis, 10, true};
    m[QStringLiteral("ILOSC_JM")] = {kalkulator(meIlosc_Jm), opis, 18, true};
    m[QStringLiteral("ILOSC")] = {kalkulator(meIlosc), opis, 18, true};
    m[QStringLiteral("CENA_ZAKUPU")] = {kalkulator(meCena_Zakupu), opis, 18, true};
    m[QStringLiteral("CENA_WALUTA")] = {kalkulator(meCena_Zakupu_Jm), opis, 18, true};
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {kalkulator(meJm_Przelicznik_Licznik), opis, 18, true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {kalkulator(meJm_Przelicznik_Mianownik), opis, 18, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, opis, 10, true};
    RejestrujKontrolki(&m);

    m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    // Selects the product before AfterCreate runs, which for a new line reads the product's
    // FK_SVT_ZAKUP and ZAMAWIAC_PO.
    m_produkt->ChangeId(prd);
    TAppMapa params, wynik;
    // The VAT rate logic answers with a condition in WHERE, which limits the rates offered in the
    // combo box.
    TLog::OperacjaObiektu(IDX("MI_SVT"), TLog::iWARIANTY, &params, this, 0, &wynik);
    m_stawka->SetView(AppIF->Views.Val(IDX("MI_SVT")), QStringLiteral("KOD"),
                      AppLog::vynValue(&wynik, QStringLiteral("WHERE")), QString());
    // The view must supply the currency and rate columns that dokument() asks for: WLT_KOD,
    // WLT_PODSTAWOWA, KWL_KURS and KWL_Z_DNIA.
    m_dokument->SetView(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString());
}

QString TfrDpzCenEdc::dokument(const char *kolumna) const
{
    // Before PrzypiszKontrolki has made the link, the answer is an empty text.
    return m_dokument ? m_dokument->GetValue(QLatin1String(kolumna)) : QString();
}

QString TfrDpzCenEdc::linia(const char *kolumna) const
{
    return AppLog::vynValue(&m_linia, QLatin1String(kolumna));
}

void TfrDpzCenEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // With a key of 0 or less no line is read. m_linia then stays empty, and the unit and the
    // expiry date have nothing to show.
    if (TvynTable *linie = AppIF->Tables.Val(IDX("MI_DPZ")); linie && dpz::Calkowita(IdRekordu) > 0)
        linie->SelectRecordPk(&m_linia, IdRekordu, true);
    // The box gets the stored unit's code as its single entry, so the unit is displayed without
    // the list of units being loaded.
    if (auto *jednostka = qobject_cast<QComboBox *>(cbFk_Jm->inputWidget())) {
        jednostka->clear();
        jednostka->addItem(linia("JM_KOD"));
        jednostka->setCurrentIndex(0);
    }
    dtTermin_Waznosci->setValue(linia("TERMIN_WAZNOSCI"));
    // The document's rate, 1 where it has none.
    const double kurs = AppLog::vynStrToDouble(dokument("KWL_KURS"), 0.0);
    meKwl_Kurs->setValue(kurs == 0 ? 1.0 : kurs);
    // Only the text "0" marks a foreign currency. An empty value, as when there is no document
    // link, counts as the base currency and hides the rate.
    const bool obca = dokument("WLT_PODSTAWOWA") == QLatin1String("0");
    const QString bazowa = AppData ? AppLog::vynValue(&AppData->Waluta(), QStringLiteral("KOD")) : QString();
    // The text shows the document's own rate, not the 1 that meKwl_Kurs takes when there is none.
    edKurs->setValue(obca ? dpz::TekstKursu(dokument("WLT_KOD"), dokument("KWL_KURS"), dokument("KWL_Z_DNIA"), bazowa)
                          : QString());
    lciKurs->setVisible(obca);
    if (Nowy) {
        m_stawka->ChangeId(dpz::Calkowita(m_produkt->GetValue(QStringLiteral("FK_SVT_ZAKUP"))));
        // An order multiple that is not whole is taken as it is.
        const QString wielokrotnosc = m_produkt->GetValue(QStringLiteral("ZAMAWIAC_PO"));
        const double ilosc = AppLog::vynStrToDouble(wielokrotnosc, 0.0);
        meIlosc_Jm->setValue(ilosc);
        meIlosc->setValue(ilosc);
    }
    // Must come last, as it needs the rate and, for a new line, the quantity set above. It writes
    // meIlosc and meCena_Zakupu in any case, so values loaded from the record are replaced by ones
    // worked out again.
    Przelicz();
}

void TfrDpzCenEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // With the currency code EUR the label reads "EUR / jm".
    lliWaluta_Jm->setText(dokument("WLT_KOD") + QStringLiteral(" / jm"));
    lliPln_Jm->setText(QStringLiteral(" PLN / jm"));
    cbFk_Svt->setEnabled(false);
}

// Works out both computed fields from the entered ones. Example: a unit of 12 base units (n = 12,
// d = 1), rate 4.5, quantity 3 at 20 in currency. The base quantity is 3 * 12 = 36 and the base
// price (1 / 12) * (20 * 4.5) = 7.5. The value agrees either way: 36 * 7.5 = 270 = 3 * 20 * 4.5.
void TfrDpzCenEdc::Przelicz()
{
    const double n = meJm_Przelicznik_Licznik->value().toDouble();
    const double d = meJm_Przelicznik_Mianownik->value().toDouble();
    const double kurs = meKwl_Kurs->value().toDouble();
    // A rate of 0 counts as 1 here too, so a call made before AfterCreate has set the rate does
    // not turn the price into 0.
    const double k = kurs == 0 ? 1.0 : kurs;
    // Both numbers are divisors, d for the quantity and n for the price. If either is 0 both
    // results become 0 instead of an infinity or NaN.
    if (d == 0 || n == 0) {
        meIlosc->setValue(0.0);
        meCena_Zakupu->setValue(0.0);
        return;
    }
    meIlosc->setValue(meIlosc_Jm->value().toDouble() * (n / d));
    meCena_Zakupu->setValue((d / n) * (meCena_Zakupu_Jm->value().toDouble() * k));
}

// The caller's map is emptied first, so nothing it held is saved. The quantities and the VAT rate
// are left out although they are bound, which means a changed quantity serves the calculation on
// the form and is not stored.
void TfrDpzCenEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    wartosci->clear();
    (*wartosci)[QStringLiteral("CENA_ZAKUPU")] = vyn::rtl::FloatToStr(meCena_Zakupu->value().toDouble());
    (*wartosci)[QStringLiteral("CENA_WALUTA")] = vyn::rtl::FloatToStr(meCena_Zakupu_Jm->value().toDouble());
}
