// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZszEdc.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOrdSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"
#include "uxfrEdytory.h"
#include "vynKmn.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace w = vyn::widgets;
namespace v = vyn::views;
using AppLog::vynValue;

namespace {

const QString kZeroEdc = QStringLiteral("0");
const QString kOpisEdc = QStringLiteral("opis...");

// A text read as an integer; 0 when it is empty or no number.
int calkowitaEdc(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// An empty editor and a null pointer both read as 0.
double liczbaPolaEdc(const w::EditorWidget *pole)
{
    const QVariant v = pole ? pole->value() : QVariant();
    return vyn::rtl::VarIsNull(v) ? 0.0 : v.toDouble();
}

// Turns a number field into text for the parameter maps; an empty field becomes zero and not an
// empty text.
QString tekstPolaEdc(const w::EditorWidget *pole)
{
    return vyn::rtl::FloatToStr(liczbaPolaEdc(pole));
}

w::ComboBoxEdit *listaEdc(const char *nazwa)
{
    return v::Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox);
}

w::ButtonEdit *wyborEdc(const char *nazwa)
{
    return v::Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit,
                                    [](w::EditProperties &p) { p.readOnly = true; });
}

// The list field of the product picker by the configuration's NAZWA_NA_ZO.
QString poleListyProduktowEdc()
{
    // The result is an SQL expression, used in PrzypiszKontrolki both as the text shown and as the
    // sort order. With setting 2 a product with code A1 and name Door is listed as "A1 (Door)",
    // with 3 as "Door (A1)". An empty or unknown setting lists the code alone.
    switch (calkowitaEdc(AppLog::Konfiguracja(QStringLiteral("NAZWA_NA_ZO")))) {
    case 1: return QStringLiteral("NAZWA");
    case 2: return QStringLiteral("KOD || ' (' || NAZWA || ')'");
    case 3: return QStringLiteral("NAZWA || ' (' || KOD || ')'");
    default: return QStringLiteral("KOD");
    }
}

// A where-condition of the view from (column, operator, value) rows.
QString warunekEdc(TvynView *widok,
                   std::initializer_list<std::tuple<const char *, vynSqlGlobal::vynWhereOperators, QString>> c)
{
    TvynConditions warunki;
    for (const auto &[kolumna, op, wartosc] : c)
        warunki.emplace(QLatin1String(kolumna), TvynDbWhereConditions(op, wartosc, QString(), false, false));
    // Without a view there is nothing to build the condition with, and the text comes back empty.
    return widok ? widok->MakeWhere(&warunki, QString()) : QString();
}

// Callers pass the disabled group field, which cannot take the focus itself, so the focus goes to
// the widget after it in the chain.
void przeniesFokusEdc(QWidget *za)
{
    if (!za)
        return;
    if (QWidget *nastepny = za->nextInFocusChain())
        nastepny->setFocus();
}

}   // namespace

// Sorts the incoming keys, builds the controls, clears them and connects the signals last, so that
// building and clearing set off no handler. PrzypiszKontrolki later binds the data, AfterCreate
// chooses order, recipient and product, and BeforeShow fills in quantity, discount and price.
// Zatwierdz then adds the item through the item dialog. Product, recipe and element changes in
// between run through ControlsDep.
TfrZszEdc::TfrZszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZszEdc"));
    przejmijKlucze();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    zbudujNaglowek();
    zbudujSzczegoly();
    ZerujWartosci();
    v::TytulFormularza(*this,
                       edycja ? QStringLiteral(" · EDYCJA POZYCJI ZAMÓWIENIA · ")
                              : QStringLiteral(" · NOWA POZYCJA ZAMÓWIENIA · "));
    if (Params)
        AppLog::AddIf(Params, QStringLiteral("_@MI_FOR_FILL"), QString::number(IDX("MI_ZSZ")));

    connect(cbFk_Rdz, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(3); });
    connect(cbFk_Rel, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(4); });
    connect(cbFk_Prd, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
    connect(cbFk_Rcp, &w::EditorWidget::valueChanged, this, [this] { RozmiescKontrolki(); });
    for (w::ComboBoxEdit *k : cbKpr)
        connect(k, &w::EditorWidget::valueChanged, this, [this, k] { cbKpr1PropertiesChange(k); });
    // With auto-exclusion off, the buttons have to clear each other here. A click on a button that
    // is already on would switch it off, so it is set again. setChecked raises no clicked signal,
    // so this does not call itself.
    for (QRadioButton *r : {rbKomplet_Nowy, rbKomplet_Dodaj})
        connect(r, &QRadioButton::clicked, this, [this, r] {
            (r == rbKomplet_Nowy ? rbKomplet_Dodaj : rbKomplet_Nowy)->setChecked(false);
            r->setChecked(true);
            ControlsDep(5);
        });
    // The same box serves both layouts, so the flag of the product group decides which filter is
    // rebuilt: by family and element or by group.
    connect(ckTylkoDlaOdbiorcy, &w::EditorWidget::valueChanged, this, [this] {
        if (flaga("RODZINY"))
            RefreshPrdComboRel();
        else
            RefreshPrdCombo();
    });
    connect(btSzacuj, &QPushButton::clicked, this, [this] { btSzacujClick(); });
}

TfrZszEdc::~TfrZszEdc() = default;

// Copies a key only when the receiving map lacks it, so a value the caller put in the right place
// wins. Afterwards PrzypiszKontrolki can read FK_GPR from the parameters and AfterCreate can read
// FK_DEW from the values, whichever way they arrived.
void TfrZszEdc::przejmijKlucze()
{
    // The order's items list gives the group and the add mode among the values and the order among the
    // parameters; other callers the other way round.
    if (!Params || !Wartosci)
        return;
    for (const QString &klucz : {QStringLiteral("FK_GPR"), QStringLiteral("_@DODAJ")})
        if (!Params->count(klucz) && Wartosci->count(klucz))
            (*Params)[klucz] = Wartosci->at(klucz);
    if (!Wartosci->count(QStringLiteral("FK_DEW")) && Params->count(QStringLiteral("FK_DEW")))
        (*Wartosci)[QStringLiteral("FK_DEW")] = Params->at(QStringLiteral("FK_DEW"));
}

