// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDpzEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Rounding.h"
#include "uCatSloty.h"
#include "uDpzPomoc.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uStawkaSprzedazy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

namespace w = vyn::widgets;
using dpz::Calkowita;
using dpz::Napis;
using vyn::rtl::roundHalfAway;
using vyn::views::Pozycja;

// The default of the bound controls, and also the "no" that product and price list flags are
// compared with.
const QString kZeroDpzEdc = QStringLiteral("0");
const QString kOpisDpzEdc = QStringLiteral("opis...");
constexpr int kKlawiszPlus = 107;   // the numeric keypad's plus

// A missing editor counts as 0, so the arithmetic needs no test of its own.
double wartosc(const w::EditorWidget *e)
{
    return e ? e->value().toDouble() : 0.0;
}

// Sets the value; a change runs what depends on it, as the user's change would.
void ustaw(w::EditorWidget *e, const QVariant &v)
{
    // An equal value stops here without a signal. This ends the chains of dependent sections and
    // makes it harmless to run a section twice.
    if (!e || e->value() == v)
        return;
    e->setValue(v);
    // Sent after the value is stored, so that the handlers already read the new one.
    Q_EMIT e->valueChanged();
}

double liczbaDpzEdc(const QString &tekst)
{
    return AppLog::vynStrToDouble(tekst, 0.0);
}

// The shown text of a list (its value is the chosen row's key).
QString tekstListy(const w::ComboBoxEdit *cb)
{
    // An editor whose input is no combo box gives an empty text.
    const auto *lista = qobject_cast<const QComboBox *>(cb->inputWidget());
    return lista ? lista->currentText() : QString();
}

// The editor's value can be any pair of values, so the state is asked of its properties instead of
// being compared with "1".
bool zaznaczony(const w::CheckBoxEdit *ck)
{
    return ck->item()->checkState(ck->value()) == w::CheckState::Checked;
}

// Writes the value the properties define for the wanted state, through ustaw, so that dependants
// run only on a real change.
void zaznacz(w::CheckBoxEdit *ck, bool on)
{
    const w::EditProperties &p = ck->item()->properties();
    ustaw(ck, on ? p.valueChecked : p.valueUnchecked);
}

// The control and what follows it in one row of the group, the row named "lcg" + nazwa.
w::LayoutGroup *wierszDpzEdc(w::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta, QWidget *kontrolka,
                             std::initializer_list<QWidget *> dalej)
{
    auto *r = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(r);
    Pozycja(r, nazwa, etykieta, kontrolka);
    // The object name becomes the name of the layout item, so each control passed here needs one.
    // The item of btIlosc is later shown or hidden as "lcibtIlosc".
    for (QWidget *d : dalej)
        Pozycja(r, d->objectName(), QString(), d)->setCaptionVisible(false);
    return r;
}

// Some of these names are used again: UstawKontrolki finds "lcgSprzedaz", "lcgVat" and
// "lcgTerminRealizacji" by them, so they must be changed in both places.
w::LayoutGroup *grupa(w::LayoutGroup *rodzic, const char *nazwa, const QString &tytul,
                      w::LayoutGroup::Direction kierunek = w::LayoutGroup::Vertical)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    g->setCaption(tytul);
    rodzic->addItem(g);
    return g;
}

template <class T>
T *ukryty(T *e)
{
    e->setVisible(false);
    return e;
}

// Blocks typing only; ustaw can still write the computed value.
w::CalcEdit *tylkoDoOdczytu(w::CalcEdit *e)
{
    e->setReadOnly(true);
    return e;
}

// "# ##0." followed by k zeros: blanks between the thousands, the regional decimal separator.
QString wzorCeny(double v, int k)
{
    // Works on the absolute value and adds the sign at the end, so that a minus never counts as a
    // digit in the grouping. For -1234567.5 and k = 2 the text is "1234567.50" here and "-1 234
    // 567", the separator and "50" at the end.
    QString t = QString::number(std::fabs(v), 'f', k);
    // With k = 0 there is no point in the text, and the whole of it is the integer part.
    const qsizetype kropka = t.indexOf(u'.');
    QString calosc = kropka < 0 ? t : t.left(kropka);
    const QString ulamek = kropka < 0 ? QString() : t.mid(kropka + 1);
    // Goes from the right, so an inserted blank does not shift the places still to come. In
    // "1234567" the blanks go in at 4 and then at 1; "123" gets none because i starts at 0.
    for (qsizetype i = calosc.size() - 3; i > 0; i -= 3)
        calosc.insert(i, u' ');
    // A value that rounds to zero loses its minus: -0.001 with two places is shown as zero without
    // a sign.
    QString wynik = (v < 0 && roundHalfAway(v, k) != 0 ? QStringLiteral("-") : QString()) + calosc;
    if (!ulamek.isEmpty())
        wynik += vyn::rtl::regionalSettings().decimalSeparator + ulamek;
    return wynik;
}

// The shown base-unit price as a number: the blanks of its grouping dropped.
QString bezOdstepow(const QString &tekst)
{
    QString t = tekst;
    t.remove(u' ');
    // The no-break space is dropped as well, since it can also stand between thousands. The
    // decimal separator stays as it is.
    t.remove(QChar(0x00A0));
    return t;
}

}   // namespace

