// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPbfEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Rounding.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatSloty.h"
#include "uLinKontrolki.h"
#include "uLinPomoc.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"
#include "vynStringList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>

namespace {

namespace w = vyn::widgets;
using AppLog::vynValue;
using vyn::rtl::roundHalfAway;
using vyn::views::Pozycja;
using namespace lin;

// Column values are handled as text here, so zero is text too: the default of the linked controls,
// the "no" value in flag comparisons and a value written to the record.
const QString kZeroPbfEdc = QStringLiteral("0");
const QString kOpis = QStringLiteral("opis...");

// Gives an empty string when there is no AppData, so labels built from it then lack the currency
// code.
QString kodWalutyBazowej()
{
    return AppData ? AppData->Val(mapy::kWaluta, QStringLiteral("KOD")) : QString();
}

}   // namespace

// Only builds the controls and connects their signals. PrzypiszKontrolki() then binds them to
// columns, AfterCreate() chooses the unit, BeforeShow() fills the dependent fields and the first
// showEvent() runs FormShow(). AfterCreate() uses objects that PrzypiszKontrolki() creates, so
// that order must hold.
TfrPbfEdc::TfrPbfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    resize(495, 342);
    edProdukt = Edytor<w::ButtonEdit>(QStringLiteral("edProdukt"), w::EditKind::ButtonEdit);
    edProdukt->setReadOnly(true);
    // The product cannot be changed here; it comes from FK_PRD among the passed values.
    edProdukt->setEnabled(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Produkt"), QStringLiteral("Asortyment"), edProdukt);
    edPrd_Nazwa = Edytor<w::TextEdit>(QStringLiteral("edPrd_Nazwa"), w::EditKind::Text);
    edPrd_Nazwa->setEnabled(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), edPrd_Nazwa);
    edKod_U_Dostawcy = Edytor<w::TextEdit>(QStringLiteral("edKod_U_Dostawcy"), w::EditKind::Text);
    edKod_U_Dostawcy->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Kod_U_Dostawcy"), QStringLiteral("Kod u dostawcy"), edKod_U_Dostawcy);

    // Two groups side by side: the left one takes quantity and price in the unit of receipt and
    // the document's currency, the right one shows them in the base unit and base currency. The
    // right-hand fields are disabled because Przelicz() computes them.
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcgJednostki"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(wiersz);
    auto *przyjecie = new w::LayoutGroup(QStringLiteral("lcgJednostkaPrzyjecia"), w::LayoutGroup::Vertical);
    przyjecie->setCaption(QStringLiteral("w jednostce przyjęcia"));
    wiersz->addItem(przyjecie);
    auto *bazowa = new w::LayoutGroup(QStringLiteral("lcgJednostkaBazowa"), w::LayoutGroup::Vertical);
    bazowa->setCaption(QStringLiteral("w jednostce bazowej"));
    wiersz->addItem(bazowa);

    meIlosc_Jm = Kalkulator(QStringLiteral("meIlosc_Jm"), "cxerIlosc");
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    rzad(przyjecie, "Ilosc_Jm", QStringLiteral("Ilość"), {meIlosc_Jm, cbFk_Jm});
    meCena_Zakupu_Jm = Kalkulator(QStringLiteral("meCena_Zakupu_Jm"), "cxerCena_Zakupu");
    laJm = napis("laJm", QStringLiteral("JM"));
    // The price item is kept so that ControlsDep(3) can change its caption.
    m_pozycjaCeny = rzad(przyjecie, "CenaZakupuJm", QStringLiteral("Cena zakupu"), {meCena_Zakupu_Jm, laJm});
    cbFk_Svt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    cbFk_Svt->setFixedWidth(70);
    rzad(przyjecie, "Fk_Svt", QStringLiteral("Stawka VAT"), {cbFk_Svt});
    meIlosc = wylaczony(Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc"));
    laJm_Bazowa_Kod = napis("laJm_Bazowa_Kod", QString());
    rzad(bazowa, "Ilosc", QString(), {napis("laRowne1", QStringLiteral("=")), meIlosc, laJm_Bazowa_Kod});
    meCena_Zakupu = wylaczony(Kalkulator(QStringLiteral("meCena_Zakupu"), "cxerCena_Zakupu"));
    laJm_Bazowa_Kod2 = napis("laJm_Bazowa_Kod2", QString());
    rzad(bazowa, "Cena_Zakupu", QString(), {napis("laRowne2", QStringLiteral("=")), meCena_Zakupu, laJm_Bazowa_Kod2});

    edKurs = Edytor<w::TextEdit>(QStringLiteral("edKurs"), w::EditKind::Text);
    edKurs->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Kurs"), QStringLiteral("Kurs"), edKurs);
    ckKaucja = Edytor<w::CheckBoxEdit>(QStringLiteral("ckKaucja"), w::EditKind::CheckBox);
    Pozycja(lcgMainControls, QStringLiteral("Kaucja"), QStringLiteral(" "), ckKaucja);
    lcgTerminRealizacji = new w::LayoutGroup(QStringLiteral("lcgTerminRealizacji"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(lcgTerminRealizacji);
    ckRealizacja = Edytor<w::CheckBoxEdit>(QStringLiteral("ckRealizacja"), w::EditKind::CheckBox);
    dtTermin_Realizacji = Edytor<w::DateEdit>(QStringLiteral("dtTermin_Realizacji"), w::EditKind::Date);
    Pozycja(lcgTerminRealizacji, QStringLiteral("Realizacja"), QStringLiteral("Termin realizacji"), ckRealizacja);
    Pozycja(lcgTerminRealizacji, QStringLiteral("Termin_Realizacji"), QString(), dtTermin_Realizacji)
        ->setCaptionVisible(false);

    // Bound, never shown.
    meJm_Przelicznik_Licznik = Kalkulator(QStringLiteral("meJm_Przelicznik_Licznik"), "cxerIlosc");
    meJm_Przelicznik_Mianownik = Kalkulator(QStringLiteral("meJm_Przelicznik_Mianownik"), "cxerIlosc");
    // Holds the exchange rate as a number for the calculations; edKurs shows it only as a
    // sentence.
    meKwl_Kurs = Kalkulator(QStringLiteral("meKwl_Kurs"), "cxerIlosc");
    meRabat = Kalkulator(QStringLiteral("meRabat"), "cxerIlosc");
    edJm_Kod = Edytor<w::TextEdit>(QStringLiteral("edJm_Kod"), w::EditKind::Text);
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    for (QWidget *u : std::initializer_list<QWidget *>{meJm_Przelicznik_Licznik, meJm_Przelicznik_Mianownik, meKwl_Kurs,
                                                       meRabat, edJm_Kod, edFk_Dew}) {
        // No layout group holds these controls, so paMain becomes their parent and deletes them
        // with itself.
        u->setParent(paMain);
        u->setVisible(false);
    }
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA POZYCJI DOKUMENTU · ")
                             : QStringLiteral(" · NOWA POZYCJA DOKUMENTU · "));
    stxTytul->adjustSize();

    connect(cbFk_Jm, &w::EditorWidget::valueChanged, this, [this] {
        laJm->setText(dokument("WLT_KOD") + QStringLiteral(" / ") + tekstListy(cbFk_Jm));
        // The price label follows each change of unit, but factors are taken from the unit only
        // once JmUstawiona is set. Without this check, selecting the unit of a stored line while
        // it opens could replace the factors saved with it.
        if (JmUstawiona) {
            ControlsDep(1);
            Przelicz();
        }
    });
    // Only the two typed values are watched. The factors change in ControlsDep(1), and its callers
    // run Przelicz() themselves.
    for (w::EditorWidget *e : std::initializer_list<w::EditorWidget *>{meIlosc_Jm, meCena_Zakupu_Jm})
        connect(e, &w::EditorWidget::valueChanged, this, [this] { Przelicz(); });
    // The date can be edited only while the box beside it is ticked.
    connect(ckRealizacja, &w::EditorWidget::valueChanged, this,
            [this] { dtTermin_Realizacji->setEnabled(zaznaczony(ckRealizacja)); });
}

TfrPbfEdc::~TfrPbfEdc() = default;

// Creates the id controls, registers the column links, and only then attaches the views and sets
// the ids. Kontrolki() comes last because it reads the product's unit through produkt().
void TfrPbfEdc::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, kZeroPbfEdc);
    m_produkt = new TvynEditId2(edProdukt, kZeroPbfEdc);
    m_stawka = new TvynComboBoxId2(cbFk_Svt, kZeroPbfEdc, false);
    // The unit list has no entry of its own in the link map. A line stores the unit as its code
    // and two factors, through the hidden JM_KOD and JM_PRZELICZNIK fields, which ControlsDep(1)
    // fills from the chosen unit.
    m_jednostka = new TvynComboBoxId2(cbFk_Jm, QString(), true);
    TvynDbControlLinks2 m;
    const auto kalkulator = [](w::CalcEdit *e) { return new TvynDbControl2(e, kZeroPbfEdc, 0); };
    m[QStringLiteral("FK_DEW")] = {m_dokument, kOpis, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, kOpis, 10, false};
    m[QStringLiteral("ILOSC_JM")] = {kalkulator(meIlosc_Jm), kOpis, 12, true};
    m[QStringLiteral("CENA_ZAKUPU_JM")] = {kalkulator(meCena_Zakupu_Jm), kOpis, 12, true};
    m[QStringLiteral("JM_KOD")] = {new TvynDbControl2(edJm_Kod, QString(), 0), kOpis, 35, true};
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {kalkulator(meJm_Przelicznik_Licznik), kOpis, 12, true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {kalkulator(meJm_Przelicznik_Mianownik), kOpis, 12, true};
    m[QStringLiteral("RABAT")] = {kalkulator(meRabat), kOpis, 12, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, kOpis, 10, true};
    m[QStringLiteral("KAUCJA")] = {new TvynDbControl2(ckKaucja, TAppInterface::CheckBoxStd, false), kOpis, 10, true};
    // The checkbox and the date serve one column together, so both go into a single link.
    m[QStringLiteral("TERMIN_REALIZACJI")] = {
        new TvynDbControl2(ckRealizacja, dtTermin_Realizacji, AppLog::kNull, QDateTime::currentDateTime()), kOpis, 0,
        true};
    RejestrujKontrolki(&m);

    TAppMapa params;
    TAppMapa wynik;
    // The VAT rate object supplies the WHERE text that limits the list of rates; the list is
    // sorted with the highest value first.
    TLog::OperacjaObiektu(IDX("MI_SVT"), TLog::iWARIANTY, &params, this, 0, &wynik);
    m_stawka->SetView(AppIF->Views.Val(IDX("MI_SVT")), QStringLiteral("KOD"), vynValue(&wynik, QStringLiteral("WHERE")),
                      QStringLiteral("WARTOSC DESC"));
    m_dokument->SetView(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString());
    m_dokument->ChangeId(calkowita(vynValue(Wartosci, QStringLiteral("FK_DEW"))));
    m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    m_produkt->ChangeId(calkowita(vynValue(Wartosci, QStringLiteral("FK_PRD"))));
    Kontrolki();
}