void TfrZszEdc::zbudujNaglowek()
{
    w::LayoutGroup *g = lcgMainControls;
    // The controls the form holds without showing them.
    edFk_Dew = wyborEdc("edFk_Dew");
    laFk_Prd = v::Edytor<w::LabelEdit>(QStringLiteral("laFk_Prd"), w::EditKind::Label);
    edFk_Peg = wyborEdc("edFk_Peg");
    edFk_Prd = wyborEdc("edFk_Prd");
    meCena_Sprzedazy = v::Kalkulator(QStringLiteral("meCena_Sprzedazy"), "cxerFrCena_Sprzedazy");
    meRabat = v::Kalkulator(QStringLiteral("meRabat"), "cxerProcent");
    laFk_Svt = new QLabel(kZeroEdc, this);
    laFk_Svt->setObjectName(QStringLiteral("laFk_Svt"));
    // Given this form as parent, so they are found and destroyed with it although no layout holds
    // them. They carry state between the methods: laFk_Prd the id of the product ordered, laFk_Svt
    // the VAT rate id, meCena_Sprzedazy and meRabat the price and the discount.
    for (QWidget *ukryta : std::initializer_list<QWidget *>{edFk_Dew, laFk_Prd, edFk_Peg, edFk_Prd, meCena_Sprzedazy,
                                                            meRabat, laFk_Svt}) {
        ukryta->setParent(this);
        ukryta->hide();
    }

    edFk_Gpr = wyborEdc("edFk_Gpr");
    edFk_Gpr->setEnabled(false);
    v::Pozycja(g, QStringLiteral("Fk_Gpr"), QStringLiteral("Grupa produktów"), edFk_Gpr);
    cbFk_Prd = listaEdc("cbFk_Prd");
    cbFk_Prd->setMinimumWidth(260);
    ckTylkoDlaOdbiorcy =
        v::Flaga(QStringLiteral("ckTylkoDlaOdbiorcy"), QStringLiteral("Tylko asortyment przeznaczony dla odbiorcy"));
    btSzacuj = new QPushButton(QStringLiteral("Szacuj wartość"));
    btSzacuj->setObjectName(QStringLiteral("btSzacuj"));

    auto *produkt = new w::LayoutGroup(QStringLiteral("lcgProdukt"), w::LayoutGroup::Horizontal);
    // The product combo, the check box and the estimate button have two possible places, here and
    // in the family rows. The items are created empty, and PrzypiszKontrolki puts each control
    // into one of them once the product group is known.
    m_lciProdukt = v::Pozycja(produkt, QStringLiteral("Produkt"), QStringLiteral("Produkt"), nullptr);
    m_lciProduktCheck = v::Pozycja(produkt, QStringLiteral("ProduktCheck"), QString(), nullptr);
    m_lciProduktCheck->setCaptionVisible(false);
    m_lciSzacuj1 = v::Pozycja(produkt, QStringLiteral("Szacuj1"), QString(), nullptr);
    m_lciSzacuj1->setCaptionVisible(false);
    g->addItem(produkt);

    auto *rodzina = new w::LayoutGroup(QStringLiteral("lcgRodzina"), w::LayoutGroup::Horizontal);
    cbFk_Rdz = listaEdc("cbFk_Rdz");
    cbFk_Rel = listaEdc("cbFk_Rel");
    v::Pozycja(rodzina, QStringLiteral("Fk_Rdz"), QStringLiteral("Rodzina"), cbFk_Rdz);
    v::Pozycja(rodzina, QStringLiteral("Fk_Rel"), QStringLiteral("Element"), cbFk_Rel);
    m_lciProduktCheck2 = v::Pozycja(rodzina, QStringLiteral("ProduktCheck2"), QString(), nullptr);
    m_lciProduktCheck2->setCaptionVisible(false);
    g->addItem(rodzina);
    auto *produkt2 = new w::LayoutGroup(QStringLiteral("lcgProdukt2"), w::LayoutGroup::Horizontal);
    m_lciProdukt2 = v::Pozycja(produkt2, QStringLiteral("Produkt2"), QStringLiteral("Produkt"), nullptr);
    m_lciSzacuj2 = v::Pozycja(produkt2, QStringLiteral("Szacuj2"), QString(), nullptr);
    m_lciSzacuj2->setCaptionVisible(false);
    g->addItem(produkt2);
}

void TfrZszEdc::zbudujSzczegoly()
{
    lcMainGroup1 = new w::LayoutGroup(QStringLiteral("lcMainGroup1"), w::LayoutGroup::Tabbed);
    lcgSzczegoly = new w::LayoutGroup(QStringLiteral("lcgSzczegoly"), w::LayoutGroup::Vertical);
    lcgSzczegoly->setCaption(QStringLiteral("Szczegóły wykonania"));
    cbFk_Rcp = listaEdc("cbFk_Rcp");
    laGrupyCenowe = new QLabel(QStringLiteral("Grupy cenowe surowców"));
    laGrupyCenowe->setObjectName(QStringLiteral("laGrupyCenowe"));
    laGrupyCenowe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *receptura = new w::LayoutGroup(QStringLiteral("lcgReceptura"), w::LayoutGroup::Horizontal);
    v::Pozycja(receptura, QStringLiteral("Fk_Rcp"), QStringLiteral("Receptura"), cbFk_Rcp);
    v::Pozycja(receptura, QStringLiteral("GrupyCenowe"), QString(), laGrupyCenowe)->setCaptionVisible(false);
    lcgSzczegoly->addItem(receptura);
    // Placed between the recipe and the set options, which is also the order of the rows on the
    // page.
    zbudujSloty();

    rbKomplet_Nowy = new QRadioButton(QStringLiteral("Nowy"));
    rbKomplet_Nowy->setObjectName(QStringLiteral("rbKomplet_Nowy"));
    rbKomplet_Dodaj = new QRadioButton(QStringLiteral("Dodaj do kompletu"));
    rbKomplet_Dodaj->setObjectName(QStringLiteral("rbKomplet_Dodaj"));
    for (QRadioButton *r : {rbKomplet_Nowy, rbKomplet_Dodaj})
        r->setAutoExclusive(false);   // both may be clear until the user chooses
    cbNumer_Kompletu = listaEdc("cbNumer_Kompletu");
    auto *komplety = new w::LayoutGroup(QStringLiteral("lcgKomplety"), w::LayoutGroup::Horizontal);
    v::Pozycja(komplety, QStringLiteral("Komplet_Nowy"), QStringLiteral("Komplet"), rbKomplet_Nowy);
    v::Pozycja(komplety, QStringLiteral("Komplet_Dodaj"), QString(), rbKomplet_Dodaj)->setCaptionVisible(false);
    v::Pozycja(komplety, QStringLiteral("Numer_Kompletu"), QString(), cbNumer_Kompletu)->setCaptionVisible(false);
    lcgSzczegoly->addItem(komplety);

    meIlosc = v::Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    auto *ilosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    v::Pozycja(ilosc, QStringLiteral("Ilosc"), QStringLiteral("Zamawiana ilość"), meIlosc);
    // Has a caption and no control: section 1 of ControlsDep writes the product's unit symbol into
    // it.
    lclJm = new w::LayoutItem(QStringLiteral("lclJm"), QString());
    ilosc->addItem(lclJm);
    lcgSzczegoly->addItem(ilosc);
    auto *koniec = new QWidget;   // the rows at the top of the page
    koniec->setObjectName(QStringLiteral("wSzczegolyKoniec"));
    lcgSzczegoly->addItem(koniec, 1);
    lcMainGroup1->addItem(lcgSzczegoly);

    meUwagi_Do_Produkcji = v::Edytor<w::MemoEdit>(QStringLiteral("meUwagi_Do_Produkcji"), w::EditKind::Memo);
    auto *uwagi = new w::LayoutGroup(QStringLiteral("lcgUwagi"), w::LayoutGroup::Vertical);
    uwagi->setCaption(QStringLiteral("Uwagi klienta do produkcji"));
    v::Pozycja(uwagi, QStringLiteral("Uwagi"), QString(), meUwagi_Do_Produkcji)->setCaptionVisible(false);
    lcMainGroup1->addItem(uwagi);
    lcgMainControls->addItem(lcMainGroup1, 1);
}

