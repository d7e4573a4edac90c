// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRbfKorEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinKontrolki.h"
#include "uLinPomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>
#include <span>

namespace {

namespace w = vyn::widgets;
using namespace lin;

// Besides being the default of the controls, this text is compared with DKM_REZERWACJA_CZESCIOWA
// in Zatwierdz, so changing it would also change when stock is checked.
const QString kZeroRbfKorEdc = QStringLiteral("0");

// The rows of a return, hidden for a further issue, and the rows of a further issue.
const char *const kRzedyZwrotu[] = {"lcgIlosc_Dostepna", "lcgIlosc_Przyjeta", "lcgIlosc"};
// These are object names of the row groups and must follow the names given to rzad in the
// constructor.
const char *const kRzedyDalszego[] = {"lcgIlosc_Przed", "lcgIlosc_Po"};

// Shows or hides the rows of the names under the form.
void rzedy(QWidget *forma, std::span<const char *const> nazwy, bool widoczne)
{
    // The search goes through all descendants of the form. A name that matches no group is skipped
    // silently, so a misspelt row simply keeps its visibility.
    for (const char *n : nazwy)
        if (auto *r = forma->findChild<w::LayoutGroup *>(QLatin1String(n)))
            r->setVisible(widoczne);
}

}   // namespace

// Builds the rows of both variants every time and starts as a return. BeforeShow swaps the rows
// once the kind of correction matters.
TfrRbfKorEdc::TfrRbfKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    using vyn::views::Pozycja;
    resize(440, 300);
    produktINazwa(lcgMainHeaderControls, edFk_Prd, edPrd_Nazwa);

    // In the return rows only the returned quantity can be typed; the received and remaining
    // quantities are there for comparison.
    meIlosc_Przyjeta = wylaczony(Kalkulator(QStringLiteral("meIlosc_Przyjeta"), "cxerIlosc"));
    laJm_Bazowa_Kod = Edytor<w::LabelEdit>(QStringLiteral("laJm_Bazowa_Kod"), w::EditKind::Label);
    rzad(lcgMainControls, "Ilosc_Przyjeta", QStringLiteral("Ilość przyjęta"), {meIlosc_Przyjeta, laJm_Bazowa_Kod});
    meIlosc_Dostepna = wylaczony(Kalkulator(QStringLiteral("meIlosc_Dostepna"), "cxerIlosc"));
    laJm4 = napis("laJm4", QString());
    rzad(lcgMainControls, "Ilosc_Dostepna", QStringLiteral("Ilość pozostała"), {meIlosc_Dostepna, laJm4});
    meIlosc = Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    laJm6 = napis("laJm6", QString());
    rzad(lcgMainControls, "Ilosc", QStringLiteral("Ilość zwracana"), {meIlosc, laJm6});
    edIloscPrzed = wylaczony(Kalkulator(QStringLiteral("edIloscPrzed"), "cxerIlosc"));
    laJm2 = napis("laJm2", QString());
    rzad(lcgMainControls, "Ilosc_Przed", QStringLiteral("Ilość przed korektą"), {edIloscPrzed, laJm2});
    // The only quantity typed in a further issue. Neither this field nor the one before the
    // correction is bound to a record field, so BeforeShow fills them and roznica reads them.
    edIloscPoKorekcie = Kalkulator(QStringLiteral("edIloscPoKorekcie"), "cxerIlosc");
    laJm5 = napis("laJm5", QString());
    rzad(lcgMainControls, "Ilosc_Po", QStringLiteral("Ilość po korekcie"), {edIloscPoKorekcie, laJm5});
    meCena_Zakupu = wylaczony(Kalkulator(QStringLiteral("meCena_Zakupu"), "cxerKwota"));
    laWlt_Kod = napis("laWlt_Kod", QString());
    rzad(lcgMainControls, "Cena_Zakupu", QStringLiteral("Cena zakupu"), {meCena_Zakupu, laWlt_Kod});
    cbFk_Svt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    // The rate is shown for information and WczytajWartosci does not write it.
    cbFk_Svt->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Svt"), QStringLiteral("Stawka VAT"), cbFk_Svt);
    laJm3 = napis("laJm3", QString());

    // The hidden panel: the unit's factors, the document, the corrected item and the price.
    meJm_Przelicznik_Licznik = Kalkulator(QStringLiteral("meJm_Przelicznik_Licznik"), "cxerIlosc");
    meJm_Przelicznik_Mianownik = Kalkulator(QStringLiteral("meJm_Przelicznik_Mianownik"), "cxerIlosc");
    meCena_Waluta = Kalkulator(QStringLiteral("meCena_Waluta"), "cxerKwota");
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    edFk_Dpz_ = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dpz_"), w::EditKind::ButtonEdit);
    // Hidden controls still carry data: the factors are needed to convert the quantity on saving,
    // and the document gives the currency, the warehouse and the reservation setting.
    ukryte(paMain, {meJm_Przelicznik_Licznik, meJm_Przelicznik_Mianownik, meCena_Waluta, edFk_Dew, edFk_Dpz_, laJm3});
    rzedy(this, kRzedyDalszego, false);
    stxTytul->setText(QStringLiteral(" · KOREKTA ILOŚCI · "));
    stxTytul->adjustSize();
    if (Params)
        Params->emplace(QStringLiteral("_@MI_FOR_FILL"), QString::number(IDX("MI_RBFKOR")));
}