// Reads a column of the document through its id control, and likewise produkt() and jednostka()
// for theirs. The null check covers calls made before PrzypiszKontrolki() has created the control,
// which then give an empty string.
QString TfrPbfEdc::dokument(const char *kolumna) const
{
    return m_dokument ? m_dokument->GetValue(QLatin1String(kolumna)) : QString();
}

QString TfrPbfEdc::produkt(const char *kolumna) const
{
    return m_produkt ? m_produkt->GetValue(QLatin1String(kolumna)) : QString();
}

// An empty SYMBOL from here is what ControlsDep(1) takes to mean that the product has no unit of
// delivery.
QString TfrPbfEdc::jednostka(const char *kolumna) const
{
    return m_jednostka ? m_jednostka->GetValue(QLatin1String(kolumna)) : QString();
}

// The first label is more than decoration: WczytajWartosci() saves its text as JM_BAZOWA_KOD, and
// ControlsDep(1) uses it as the unit code when there is no unit of delivery.
void TfrPbfEdc::Kontrolki()
{
    laJm_Bazowa_Kod->setText(produkt("RD_JM_SYMBOL"));
    laJm_Bazowa_Kod2->setText(kodWalutyBazowej() + QStringLiteral(" / ") + produkt("RD_JM_SYMBOL"));
}