// Ties the controls to the keys, gives the pickers their views and lays the product row out for
// the group. Pointers placed in the map are not deleted by this class; the pickers bound to no key
// are held in unique_ptr.
void TfrZszEdc::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, kZeroEdc);
    m_produkt = new TvynComboBoxId2(cbFk_Prd, kZeroEdc, false);
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, kOpisEdc, 10, true};
    // FK_PRD is the product really ordered and FK_PRD_BAZOWY the one picked in the combo. They
    // differ for a definable product, where the picked product is a template and the ordered one
    // its variant.
    m[QStringLiteral("FK_PRD")] = {new TvynDbControl2(laFk_Prd, kZeroEdc), kOpisEdc, 10, true};
    m[QStringLiteral("FK_PRD_BAZOWY")] = {m_produkt, kOpisEdc, 10, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, AppLog::kJeden, 0), kOpisEdc, 12, true};
    m[QStringLiteral("NUMER_KOMPLETU")] = {new TvynDbControl2(cbNumer_Kompletu, QString(), true),
                                           QStringLiteral("Numer kompletu"), 10, true};
    // The keys count from KPR1 while the arrays count from 0, so KPR1 belongs to m_kpr[0].
    for (int n = 1; n <= kSloty; ++n) {
        m_kpr[n - 1] = new TvynComboBoxId2(cbKpr[n - 1], kZeroEdc, false);
        m_kpr[n - 1]->SetNotifyCodeChanges(true);
        m[QStringLiteral("KPR%1").arg(n)] = {m_kpr[n - 1], kOpisEdc, 10, true};
    }
    m[QStringLiteral("UWAGI_DO_PRODUKCJI")] = {new TvynDbControl2(meUwagi_Do_Produkcji, QString(), 0), kOpisEdc, 500,
                                               true};
    m[QStringLiteral("CENA_WALUTA")] = {new TvynDbControl2(meCena_Sprzedazy, kZeroEdc, 0), kOpisEdc, 12, true};
    RejestrujKontrolki(&m);
    // Lets a choice made from code, such as ChangeId in AfterCreate, reach the same handlers as a
    // choice by the user. The recipes, slots and buttons that depend on the product rely on this.
    m_produkt->SetNotifyCodeChanges(true);

    m_grupa = std::make_unique<TvynEditId2>(edFk_Gpr, kZeroEdc);
    m_wariant = std::make_unique<TvynEditId2>(edFk_Peg, kZeroEdc);
    m_produktLookup = std::make_unique<TvynEditId2>(edFk_Prd, kZeroEdc);
    m_rodzina = std::make_unique<TvynComboBoxId2>(cbFk_Rdz, kZeroEdc, false);
    m_element = std::make_unique<TvynComboBoxId2>(cbFk_Rel, kZeroEdc, false);
    m_receptura = std::make_unique<TvynComboBoxId2>(cbFk_Rcp, kZeroEdc, false);
    for (TvynComboBoxId2 *p : {m_rodzina.get(), m_element.get(), m_receptura.get()})
        p->SetNotifyCodeChanges(true);
    for (int n = 0; n < kSloty; ++n)
        m_gcn[n] = std::make_unique<TvynEditId2>(edFk_Gcn[n], kZeroEdc);

    // The pickers' sources; the combos fill when their conditions are set.
    const QString kodNazwa = AppLog::FieldDbString(QStringLiteral("KOD"), QStringLiteral("NAZWA"));
    const QString pole = poleListyProduktowEdc();
    // DOMYSLNA DESC puts the default recipe first in the list.
    m_receptura->SetViewNoFill(v::Widok(IDX("MI_RCP")), QStringLiteral("KOD"), QString(),
                               QStringLiteral("DOMYSLNA DESC, KOD COLLATE UNICODE_CI"));
    m_produkt->SetViewNoFill(v::Widok(IDX("MI_PRD_ODBIORCY")), pole, QString(), pole);
    TvynView *rodziny = v::Widok(IDX("MI_RDZPRD"));
    m_rodzina->SetViewNoFill(rodziny, kodNazwa, QString(), kodNazwa);
    m_element->SetViewNoFill(v::Widok(IDX("MI_RELPRD")), kodNazwa, QString(), kodNazwa);
    m_dokument->SetView(v::Widok(IDX("MI_DEW")), QStringLiteral("KOD"), QString());
    m_grupa->SetView(v::Tabela(IDX("MI_GPR")), QStringLiteral("KOD"), QString());
    // Has to come before the first call of flaga(), which reads the columns of this group; without
    // it every flag would be false and the wrong layout would be chosen.
    m_grupa->ChangeId(AppLog::vynIntValue(Params, QStringLiteral("FK_GPR"), 0));
    m_odbiorca = AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"));

    const bool zRodzinami = flaga("RODZINY");
    // Each control goes to exactly one of its two places and the other item is emptied. The rows
    // around the unused places are hidden below.
    m_lciProdukt2->setControl(zRodzinami ? cbFk_Prd : nullptr);
    m_lciProduktCheck2->setControl(zRodzinami ? ckTylkoDlaOdbiorcy : nullptr);
    m_lciSzacuj2->setControl(zRodzinami ? btSzacuj : nullptr);
    m_lciProdukt->setControl(zRodzinami ? nullptr : cbFk_Prd);
    m_lciProduktCheck->setControl(zRodzinami ? nullptr : ckTylkoDlaOdbiorcy);
    m_lciSzacuj1->setControl(zRodzinami ? nullptr : btSzacuj);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgProdukt"), !zRodzinami);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgRodzina"), zRodzinami);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgProdukt2"), zRodzinami);
    // The family list is limited to the chosen product group. The elements wait until a family is
    // known; see warunekElementow.
    if (zRodzinami)
        m_rodzina->ChangeWhere(warunekEdc(rodziny, {{"FK_GPR", vynSqlGlobal::woEqual, m_grupa->GetValue()}}));
    else
        btSzacuj->setMinimumHeight(42);   // beside the product and its check box
    // Hidden until ustawOdbiorce finds a real recipient, since the choice has no meaning without
    // one.
    ckTylkoDlaOdbiorcy->hide();
}