// Builds the controls and connects them to the sections of ControlsDep. The values, the pickers
// and the visibility come later, in PrzypiszKontrolki, AfterCreate and BeforeShow.
TfrDpzEdc::TfrDpzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    edFk_Dew = ukryty(Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit));
    edFk_Cnn = ukryty(Edytor<w::ButtonEdit>(QStringLiteral("edFk_Cnn"), w::EditKind::ButtonEdit));
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    // The product of a line is shown, not chosen here.
    edFk_Prd->setReadOnly(true);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    edPrd_Nazwa = Edytor<w::TextEdit>(QStringLiteral("edPrd_Nazwa"), w::EditKind::Text);
    btZmienNazwe = new QPushButton(QStringLiteral("Zmień"));
    btZmienNazwe->setObjectName(QStringLiteral("btZmienNazwe"));
    btZmienNazwe->setToolTip(QStringLiteral("Zmień nazwę asortymentu\r\nna tym dokumencie"));
    wierszDpzEdc(lcgMainHeaderControls, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), edPrd_Nazwa,
                 {btZmienNazwe});

    // Specyfikacja: the quantity in the unit, in base units, the stock.
    w::LayoutGroup *specyfikacja = grupa(lcgMainControls, "lcgSpecyfikacja", QStringLiteral("Specyfikacja"));
    meIlosc_Jm = Kalkulator(QStringLiteral("meIlosc_Jm"), "cxerIlosc");
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    wierszDpzEdc(specyfikacja, QStringLiteral("Ilosc_Jm"), QStringLiteral("Ilość"), meIlosc_Jm, {cbFk_Jm});
    // Follows from the quantity and the unit's factors in section 6, and is the quantity that is
    // saved as ILOSC.
    meIlosc = tylkoDoOdczytu(Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc"));
    laJm_Bazowa_Kod = Edytor<w::LabelEdit>(QStringLiteral("laJm_Bazowa_Kod"), w::EditKind::Label);
    btIlosc = new QPushButton(QStringLiteral("Ilość"));
    btIlosc->setObjectName(QStringLiteral("btIlosc"));
    btIlosc->setToolTip(QStringLiteral("Oblicz ilość automatycznie na podstawie\r\nwartości wpisanej w pole 'Ilość'"));
    wierszDpzEdc(specyfikacja, QStringLiteral("Ilosc"), QStringLiteral("W jednostkach bazowych"),
                 Napis(QStringLiteral("laRowne"), QStringLiteral("=")), {meIlosc, laJm_Bazowa_Kod, btIlosc});
    // A text editor and not a calculator, because it also shows "usługa" or "niestanowy" in place
    // of a number.
    meStan = Edytor<w::TextEdit>(QStringLiteral("meStan"), w::EditKind::Text);
    meStan->setReadOnly(true);
    Pozycja(specyfikacja, QStringLiteral("Stan"), QStringLiteral("Stan dyspozycyjny"), meStan);

    // The sale prices: in the price list's basis, then in the other one.
    lcgSprzedaz = grupa(lcgMainControls, "lcgSprzedaz", QString(), w::LayoutGroup::Horizontal);
    lcgCenaSprzedazyNetto = grupa(lcgSprzedaz, "lcgCenaSprzedazyNetto", QStringLiteral("Cena sprzedaży NETTO"));
    // The price in the basis of the price list: net for a net list, gross for a gross one. The
    // "_NB" editors hold the opposite basis.
    meCena_Sprzedazy = Kalkulator(QStringLiteral("meCena_Sprzedazy"), "cxerFrKwota");
    lliWaluta = Napis(QStringLiteral("lliWaluta"), QStringLiteral("PLN"));
    wierszDpzEdc(lcgCenaSprzedazyNetto, QStringLiteral("Cena_Sprzedazy"), QStringLiteral("Bazowa"), meCena_Sprzedazy,
                 {lliWaluta});
    meRabat = Kalkulator(QStringLiteral("meRabat"), "cxerProcent");
    wierszDpzEdc(lcgCenaSprzedazyNetto, QStringLiteral("Rabat"), QStringLiteral("Rabat"), meRabat,
                 {Napis(QStringLiteral("laProcent"), QStringLiteral("%"))});
    meCena_Z_Rabatem = tylkoDoOdczytu(Kalkulator(QStringLiteral("meCena_Z_Rabatem"), "cxerFrKwota"));
    lliWaluta2 = Napis(QStringLiteral("lliWaluta2"), QStringLiteral("PLN"));
    // Two markers for the margin after discount. Section 4 shows at most one of them: this one
    // below zero, the other from zero up to the minimum.
    imgMarzaUjemna = Napis(QStringLiteral("imgMarzaUjemna"), QStringLiteral("▼"));
    imgMarzaUjemna->setToolTip(QStringLiteral("Marża ujemna!"));
    imgMarzaUjemna->setStyleSheet(QStringLiteral("color: #c00000;"));
    imgMarzaPonizej = Napis(QStringLiteral("imgMarzaPonizej"), QStringLiteral("▽"));
    imgMarzaPonizej->setToolTip(QStringLiteral("Marża poniżej minimalnej"));
    imgMarzaPonizej->setStyleSheet(QStringLiteral("color: #c08000;"));
    wierszDpzEdc(lcgCenaSprzedazyNetto, QStringLiteral("Cena_Z_Rabatem"), QStringLiteral("Z rabatem"), meCena_Z_Rabatem,
                 {lliWaluta2, imgMarzaUjemna, imgMarzaPonizej});
    lcgCenaSprzedazyBrutto = grupa(lcgSprzedaz, "lcgCenaSprzedazyBrutto", QStringLiteral("Cena sprzedaży BRUTTO"));
    meCena_Sprzedazy_NB = tylkoDoOdczytu(Kalkulator(QStringLiteral("meCena_Sprzedazy_NB"), "cxerFrKwota"));
    lliWaluta3 = Napis(QStringLiteral("lliWaluta3"), QStringLiteral("PLN"));
    wierszDpzEdc(lcgCenaSprzedazyBrutto, QStringLiteral("Cena_Sprzedazy_NB"), QStringLiteral("Bazowa"),
                 meCena_Sprzedazy_NB, {lliWaluta3});
    meCena_Z_Rabatem_NB = tylkoDoOdczytu(Kalkulator(QStringLiteral("meCena_Z_Rabatem_NB"), "cxerFrKwota"));
    lliWaluta4 = Napis(QStringLiteral("lliWaluta4"), QStringLiteral("PLN"));
    wierszDpzEdc(lcgCenaSprzedazyBrutto, QStringLiteral("Cena_Z_Rabatem_NB"), QStringLiteral("Z rabatem"),
                 meCena_Z_Rabatem_NB, {lliWaluta4});

    lcgVat = grupa(lcgMainControls, "lcgVat", QStringLiteral("VAT"));
    cbFk_Svt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    btZmienStawkeVat = new QPushButton(QStringLiteral("Zmień"));
    btZmienStawkeVat->setObjectName(QStringLiteral("btZmienStawkeVat"));
    btZmienStawkeVat->setToolTip(QStringLiteral("Zmień stawkę vat asortymentu na tym dokumencie"));
    wierszDpzEdc(lcgVat, QStringLiteral("Fk_Svt"), QStringLiteral("Stawka"), cbFk_Svt, {btZmienStawkeVat});
    meKwota_Vat = tylkoDoOdczytu(Kalkulator(QStringLiteral("meKwota_Vat"), "cxerFrKwota"));
    lliWaluta5 = Napis(QStringLiteral("lliWaluta5"), QStringLiteral("PLN"));
    wierszDpzEdc(lcgVat, QStringLiteral("Kwota_Vat"), QStringLiteral("Kwota"), meKwota_Vat, {lliWaluta5});

    lcgTerminRealizacji = grupa(lcgMainControls, "lcgTerminRealizacji", QString(), w::LayoutGroup::Horizontal);
    ckRealizacja = Edytor<w::CheckBoxEdit>(QStringLiteral("ckRealizacja"), w::EditKind::CheckBox);
    dtTermin_Realizacji = Edytor<w::DateEdit>(QStringLiteral("dtTermin_Realizacji"), w::EditKind::Date);
    Pozycja(lcgTerminRealizacji, QStringLiteral("Realizacja"), QStringLiteral("Termin realizacji"), ckRealizacja);
    Pozycja(lcgTerminRealizacji, QStringLiteral("Termin_Realizacji"), QString(), dtTermin_Realizacji)
        ->setCaptionVisible(false);

    // Bound, never shown.
    edJm_Kod = ukryty(Edytor<w::TextEdit>(QStringLiteral("edJm_Kod"), w::EditKind::Text));
    ckCena_Brutto = ukryty(Edytor<w::CheckBoxEdit>(QStringLiteral("ckCena_Brutto"), w::EditKind::CheckBox));
    meJm_Przelicznik_Licznik = ukryty(Kalkulator(QStringLiteral("meJm_Przelicznik_Licznik"), "cxerIlosc"));
    meJm_Przelicznik_Mianownik = ukryty(Kalkulator(QStringLiteral("meJm_Przelicznik_Mianownik"), "cxerIlosc"));
    laCena_Jm_Bazowa = ukryty(Edytor<w::LabelEdit>(QStringLiteral("laCena_Jm_Bazowa"), w::EditKind::Label));
    // These editors are in no layout group, so they get the form's panel as their parent; it then
    // deletes them along with its other children.
    for (QWidget *u :
         std::initializer_list<QWidget *>{edFk_Dew, edFk_Cnn, edJm_Kod, ckCena_Brutto, meJm_Przelicznik_Licznik,
                                          meJm_Przelicznik_Mianownik, laCena_Jm_Bazowa})
        u->setParent(paMain);

    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA POZYCJI · ") : QStringLiteral(" · NOWA POZYCJA · "));
    stxTytul->adjustSize();

    connect(edFk_Prd, &w::EditorWidget::valueChanged, this, [this] { ustaw(edPrd_Nazwa, produkt("NAZWA")); });
    // The order matters: section 5 loads the factors of the new unit, and sections 6 and 7
    // calculate with them.
    connect(cbFk_Jm, &w::EditorWidget::valueChanged, this, [this] {
        ControlsDep(5);
        ControlsDep(6);
        // While the form is being filled the price must not be derived anew, or opening a stored
        // line would replace its saved price.
        if (m_gotowy)
            ControlsDep(7);
    });
    connect(meIlosc_Jm, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(6); });
    // The price, the discount and the VAT rate all enter the same calculation, so a change of one
    // runs the whole of section 1.
    for (w::EditorWidget *e : std::initializer_list<w::EditorWidget *>{meCena_Sprzedazy, meRabat, cbFk_Svt})
        connect(e, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
    connect(edFk_Cnn, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
    // Both prices after discount are watched because the margin uses the net one, and which of the
    // two is net depends on the price list.
    for (w::EditorWidget *e : std::initializer_list<w::EditorWidget *>{meCena_Z_Rabatem, meCena_Z_Rabatem_NB})
        connect(e, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(4); });
    connect(btIlosc, &QPushButton::clicked, this, &TfrDpzEdc::btIloscClick);
    connect(btZmienNazwe, &QPushButton::clicked, this, &TfrDpzEdc::btZmienNazweClick);
    connect(btZmienStawkeVat, &QPushButton::clicked, this, &TfrDpzEdc::btZmienStawkeVatClick);
    // The date can be edited only while its box is ticked.
    connect(ckRealizacja, &w::EditorWidget::valueChanged, this,
            [this] { dtTermin_Realizacji->setEnabled(zaznaczony(ckRealizacja)); });
    // The key reaches the inner input widget and not the editor around it, so the filter is
    // installed there.
    meIlosc_Jm->inputWidget()->installEventFilter(this);
}