// Builds the filter for the units offered: those of this product that belong either to contractor
// 0 or to the document's contractor. Without the view the filter is empty.
QString TfrPbfEdc::warunekJednostek() const
{
    TvynView *jmd = AppIF->Views.Val(IDX("MI_JMD"));
    if (!jmd)
        return QString();
    TvynConditions warunki;
    warunki.emplace(
        QStringLiteral("FK_PRD"),
        TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(m_produkt->GetId()), QString(), false, false));
    // For a document of contractor 57 the list reads "0, 57". A missing contractor still gives a
    // valid list, because the key is turned into a number first.
    warunki.emplace(QStringLiteral("FK_KNT"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn,
                                          QStringLiteral("0, ") + QString::number(calkowita(dokument("FK_KNT"))),
                                          QString(), false, false));
    return jmd->MakeWhere(&warunki, QString());
}

// Prepares the unit, the rate and the locks before the window shows. The unit list must have its
// view before the stored code is searched for in it, and the document and product must already be
// set.
void TfrPbfEdc::AfterCreate()
{
    // A stored line not yet confirmed (NOWY) opens as a new one.
    if (TrybEdycji && lin::zapisanaNowa(IDX("MI_PBF"), IdRekordu))
        ckNowy->setChecked(true);
    TxfrEdycja::AfterCreate();
    TvynView *jmd = AppIF->Views.Val(IDX("MI_JMD"));
    const QString where = warunekJednostek();
    m_jednostka->SetView(jmd, QStringLiteral("SYMBOL"), where, QString());
    // The default unit: the first unit of delivery in key order.
    vyn::data::StringList symbole;
    QString domyslna;
    if (jmd
        && jmd->SelectListWhereOrder(&symbole, QStringLiteral("SYMBOL"), where, QStringLiteral("ID"), false, false,
                                     false)
            > 0
        && !symbole.isEmpty())
        domyslna = symbole.text(0);
    ustaw(meKwl_Kurs, liczba(dokument("KWL_KURS")));
    // A currency other than the base one gets a sentence such as "1 EUR = 4.30 PLN" followed by
    // the date of the rate. For the base currency the whole row is hidden.
    if (dokument("WLT_PODSTAWOWA") == kZeroPbfEdc)
        edKurs->setValue(QString(QStringLiteral("1 ") + dokument("WLT_KOD") + QStringLiteral(" = ")
                                 + dokument("KWL_KURS") + u' ' + kodWalutyBazowej() + QStringLiteral("  ( z dn. ")
                                 + dokument("KWL_Z_DNIA") + QStringLiteral(" )")));
    else
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lciKurs"), false);
    const auto *lista = qobject_cast<const QComboBox *>(cbFk_Jm->inputWidget());
    const QString zapisana = edJm_Kod->value().toString();
    // The default unit is used for a new line, when there is no list to search, or when the stored
    // code is no longer offered. findText() compares exactly and with case, so a stored "szt" does
    // not match an offered "SZT". BeforeShow() reads this flag again.
    m_jednostkaDomyslna = Nowy || !lista || lista->findText(zapisana) < 0;
    if (m_jednostkaDomyslna) {
        // The flag goes up before the change here, so that the signal handler may take over the
        // factors of the default unit.
        JmUstawiona = true;
        m_jednostka->ChangeId(domyslna);
    } else {
        // The reverse order to the branch above: while the flag is still down, the change of unit
        // only updates the label and the stored factors survive. The handler therefore does not
        // recalculate, and Przelicz() has to be called directly.
        m_jednostka->ChangeId(zapisana);
        JmUstawiona = true;
        Przelicz();
    }
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciKaucja"), false);
    // For a document with direction 1 and group 1, a stored line that has linked records of the
    // type queried below keeps its quantity and unit locked; the price is not touched. Without a
    // positive record id the position stays "0" and the links are not counted.
    if (dokument("DKM_KIERUNEK") == AppLog::kJeden && dokument("DKM_GRUPA") == AppLog::kJeden) {
        QString pozycja = kZeroPbfEdc;
        if (TvynTable *pbf = AppIF->Tables.Val(IDX("MI_PBF")); pbf && calkowita(IdRekordu) > 0)
            pbf->SelectFieldPk(pozycja, QStringLiteral("FK_DPZ_"), QString::number(calkowita(IdRekordu)));
        TvynTable *powiazania = AppIF->Tables.Val(IDX("MI_DPZPW"));
        if (powiazania && calkowita(pozycja) > 0
            && powiazania->RecordCount(
                   QStringLiteral(" WHERE FK_DPZ_POWIAZANY = %1 AND TYP_POWIAZANIA = 18").arg(calkowita(pozycja)))
                > 0) {
            meIlosc_Jm->setEnabled(false);
            cbFk_Jm->setEnabled(false);
        }
    }
    // The delivery date is shown only for documents of group 3.
    lcgTerminRealizacji->setVisible(dokument("DKM_GRUPA") == QLatin1String("3"));
    if (Nowy) {
        // A new line starts with the quantity from the product's ZAMAWIAC_PO. The base unit code
        // set next is provisional, as BeforeShow() runs ControlsDep(1) for every new line.
        ustaw(meIlosc_Jm, liczba(produkt("ZAMAWIAC_PO")));
        edJm_Kod->setValue(produkt("RD_JM_SYMBOL"));
    }
}

