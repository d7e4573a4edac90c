// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZszDlg.h"

#include "Convert.h"
#include "Currency.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatSloty.h"
#include "uDicSloty.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynKmn.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cmath>
#include <stdexcept>

namespace w = vyn::widgets;
namespace v = vyn::views;
using AppLog::vynValue;

namespace {

const QString kOpisPola = QStringLiteral("opis...");
const QString kZeroId = QStringLiteral("0");

// Answers null while there is no AppIF, so the methods that query a table directly test the
// pointer first.
TvynTable *tabelaDialogu(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

TvynView *widokDialogu(int identyfikator)
{
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

QLabel *etykieta(const char *nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

QPushButton *przycisk(const char *nazwa, const QString &tekst)
{
    auto *b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(nazwa));
    return b;
}

// The text cannot be typed into; the id behind it is set from code, through the TvynEditId2 that
// PrzypiszKontrolki wraps around the control.
w::ButtonEdit *wybor(const char *nazwa)
{
    return v::Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit,
                                    [](w::EditProperties &p) { p.readOnly = true; });
}

w::CalcEdit *liczba(const char *nazwa, int miejsca)
{
    return v::Edytor<w::CalcEdit>(QLatin1String(nazwa), w::EditKind::Calc, [miejsca](w::EditProperties &p) {
        p.decimalPlaces = miejsca;
        p.alignment = Qt::AlignRight | Qt::AlignVCenter;
    });
}

// An empty editor and a null pointer both count as 0, so the price arithmetic in ControlsDep needs
// no test of its own: a cleared price field simply gives a price after discount of 0.
double wartoscPola(const w::EditorWidget *pole)
{
    const QVariant v = pole ? pole->value() : QVariant();
    return vyn::rtl::VarIsNull(v) ? 0.0 : v.toDouble();
}

// Several controls side by side as one captioned row of the group.
w::LayoutGroup *rzad(w::LayoutGroup *grupa, const char *nazwa, const QString &podpis,
                     std::initializer_list<QWidget *> kontrolki)
{
    // The group is named lcg plus nazwa. AfterCreate hides the whole price-group row by that name,
    // lcgFk_Gcnpr.
    auto *r = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    bool pierwsza = true;
    int i = 0;
    for (QWidget *k : kontrolki) {
        // The first control keeps the bare name and the later ones add their index: for "Fk_Gcnpr"
        // the combo is item Fk_Gcnpr and the button is Fk_Gcnpr1. AfterCreate and ustawGrupyCenowe
        // show and hide items by these names, so reordering the controls of a row changes which
        // one they act on.
        const int numer = i++;
        const QString pozycja = QLatin1String(nazwa) + (numer ? QString::number(numer) : QString());
        w::LayoutItem *p = v::Pozycja(r, pozycja, pierwsza ? podpis : QString(), k);
        p->setCaptionVisible(pierwsza && !podpis.isEmpty());
        pierwsza = false;
    }
    grupa->addItem(r);
    return r;
}

// The setting counts only when it is a whole number from 0 up: " 3 " gives three decimals and "0"
// gives none, while an empty text, "abc" or "-1" falls back to 2.
int precyzjaCen()
{
    bool ok = false;
    const int p = AppLog::Konfiguracja(QStringLiteral("CENY_SPRZEDAZY_PRECYZJA")).trimmed().toInt(&ok);
    return ok && p >= 0 ? p : 2;
}

}   // namespace

// Builds the controls and connects their signals but binds no data. PrzypiszKontrolki then ties
// the controls to the keys of the value map, and AfterCreate works out the price list, price, VAT
// rate and dependent controls. The handler of the price-group combo uses m_cenaGrupy, m_grupa and
// m_cennik without a null test, so that combo must not change before PrzypiszKontrolki has run.
TfrZszDlg::TfrZszDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZszDlg"));
    stxTytul->setText(QStringLiteral(" · CENA SPRZEDAŻY PRODUKTU · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    w::LayoutGroup *g = lcMainGroupControls;

    edFk_Prd = wybor("edFk_Prd");
    edFk_Prd->setEnabled(false);
    v::Pozycja(g, QStringLiteral("Fk_Prd"), QStringLiteral("Produkt"), edFk_Prd);
    edFk_Peg = wybor("edFk_Peg");
    edFk_Cnn = wybor("edFk_Cnn");
    edFk_GcnCn = wybor("edFk_GcnCn");
    v::Pozycja(g, QStringLiteral("Fk_Peg"), QStringLiteral("Egzemplarz"), edFk_Peg);
    v::Pozycja(g, QStringLiteral("Fk_Cnn"), QStringLiteral("Cennik"), edFk_Cnn);
    v::Pozycja(g, QStringLiteral("Fk_GcnCn"), QStringLiteral("Cena grupy"), edFk_GcnCn);
    // These rows stay hidden, yet their controls must exist: the variant, the price list and the
    // group price are kept in them and read through m_wariant, m_cennik and m_cenaGrupy.
    for (const char *ukryta : {"lciFk_Peg", "lciFk_Cnn", "lciFk_GcnCn"})
        w::LayoutGroup::setItemVisible(this, QLatin1String(ukryta), false);

    meIlosc = liczba("meIlosc", 4);
    laJm = etykieta("laJm", QStringLiteral("szt"));
    rzad(g, "Ilosc", QStringLiteral("Ilość"), {meIlosc, laJm});
    cbFk_Gcnpr = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gcnpr"), w::EditKind::ComboBox);
    btZmienGcnpr = przycisk("btZmienGcnpr", QStringLiteral("Zmień"));
    rzad(g, "Fk_Gcnpr", QStringLiteral("Grupa cenowa"), {cbFk_Gcnpr, btZmienGcnpr});
    meCena = liczba("meCena", precyzjaCen());
    laWlt_Kod = etykieta("laWlt_Kod", QStringLiteral("PLN"));
    laBrutto = etykieta("laBrutto", QStringLiteral("brutto"));
    btCeny = przycisk("btCeny", QStringLiteral("Pokaż ceny"));
    rzad(g, "Cena", QStringLiteral("Cena sprzedaży"), {meCena, laWlt_Kod, laBrutto, btCeny});
    meRabat = liczba("meRabat", 2);
    rzad(g, "Rabat", QStringLiteral("Rabat"), {meRabat, etykieta("Label4", QStringLiteral("%"))});
    meCena_Z_Rabatem = liczba("meCena_Z_Rabatem", precyzjaCen());
    // ControlsDep(1) calculates this field, so it takes neither typing nor focus.
    // PrzypiszKontrolki binds it to no key: the price and the discount are handed back, not their
    // result.
    meCena_Z_Rabatem->setReadOnly(true);
    meCena_Z_Rabatem->setFocusPolicy(Qt::NoFocus);
    laWlt_Kod2 = etykieta("laWlt_Kod2", QStringLiteral("PLN"));
    laBrutto2 = etykieta("laBrutto2", QStringLiteral("brutto"));
    rzad(g, "Cena_Z_Rabatem", QStringLiteral("Cena z rabatem"), {meCena_Z_Rabatem, laWlt_Kod2, laBrutto2});
    cbFk_Svt = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    v::Pozycja(g, QStringLiteral("Fk_Svt"), QStringLiteral("Stawka Vat"), cbFk_Svt);
    ckRealizacja = v::Edytor<w::CheckBoxEdit>(QStringLiteral("ckRealizacja"), w::EditKind::CheckBox);
    dtTermin_Realizacji = v::Edytor<w::DateEdit>(QStringLiteral("dtTermin_Realizacji"), w::EditKind::Date);
    rzad(g, "Termin_Realizacji", QStringLiteral("Termin realizacji"), {ckRealizacja, dtTermin_Realizacji});

    lcMainGroup8 = new w::LayoutGroup(QStringLiteral("lcMainGroup8"), w::LayoutGroup::Vertical);
    lcMainGroup8->setCaption(QStringLiteral("Ręczna konfiguracja numeru seryjnego"));
    ckNsrUzytkownika = v::Flaga(QStringLiteral("ckNsrUzytkownika"), QStringLiteral("Numer seryjny wpisywany ręcznie"));
    v::Pozycja(lcMainGroup8, QStringLiteral("NsrUzytkownika"), QString(), ckNsrUzytkownika)->setCaptionVisible(false);
    edNsrFormat = v::Edytor<w::TextEdit>(QStringLiteral("edNsrFormat"), w::EditKind::Text);
    v::Pozycja(lcMainGroup8, QStringLiteral("NsrFormat"), QStringLiteral("Format numeru seryjnego"), edNsrFormat);
    ceNsrNumerPoczatkowy = liczba("ceNsrNumerPoczatkowy", 0);
    v::Pozycja(lcMainGroup8, QStringLiteral("NsrNumerPoczatkowy"), QStringLiteral("Numeracja od"),
               ceNsrNumerPoczatkowy);
    g->addItem(lcMainGroup8);

    lcgZmienne = new w::LayoutGroup(QStringLiteral("lcgZmienne"), w::LayoutGroup::Horizontal);
    lcgZmienne->setCaption(QStringLiteral("Wartości zmiennych"));
    laOpisyZmiennychL = etykieta("laOpisyZmiennychL", QString());
    laWartosciZmiennychL = etykieta("laWartosciZmiennychL", QString());
    laOpisyZmiennychP = etykieta("laOpisyZmiennychP", QString());
    laWartosciZmiennychP = etykieta("laWartosciZmiennychP", QString());
    auto *lewa = new w::LayoutGroup(QStringLiteral("lcgLeft"), w::LayoutGroup::Horizontal);
    auto *prawa = new w::LayoutGroup(QStringLiteral("lcgRight"), w::LayoutGroup::Horizontal);
    const std::pair<w::LayoutGroup *, std::array<QLabel *, 2>> kolumny[] = {
        {lewa, {laOpisyZmiennychL, laWartosciZmiennychL}}, {prawa, {laOpisyZmiennychP, laWartosciZmiennychP}}};
    for (const auto &[kolumna, etykiety] : kolumny) {
        for (QLabel *l : etykiety) {
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // mid(2) drops the la prefix, so laOpisyZmiennychL sits in an item named
            // OpisyZmiennychL.
            v::Pozycja(kolumna, l->objectName().mid(2), QString(), l)->setCaptionVisible(false);
        }
        lcgZmienne->addItem(kolumna);
    }
    g->addItem(lcgZmienne);
    // Stays hidden until PokazWartosciZmiennych has found variable values to show for the ordered
    // variant.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgZmienne"), false);
    btSzacujWartosc = przycisk("btSzacujWartosc", QStringLiteral("Szacuj wartość"));
    v::Pozycja(g, QStringLiteral("SzacujWartosc"), QString(), btSzacujWartosc)->setCaptionVisible(false);

    connect(btZmienGcnpr, &QPushButton::clicked, this, [this] { btZmienGcnprClick(); });
    connect(btCeny, &QPushButton::clicked, this, [this] { btCenyClick(); });
    connect(btSzacujWartosc, &QPushButton::clicked, this, [this] { SzacujWartosc(); });
    connect(cbFk_Gcnpr, &w::EditorWidget::valueChanged, this, [this] { cbFk_GcnprChangeId(); });
    // The price and the discount share one handler, so the price after discount follows whichever
    // of the two changes.
    for (w::EditorWidget *e : std::initializer_list<w::EditorWidget *>{meCena, meRabat})
        connect(e, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
    connect(ckNsrUzytkownika, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
    connect(ckRealizacja, &w::EditorWidget::valueChanged, this,
            [this] { dtTermin_Realizacji->setEnabled(v::Zaznaczony(ckRealizacja)); });
    resize(520, 420);
}

TfrZszDlg::~TfrZszDlg() = default;

// Each row of the map ties a key to its control. The raw pointers go with the map to
// RejestrujKontrolki and this class deletes none of them; m_cennik and m_cenaGrupy stand in no row
// and are therefore held in unique_ptr. Has to run before AfterCreate, which uses these members
// without testing them.
void TfrZszDlg::PrzypiszKontrolki()
{
    m_produkt = new TvynEditId2(edFk_Prd, kZeroId);
    m_wariant = new TvynEditId2(edFk_Peg, kZeroId);
    m_cennik = std::make_unique<TvynEditId2>(edFk_Cnn, QString());
    m_cenaGrupy = std::make_unique<TvynEditId2>(edFk_GcnCn, QString());
    m_grupa = new TvynComboBoxId2(cbFk_Gcnpr, kZeroId, false);
    // Id 0 means no group to ustawGrupyCenowe and cbFk_GcnprChangeId.
    m_grupa->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("NIE PRZYDZIELONO"));
    m_stawka = new TvynComboBoxId2(cbFk_Svt, kZeroId, false);
    const auto kalkulator = [](w::CalcEdit *e) { return new TvynDbControl2(e, kZeroId, 0); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PEG")] = {m_wariant, kOpisPola, 10, true};
    m[QStringLiteral("FK_GCNPR")] = {m_grupa, kOpisPola, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, kOpisPola, 10, true};
    m[QStringLiteral("ILOSC")] = {kalkulator(meIlosc), QStringLiteral("Ilość"), 12, true};
    m[QStringLiteral("RABAT")] = {kalkulator(meRabat), QStringLiteral("Rabat"), 12, true};
    m[QStringLiteral("CENA")] = {kalkulator(meCena), QStringLiteral("Cena sprzedaży"), 12, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, kOpisPola, 10, true};
    m[QStringLiteral("NSR_UZYTKOWNIKA")] = {new TvynDbControl2(ckNsrUzytkownika, TAppInterface::CheckBoxStd, false),
                                            QStringLiteral("Numer seryjny wpisywany ręcznie"), 10, true};
    m[QStringLiteral("NSR_FORMAT")] = {new TvynDbControl2(edNsrFormat, QString(), 0),
                                       QStringLiteral("Format numeru seryjnego"), 50, true};
    m[QStringLiteral("NSR_NUMER_POCZATKOWY")] = {kalkulator(ceNsrNumerPoczatkowy), QStringLiteral("Numeracja od"), 9,
                                                 true};
    // One key served by two controls: the check box says whether there is a date and the picker
    // holds it.
    m[QStringLiteral("TERMIN_REALIZACJI")] = {
        new TvynDbControl2(ckRealizacja, dtTermin_Realizacji, QString(), QDateTime::currentDateTime()), kOpisPola, 0,
        true};
    RejestrujKontrolki(&m);

    m_produkt->SetView(tabelaDialogu(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    // The variant is looked up among the products too, because FK_PEG carries the id of the
    // product actually ordered. It may differ from FK_PRD, the product picked in the item editor.
    m_wariant->SetView(tabelaDialogu(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    m_cennik->SetView(widokDialogu(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
    m_cenaGrupy->SetView(tabelaDialogu(IDX("MI_GCNCN")), QStringLiteral("CENA"), QString());
    // Sorted by value downwards, so the highest rate comes first in the list.
    m_stawka->SetView(widokDialogu(IDX("MI_SVT")), QStringLiteral("KOD"), TLog::Warianty(IDX("MI_SVT"), this),
                      QStringLiteral("WARTOSC DESC"));
}

// Reads a column of the picked product's record; empty while PrzypiszKontrolki has not yet created
// m_produkt.
QString TfrZszDlg::produkt(const QString &kolumna) const
{
    return m_produkt ? m_produkt->GetValue(kolumna) : QString();
}

// The id as text, ready for conditions and parameter maps; "0" stands for no variant.
QString TfrZszDlg::wariant() const
{
    return QString::number(m_wariant ? m_wariant->GetId() : 0);
}

// Gives 0 when no group price is selected, which cannot be told from a price of 0. zapiszGrupe
// therefore tests the id in m_cenaGrupy before it compares prices.
double TfrZszDlg::cenaGrupy() const
{
    return AppLog::vynStrToDouble(m_cenaGrupy ? m_cenaGrupy->GetValue(QStringLiteral("CENA")) : QString(), 0);
}

// The order of steps matters. The price list is set before the base AfterCreate, because any group
// change from then on looks up its price in that list. Then come the price, by group or by
// product, and the VAT rate, and last the dependent controls, which read what the earlier steps
// have set.
void TfrZszDlg::AfterCreate()
{
    // A missing key counts as "1", so only an explicit "0" locks the box. The item editor sends
    // "0" when the numbering format of the product is "%U".
    if (vynValue(Params, QStringLiteral("NSR_UZYTKOWNIKA_ENABLED"), QStringLiteral("1")) == QLatin1String("0"))
        ckNsrUzytkownika->setEnabled(false);
    bool cennikLiczba = false;
    const int cennik = vynValue(Params, QStringLiteral("FK_CNN")).trimmed().toInt(&cennikLiczba);
    if (!cennikLiczba)
        throw std::invalid_argument("TfrZszDlg: FK_CNN is no integer");
    m_cennik->ChangeId(cennik);
    edFk_CnnChange();
    TxfrDialog::AfterCreate();
    // The discount is shown as a positive percentage: -10 and 10 both become 10, so ControlsDep(1)
    // subtracts a loaded discount whichever sign it came with.
    meRabat->setValue(std::abs(wartoscPola(meRabat)));
    const bool nowa = vynValue(Params, QStringLiteral("TRYB_EDYCJI"), kZeroId) == QLatin1String("0");
    if (produkt(QStringLiteral("RD_GRUPY_CENOWE")) == QLatin1String("1")) {
        ustawGrupyCenowe();
    } else {
        // Without group prices the combo, its button and the row around them are all hidden, and
        // the price of a new item comes from the product logic instead.
        for (const char *ukryta : {"lciFk_Gcnpr", "lciFk_Gcnpr1"})
            w::LayoutGroup::setItemVisible(this, QLatin1String(ukryta), false);
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgFk_Gcnpr"), false);
        TAppMapa p{{QStringLiteral("FK_CNN"), QString::number(m_cennik->GetId())},
                   {QStringLiteral("FK_KNT"), vynValue(Params, QStringLiteral("FK_KNT"))}};
        TAppMapa wynik;
        // nowa is tested first, so for an edited item the operation is not called and the loaded
        // price stays. A result of 0 or less also leaves the price alone.
        if (nowa
            && TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kCenaSprzedazy, &p, this, m_wariant->GetId(), &wynik)
                > 0)
            meCena->setValue(AppLog::vynStrToDouble(vynValue(&wynik, QStringLiteral("CENA")), 0));
    }
    if (nowa) {
        const std::map<QString, QString> kontrahent =
            v::RekordKlucza(tabelaDialogu(IDX("MI_KNT")), vynValue(Params, QStringLiteral("FK_KNT"), kZeroId));
        // Needed only for a counterparty whose KRAJ_STATUS is above 0: "0%" is preselected when
        // the product's USLUGA is "0", and "np." otherwise. A counterparty that is not found reads
        // as 0 and keeps the rate that was passed in.
        const QString zerowa =
            produkt(QStringLiteral("USLUGA")) == QLatin1String("0") ? QStringLiteral("0%") : QStringLiteral("np.");
        // Without an entry of that text the selection stays.
        const auto *stawki = qobject_cast<const QComboBox *>(cbFk_Svt->inputWidget());
        if (AppLog::vynIntValue(&kontrahent, QStringLiteral("KRAJ_STATUS"), 0) > 0 && stawki
            && stawki->findText(zerowa, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            m_stawka->ChangeId(zerowa);
    } else {
        ControlsDep(3);
    }
    laJm->setText(produkt(QStringLiteral("RD_JM_SYMBOL")));
    // Called outright, so the derived controls are right even when none of the steps above changed
    // a value and raised a signal.
    ControlsDep(1);
    ControlsDep(2);
    dtTermin_Realizacji->setEnabled(v::Zaznaczony(ckRealizacja));
    PokazWartosciZmiennych();
    PrzebudujUklad();
    SetFormWeightAndHeight();
}

// Offers the groups of the picked product and selects the one stored on the ordered variant, then
// takes over that group's price. Runs once, from AfterCreate, and only for products that have
// group prices; for others m_grupaWariantu stays 0.
void TfrZszDlg::ustawGrupyCenowe()
{
    const QString prd = QString::number(m_produkt->GetId());
    m_grupa->SetView(tabelaDialogu(IDX("MI_GCNPR")), QStringLiteral("KOD"), QStringLiteral(" WHERE FK_PRD = ") + prd,
                     QStringLiteral("KOD COLLATE UNICODE_CI"));
    // Read from the variant's own record and not through m_produkt, since that is where the group
    // is stored. zapiszGrupe compares the choice with this value and writes a new one back to the
    // same record.
    const std::map<QString, QString> rekord = v::RekordKlucza(tabelaDialogu(IDX("MI_PRD")), wariant());
    m_grupaWariantu = AppLog::vynIntValue(&rekord, QStringLiteral("FK_GCNPR"), 0);
    m_grupa->ChangeId(m_grupaWariantu);
    cbFk_GcnprChangeId();
    // With no group the combo is open at once and the button has nothing to do, so it is hidden.
    // With a group the combo is locked until btZmienGcnprClick opens it.
    const bool wolna = m_grupa->GetId() == 0;
    cbFk_Gcnpr->setEnabled(wolna);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciFk_Gcnpr1"), !wolna);
}

// Copies the currency and the BRUTTO_ text of the price list beside both prices, so the price and
// the price after discount cannot show different units.
void TfrZszDlg::edFk_CnnChange()
{
    const QString waluta = m_cennik->GetValue(QStringLiteral("WLT_KOD"));
    const QString brutto = m_cennik->GetValue(QStringLiteral("BRUTTO_"));
    for (QLabel *l : {laWlt_Kod, laWlt_Kod2})
        l->setText(waluta);
    for (QLabel *l : {laBrutto, laBrutto2})
        l->setText(brutto);
}

// Finds the row for the chosen group and the current price list, keeps its id in m_cenaGrupy and
// copies its price into meCena. With no table, no group or no such row it ends early: m_cenaGrupy
// is then null, meCena keeps its value and zapiszGrupe has no group price to compare with.
void TfrZszDlg::cbFk_GcnprChangeId()
{
    // Only the selected group's own row in this price list: another group's price is never taken.
    m_cenaGrupy->SetNullId();
    TvynTable *ceny = tabelaDialogu(IDX("MI_GCNCN"));
    const int grupa = m_grupa->GetId();
    if (!ceny || grupa <= 0)
        return;
    const TvynRecord warunek{{QStringLiteral("FK_GCNPR"), QString::number(grupa)},
                             {QStringLiteral("FK_CNN"), QString::number(m_cennik->GetId())}};
    TvynRecord wiersz;
    if (ceny->SelectRecordWhere(&wiersz, ceny->MakeWhere(&warunek, QString()), true) <= 0)
        return;
    // Has to come before the next line, because cenaGrupy() reads the price through m_cenaGrupy.
    m_cenaGrupy->ChangeId(AppLog::vynIntValue(&wiersz, QStringLiteral("ID"), 0));
    meCena->setValue(cenaGrupy());
    ControlsDep(1);
}

// Opens the combo for the rest of the dialog's life; nothing locks it again.
void TfrZszDlg::btZmienGcnprClick()
{
    cbFk_Gcnpr->setEnabled(true);
    btZmienGcnpr->setEnabled(false);
}

void TfrZszDlg::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1: {
        // The discount amount is worked out in Currency and rounded to two decimals before it is
        // subtracted: 49.99 at 10% gives 4.999, rounded to 5.00, so the field shows 44.99.
        const vyn::rtl::Currency p = vyn::rtl::Currency::fromDouble(wartoscPola(meCena));
        const vyn::rtl::Currency d = vyn::rtl::Currency::fromDouble(wartoscPola(meRabat));
        const vyn::rtl::Currency rabat = (p * d * vyn::rtl::Currency::fromDouble(0.01)).rounded(2);
        meCena_Z_Rabatem->setValue((p - rabat).toDouble());
        break;
    }
    case 2: {
        const bool reczny = v::Zaznaczony(ckNsrUzytkownika);
        edNsrFormat->setEnabled(reczny);
        ceNsrNumerPoczatkowy->setEnabled(reczny);
        // Without manual numbering the fields go back to an empty format and 1, so a format typed
        // before the box was cleared is not kept. SprawdzPoprawnosc asks for a format only when
        // the box is ticked.
        if (!reczny) {
            edNsrFormat->setValue(QString());
            ceNsrNumerPoczatkowy->setValue(1);
        }
        break;
    }
    case 3: lcMainGroup8->setEnabled(false); break;
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
        break;
    }
}

void TfrZszDlg::btCenyClick()
{
    if (!AppIF)
        return;
    // The list is limited to rows whose FK_PRD is the picked product.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
               {QStringLiteral("_@FK_VALUE"), QString::number(m_produkt->GetId())},
               {QStringLiteral("_@TITLE"), QStringLiteral(" CENY ")}};
    // The list stands on the product's price in the order's price list, when it has one.
    TvynView *ceny = tabelaDialogu(IDX("MI_CEN"));
    if (ceny) {
        const TvynRecord warunek{{QStringLiteral("FK_PRD"), QString::number(m_produkt->GetId())},
                                 {QStringLiteral("FK_CNN"), QString::number(m_cennik->GetId())}};
        TvynRecord wiersz;
        if (ceny->SelectRecordWhere(&wiersz, ceny->MakeWhere(&warunek, QString()), true) > 0)
            p[QStringLiteral("_@LOCATE")] = vynValue(&wiersz, QStringLiteral("ID"));
    }
    AppIF->fmLista(IDX("MI_CEN"), true, IDX("MI_CEN"), IDX("MI_CEN"), &p, this);
}

// The group appears only when a MI_PEG row names the ordered variant as its FK_PRD_EGZEMPLARZ and
// the logic answers above 0 for that row's recipe. A product without such a row leaves the group
// hidden, with no message.
void TfrZszDlg::PokazWartosciZmiennych()
{
    TvynTable *warianty = tabelaDialogu(IDX("MI_PEG"));
    if (!warianty)
        return;
    const TvynRecord warunek{{QStringLiteral("FK_PRD_EGZEMPLARZ"), wariant()}};
    TvynRecordSet wiersze;
    warianty->SelectRecordSet(&wiersze, warianty->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
    if (wiersze.empty())
        return;
    // The rows are sorted by ID, so with several of them the lowest id is the one shown.
    const TvynRecord &wiersz = wiersze.front();
    TAppMapa p;
    TAppMapa wynik;
    if (TLog::OperacjaObiektu(IDX("MI_ZSZ"), sloty::zsz::kZmienneDlaReceptury, &p, this,
                              AppLog::vynIntValue(&wiersz, QStringLiteral("FK_RCP"), 0), &wynik)
        <= 0)
        return;
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgZmienne"), true);
    QString opisy[2];
    QString wartosci[2];
    int pokazane = 0;
    for (int n = 1; n <= 10; ++n) {
        const QString wartosc = vynValue(&wiersz, QStringLiteral("ZM%1_WARTOSC").arg(n));
        if (wartosc.isEmpty())
            continue;
        // Filled variables are counted, not their numbers: with 1, 2, 3, 5, 7 and 9 filled, the
        // first five go to the left column and 9, as the sixth, to the right.
        const int kolumna = pokazane++ < 5 ? 0 : 1;
        // Description and value stand in two neighbouring labels and match only by line, so both
        // texts must grow by one line together.
        opisy[kolumna] += AppLog::Konfiguracja(QStringLiteral("ZM%1").arg(n)) + u'\n';
        wartosci[kolumna] += QStringLiteral(" = ") + wartosc + u'\n';
    }
    // Cuts the line end left after the last entry, so that a label is not one empty line too tall.
    const auto obetnij = [](QString t) {
        while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'\n' || t.back() == u'\r'))
            t.chop(1);
        return t;
    };
    laOpisyZmiennychL->setText(obetnij(opisy[0]));
    laWartosciZmiennychL->setText(obetnij(wartosci[0]));
    laOpisyZmiennychP->setText(obetnij(opisy[1]));
    laWartosciZmiennychP->setText(obetnij(wartosci[1]));
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgRight"), !laOpisyZmiennychP->text().isEmpty());
}

// Joins two estimates: the material value from the order item logic and the labour values from a
// stored procedure. Both are run before either result is checked, and the window opens only when
// each has answered at least 1.
bool TfrZszDlg::SzacujWartosc()
{
    const QString receptura = vynValue(Wartosci, QStringLiteral("FK_RCP"), kZeroId);
    TAppMapa p{{QStringLiteral("FK_PRD_EGZEMPLARZ"), wariant()}, {QStringLiteral("FK_RCP"), receptura}};
    TAppMapa surowce;
    const int r = TLog::OperacjaObiektu(IDX("MI_ZSZ"), sloty::zsz::kSzacujWartoscZeWzoru, &p, this, 0, &surowce);
    TAppMapa we{{QStringLiteral("PI_ZSZ_ID"), kZeroId}, {QStringLiteral("PI_RCP_ID"), receptura}};
    TAppMapa wy;
    const int procedura = AppLog::SPExecute(IDX("SPI_P_ZSZ_SZACUJ_WARTOSC"), &we, &wy);
    if (r < 1 || procedura < 1 || !AppIF)
        return false;
    // Formats an amount with two decimals; a value that is missing or cannot be read as a number
    // becomes zero.
    const auto kwota = [](const QString &tekst) {
        return vyn::rtl::FormatFloat(QStringLiteral("0.00"),
                                     vyn::rtl::Currency::fromDouble(AppLog::vynStrToDouble(tekst, 0)).toDouble());
    };
    TAppMapa forma{{QStringLiteral("FK_RCP"), receptura},
                   {QStringLiteral("WARTOSC_SUROWCOW"), kwota(vynValue(&surowce, QStringLiteral("WARTOSC_SUROWCOW")))},
                   {QStringLiteral("ROBOCIZNA_NORMA"), kwota(vynValue(&wy, QStringLiteral("PO_ROBOCIZNA_NORMA")))},
                   {QStringLiteral("ROBOCIZNA_AKORD"), kwota(vynValue(&wy, QStringLiteral("PO_ROBOCIZNA_AKORD")))}};
    const int n = IDX("FFI_ZSZWARTOSC");
    const TFreeFormOpener otworz = AppIF->FreeForms.Val(n);
    // An index without an opener gives false, the same answer as a failed estimate.
    if (!otworz)
        return false;
    otworz(n, this, &forma);
    return true;
}

// Makes two separate offers: to store the newly chosen group on the variant, then to store the
// typed price as the price of the group. The second applies only to a variant that already had a
// group when the dialog opened.
void TfrZszDlg::zapiszGrupe()
{
    const int grupa = m_grupa->GetId();
    TLog *produkty = AppIF ? AppIF->Logs.Val(IDX("MI_PRD")) : nullptr;
    // A variant without a group takes the new one unasked (0 to 7), while replacing one (4 to 7)
    // asks first and goes on unless the answer is No. The tests run left to right, so an unchanged
    // group asks nothing, and the edit right is checked last.
    if (grupa != m_grupaWariantu && produkty
        && (m_grupaWariantu <= 0
            || AppIF->Kom(QStringLiteral("Zmieniono grupę cenową dla wybranego produktu. Czy zapamiętać zmianę?"),
                          vynKmn::kmnZapytanie)
                != vynKmn::odpNie)
        && produkty->Prawo(TLog::Polecenie::Edytuj, wariant()) > 0) {
        TAppMapa pole{{QStringLiteral("FK_GCNPR"), QString::number(grupa)}};
        QString kolumna;
        produkty->Zapisz(true, wariant(), kolumna, &pole, false, true);
    }
    const double cena = wartoscPola(meCena);
    // Nothing to offer when the variant had no group, no group price was found or the price is
    // unchanged. A non-null produkty also proves that AppIF is set, which is why it is used below
    // without a test.
    if (m_grupaWariantu <= 0 || m_cenaGrupy->GetId() <= 0 || cena == cenaGrupy() || !produkty)
        return;
    const QString nazwa = cbFk_Gcnpr->value().isNull() ? QString() : m_grupa->GetValue(QStringLiteral("KOD"));
    // Only an explicit Yes changes the group price, since that price is shared by whatever else
    // uses the group.
    if (AppIF->Kom(QStringLiteral("Wprowadzona cena różni się od ceny określonej dla grupy cenowej '") + nazwa
                       + QStringLiteral("'. Czy zmienić cenę w grupie cenowej ") + nazwa
                       + QStringLiteral(" dla produktu ") + edFk_Prd->text() + QStringLiteral("?"),
                   vynKmn::kmnZapytanie)
            != vynKmn::odpTak
        || produkty->Prawo(TLog::Polecenie::Edytuj, wariant()) <= 0)
        return;
    TvynRecord zmiana{{QStringLiteral("CENA"), vyn::rtl::FloatToStr(cena)}};
    QString kolumna;
    if (TvynTable *ceny = tabelaDialogu(IDX("MI_GCNCN")))
        ceny->UpdatePk(&zmiana, kolumna, QString::number(m_cenaGrupy->GetId()), true, true);
}

// Answers 1 to accept and 0 to keep the dialog open. The checks read Wartosci and not the
// controls, so the entered values must already have been copied there. zapiszGrupe runs first, so
// its questions come before any message from the checks.
int TfrZszDlg::SprawdzPoprawnosc()
{
    zapiszGrupe();
    // Answers 0 whether or not there is an AppIF to show the text, so a check can return the call
    // directly.
    const auto informacja = [](const QString &tekst) {
        if (AppIF)
            AppIF->Kom(tekst, vynKmn::kmnInformacja);
        return 0;
    };
    if (vynValue(Wartosci, QStringLiteral("NSR_UZYTKOWNIKA"), kZeroId) == QLatin1String("1")
        && vynValue(Wartosci, QStringLiteral("NSR_FORMAT")).trimmed().isEmpty())
        return informacja(QStringLiteral("Pole 'Format numeru seryjnego' nie może być puste!"));
    // An empty or unreadable quantity reads as 0 and is refused like a typed 0.
    if (AppLog::vynStrToDouble(vynValue(Wartosci, QStringLiteral("ILOSC")), 0) <= 0)
        return informacja(QStringLiteral("Proszę wpisać ilość!"));
    return 1;
}