TfrDpzEdc::~TfrDpzEdc() = default;

// Binds the columns, then sets up the pickers in the order they depend on each other: the
// document, the product, the flags taken from it, the price list of the document and the units of
// the product.
void TfrDpzEdc::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, kZeroDpzEdc);
    m_produkt = new TvynEditId2(edFk_Prd, kZeroDpzEdc);
    m_stawka = new TvynComboBoxId2(cbFk_Svt, kZeroDpzEdc, false);
    // One link handles both controls of TERMIN_REALIZACJI: the box says whether there is a date,
    // and the date editor holds it.
    auto *realizacja =
        new TvynDbControl2(ckRealizacja, dtTermin_Realizacji, AppLog::kNull, QDateTime::currentDateTime());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, kOpisDpzEdc, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, kOpisDpzEdc, 10, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, kOpisDpzEdc, 10, true};
    m[QStringLiteral("JM_KOD")] = {new TvynDbControl2(edJm_Kod, kZeroDpzEdc, 0), kOpisDpzEdc, 7, true};
    m[QStringLiteral("ILOSC_JM")] = {new TvynDbControl2(meIlosc_Jm, kZeroDpzEdc, 0), kOpisDpzEdc, 12, true};
    m[QStringLiteral("CENA_BRUTTO")] = {new TvynDbControl2(ckCena_Brutto, TAppInterface::CheckBoxStd, false),
                                        kOpisDpzEdc, 10, true};
    m[QStringLiteral("CENA_WALUTA")] = {new TvynDbControl2(meCena_Sprzedazy, kZeroDpzEdc, 0), kOpisDpzEdc, 12, true};
    m[QStringLiteral("RABAT")] = {new TvynDbControl2(meRabat, kZeroDpzEdc, 0), kOpisDpzEdc, 12, true};
    m[QStringLiteral("PRD_NAZWA")] = {new TvynDbControl2(edPrd_Nazwa, QString(), 0), kOpisDpzEdc, 200, true};
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {new TvynDbControl2(meJm_Przelicznik_Licznik, kZeroDpzEdc, 0),
                                                   kOpisDpzEdc, 12, true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {new TvynDbControl2(meJm_Przelicznik_Mianownik, kZeroDpzEdc, 0),
                                                     kOpisDpzEdc, 12, true};
    m[QStringLiteral("JM_BAZOWA_KOD")] = {new TvynDbControl2(laJm_Bazowa_Kod, QString()), kOpisDpzEdc, 12, false};
    m[QStringLiteral("CENA_WALUTA_JM_BAZOWA")] = {new TvynDbControl2(laCena_Jm_Bazowa, kZeroDpzEdc), kOpisDpzEdc, 12,
                                                  true};
    m[QStringLiteral("TERMIN_REALIZACJI")] = {realizacja, kOpisDpzEdc, 0, true};
    RejestrujKontrolki(&m);

    // The pickers, set to the document and the product of the values.
    m_dokument->SetView(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString());
    m_dokument->ChangeId(Calkowita(AppLog::vynValue(Wartosci, QStringLiteral("FK_DEW"))));
    m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    m_produkt->ChangeId(Calkowita(AppLog::vynValue(Wartosci, QStringLiteral("FK_PRD"))));
    // Reads flags of the product, so it must come after the product has been set.
    Controls();
    TAppMapa params, wynik;
    TLog::OperacjaObiektu(IDX("MI_SVT"), TLog::iWARIANTY, &params, this, 0, &wynik);
    m_stawka->SetView(AppIF->Views.Val(IDX("MI_SVT")), QStringLiteral("KOD"),
                      AppLog::vynValue(&wynik, QStringLiteral("WHERE")), QStringLiteral("WARTOSC DESC"));
    // The price list belongs to the document and is not a column of the line. It is therefore not
    // registered with the links, and the form holds the control itself.
    m_cennik = std::make_unique<TvynEditId2>(edFk_Cnn, kZeroDpzEdc);
    m_cennik->SetView(AppIF->Views.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
    m_cennik->ChangeId(Calkowita(dokument("FK_CNN_")));
    // Not bound either: the line stores the unit as JM_KOD through the hidden edJm_Kod, which
    // section 5 fills from this list.
    m_jednostka = std::make_unique<TvynComboBoxId2>(cbFk_Jm, kZeroDpzEdc, false);
    TvynView *jednostki = AppIF->Views.Val(IDX("MI_PRD2JM"));
    QString where;
    if (jednostki) {
        TvynConditions warunki;
        warunki.emplace(
            QStringLiteral("FK_PRD"),
            TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(IdProduktu()), QString(), false, false));
        // Only the units marked for issue are offered, with the base unit at the head of the list.
        warunki.emplace(QStringLiteral("ROZCHODOWA"),
                        TvynDbWhereConditions(vynSqlGlobal::woEqual, AppLog::kJeden, QString(), false, false));
        where = jednostki->MakeWhere(&warunki, QString());
    }
    m_jednostka->SetView(jednostki, QStringLiteral("SYMBOL"), where, QStringLiteral("BAZOWA DESC, SYMBOL"));
}