// The order of the sections matters. Section 1 sets the unit's factors, section 3 needs them to
// suggest a price, and Przelicz() comes after both so that the base values match what the window
// shows. A stored line skips section 3 and so keeps its price.
void TfrPbfEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    laJm->setText(dokument("WLT_KOD") + QStringLiteral(" / ") + tekstListy(cbFk_Jm));
    // The default unit (a new line, or a stored unit no longer offered) brings its code and factors.
    if (m_jednostkaDomyslna)
        ControlsDep(1);
    if (Nowy)
        ControlsDep(3);
    ControlsDep(2);
    Przelicz();
    SetFormWeightAndHeight();
}

void TfrPbfEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    // A window can get more than one show event, for instance when it is hidden and shown again.
    // FormShow() must run only on the first, or it would put the default VAT rate back over the
    // user's choice. The flag is set before the call, so a nested show event cannot repeat it.
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

// Chooses the VAT rate for a new line only; a stored line keeps its own. Setting the focus has to
// wait until the window is visible.
void TfrPbfEdc::FormShow()
{
    if (Nowy) {
        const int status = lin::statusKraju(dokument("FK_KNT"));
        // Below 1 the product's own purchase rate applies. From 1 up the rate is looked up by its
        // code: "0%" when the product's USLUGA is "0", otherwise "np.".
        if (status < 1) {
            m_stawka->ChangeId(calkowita(produkt("FK_SVT_ZAKUP")));
        } else if (TvynView *svt = AppIF->Views.Val(IDX("MI_SVT"))) {
            const QString kod = produkt("USLUGA") == kZeroPbfEdc ? QStringLiteral("0%") : QStringLiteral("np.");
            TvynConditions warunki;
            warunki.emplace(QStringLiteral("KOD"),
                            TvynDbWhereConditions(vynSqlGlobal::woEqual, kod, QString(), false, true));
            m_stawka->ChangeId(svt->SelectPkValue(svt->MakeWhere(&warunki, QString())));
        }
    }
    // AfterCreate() may have locked the quantity, in which case the focus is left where it is.
    if (meIlosc_Jm->isEnabled() && meIlosc_Jm->isVisible())
        meIlosc_Jm->setFocus();
}