TfrRbfKorEdc::~TfrRbfKorEdc() = default;

void TfrRbfKorEdc::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, kZeroRbfKorEdc);
    m_produkt = new TvynEditId2(edFk_Prd, kZeroRbfKorEdc);
    m_pozycja = new TvynEditId2(edFk_Dpz_, kZeroRbfKorEdc);
    m_stawka = new TvynComboBoxId2(cbFk_Svt, kZeroRbfKorEdc, false);
    // All numbers of this form, prices included, are bound with 4 decimal places.
    const auto kalkulator = [](w::CalcEdit *e) { return new TvynDbControl2(e, kZeroRbfKorEdc, 4); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, QStringLiteral("Dokument"), 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Asortyment"), 10, false};
    m[QStringLiteral("PRD_NAZWA")] = {new TvynDbControl2(edPrd_Nazwa, QString(), 0), QStringLiteral("Nazwa"), 200,
                                      false};
    m[QStringLiteral("JM_BAZOWA_KOD")] = {new TvynDbControl2(laJm_Bazowa_Kod, QString()), QStringLiteral("Jm"), 7,
                                          true};
    // Bound to the returned quantity in both variants. For a further issue Zatwierdz puts the
    // difference into this control, though its row is hidden.
    m[QStringLiteral("ILOSC")] = {kalkulator(meIlosc), QStringLiteral("Ilość zwracana"), 12, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, QStringLiteral("Stawka VAT"), 10, false};
    m[QStringLiteral("CENA_WALUTA")] = {kalkulator(meCena_Waluta), QString(), 12, false};
    m[QStringLiteral("CENA_ZAKUPU")] = {kalkulator(meCena_Zakupu), QStringLiteral("Cena zakupu"), 12, false};
    m[QStringLiteral("ILOSC_PRZYJETA")] = {kalkulator(meIlosc_Przyjeta), QStringLiteral("Ilość przyjęta"), 12, false};
    m[QStringLiteral("ILOSC_DOSTEPNA")] = {kalkulator(meIlosc_Dostepna), QStringLiteral("Ilość pozostała"), 12, false};
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {kalkulator(meJm_Przelicznik_Licznik), QString(), 12, true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {kalkulator(meJm_Przelicznik_Mianownik), QString(), 12, true};
    m[QStringLiteral("FK_DPZ_")] = {m_pozycja, QString(), 10, true};
    RejestrujKontrolki(&m);
}

// Attaches the data sources before handing over to the base step. The pickers come from
// PrzypiszKontrolki, and one that was not created is skipped.
void TfrRbfKorEdc::AfterCreate()
{
    const std::pair<TvynEditId2 *, TvynView *> pickery[] = {
        {m_dokument, AppIF->Views.Val(IDX("MI_DEW"))},
        {m_produkt, AppIF->Tables.Val(IDX("MI_PRD"))},
        {m_pozycja, AppIF->Tables.Val(IDX("MI_DPZ"))},
    };
    for (const auto &[picker, widok] : pickery)
        if (picker)
            picker->SetView(widok, QStringLiteral("KOD"), QString());
    if (m_stawka)
        m_stawka->SetView(AppIF->Tables.Val(IDX("MI_SVT")), QStringLiteral("KOD"), QString(), QString());
    TxfrEdycja::AfterCreate();
}

// The kind is taken from the parameters the form was opened with, not from the record, and is
// compared as text.
bool TfrRbfKorEdc::dalszeWydanie() const
{
    return wartosc(Params, "PI_RODZAJ_KOREKTY") == QLatin1String("4");
}

void TfrRbfKorEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Read before the further-issue branch below empties this label.
    const QString bazowa = laJm_Bazowa_Kod->value().toString();
    laJm4->setText(bazowa);
    laJm6->setText(bazowa);
    // The quantities before and after the correction are labelled with the unit symbol from the
    // product's row, while the return rows use the base unit code.
    const QString symbol = m_produkt ? m_produkt->GetValue(QStringLiteral("RD_JM_SYMBOL")) : QString();
    for (QLabel *l : {laJm3, laJm2, laJm5})
        l->setText(symbol);
    laWlt_Kod->setText(m_dokument ? m_dokument->GetValue(QStringLiteral("WLT_KOD")) : QString());
    if (!dalszeWydanie())
        return;
    // The quantities before and after have no bound controls, so the row is read from the view
    // again by its key. A missing value counts as 0.
    const TAppMapa wiersz = rekord(widok("MI_RBFKOR"), IdRekordu);
    rzedy(this, kRzedyZwrotu, false);
    rzedy(this, kRzedyDalszego, true);
    laJm4->clear();
    laJm_Bazowa_Kod->setValue(QString());
    edIloscPrzed->setValue(liczba(wartosc(&wiersz, "ILOSC_PRZED_KOREKTA", "0")));
    edIloscPoKorekcie->setValue(liczba(wartosc(&wiersz, "ILOSC_PO_KOREKCIE", "0")));
}

