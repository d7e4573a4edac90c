// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPbfZakKorEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinKontrolki.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>
#include <cmath>

namespace {

namespace w = vyn::widgets;
using namespace lin;
using vyn::views::Kalkulator;

// Default handed to the product and document pickers and to each number control; the text controls
// and the two rate lists get an empty string instead.
const QString kZeroPbfZakKorEdc = QStringLiteral("0");

// The group comes back without a place in the form, so each caller must add it to a parent group.
w::LayoutGroup *grupa(const char *nazwa, w::LayoutGroup::Direction kierunek, const QString &podpis = QString())
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    g->setCaption(podpis);
    return g;
}

// Bold at the pixel size.
template <class T>
T *gruby(T *kontrolka, int piksele)
{
    // font() gives a copy, so the changes reach the control only through the setFont call at the
    // end.
    QFont f = kontrolka->font();
    f.setBold(true);
    f.setPixelSize(piksele);
    kontrolka->setFont(f);
    return kontrolka;
}

// A currency or "%" label: centred and bold.
QLabel *znak(const char *nazwa, const QString &tekst = QString())
{
    QLabel *l = napis(nazwa, tekst);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(36);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The entries are read by position: view to fill from, line table, price field, price caption,
// price editor, quantity field. The same form code serves sales with another set, so nothing below
// should name a purchase price field directly.
const TUkladKorektyPozycji kZakup = {"MI_PBFZAKKOR",      "MI_PBF",  "CENA_ZAKUPU_JM", "Cena zakupu",
                                     "cxerFrCena_Zakupu", "ILOSC_JM"};

w::CalcEdit *cena(const char *nazwa, const char *edytor)
{
    return gruby(Kalkulator(QLatin1String(nazwa), edytor), 16);
}

w::CalcEdit *rabat(const char *nazwa)
{
    return gruby(Kalkulator(QLatin1String(nazwa), "cxerProcent"), 13);
}

// Before the correction: shown, never focused.
template <class T>
T *przed(T *kontrolka)
{
    // The control stays enabled and looks normal. It only refuses focus, which sets it apart from
    // the computed prices, which go through wylaczony.
    kontrolka->setFocusPolicy(Qt::NoFocus);
    return kontrolka;
}

// The discount must be positive to lower the price: 200 with 10 gives 200 + 200 × (−10) × 0.01 =
// 180. A discount of 0 leaves the price alone and 100 brings it to 0. Nothing is rounded here.
double poRabacie(double cena, double rabat)
{
    return cena + cena * (-rabat) * 0.01;
}

}   // namespace

TfrPbfZakKorEdc::TfrPbfZakKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                                 QWidget *owner)
    : TfrPbfZakKorEdc(kZakup, indeks, edycja, id, wartosci, params, owner)
{}