// Converts the typed quantity and price to the base unit and base currency. With factors 12 and 1
// and a rate of 4, a quantity of 5 becomes 5 * 12 = 60. A price of 24 becomes 96 in base currency,
// then is multiplied by 1/12 rounded to 0.0833, which gives 7.9968.
void TfrPbfEdc::Przelicz()
{
    // nieZero() puts 1 in place of 0, so an empty factor or rate neither divides by zero nor wipes
    // out the price.
    const double l = nieZero(liczba(meJm_Przelicznik_Licznik));
    const double m = nieZero(liczba(meJm_Przelicznik_Mianownik));
    const double k = nieZero(liczba(meKwl_Kurs));
    meIlosc->setValue(liczba(meIlosc_Jm) * (l / m));
    meCena_Zakupu->setValue(roundHalfAway(liczba(meCena_Zakupu_Jm) * k, 6) * roundHalfAway(m / l, 4));
}

// Suggests a price per unit of receipt in the document's currency: first from the latest matching
// purchase line, then from the product card. Returns 0 when the view of purchase lines is not
// available.
double TfrPbfEdc::cenaOstatniegoZakupu() const
{
    TvynView *pozycje = AppIF->Views.Val(IDX("MI_DPZSZ"));
    if (!pozycje)
        return 0.0;
    // Currency and unit are part of the match, so a price found this way is used as it stands,
    // without conversion.
    const std::pair<const char *, QString> pola[] = {
        {"FK_PRD", QString::number(m_produkt->GetId())},
        {"DKM_GRUPA", kZeroPbfEdc},
        {"DKM_KIERUNEK", AppLog::kJeden},
        {"STATUS", QStringLiteral("2")},
        {"WLT_KOD", dokument("WLT_KOD")},
        {"JM_KOD", jednostka("SYMBOL")},
        {"FK_KNT", dokument("FK_KNT")},
    };
    TvynRecord warunki;
    for (const auto &[pole, v] : pola)
        warunki[QLatin1String(pole)] = v;
    // With the key: the null filter of a list without keys would not take "FIRST 1".
    vyn::data::StringList ceny;
    // The newest document date comes first, and on the same date the higher ID wins; "FIRST 1"
    // keeps just that row.
    pozycje->SelectListWhereOrder(&ceny, QStringLiteral("FIRST 1 CENA_WALUTA"), pozycje->MakeWhere(&warunki, QString()),
                                  QStringLiteral("DEW_DATA_EWIDENCJI DESC, ID DESC"), true, false, false);
    if (!ceny.isEmpty())
        return liczba(ceny.text(0));
    // Never received yet: the card's base purchase price (base currency, base unit) in the line's
    // currency and unit.
    const double l = nieZero(liczba(meJm_Przelicznik_Licznik));
    const double m = nieZero(liczba(meJm_Przelicznik_Mianownik));
    const double k = nieZero(liczba(meKwl_Kurs));
    // Runs opposite to Przelicz(): the price is multiplied by l / m and divided by the rate. A
    // base price of 8 with factors 12 and 1 and a rate of 4 gives 8 * 12 / 4 = 24.
    return roundHalfAway(liczba(produkt("BAZOWA_CENA_ZAKUPU")) * (l / m) / k, 4);
}