// Reads a yes/no column of the product group: "1" is true, and anything else, a missing group
// included, is false.
bool TfrZszEdc::flaga(const char *kolumna) const
{
    return m_grupa && m_grupa->GetValue(QLatin1String(kolumna)) == AppLog::kJeden;
}

// Reads a column of the chosen order; empty while no order control exists.
QString TfrZszEdc::zamowienie(const QString &kolumna) const
{
    return m_dokument ? m_dokument->GetValue(kolumna) : QString();
}

// Limits the elements to those of the family selected now, so it has to be built again after each
// change of family.
QString TfrZszEdc::warunekElementow() const
{
    return warunekEdc(v::Widok(IDX("MI_RELPRD")),
                      {{"FK_RDZ", vynSqlGlobal::woEqual, QString::number(m_rodzina->GetId())}});
}

// An empty, unreadable or unspecified recipient ends up as the system's unspecified one, with the
// box hidden and clear. m_odbiorca therefore always holds an id that the product filters can use.
void TfrZszEdc::ustawOdbiorce(const QString &knt)
{
    const int nieokreslony = AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"));
    m_odbiorca = calkowitaEdc(knt);
    const bool okreslony = m_odbiorca >= 1 && m_odbiorca != nieokreslony;
    if (!okreslony)
        m_odbiorca = nieokreslony;
    ckTylkoDlaOdbiorcy->setVisible(okreslony);
    // Keeps the tick from rebuilding the product list by itself; AfterCreate calls RefreshPrdCombo
    // right after this method, and the list is read once instead of twice.
    const QSignalBlocker cicho(ckTylkoDlaOdbiorcy);
    // Ticked where the recipient has products of his own: for any other the box empties the list.
    v::Zaznacz(ckTylkoDlaOdbiorcy, okreslony && !TrybEdycji && LogCommon::WlasnyAsortymentOdbiorcy(m_odbiorca));
}

// Gives 0 when the order has no price list; dodajZamowiony then skips the item dialog and adds the
// item at price 0.
int TfrZszEdc::cennik() const
{
    return calkowitaEdc(zamowienie(QStringLiteral("FK_CNN_")));
}

void TfrZszEdc::informacja(const QString &tekst) const
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

// Reads the offer row of the picked product for the current recipient, so names and sale data are
// those meant for that recipient. With no product the map is empty, and the callers' defaults
// apply: quantity 0, no unit, VAT rate "0".
TxfrEdycja::TMapa TfrZszEdc::wierszProduktu() const
{
    TMapa wiersz;
    const int prd = m_produkt ? m_produkt->GetId() : 0;
    TvynView *oferta = v::Widok(IDX("MI_PRD_ODBIORCY"));
    if (prd <= 0 || !oferta)
        return wiersz;
    TAppMapa klucz{{QStringLiteral("ID"), QString::number(prd)},
                   {QStringLiteral("KNT_ID"), QString::number(m_odbiorca)}};
    oferta->SelectRecordWhere(&wiersz, oferta->MakeWhere(&klucz, QString()), true);
    // The unit symbol is the product's own.
    wiersz[QStringLiteral("RD_JM_SYMBOL")] =
        v::RekordKlucza(v::Tabela(IDX("MI_PRD")), QString::number(prd))[QStringLiteral("RD_JM_SYMBOL")];
    return wiersz;
}