// Like produkt and cennik, gives an empty text until PrzypiszKontrolki has created its control, so
// a signal that comes earlier does no harm.
QString TfrDpzEdc::dokument(const char *kolumna) const
{
    return m_dokument ? m_dokument->GetValue(QLatin1String(kolumna)) : QString();
}

QString TfrDpzEdc::produkt(const char *kolumna) const
{
    return m_produkt ? m_produkt->GetValue(QLatin1String(kolumna)) : QString();
}

QString TfrDpzEdc::cennik(const char *kolumna) const
{
    return m_cennik ? m_cennik->GetValue(QLatin1String(kolumna)) : QString();
}

// Taken from the document and not from the picker; 0 means that the document has no price list,
// and the sale prices are then hidden.
int TfrDpzEdc::IdCennika() const
{
    return Calkowita(dokument("FK_CNN_"));
}

int TfrDpzEdc::IdProduktu() const
{
    return m_produkt ? m_produkt->GetId() : 0;
}

// The rate in percent, so 23 stands for 23 %; 0 when no rate can be read.
double TfrDpzEdc::stawkaVat() const
{
    return m_stawka ? liczbaDpzEdc(m_stawka->GetValue(QStringLiteral("WARTOSC"))) : 0.0;
}

// A factor of 0 is one that is not set and counts as 1. Section 8 divides by this value, and
// sections 6 and 7 divide by mianownik, which follows the same rule.
double TfrDpzEdc::licznik() const
{
    const double l = wartosc(meJm_Przelicznik_Licznik);
    return l == 0 ? 1.0 : l;
}