// Refreshes one group of dependent fields: 1 the unit's code and factors, 2 the product's name and
// supplier code, 3 the suggested price. Calls made before Utworzony is set do nothing. No section
// recalculates the base values itself, so callers follow up with Przelicz().
void TfrPbfEdc::ControlsDep(int sekcja)
{
    if (!Utworzony)
        return;
    switch (sekcja) {
    case 1:
        // A unit row whose factors are empty or no numbers counts as 1 and 1.
        ustaw(meJm_Przelicznik_Licznik, nieZero(liczba(jednostka("PRZELICZNIK_LICZNIK"))));
        ustaw(meJm_Przelicznik_Mianownik, nieZero(liczba(jednostka("PRZELICZNIK_MIANOWNIK"))));
        // A product without units of delivery (a new one has only its base unit) is received in
        // its base unit: the factors are 1 and 1 above, and the code must not stay empty.
        edJm_Kod->setValue(jednostka("SYMBOL").isEmpty() ? laJm_Bazowa_Kod->text() : tekstListy(cbFk_Jm));
        break;
    case 2: {
        edPrd_Nazwa->setValue(produkt("NAZWA"));
        TvynParametry p;
        p.InsOvr(QStringLiteral("PRODUKT::ID"), m_produkt->GetId());
        p.InsOvr(QStringLiteral("KONTRAHENT::ID"), dokument("FK_KNT"));
        // The supplier's code depends on both the product and the document's contractor, hence the
        // two parameters. Without IF the field is cleared.
        edKod_U_Dostawcy->setValue(IF ? IF->F(QStringLiteral("Prd_Kod_U_Dostawcy"), &p).toString() : QString());
        break;
    }
    case 3: {
        double cena = 0.0;
        bool ewidencyjna = false;
        // A finished product on a "PW" document takes its record price instead of a purchase
        // price. It is asked for as of the document's issue date and for the product's
        // FK_PRD_BAZOWY, and the price field is then renamed and locked. If the operation returns
        // 0 or less, the field stays editable and the last purchase price is suggested.
        if (produkt("PRODUKT_KONCOWY") == AppLog::kJeden && ZwrocDkmKod(dokument("FK_DKM")) == QLatin1String("PW")) {
            TAppMapa params{{QStringLiteral("DATA_WYSTAWIENIA"), dokument("DATA_WYSTAWIENIA")}};
            TAppMapa wynik;
            if (TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kCenaEwidencyjna, &params, this,
                                      calkowita(produkt("FK_PRD_BAZOWY")), &wynik)
                > 0) {
                cena = liczba(vynValue(&wynik, QStringLiteral("CENA_EWIDENCYJNA")));
                ewidencyjna = true;
                if (m_pozycjaCeny)
                    m_pozycjaCeny->setCaption(QStringLiteral("Cena ewidencyjna"));
                meCena_Zakupu_Jm->setEnabled(false);
            }
        }
        if (!ewidencyjna)
            cena = cenaOstatniegoZakupu();
        ustaw(meCena_Zakupu_Jm, cena);
        break;
    }
    default: AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

// Gives an empty code for a missing table or an id that is not positive. The comparison with "PW"
// then fails and ControlsDep(3) suggests the purchase price.
QString TfrPbfEdc::ZwrocDkmKod(const QString &idDkm) const
{
    QString kod;
    if (TvynTable *dkm = AppIF->Tables.Val(IDX("MI_DKM")); dkm && calkowita(idDkm) > 0)
        dkm->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(calkowita(idDkm)));
    return kod;
}