// Shared by the purchase and sales forms. The layout is stored before zbuduj runs, because zbuduj
// takes the price caption and editor from it.
TfrPbfZakKorEdc::TfrPbfZakKorEdc(const TUkladKorektyPozycji &uklad, int indeks, bool edycja, const QString &id,
                                 TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_uklad(uklad)
{
    resize(560, 330);
    zbuduj();
    stxTytul->setText(QStringLiteral(" · KOREKTA POZYCJI · "));
    stxTytul->adjustSize();
    // The view number comes from the layout, so a derived form is filled from its own view without
    // repeating this step.
    if (Params)
        Params->emplace(QStringLiteral("_@MI_FOR_FILL"), QString::number(AppIF->IConst(QLatin1String(m_uklad.widok))));
    // Connected only after zbuduj has created the controls. Each change of price or discount
    // recomputes the price after discount while the user types.
    connect(meCena_Zakupu_Jm, &w::EditorWidget::valueChanged, this, [this] { meCena_Zakupu_JmPropertiesChange(); });
    connect(meRabat, &w::EditorWidget::valueChanged, this, [this] { meRabatPropertiesChange(); });
}

TfrPbfZakKorEdc::~TfrPbfZakKorEdc() = default;

// Creates and places the controls without any data. PrzypiszKontrolki later binds them to fields,
// so a control added here shows no record value until it is bound there or set in code.
void TfrPbfZakKorEdc::zbuduj()
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    edFk_Prd->setReadOnly(true);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    edPrd_Nazwa = Edytor<w::TextEdit>(QStringLiteral("edPrd_Nazwa"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), edPrd_Nazwa);
    meIlosc_Jm = przed(Kalkulator(QStringLiteral("meIlosc_Jm"), "cxerIlosc"));
    laJm_Kod = Edytor<w::LabelEdit>(QStringLiteral("laJm_Kod"), w::EditKind::Label);
    rzad(lcgMainControls, "Ilosc_Jm", QStringLiteral("Ilość"), {meIlosc_Jm, laJm_Kod});

    // Both halves get the same stretch, so the values before and after the correction stay side by
    // side at equal width.
    auto *obok = grupa("lcgKorekta", w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(obok);
    lcgLewa = grupa("lcgLewa", w::LayoutGroup::Vertical, QStringLiteral("Przed korektą"));
    lcgPrawa = grupa("lcgPrawa", w::LayoutGroup::Vertical, QStringLiteral("Po korekcie"));
    obok->addItem(lcgLewa, 1);
    obok->addItem(lcgPrawa, 1);

    meCena_Waluta_Przed = przed(cena("meCena_Waluta_Przed", m_uklad.edytorCeny));
    laWlt1 = znak("laWlt1");
    rzad(lcgLewa, "Cena_Waluta_Przed", QString::fromUtf8(m_uklad.podpisCeny), {meCena_Waluta_Przed, laWlt1});
    meRabat_Przed = przed(rabat("meRabat_Przed"));
    rzad(lcgLewa, "Rabat_Przed", QStringLiteral("Rabat"), {meRabat_Przed, znak("laProcent1", QStringLiteral("%"))});
    // Computed by ControlsDep(1) and bound to no field, so it is neither filled from the record
    // nor saved.
    meCena_Z_Rabatem_Przed = wylaczony(cena("meCena_Z_Rabatem_Przed", m_uklad.edytorCeny));
    laWlt2 = znak("laWlt2");
    rzad(lcgLewa, "Cena_Z_Rabatem_Przed", QStringLiteral("Cena z rabatem"), {meCena_Z_Rabatem_Przed, laWlt2});
    cbFk_Svt_Przed = przed(Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt_Przed"), w::EditKind::ComboBox));
    rzad(lcgLewa, "Fk_Svt_Przed", QStringLiteral("Stawka VAT"), {cbFk_Svt_Przed});

    // The right half is split into a price group and a VAT group so that BeforeShow can enable one
    // and disable the other as a whole.
    lcgCena = grupa("lcgCena", w::LayoutGroup::Vertical);
    lcgPrawa->addItem(lcgCena);
    meCena_Zakupu_Jm = cena("meCena_Zakupu_Jm", m_uklad.edytorCeny);
    laWlt3 = znak("laWlt3");
    rzad(lcgCena, "Cena_Zakupu_Jm", QString(), {meCena_Zakupu_Jm, laWlt3});
    meRabat = rabat("meRabat");
    rzad(lcgCena, "Rabat", QString(), {meRabat, znak("laProcent2", QStringLiteral("%"))});
    meCena_Z_Rabatem = wylaczony(cena("meCena_Z_Rabatem", m_uklad.edytorCeny));
    laWlt4 = znak("laWlt4");
    // The layout item is kept because BeforeShow has to disable this row separately after it
    // enables the group around it.
    m_pozycjaCenyZRabatem = rzad(lcgCena, "Cena_Z_Rabatem", QString(), {meCena_Z_Rabatem, laWlt4});
    lcgVat = grupa("lcgVat", w::LayoutGroup::Vertical);
    lcgPrawa->addItem(lcgVat);
    cbFk_Svt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    rzad(lcgVat, "Fk_Svt", QString(), {cbFk_Svt});

    // The hidden panel: the document, whose row brings the currency.
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    // The parent panel owns the control and deletes it with the form. Hiding it explicitly keeps
    // it hidden when the panel itself is shown.
    edFk_Dew->setParent(paMain);
    edFk_Dew->setVisible(false);
}

void TfrPbfZakKorEdc::PrzypiszKontrolki()
{
    m_produkt = new TvynEditId2(edFk_Prd, kZeroPbfZakKorEdc);
    m_dokument = new TvynEditId2(edFk_Dew, kZeroPbfZakKorEdc);
    m_stawkaPrzed = new TvynComboBoxId2(cbFk_Svt_Przed, QString(), false);
    m_stawka = new TvynComboBoxId2(cbFk_Svt, QString(), false);
    // Quantities are bound with 4 decimal places, prices and discounts with 2.
    const auto kalkulator = [](w::CalcEdit *e, int miejsca) {
        return new TvynDbControl2(e, kZeroPbfZakKorEdc, miejsca);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Asortyment"), 10, false};
    m[QStringLiteral("FK_DEW")] = {m_dokument, QStringLiteral("Dokument"), 10, true};
    m[QStringLiteral("PRD_NAZWA")] = {new TvynDbControl2(edPrd_Nazwa, QString(), 0), QStringLiteral("Nazwa"), 100,
                                      false};
    m[QStringLiteral("JM_KOD")] = {new TvynDbControl2(laJm_Kod, QString()), QStringLiteral("Jm"), 7, true};
    // The quantity and price keys come from the layout: ILOSC_JM and CENA_ZAKUPU_JM for a
    // purchase, ILOSC and CENA_WALUTA for a sale. The fields with the values before the correction
    // have the same names in both.
    m[QLatin1String(m_uklad.ilosc)] = {kalkulator(meIlosc_Jm, 4), QStringLiteral("Ilość"), 12, false};
    m[QLatin1String(m_uklad.cena)] = {kalkulator(meCena_Zakupu_Jm, 2), QString::fromUtf8(m_uklad.podpisCeny), 12, true};
    m[QStringLiteral("RABAT")] = {kalkulator(meRabat, 2), QStringLiteral("Rabat"), 12, true};
    m[QStringLiteral("CENA_WALUTA_PRZED")] = {kalkulator(meCena_Waluta_Przed, 2), QString::fromUtf8(m_uklad.podpisCeny),
                                              12, false};
    m[QStringLiteral("RABAT_PRZED")] = {kalkulator(meRabat_Przed, 2), QStringLiteral("Rabat"), 12, false};
    m[QStringLiteral("FK_SVT_PRZED")] = {m_stawkaPrzed, QStringLiteral("Stawka VAT"), 10, false};
    m[QStringLiteral("FK_SVT")] = {m_stawka, QStringLiteral("Stawka VAT"), 10, true};
    RejestrujKontrolki(&m);

    // BeforeShow asks this picker for FK_WLT, so the view attached here must bring that column.
    m_dokument->SetView(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString());
    m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    TvynView *stawki = AppIF->Views.Val(IDX("MI_SVT"));
    // The editable list is ordered by WARTOSC, highest first, and takes its variants from
    // TLog::Warianty. The list for the old rate gets neither.
    m_stawka->SetView(stawki, QStringLiteral("KOD"), TLog::Warianty(IDX("MI_SVT"), this),
                      QStringLiteral("WARTOSC DESC"));
    m_stawkaPrzed->SetView(stawki, QStringLiteral("KOD"), QString(), QString());
}

// Reads the kind from the line table by the record's key rather than from the bound controls.
// Without a table or a positive key the text stays empty, and the form then treats the line as one
// that is not a price correction.
int TfrPbfZakKorEdc::rodzajKorekty() const
{
    QString rodzaj;
    if (TvynTable *linie = AppIF->Tables.Val(AppIF->IConst(QLatin1String(m_uklad.linie)));
        linie && calkowita(IdRekordu) > 0)
        linie->SelectFieldPk(rodzaj, QStringLiteral("KOREKTA"), QString::number(calkowita(IdRekordu)));
    return calkowita(rodzaj);
}

void TfrPbfZakKorEdc::BeforeShow()
{
    // The rest of this method reads and overwrites control values, so it follows the base step.
    TxfrEdycja::BeforeShow();
    QString waluta;
    if (TvynTable *wlt = AppIF->Tables.Val(IDX("MI_WLT")))
        if (const int klucz = calkowita(m_dokument->GetValue(QStringLiteral("FK_WLT"))); klucz > 0)
            wlt->SelectFieldPk(waluta, QStringLiteral("KOD"), QString::number(klucz));
    // With no currency key or no currency row the text is empty and all four labels are cleared.
    for (QLabel *l : {laWlt1, laWlt2, laWlt3, laWlt4})
        l->setText(waluta);
    // A stored −10 becomes 10. This must happen before ControlsDep: with −10 a price of 200 would
    // show as 220 after discount instead of 180.
    ustaw(meRabat_Przed, std::abs(liczba(meRabat_Przed)));
    ustaw(meRabat, std::abs(liczba(meRabat)));
    const bool cenowa = rodzajKorekty() == 2;
    lcgCena->setEnabled(cenowa);
    lcgVat->setEnabled(!cenowa);
    // Enabling the price group must not open the computed price for typing, so its row is disabled
    // again whatever the kind.
    if (m_pozycjaCenyZRabatem)
        m_pozycjaCenyZRabatem->setEnabled(false);
    // Both sides are computed here explicitly, since only the right-hand price and discount have
    // change handlers.
    ControlsDep(1);
    ControlsDep(2);
    SetFormWeightAndHeight();
}

void TfrPbfZakKorEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1: meCena_Z_Rabatem_Przed->setValue(poRabacie(liczba(meCena_Waluta_Przed), liczba(meRabat_Przed))); break;
    // The result field has no change handler, so writing it does not call back into this method.
    case 2: meCena_Z_Rabatem->setValue(poRabacie(liczba(meCena_Zakupu_Jm), liczba(meRabat))); break;
    default: AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

void TfrPbfZakKorEdc::meCena_Zakupu_JmPropertiesChange()
{
    ControlsDep(2);
}

void TfrPbfZakKorEdc::meRabatPropertiesChange()
{
    ControlsDep(2);
}

// Qt sends a show event each time the form is shown again. The flag lets FormShow run only the
// first time, so a later show does not pull the focus away from where the user is working. It is
// set before the call, so a nested show event cannot repeat it.
void TfrPbfZakKorEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

// Visibility is true only once the form is on screen, which is why this runs from showEvent and
// not from BeforeShow. BeforeShow enables just one of the two groups, so the focus lands on the
// field that may be changed.
void TfrPbfZakKorEdc::FormShow()
{
    if (lcgCena->isVisible() && lcgCena->isEnabled())
        meCena_Zakupu_Jm->setFocus();
    else if (lcgVat->isVisible() && lcgVat->isEnabled())
        cbFk_Svt->setFocus();
}

// Replaces the whole content of the map, so a derived form must add its own fields after this
// call. A shown discount of 10 is written as −10, reversing the sign change made in BeforeShow; a
// missing rate list gives 0.
void TfrPbfZakKorEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    *wartosci = {
        {QLatin1String(m_uklad.cena), vyn::rtl::FloatToStr(liczba(meCena_Zakupu_Jm))},
        {QStringLiteral("FK_SVT"), QString::number(m_stawka ? m_stawka->GetId() : 0)},
        {QStringLiteral("RABAT"), vyn::rtl::FloatToStr(liczba(meRabat) * -1)},
    };
}