double TfrDpzEdc::mianownik() const
{
    const double m = wartosc(meJm_Przelicznik_Mianownik);
    return m == 0 ? 1.0 : m;
}

bool TfrDpzEdc::cenaBrutto() const
{
    return zaznaczony(ckCena_Brutto);
}

// The visibility of the button also serves as the condition for section 3, so where the button is
// hidden the keypad's plus does nothing either.
bool TfrDpzEdc::przyciskIlosciWidoczny() const
{
    return w::LayoutGroup::isItemVisible(this, QStringLiteral("lcibtIlosc"));
}

// Stock control takes precedence: a product with both flags set counts as one with stock and not
// as a service.
void TfrDpzEdc::Controls()
{
    ckKontroluj_Stan = produkt("KONTROLUJ_STAN") == AppLog::kJeden;
    ckUsluga = !ckKontroluj_Stan && produkt("USLUGA") == AppLog::kJeden;
}

void TfrDpzEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Holds back section 7 while the unit is being chosen below.
    m_gotowy = false;
    // Read before the unit is selected, because section 5 overwrites edJm_Kod with the text of the
    // list.
    const QString zapisana = edJm_Kod->text();
    QComboBox *lista = qobject_cast<QComboBox *>(cbFk_Jm->inputWidget());
    // The stored unit is kept only if the list still offers it. Otherwise, and for a new line, the
    // product's default unit for issue is taken.
    if (!Nowy && lista && lista->findText(zapisana) >= 0) {
        m_jednostka->ChangeId(zapisana);
    } else if (TvynView *jednostki = AppIF->Views.Val(IDX("MI_PRD2JM"))) {
        TvynConditions warunki;
        warunki.emplace(
            QStringLiteral("FK_PRD"),
            TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(IdProduktu()), QString(), false, false));
        warunki.emplace(QStringLiteral("DOMYSLNA_ROZCHOD"),
                        TvynDbWhereConditions(vynSqlGlobal::woEqual, AppLog::kJeden, QString(), false, false));
        QString symbol;
        jednostki->SelectFieldWhere(symbol, QStringLiteral("SYMBOL"), jednostki->MakeWhere(&warunki, QString()));
        m_jednostka->ChangeId(symbol);
    }
    // What the fill set runs its rules, as a change of the user would.
    ControlsDep(5);
    ControlsDep(6);
    if (Nowy) {
        // A new line starts with the product's sale rate; UstawKontrolki may replace it for a
        // document that sells at a zero rate.
        m_stawka->ChangeId(Calkowita(produkt("FK_SVT_SPRZEDAZ")));
        ControlsDep(1);
        laJm_Bazowa_Kod->setValue(produkt("RD_JM_SYMBOL"));
        edJm_Kod->setValue(produkt("RD_JM_SYMBOL"));
    }
    ControlsDep(1);
    // From here on a change of unit also converts the price.
    m_gotowy = true;
}

// The steps depend on each other. Section 2 settles whether prices are gross before UstawKontrolki
// arranges the price groups, and the size is fitted last, when it is known which rows are visible.
void TfrDpzEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The line stores the discount negated while the form shows it positive: -10 is shown as 10.
    // WczytajWartosci turns the sign back on saving.
    ustaw(meRabat, std::fabs(wartosc(meRabat)));
    // AfterCreate left the base unit's symbol in edJm_Kod for a new line; this puts back the
    // symbol of the chosen unit.
    if (Nowy)
        ControlsDep(5);
    ControlsDep(2);
    Refresh();
    UstawKontrolki();
    if (RosnieDoTresci)
        SetFormWeightAndHeight();
}

// Only a product that is neither a service nor free of stock control has its stock asked for; the
// others get a word instead.
void TfrDpzEdc::Refresh()
{
    if (produkt("USLUGA") == AppLog::kJeden)
        meStan->setValue(QStringLiteral("usługa"));
    else if (produkt("KONTROLUJ_STAN") == kZeroDpzEdc)
        meStan->setValue(QStringLiteral("niestanowy"));
    else
        WczytajStan();
}

// Asks the product logic each time, for the warehouse of the document, so Zatwierdz compares with
// the present stock and not with the number shown when the form opened. An answer without ILOSC
// counts as 0.
double TfrDpzEdc::stan() const
{
    TAppMapa params{{QStringLiteral("ID_PRD"), QString::number(IdProduktu())},
                    {QStringLiteral("ID_MGZ"), dokument("FK_MGZ")}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kStanProduktu, &params, nullptr, 0, &wynik);
    return liczbaDpzEdc(AppLog::vynValue(&wynik, QStringLiteral("ILOSC")));
}

void TfrDpzEdc::WczytajStan()
{
    meStan->setValue(vyn::rtl::FloatToStr(stan()));
}