// Takes over only the quantity from the map; price and unit stay as they are in the window.
void TfrPbfEdc::RefreshFromFrame(const TMapa &mapa)
{
    ustaw(meIlosc_Jm, liczba(vynValue(&mapa, QStringLiteral("MF_ILOSC"))));
    Przelicz();
}

// The base class runs first, and the lines below then add or overwrite entries. Called after them,
// it could put back values of linked controls, such as RABAT, which has a hidden field of its own.
void TfrPbfEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    TMapa &w = *wartosci;
    // meIlosc has no column link, so the quantity in the base unit reaches the record only from
    // here. The same text goes to the caller's parameters.
    const QString ilosc = vyn::rtl::FloatToStr(liczba(meIlosc));
    w[QStringLiteral("CENA_BRUTTO")] = kZeroPbfEdc;
    w[QStringLiteral("ILOSC")] = ilosc;
    w[QStringLiteral("JM_BAZOWA_KOD")] = laJm_Bazowa_Kod->text();
    // Saving clears the mark that makes AfterCreate() open a stored line as a new one.
    w[QStringLiteral("NOWY")] = kZeroPbfEdc;
    w[QStringLiteral("RABAT")] = kZeroPbfEdc;
    // The table requires the product's code on the line.
    w[QStringLiteral("PRD_KOD")] = produkt("KOD");
    w[QStringLiteral("PRD_NAZWA")] = produkt("NAZWA");
    if (Params)
        (*Params)[QStringLiteral("__ILOSC_CALKOWITA")] = ilosc;
}

// The open list is refreshed only after a successful save and only when the caller asked for it
// with BFLST_REFRESH set to "1". The result of the save is returned unchanged, whether or not a
// list was open.
int TfrPbfEdc::Zatwierdz()
{
    const int wynik = TxfrEdycja::Zatwierdz();
    if (wynik > 0 && vynValue(Params, QStringLiteral("BFLST_REFRESH"), kZeroPbfEdc) == AppLog::kJeden)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(IDX("MI_PBF")))
            lista->Refresh(0);
    return wynik;
}