// With families the products are chosen by family and element and variants are left out; otherwise
// by product group, and for a definable group only its templates. Inactive products are left out
// in both cases. zCheckboxem decides whether the recipient's box narrows the result further.
TxfrEdycja::TMapa TfrZszEdc::warunkiProduktow(bool rodziny, bool zCheckboxem) const
{
    TMapa warunki{{QStringLiteral("NIEAKTYWNY"), kZeroEdc}, {QStringLiteral("KNT_ID"), QString::number(m_odbiorca)}};
    if (rodziny) {
        warunki[QStringLiteral("FK_RDZ")] = QString::number(m_rodzina->GetId());
        warunki[QStringLiteral("FK_REL")] = QString::number(m_element->GetId());
        warunki[QStringLiteral("PRODUKT_DEFINIOWALNY_EGZEMPLARZ")] = kZeroEdc;
    } else {
        warunki[QStringLiteral("FK_GPR")] = m_grupa->GetValue();
        if (flaga("PRODUKT_DEFINIOWALNY"))
            warunki[QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON")] = AppLog::kJeden;
    }
    if (zCheckboxem && v::Zaznaczony(ckTylkoDlaOdbiorcy))
        warunki[QStringLiteral("WIDOCZNY_DLA_ODBIORCY")] = AppLog::kJeden;
    return warunki;
}

// The list is refilled first and the controls are arranged afterwards, so that the arrangement is
// based on the product selected by then.
void TfrZszEdc::ustawFiltrProduktow(bool rodziny)
{
    TvynView *oferta = v::Widok(IDX("MI_PRD_ODBIORCY"));
    const TMapa warunki = warunkiProduktow(rodziny, true);
    if (oferta)
        m_produkt->ChangeWhere(oferta->MakeWhere(&warunki, QString()));
    RozmiescKontrolki();
}

void TfrZszEdc::RefreshPrdCombo()
{
    ustawFiltrProduktow(false);
}

void TfrZszEdc::RefreshPrdComboRel()
{
    ustawFiltrProduktow(true);
}

// Counts without the recipient's box. A list that is empty only because of the tick is therefore
// not reported by BeforeShow as a group without products.
int TfrZszEdc::IlePrdDostepnych()
{
    TvynView *oferta = v::Widok(IDX("MI_PRD_ODBIORCY"));
    const TMapa warunki = warunkiProduktow(flaga("RODZINY"), false);
    return oferta ? oferta->RecordCount(oferta->MakeWhere(&warunki, QString())) : 0;
}

// Counts the entries of the recipe combo, so the answer is current only after its condition has
// been set for the product.
int TfrZszEdc::ileReceptur() const
{
    const QComboBox *k = qobject_cast<const QComboBox *>(cbFk_Rcp->inputWidget());
    return k ? k->count() : 0;
}

void TfrZszEdc::ControlsDep(int sekcja)
{
    // For a new item the sections wait until the form is shown; BeforeShow then runs the first one
    // itself. For an edited item they work from creation on, because AfterCreate needs the lists
    // filled to select the stored values.
    if (!Utworzony || (!TrybEdycji && !m_pokazany))
        return;
    switch (sekcja) {
    case 1: {
        const int prd = m_produkt->GetId();
        const TMapa wiersz = wierszProduktu();
        // When the list shows the recipient's own name for the product, the tooltip gives the real
        // code and name, for example "A1 (Door)". Otherwise it is cleared, so no text of the
        // previous product remains.
        cbFk_Prd->setToolTip(vynValue(&wiersz, QStringLiteral("UZYJ_NAZWY_ODBIORCY")) == AppLog::kJeden
                                 ? vynValue(&wiersz, QStringLiteral("KOD_PRD")) + QStringLiteral(" (")
                                     + vynValue(&wiersz, QStringLiteral("NAZWA_PRD")) + QStringLiteral(") ")
                                 : QString());
        TvynView *receptury = v::Widok(IDX("MI_RCP"));
        // Offers only active recipes of this product with at least one component. The count of
        // what is left decides below whether the product can be ordered.
        m_receptura->ChangeWhere(warunekEdc(receptury,
                                            {{"FK_PRD", vynSqlGlobal::woEqual, QString::number(prd)},
                                             {"NIEAKTYWNY", vynSqlGlobal::woEqual, kZeroEdc},
                                             {"ILOSC_SKLADNIKOW", vynSqlGlobal::woGreater, kZeroEdc}}));
        if (ileReceptur() == 0 && prd > 0) {
            informacja(QStringLiteral("Nie można zamówić tego produktu, ponieważ nie ma on zdefiniowanej żadnej "
                                      "receptury albo receptury nie zawierają żadnych składników."));
            RozmiescKontrolki();
        }
        // Confirming needs a product, a usable recipe and no missing material; each change of
        // product works this out anew.
        btZatwierdz->setEnabled(ileReceptur() > 0 && !m_brakSurowca && prd > 0);
        // Before the form is shown an edited item must keep its loaded quantity and VAT rate.
        // Afterwards a change of product replaces both with the product's own: SPRZEDAWAC_PO and
        // its sale rate.
        if (m_pokazany) {
            lclJm->setCaption(vynValue(&wiersz, QStringLiteral("RD_JM_SYMBOL")));
            meIlosc->setValue(AppLog::vynStrToDouble(vynValue(&wiersz, QStringLiteral("SPRZEDAWAC_PO")), 0));
            laFk_Svt->setText(vynValue(&wiersz, QStringLiteral("FK_SVT_SPRZEDAZ"), kZeroEdc));
        }
        break;
    }
    case 3: {
        // When the new family changes the selected element, the element's own signal runs section
        // 4. When the id stays the same, for example 0 before and after, no signal comes and
        // section 4 is called here. Either way the product list follows the family.
        const int przed = m_element->GetId();
        m_element->ChangeWhere(warunekElementow());
        if (m_element->GetId() == przed)
            ControlsDep(4);
        break;
    }
    case 4: RefreshPrdComboRel(); break;
    case 5: cbNumer_Kompletu->setEnabled(rbKomplet_Dodaj->isChecked()); break;
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

// Prepares the set options and does nothing for a group without sets. Both options start clear and
// the set numbers already used in the order are listed, highest first.
void TfrZszEdc::Refresh()
{
    if (!flaga("KOMPLETY"))
        return;
    for (QRadioButton *r : {rbKomplet_Nowy, rbKomplet_Dodaj}) {
        r->setChecked(false);
        r->setFocusPolicy(Qt::StrongFocus);
    }
    QComboBox *numery = qobject_cast<QComboBox *>(cbNumer_Kompletu->inputWidget());
    vyn::data::StringList numeryKompletow;
    if (TvynView *pozycje = v::Widok(IDX("MI_ZSZ")))
        pozycje->SelectListWhereOrder(&numeryKompletow, QStringLiteral("NUMER_KOMPLETU"),
                                      warunekEdc(pozycje,
                                                 {{"FK_DEW", vynSqlGlobal::woEqual, m_dokument->GetValue()},
                                                  {"NUMER_KOMPLETU", vynSqlGlobal::woGreater, kZeroEdc}}),
                                      QStringLiteral("NUMER_KOMPLETU DESC"), false, true, false);
    if (numery) {
        numery->clear();
        for (const vyn::data::StringItem &pozycja : numeryKompletow)
            if (!pozycja.text.trimmed().isEmpty())
                numery->addItem(pozycja.text);
    }
    // With no set to add to, the second option is disabled and "Nowy" is chosen for the user. With
    // sets present neither option is chosen, and Zatwierdz insists on a decision.
    const bool sa = numery && numery->count() > 0;
    rbKomplet_Dodaj->setEnabled(sa);
    if (sa)
        numery->setCurrentIndex(0);
    else
        rbKomplet_Nowy->setChecked(true);
    // The number follows the option also before the form is shown, when section 5 waits.
    cbNumer_Kompletu->setEnabled(rbKomplet_Dodaj->isChecked());
}

// Works from the outside in: order, recipient, product list, then product, recipe and slots. Each
// choice refills the list of the next, so setting them in another order would lose the later ones.
// Ends with Refresh for the set options.
void TfrZszEdc::AfterCreate()
{
    const bool definiowalny = flaga("PRODUKT_DEFINIOWALNY");
    // The slot values of a definable product are stored on its variant and not on the item, so
    // they are put among the values here, before the base AfterCreate runs.
    if (IdRekordu != kZeroEdc && definiowalny && Wartosci) {
        const QString prd = v::RekordKlucza(v::Widok(IDX("MI_ZSZ")), IdRekordu)[QStringLiteral("FK_PRD")];
        TvynTable *warianty = v::Tabela(IDX("MI_PEG"));
        TMapa wariant;
        if (warianty && !prd.isEmpty())
            warianty->SelectRecordWhere(
                &wariant, warunekEdc(warianty, {{"FK_PRD_EGZEMPLARZ", vynSqlGlobal::woEqual, prd}}), true);
        for (int n = 1; n <= kSloty && !wariant.empty(); ++n)
            AppLog::AddIf(Wartosci, QStringLiteral("KPR%1").arg(n),
                          vynValue(&wariant, QStringLiteral("KPR%1").arg(n), kZeroEdc));
    }
    // The order's recipient before the first filter, so that the products are read once.
    QString dew = vynValue(Wartosci, QStringLiteral("FK_DEW"));
    // A caller that gives only the record id still gets the right recipient: the order is then
    // read from the item itself.
    if (dew.isEmpty() && IdRekordu != kZeroEdc)
        dew = v::RekordKlucza(v::Widok(IDX("MI_ZSZ")), IdRekordu)[QStringLiteral("FK_DEW")];
    const QString odbiorca = v::RekordKlucza(v::Widok(IDX("MI_DEW")), dew)[QStringLiteral("FK_KNT2_")];
    ustawOdbiorce(odbiorca);
    RefreshPrdCombo();
    TxfrEdycja::AfterCreate();

    const bool rodziny = flaga("RODZINY");
    // Once the order control is loaded it may name another recipient than the one worked out
    // above. The product list is read a second time only in that case.
    if (const QString zapisany = zamowienie(QStringLiteral("FK_KNT2_")); zapisany != odbiorca) {
        ustawOdbiorce(zapisany);
        RefreshPrdCombo();
    }
    if (!TrybEdycji) {
        m_rodzina->Refresh(m_rodzina->GetId());
        // A caller may name the product in advance with FK_PRD; 0 or a missing key leaves the
        // first choice to the user.
        const int wskazany = AppLog::vynIntValue(Params, QStringLiteral("FK_PRD"), 0);
        if (wskazany > 0) {
            if (rodziny) {
                const TMapa prd = v::RekordKlucza(v::Tabela(IDX("MI_PRD")), QString::number(wskazany));
                m_rodzina->ChangeId(calkowitaEdc(vynValue(&prd, QStringLiteral("FK_RDZ"))));
                // The family's elements now, so that the product's element can be chosen.
                m_element->ChangeWhere(warunekElementow());
                m_element->ChangeId(calkowitaEdc(vynValue(&prd, QStringLiteral("FK_REL"))));
            }
            // Comes after family and element, because the product can be selected only once the
            // list contains it.
            m_produkt->ChangeId(wskazany);
        }
    } else {
        // The stored product is looked up apart from the combo, because the combo's list is
        // filtered and need not contain it.
        m_produktLookup->SetView(v::Tabela(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
        m_produktLookup->ChangeId(calkowitaEdc(laFk_Prd->value().toString()));
        if (rodziny) {
            m_rodzina->Refresh(calkowitaEdc(m_produktLookup->GetValue(QStringLiteral("FK_RDZ"))));
            m_element->ChangeId(calkowitaEdc(m_produktLookup->GetValue(QStringLiteral("FK_REL"))));
        } else {
            // Section 1 is run directly, since the loaded product may raise no change and the
            // recipes would stay unfilled.
            ControlsDep(1);
        }
        if (definiowalny) {
            // The item holds the variant, but the combo lists templates, so the variant's row is
            // found first and its FK_PRD_SZABLON selected. The recipe follows, since a change of
            // product refills the recipes, and the slots come last because the recipe decides on
            // them.
            TvynTable *warianty = v::Tabela(IDX("MI_PEG"));
            TMapa wariant;
            if (warianty)
                warianty->SelectRecordWhere(
                    &wariant,
                    warunekEdc(warianty, {{"FK_PRD_EGZEMPLARZ", vynSqlGlobal::woEqual, laFk_Prd->value().toString()}}),
                    true);
            m_wariant->SetView(warianty, QStringLiteral("ID"), QString());
            m_wariant->ChangeId(calkowitaEdc(vynValue(&wariant, QStringLiteral("ID"))));
            m_produkt->ChangeId(calkowitaEdc(m_wariant->GetValue(QStringLiteral("FK_PRD_SZABLON"))));
            m_receptura->ChangeId(calkowitaEdc(m_wariant->GetValue(QStringLiteral("FK_RCP"))));
            for (int n = 1; n <= kSloty; ++n)
                if (slotWidoczny(n))
                    m_kpr[n - 1]->ChangeId(calkowitaEdc(m_wariant->GetValue(QStringLiteral("KPR%1").arg(n))));
        }
    }
    Refresh();
}

// A new item gets the product's defaults and the client's discount. An edited item gets its recipe
// from the stored detail and its rate, discount, price and completion date from the document line
// the detail points to.
void TfrZszEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Has to be set before ControlsDep is called, which otherwise returns at once for a new item.
    m_pokazany = true;
    if (!TrybEdycji) {
        // With families the chain starts at the family, section 3, and goes on to the elements and
        // products; without them it starts at the product, section 1.
        ControlsDep(flaga("RODZINY") ? 3 : 1);
        const TMapa wiersz = wierszProduktu();
        // Set here as well, because the family chain need not pass through section 1 when the
        // selected product does not change.
        meIlosc->setValue(AppLog::vynStrToDouble(vynValue(&wiersz, QStringLiteral("SPRZEDAWAC_PO")), 0));
        laFk_Svt->setText(vynValue(&wiersz, QStringLiteral("FK_SVT_SPRZEDAZ"), kZeroEdc));
        const TMapa klient = v::RekordKlucza(v::Tabela(IDX("MI_KNT")), zamowienie(QStringLiteral("FK_KNT")));
        meRabat->setValue(AppLog::vynStrToDouble(vynValue(&klient, QStringLiteral("RABAT")), 0));
        // A new item starts without a completion date; DodajDoZamowienia sends an empty one as
        // "_@NULL".
        m_terminRealizacji.clear();
        if (IlePrdDostepnych() < 1)
            informacja(QStringLiteral("Nie zdefiniowano produktów dla wybranej grupy produkcyjnej!"));
        return;
    }
    const TMapa szczegol = v::RekordKlucza(v::Tabela(IDX("MI_ZSZ")), IdRekordu);
    m_receptura->ChangeId(calkowitaEdc(vynValue(&szczegol, QStringLiteral("FK_RCP"))));
    TvynTable *linie = v::Tabela(IDX("MI_DPZ"));
    TMapa linia;
    if (linie)
        linie->SelectRecordWhereFields(
            &linia, QStringLiteral("FK_SVT, -RABAT AS RABAT, CENA_WALUTA_JM_BAZOWA, TERMIN_REALIZACJI"),
            warunekEdc(linie, {{"ID", vynSqlGlobal::woEqual, vynValue(&szczegol, QStringLiteral("FK_DPZ"), kZeroEdc)}}),
            true);
    laFk_Svt->setText(vynValue(&linia, QStringLiteral("FK_SVT"), kZeroEdc));
    meRabat->setValue(AppLog::vynStrToDouble(vynValue(&linia, QStringLiteral("RABAT")), 0));
    meCena_Sprzedazy->setValue(AppLog::vynStrToDouble(vynValue(&linia, QStringLiteral("CENA_WALUTA_JM_BAZOWA")), 0));
    m_terminRealizacji = vynValue(&linia, QStringLiteral("TERMIN_REALIZACJI"));
}

void TfrZszEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    FormShow();
}

void TfrZszEdc::FormShow()
{
    przeniesFokusEdc(edFk_Gpr);
}

// Collects the variable values, finds the product to order, lets the user set the sale terms and
// adds the item. Answers -1 when an editor refuses its text, 0 when the user must still choose or
// has cancelled, a failed step's own result, and otherwise the result of the add.
int TfrZszEdc::Zatwierdz()
{
    if (!PrzyjmijEdytory(this))
        return -1;   // an editor holds a text it cannot take (told)
    // The choice is demanded only when the set row is visible; in a group without sets neither
    // button matters.
    if (wierszWidoczny(QStringLiteral("lcgKomplety")) && !rbKomplet_Nowy->isChecked()
        && !rbKomplet_Dodaj->isChecked()) {
        informacja(QStringLiteral("Należy wybrać opcję kompletu."));
        return 0;
    }
    TMapa zmienne;
    if (TrybEdycji) {
        TvynTable *warianty = v::Tabela(IDX("MI_PEG"));
        TvynRecordSet wiersze;
        if (warianty)
            warianty->SelectRecordSet(
                &wiersze, warunekEdc(warianty, {{"ID", vynSqlGlobal::woEqual, QString::number(m_wariant->GetId())}}),
                QString(), true);
        // The stored variable values are offered again only when exactly one variant row was
        // found. Empty ones are left out, so they look the same as values never given.
        if (wiersze.size() == 1)
            for (int n = 1; n <= kSloty; ++n) {
                const QString klucz = QStringLiteral("ZM%1_WARTOSC").arg(n);
                if (const QString w = vynValue(&wiersze.front(), klucz); !w.isEmpty())
                    zmienne[klucz] = w;
            }
    }
    TMapa wynikZmiennych;
    const int krok = TLog::OperacjaObiektu(IDX("MI_ZSZ"), sloty::zsz::kPobierzWartosciZmiennych, &zmienne, this,
                                           m_receptura->GetId(), &wynikZmiennych);
    // The step's own result is passed on, so the caller can tell a cancel from an error.
    if (krok <= 0)
        return krok;
    TMapa wejscie;
    // Renames the values for the product search: ZM3_WARTOSC becomes PI_ZM3. A variable without a
    // value is passed as an empty text, so each parameter is present.
    for (int n = 1; n <= kSloty; ++n)
        wejscie[QStringLiteral("PI_ZM%1").arg(n)] = vynValue(&zmienne, QStringLiteral("ZM%1_WARTOSC").arg(n));
    // A definable product is ordered as the variant that fits the entered values; any other is
    // ordered as picked in the combo.
    const int zamowiony = flaga("PRODUKT_DEFINIOWALNY") ? IdentyfikujProdukt(wejscie) : m_produkt->GetId();
    // Has to be set before dodajZamowiony, which passes the ordered product on from this control,
    // as does DodajDoZamowienia.
    laFk_Prd->setValue(QString::number(zamowiony));
    if (zamowiony <= 0)
        return 0;   // nothing added; the form stays open with its values
    // Tells a cancelled dialog from an attempted add, because both may come back with 0.
    bool resetuj = false;
    const int wynik = dodajZamowiony(resetuj);
    if (!resetuj)
        return 0;   // the item dialog was cancelled
    resetDlaNastepnej(wynik);
    return wynik;
}

// Opens the item dialog with the current terms, takes its answers back into the controls and adds
// the item. Without a price list the dialog is skipped and the price is 0. resetuj is set only
// once the add has been attempted.
int TfrZszEdc::dodajZamowiony(bool &resetuj)
{
    TMapa numeracja;
    const int cnn = cennik();
    const QString receptura = QString::number(m_receptura->GetId());
    if (cnn <= 0) {
        meCena_Sprzedazy->setValue(0.0);
    } else {
        TMapa we{{QStringLiteral("PI_RCP_ID"), receptura},
                 {QStringLiteral("PI_PRD_ID"), laFk_Prd->value().toString()},
                 {QStringLiteral("PI_GPR_ID"), m_grupa->GetValue()}};
        TMapa wy;
        AppLog::SPExecute(IDX("SPI_P_NSR_KONFIGURACJA"), &we, &wy);
        // The format "%U" stands for numbers entered by the user: a new item starts with the box
        // ticked, and the dialog keeps it locked.
        const bool uzytkownika = vynValue(&wy, QStringLiteral("PO_NSR_FORMAT")) == QLatin1String("%U");
        TMapa params{{QStringLiteral("FK_CNN"), QString::number(cnn)},
                     {QStringLiteral("FK_KNT"), zamowienie(QStringLiteral("FK_KNT"))},
                     {QStringLiteral("NOWY_KOMPLET"), rbKomplet_Nowy->isChecked() ? AppLog::kJeden : kZeroEdc},
                     {QStringLiteral("TRYB_EDYCJI"), TrybEdycji ? AppLog::kJeden : kZeroEdc}};
        // The dialog gets the ordered product as FK_PEG and the picked one as FK_PRD. Group and
        // variables are read from the first, the price lists shown from the second.
        TMapa wartosci{{QStringLiteral("FK_RCP"), receptura},
                       {QStringLiteral("FK_PEG"), laFk_Prd->value().toString()},
                       {QStringLiteral("FK_PRD"), QString::number(m_produkt->GetId())},
                       {QStringLiteral("ILOSC"), tekstPolaEdc(meIlosc)},
                       {QStringLiteral("CENA"), tekstPolaEdc(meCena_Sprzedazy)},
                       {QStringLiteral("RABAT"), tekstPolaEdc(meRabat)},
                       {QStringLiteral("FK_SVT"), laFk_Svt->text()},
                       {QStringLiteral("TERMIN_REALIZACJI"), m_terminRealizacji}};
        // An existing item brings its own serial-number settings; a new one starts with an empty
        // format and numbering from 1.
        if (IdRekordu != kZeroEdc) {
            const TMapa zrodlo = v::RekordKlucza(v::Tabela(IDX("MI_ZSZ")), IdRekordu);
            wartosci[QStringLiteral("NSR_FORMAT")] = vynValue(&zrodlo, QStringLiteral("NSR_FORMAT"));
            wartosci[QStringLiteral("NSR_NUMER_POCZATKOWY")] =
                vynValue(&zrodlo, QStringLiteral("NSR_NUMER_POCZATKOWY"), AppLog::kJeden);
            wartosci[QStringLiteral("NSR_UZYTKOWNIKA")] =
                vynValue(&zrodlo, QStringLiteral("NSR_UZYTKOWNIKA"), kZeroEdc);
        } else {
            wartosci[QStringLiteral("NSR_FORMAT")] = QString();
            wartosci[QStringLiteral("NSR_NUMER_POCZATKOWY")] = AppLog::kJeden;
            wartosci[QStringLiteral("NSR_UZYTKOWNIKA")] = uzytkownika ? AppLog::kJeden : kZeroEdc;
        }
        if (uzytkownika)
            params[QStringLiteral("NSR_UZYTKOWNIKA_ENABLED")] = kZeroEdc;
        // Anything below 1 leaves before a control has been touched, so a cancelled dialog keeps
        // the form as it was.
        if (!AppIF || AppIF->Dialog(IDX("DI_ZSZ"), &wartosci, &params, this) < 1)
            return 0;
        // The answers go back into the controls first, because DodajDoZamowienia reads price,
        // quantity, discount and rate from there and not from this map.
        meCena_Sprzedazy->setValue(AppLog::vynStrToDouble(vynValue(&wartosci, QStringLiteral("CENA"), kZeroEdc), 0));
        meIlosc->setValue(AppLog::vynStrToDouble(vynValue(&wartosci, QStringLiteral("ILOSC"), kZeroEdc), 0));
        meRabat->setValue(AppLog::vynStrToDouble(vynValue(&wartosci, QStringLiteral("RABAT"), kZeroEdc), 0));
        laFk_Svt->setText(vynValue(&wartosci, QStringLiteral("FK_SVT"), kZeroEdc));
        numeracja[QStringLiteral("NSR_FORMAT")] = vynValue(&wartosci, QStringLiteral("NSR_FORMAT"));
        numeracja[QStringLiteral("NSR_NUMER_POCZATKOWY")] =
            vynValue(&wartosci, QStringLiteral("NSR_NUMER_POCZATKOWY"), AppLog::kJeden);
        numeracja[QStringLiteral("NSR_UZYTKOWNIKA")] = vynValue(&wartosci, QStringLiteral("NSR_UZYTKOWNIKA"), kZeroEdc);
        m_terminRealizacji = vynValue(&wartosci, QStringLiteral("TERMIN_REALIZACJI"));
    }
    const int wynik = DodajDoZamowienia(&numeracja);
    meUwagi_Do_Produkcji->setValue(QString());
    resetuj = true;
    return wynik;
}

// Gathers the item from the controls and hands it to the logic. The caller must have set laFk_Prd
// and the sale terms; the serial-number settings travel apart, in numeracja.
int TfrZszEdc::DodajDoZamowienia(TMapa *numeracja)
{
    // For a new set the number is sent as "0"; for adding to set 3 it is "3". With the set row
    // hidden PI_KOMPLET is "0", which marks the item as standing outside any set.
    const bool nowyKomplet = rbKomplet_Nowy->isChecked();
    TMapa p{
        {QStringLiteral("PI_DEW_ID"), QString::number(m_dokument->GetId())},
        {QStringLiteral("PI_PRD_ID"), laFk_Prd->value().toString()},
        {QStringLiteral("PI_RCP_ID"), QString::number(m_receptura->GetId())},
        {QStringLiteral("PI_KOMPLET"), wierszWidoczny(QStringLiteral("lcgKomplety")) ? AppLog::kJeden : kZeroEdc},
        {QStringLiteral("PI_UWAGI"), meUwagi_Do_Produkcji->value().toString()},
        {QStringLiteral("PI_CENA_SPRZEDAZY"), tekstPolaEdc(meCena_Sprzedazy)},
        {QStringLiteral("PI_RABAT"), tekstPolaEdc(meRabat)},
        {QStringLiteral("PI_ILOSC"), tekstPolaEdc(meIlosc)},
        {QStringLiteral("PI_FK_SVT"), laFk_Svt->text()},
        {QStringLiteral("PI_NUMER_KOMPLETU"), nowyKomplet ? kZeroEdc : QString::number(calkowitaEdc(numerKompletu()))},
        {QStringLiteral("PI_KONFIGURACJA"), QString()},
        {QStringLiteral("PI_TERMIN_REALIZACJI"),
         m_terminRealizacji.isEmpty() ? QStringLiteral("_@NULL") : m_terminRealizacji},
    };
    return TLog::OperacjaObiektu(LogicIndex, sloty::zsz::kDodajPozycje, &p, this, 0, numeracja);
}

// The number is read as the text shown in the combo; an empty text becomes 0 in DodajDoZamowienia.
QString TfrZszEdc::numerKompletu() const
{
    const QComboBox *numery = qobject_cast<const QComboBox *>(cbNumer_Kompletu->inputWidget());
    return numery ? numery->currentText() : QString();
}

// Readies the form for another item of the same order. The open items list, if there is one, is
// refreshed on the new result, the ordered product is cleared so that it cannot be sent twice, and
// the first tab and the first usable field come back. The picked product stays selected.
void TfrZszEdc::resetDlaNastepnej(int wynik)
{
    if (AppIF)
        if (TxfmListaBazowa *otwarta = AppIF->OpenLists.Val(IDX("MI_DPZZO")))
            otwarta->Refresh(wynik);
    laFk_Prd->setValue(kZeroEdc);
    lcMainGroup1->setItemIndex(0);
    przeniesFokusEdc(edFk_Gpr);
}