// Settles what is visible and editable, and gives a new line its defaults. It relies on section 2
// having set ckCena_Brutto.
void TfrDpzEdc::UstawKontrolki()
{
    if (ckUsluga)
        meStan->setValue(QStringLiteral("usługa"));
    else if (ckKontroluj_Stan)
        WczytajStan();
    else
        meStan->setValue(QStringLiteral("niestanowy"));
    const int cnn = IdCennika();
    if (IF && IF->Log)
        IF->Log->Debug(QStringLiteral("[TfrDpzEdc] cennik: ") + QString::number(cnn));
    if (cnn == 0) {
        // Without a price list there are no sale prices to show, and no price by which an amount
        // could be turned into a quantity.
        for (const char *n : {"lcgSprzedaz", "lcibtIlosc", "lcgVat"})
            w::LayoutGroup::setItemVisible(this, QLatin1String(n), false);
    } else if (cenaBrutto()) {
        // The first group always reads "Cena sprzedaży NETTO" and shows the net prices.
        setUpdatesEnabled(false);
        // With a gross list the main editors hold gross prices and the "_NB" ones net prices. The
        // captions are exchanged to match, and the group with the net prices is moved to the
        // front.
        lcgSprzedaz->moveItem(lcgCenaSprzedazyBrutto, 0);
        const QString netto = lcgCenaSprzedazyNetto->caption();
        lcgCenaSprzedazyNetto->setCaption(lcgCenaSprzedazyBrutto->caption());
        lcgCenaSprzedazyBrutto->setCaption(netto);
        setUpdatesEnabled(true);
    }
    // A copy skips this block: its quantity and price come from the copied line. LogDpz::Klonuj
    // sets the parameter.
    if (Nowy && AppLog::vynValue(Params, QStringLiteral("KLONUJ")) != AppLog::kJeden) {
        ustaw(meIlosc_Jm, liczbaDpzEdc(produkt("SPRZEDAWAC_PO")));
        if (cnn > 0) {
            // Stays in force when the price operation does not succeed, so the line then starts
            // with a zero price.
            QString cena = kZeroDpzEdc;
            TAppMapa params{{QStringLiteral("FK_CNN"), QString::number(cnn)},
                            {QStringLiteral("FK_KNT"), dokument("FK_KNT")}};
            TAppMapa wynik;
            if (TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kCenaSprzedazy, &params, this, IdProduktu(), &wynik)
                > 0)
                cena = AppLog::vynValue(&wynik, QStringLiteral("CENA"));
            // The price list gives a price per base unit. Section 7 reads it from this label and
            // converts it to the chosen unit: 2.50 with a factor of 12/1 gives 30.00.
            laCena_Jm_Bazowa->setValue(cena);
            ControlsDep(7);
        }
    }
    // Applies to copies too: the name and the VAT rate are taken from the product again.
    if (Nowy) {
        ustaw(edPrd_Nazwa, produkt("NAZWA"));
        if (!StawkaZerowaSprzedazy(QString::number(m_dokument->GetId())))
            m_stawka->ChangeId(Calkowita(produkt("FK_SVT_SPRZEDAZ")));
        else
            m_stawka->ChangeId(produkt("USLUGA") == kZeroDpzEdc ? QStringLiteral("0%") : QStringLiteral("np."));
        ControlsDep(1);
    }
    // The rate and the name stay locked until the user presses the "Zmień" button beside them.
    cbFk_Svt->setEnabled(false);
    edPrd_Nazwa->setEnabled(false);
    // In this mode the quantity and the unit are fixed. WczytajWartosci then leaves ILOSC_JM and
    // JM_KOD out, and Zatwierdz does not check the stock.
    if (AppLog::vynValue(Params, QStringLiteral("SPRZEDAZ")) == AppLog::kJeden) {
        meIlosc_Jm->setEnabled(false);
        cbFk_Jm->setEnabled(false);
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcibtIlosc"), false);
    }
    QString termin;
    if (TvynView *rodzaje = AppIF->Tables.Val(IDX("MI_DKM")))
        rodzaje->SelectFieldPk(termin, QStringLiteral("TERMIN_REALIZACJI"),
                               QString::number(Calkowita(dokument("FK_DKM"))));
    // The row is shown only for document kinds that have TERMIN_REALIZACJI set to 1.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgTerminRealizacji"), Calkowita(termin) == 1);
}