// From 8 before to 12 after gives 4, the quantity additionally issued. The result is zero or
// negative when nothing was added.
double TfrRbfKorEdc::roznica() const
{
    return liczba(edIloscPoKorekcie) - liczba(edIloscPrzed);
}

// The checks run before the base method, and each refusal returns 0 without reaching it. The
// difference has to be in meIlosc before the stock check, which reads only that control.
int TfrRbfKorEdc::Zatwierdz()
{
    if (dalszeWydanie()) {
        // Checked whether or not the stock is: a further issue never takes goods back.
        meIlosc->setValue(roznica());
        // An unchanged quantity is refused too: 8 before and 8 after gives 0.
        if (roznica() <= 0.0) {
            informacja("Ilość po korekcie musi być większa od ilości przed korektą.");
            edIloscPoKorekcie->setFocus();
            return 0;
        }
    }
    // The stock check needs both pickers, a product with KONTROLUJ_STAN equal to 1 and a document
    // whose partial-reservation field is 0. If one of these fails, the quantity is not compared
    // with stock.
    const bool kontrola = m_produkt && m_dokument && m_produkt->GetValue(QStringLiteral("KONTROLUJ_STAN")) == "1"
        && m_dokument->GetValue(QStringLiteral("DKM_REZERWACJA_CZESCIOWA")) == kZeroRbfKorEdc;
    if (kontrola) {
        // What the line already holds is added back, otherwise editing a line would count its own
        // goods against it. With 3 held and 5 free in the document's warehouse, 8 passes and 9 is
        // refused.
        const double dostepne = przydzialLinii(TrybEdycji, IdRekordu)
            + stanProduktu(m_produkt->GetId(), m_dokument->GetValue(QStringLiteral("FK_MGZ")));
        if (liczba(meIlosc) > dostepne) {
            informacja("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy.");
            // In a further issue this field's row is hidden, so the focus is moved only when the
            // field can take it.
            if (meIlosc->isEnabled() && meIlosc->isVisible())
                meIlosc->setFocus();
            return 0;
        }
    }
    return TxfrEdycja::Zatwierdz();
}

void TfrRbfKorEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // A further issue is computed afresh from the two quantity fields; a return takes the value of
    // the bound control, or empty text when no controls are registered.
    const QString ilosc = dalszeWydanie()
        ? vyn::rtl::FloatToStr(roznica())
        : (Kontrolki ? Kontrolki->GetValueFromControl(QStringLiteral("ILOSC")) : QString());
    // The divisor is guarded so that a line without this factor does not divide by zero. With a
    // quantity of 24, M = 1 and L = 12, ILOSC_JM becomes 24 × 1 ÷ 12 = 2.
    const double l = nieZero(liczba(meJm_Przelicznik_Licznik));
    const double m = liczba(meJm_Przelicznik_Mianownik);
    *wartosci = {
        {QStringLiteral("ILOSC"), ilosc},
        {QStringLiteral("ILOSC_JM"), vyn::rtl::FloatToStr(liczba(ilosc) * m / l)},
    };
}