// Recalculates one group of dependent values by number. The results go through ustaw, so one
// section can start others: a new unit price runs section 1, whose discounted prices run section
// 4. The price and the discount are read once on entry, before a section changes anything.
void TfrDpzEdc::ControlsDep(int sekcja)
{
    const double p = wartosc(meCena_Sprzedazy);
    const double r = wartosc(meRabat);
    switch (sekcja) {
    case 1: {
        const double v = stawkaVat();
        // The discount is rounded to two places before it is subtracted: a price of 100 with 10 %
        // gives 90. Setting the result already runs section 4; with a gross list a change of the
        // net price below runs it again.
        const double a = p - roundHalfAway(p * r * 0.01, 2);
        ustaw(meCena_Z_Rabatem, a);
        // With a gross price the tax is contained in it, with a net one it is added. At 23 %, a
        // gross 123 holds 23 * 123 / 123 = 23.00 and leaves 100 net; a net 100 gets 23.00 and
        // becomes 123.
        const double t = cenaBrutto() ? roundHalfAway(v * p / (100 + v), 2) : roundHalfAway(v * 0.01 * p, 2);
        const double o = cenaBrutto() ? p - t : p + t;
        // The discount is worked out separately on the other basis: 10 % of 123 is 12.30, which
        // leaves 110.70.
        const double d2 = roundHalfAway(o * r * 0.01, 2);
        ustaw(meCena_Sprzedazy_NB, o);
        ustaw(meCena_Z_Rabatem_NB, o - d2);
        // The tax after discount is the distance between the two discounted prices: 90 and 110.70
        // give 20.70. The absolute value is needed because with a net list the difference is
        // negative.
        ustaw(meKwota_Vat, std::fabs(a - (o - d2)));
        break;
    }
    case 2: {
        // Without a price list the prices count as net.
        zaznacz(ckCena_Brutto, IdCennika() >= 1 && cennik("BRUTTO") == AppLog::kJeden);
        const QString waluta = cennik("WLT_KOD");
        lliWaluta2->setText(waluta);
        // The base prices are per unit and so carry its symbol; the discounted ones show the
        // currency alone.
        lliWaluta->setText(waluta + QStringLiteral(" / ") + tekstListy(cbFk_Jm));
        lliWaluta3->setText(lliWaluta->text());
        lliWaluta4->setText(lliWaluta2->text());
        break;
    }
    case 3: {
        if (!przyciskIlosciWidoczny())
            break;
        // Here the quantity field holds an amount of money the user typed, which is replaced by
        // the quantity that amount buys.
        const double x = wartosc(meIlosc_Jm);
        double c = wartosc(meCena_Z_Rabatem);
        // The amount is taken as gross, so a net price gets its VAT first. At 23 % a price of 100
        // becomes 123, and an amount of 246 gives a quantity of 2.
        if (cennik("BRUTTO") == kZeroDpzEdc)
            c = roundHalfAway((0.01 * stawkaVat() + 1) * c, 2);
        // A price of 0 gives a quantity of 0 instead of a division by zero. The change then runs
        // section 6, which updates the base units.
        ustaw(meIlosc_Jm, c > 0 ? roundHalfAway(x / c, 4) : 0.0);
        break;
    }
    case 4: {
        const double b = liczbaDpzEdc(produkt("BAZOWA_CENA_ZAKUPU"));
        const double n = liczbaDpzEdc(produkt("MARZA_MINIMALNA"));
        // The margin is measured on the net price, which with a gross list is in the "_NB" editor.
        const double s = cenaBrutto() ? wartosc(meCena_Z_Rabatem_NB) : wartosc(meCena_Z_Rabatem);
        // In percent of the purchase price: 80 bought and 90 sold gives 12.5, which is below a
        // minimum of 15. Without a purchase price the margin counts as 0, and that is still below
        // any minimum above 0.
        const double marza = b > 0 ? roundHalfAway((s - b) / b * 100, 2) : 0.0;
        imgMarzaUjemna->setVisible(marza < 0);
        imgMarzaPonizej->setVisible(marza >= 0 && marza < n);
        break;
    }
    case 5:
        // The factors go into hidden editors bound to the line, so the line keeps the factors of
        // its unit along with the quantity. One that cannot be read becomes 0, which licznik and
        // mianownik take as 1.
        ustaw(meJm_Przelicznik_Licznik, liczbaDpzEdc(m_jednostka->GetValue(QStringLiteral("PRZELICZNIK_LICZNIK"))));
        ustaw(meJm_Przelicznik_Mianownik, liczbaDpzEdc(m_jednostka->GetValue(QStringLiteral("PRZELICZNIK_MIANOWNIK"))));
        ustaw(edJm_Kod, tekstListy(cbFk_Jm));
        lliWaluta->setText(cennik("WLT_KOD") + QStringLiteral(" / ") + tekstListy(cbFk_Jm));
        lliWaluta3->setText(lliWaluta->text());
        break;
    // The factor is the number of base units in one unit: 3 units at 12/1 are 36 base units.
    case 6: ustaw(meIlosc, wartosc(meIlosc_Jm) * (licznik() / mianownik())); break;
    case 7:
        // Base-unit price times the factor, to two places. The blanks have to go first because
        // section 8 writes the label with grouped thousands.
        ustaw(meCena_Sprzedazy,
              roundHalfAway(licznik() / mianownik() * liczbaDpzEdc(bezOdstepow(laCena_Jm_Bazowa->value().toString())),
                            2));
        break;
    // The reverse of section 7: a price of 30 per unit of 12 gives 2.50 per base unit. It keeps
    // the label in step with a price the user typed.
    case 8: {
        const QString precyzja = AppLog::Konfiguracja(QStringLiteral("CENY_SPRZEDAZY_PRECYZJA"));
        bool ok = false;
        int k = precyzja.trimmed().toInt(&ok);
        // A setting that is missing or no number means two places.
        if (!ok)
            k = 2;
        // Keeps a configured number of places within the range 0 to 15 before it is used for
        // rounding and formatting.
        k = std::clamp(k, 0, 15);
        laCena_Jm_Bazowa->setValue(wzorCeny(roundHalfAway(mianownik() / licznik() * p, k), k));
        break;
    }
    default:
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
    }
}

// Takes the bound columns from the base class, then adds or corrects what is shown in another form
// than it is stored in, and finally removes what must not be written in the current mode.
void TfrDpzEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // Must run before the values are collected, as CENA_WALUTA_JM_BAZOWA is read from the label it
    // sets.
    ControlsDep(8);
    TxfrEdycja::WczytajWartosci(wartosci);
    TMapa &w = *wartosci;
    // Replaces the grouped text the base class collected: "1 234,50" is sent as "1234,50".
    w[QStringLiteral("CENA_WALUTA_JM_BAZOWA")] = bezOdstepow(laCena_Jm_Bazowa->value().toString());
    w[QStringLiteral("CENA_ZAKUPU")] = produkt("BAZOWA_CENA_ZAKUPU");
    w[QStringLiteral("PRD_KOD")] = produkt("KOD");
    w[QStringLiteral("PRD_OPIS")] = produkt("OPIS");
    // The null marker leaves the numbering to the database for a new line;
    // LogDpz::SprawdzPoprawnosc removes it once its checks pass.
    w[QStringLiteral("LP")] = AppLog::kNull;
    w[QStringLiteral("CENA_BRUTTO")] = IdCennika() >= 1 ? cennik("BRUTTO") : kZeroDpzEdc;
    // Shown positive, stored negated: 10 is saved as -10, the sign that LogDpz expects in its
    // limit check.
    w[QStringLiteral("RABAT")] = vyn::rtl::FloatToStr(-wartosc(meRabat));
    // A stored line keeps its number, so LP is taken out again rather than sent as null.
    if (!Nowy) {
        w.erase(QStringLiteral("FK_NSR"));
        w.erase(QStringLiteral("LP"));
    }
    if (AppLog::vynValue(Params, QStringLiteral("SPRZEDAZ")) == AppLog::kJeden) {
        w.erase(QStringLiteral("ILOSC_JM"));
        w.erase(QStringLiteral("JM_KOD"));
    }
    // Set from the editor because no column is bound to it. LogDpz checks this quantity, in base
    // units, against the reservations.
    w[QStringLiteral("ILOSC")] = vyn::rtl::FloatToStr(wartosc(meIlosc));
}

// Checks the stock, then saves the line, and refreshes the open list only after a successful save.
// Returns 0 when the stock is too low, otherwise the result of the save.
int TfrDpzEdc::Zatwierdz()
{
    // The check is left out when the quantity is fixed by the sale, when the product's stock is
    // not controlled, and when the document kind has DKM_REZERWACJA_CZESCIOWA other than "0".
    const bool sprawdzStan = Calkowita(AppLog::vynValue(Params, QStringLiteral("SPRZEDAZ"))) == 0
        && produkt("KONTROLUJ_STAN") == AppLog::kJeden && dokument("DKM_REZERWACJA_CZESCIOWA") == kZeroDpzEdc;
    if (sprawdzStan) {
        QString zarezerwowano = kZeroDpzEdc;
        if (TrybEdycji)
            if (TvynView *sumy = AppIF->Views.Val(IDX("MI_RDPSM")))
                sumy->SelectFieldPk(zarezerwowano, QStringLiteral("RZW_ILOSC"), IdRekordu);
        // What this line has reserved itself is added to the free stock, or an edit would compete
        // with its own reservation: with 4 free and 6 reserved by the line, up to 10 is accepted.
        if (wartosc(meIlosc) > stan() + liczbaDpzEdc(zarezerwowano)) {
            AppIF->Kom(QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy."),
                       vynKmn::kmnInformacja);
            // A disabled editor cannot take the focus, hence the test.
            if (meIlosc_Jm->isEnabled())
                meIlosc_Jm->setFocus();
            return 0;
        }
    }
    // The line and the reservation it lowers are saved together or not at all: in a transaction of
    // their own, or in the document's when the line is written inside it (an order being entered).
    const TvynTable *linie = LogicObject ? LogicObject->Tabela() : nullptr;
    // A table that uses another connection than the main one is already inside a transaction, and
    // the save then joins it instead of opening its own.
    const bool wlasna = !linie || !AppDM || linie->getDbT() == AppDM->DbT;
    TvynDbTechIBC *t = wlasna && AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    int wynik = -1;
    if (t && LogicObject && LogicObject->Transakcja(true, false, t) > 0) {
        wynik = TxfrEdycja::Zatwierdz();
        // The success of the save decides how the transaction ends. If ending it fails, a save
        // that had succeeded is reported as -1, so the form does not treat the line as stored.
        if (LogicObject->Transakcja(false, wynik > 0, t) < 1 && wynik > 0)
            wynik = -1;
    } else {
        wynik = TxfrEdycja::Zatwierdz();
    }
    // Released only after the transaction has ended, since the save runs on it until then.
    if (t)
        AppDM->DeleteDbT(t);
    if (wynik <= 0)
        return wynik;
    // Done only when the opener asked for it through the parameters, and only if that list is
    // open.
    if (AppLog::vynValue(Params, QStringLiteral("BFLST_REFRESH"), kZeroDpzEdc) == AppLog::kJeden)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(IDX("MI_DPZZO")))
            lista->Refresh(0);
    return wynik;
}

// The price takes the focus when the quantity is locked, as it is with the SPRZEDAZ parameter.
void TfrDpzEdc::FormShow()
{
    if (meIlosc_Jm->isEnabled() && meIlosc_Jm->isVisible())
        meIlosc_Jm->setFocus();
    else if (meCena_Sprzedazy->isEnabled() && meCena_Sprzedazy->isVisible())
        meCena_Sprzedazy->setFocus();
}

// The focus returns to the quantity, since the click moved it to the button and the field now
// holds a new value.
void TfrDpzEdc::btIloscClick()
{
    ControlsDep(3);
    if (meIlosc_Jm->isVisible() && meIlosc_Jm->isEnabled())
        meIlosc_Jm->setFocus();
}

void TfrDpzEdc::btZmienNazweClick()
{
    // Opens the name for this line; it is saved as PRD_NAZWA and the product itself is not changed
    // here.
    edPrd_Nazwa->setEnabled(true);
    edPrd_Nazwa->setFocus();
    btZmienNazwe->setEnabled(false);
}

// Once unlocked, another choice in the list runs section 1, so the prices and the VAT amount
// follow the new rate.
void TfrDpzEdc::btZmienStawkeVatClick()
{
    cbFk_Svt->setEnabled(true);
    cbFk_Svt->setFocus();
    btZmienStawkeVat->setEnabled(false);
}

void TfrDpzEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    // Has to wait until the form is being shown: isVisible is false for controls of a hidden
    // window, and the focus would be set nowhere.
    FormShow();
}

bool TfrDpzEdc::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == meIlosc_Jm->inputWidget() && event->type() == QEvent::KeyRelease) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        // The modifier tells the keypad's plus from the one on the main keyboard, which has the
        // same key code in Qt and is ignored here.
        if (klawisz->key() == Qt::Key_Plus && klawisz->modifiers().testFlag(Qt::KeypadModifier))
            meIlosc_JmKeyUp(kKlawiszPlus);
    }
    // The event is not consumed, so the editor and the base class still get it.
    return TxfrEdycja::eventFilter(obiekt, event);
}

// The keypad's plus does the same as the btIlosc button; any other code is ignored.
void TfrDpzEdc::meIlosc_JmKeyUp(int klawisz)
{
    if (klawisz == kKlawiszPlus)
        ControlsDep(3);
}
