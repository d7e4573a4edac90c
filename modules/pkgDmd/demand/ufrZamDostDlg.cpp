// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZamDostDlg.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;
using AppLog::vynIntValue;
using AppLog::vynStrToDouble;
using AppLog::vynValue;

namespace {

// The demand and stock of one product over the demand view.
const QString kPolaStanow = QStringLiteral(
    "COALESCE(SUM(ILOSC_NIEZAREZERWOWANA),0) AS ILOSC_NIEZAREZERWOWANA, SUM(DISTINCT STAN_DYSPOZYCYJNY) AS "
    "STAN_DYSPOZYCYJNY, SUM(DISTINCT STAN) AS STAN, SUM(DISTINCT ILOSC_ZAMOWIONA) AS ILOSC_ZAMOWIONA, CASE WHEN SUM( "
    "DISTINCT STAN_DYSPOZYCYJNY ) >= SUM( ILOSC_NIEZAREZERWOWANA ) THEN 0 ELSE SUM( ILOSC_NIEZAREZERWOWANA ) - SUM( "
    "DISTINCT STAN_DYSPOZYCYJNY ) END AS ILOSC_BRAKUJACA");

// Keys of JednostkaZamowienia. They are also the column names read from MI_PRD2JM, while the
// supplier's terms use JM_ names that jednostkaZamowienia translates into these.
const QString kSymbol = QStringLiteral("SYMBOL");
const QString kLicznik = QStringLiteral("PRZELICZNIK_LICZNIK");
const QString kMianownik = QStringLiteral("PRZELICZNIK_MIANOWNIK");
const QString kZamawiacPo = QStringLiteral("ZAMAWIAC_PO");

// Fields start at 0 and disabled. Only meIlosc_Zamawiana_Jm asks to be enabled, so it is the one
// quantity the user can type; the others are filled by code.
w::CalcEdit *liczba(const QString &nazwa, bool wlaczona = false)
{
    w::CalcEdit *pole = vyn::views::Kalkulator(nazwa, "cxerIlosc");
    pole->setValue(0.0);
    pole->setEnabled(wlaczona);
    return pole;
}

// The caption is captured by value, so the lambda does not depend on the caller's string staying
// alive.
w::CheckBoxEdit *pole(const QString &nazwa, const QString &napis)
{
    return vyn::views::Edytor<w::CheckBoxEdit>(
        nazwa, w::EditKind::CheckBox, [napis](w::EditProperties &p) { p.extra[QStringLiteral("Caption")] = napis; });
}

QLabel *etykieta(const QString &nazwa, const QString &tekst = QString())
{
    auto *l = new QLabel(tekst);
    l->setObjectName(nazwa);
    return l;
}

// A value that cannot be read as a number counts as 0.
double wartosc(const w::CalcEdit *pole)
{
    return pole->value().toDouble();
}

// The number of the record's field, 0 when empty.
double liczbaZ(const TvynRecord &rekord, const char *pole)
{
    const auto it = rekord.find(QLatin1String(pole));
    return it == rekord.end() ? 0 : vynStrToDouble(it->second.trimmed(), 0);
}

// A row of the layout: the captioned controls side by side.
void wiersz(w::LayoutGroup *grupa, const QString &nazwa, std::initializer_list<std::pair<QString, QWidget *>> pola)
{
    // The "lcg" prefix matters outside this helper: the constructor hides the row called Dokument
    // by looking for lcgDokument.
    auto *r = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(r);
    int i = 0;
    for (const auto &[napis, kontrolka] : pola) {
        // Items are numbered from 0 within their row, so the row Produkt holds Produkt0 and
        // Produkt1. Two rows with one name would produce clashing item names.
        w::LayoutItem *p = vyn::views::Pozycja(r, nazwa + QString::number(i++), napis, kontrolka);
        if (napis.isEmpty())
            p->setCaptionVisible(false);
    }
}

}   // namespace

// Builds the controls, then the layout rows, then the key wrappers, and connects signals last, so
// the starting values set on the way cannot reach ControlsDep before the wrappers exist. No
// product data is read here; that waits for AfterCreate.
TfrZamDostDlg::TfrZamDostDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZamDostDlg"));
    stxTytul->setText(QStringLiteral(" · GENEROWANIE ZAMÓWIENIA DO DOSTAWCY · "));
    stxTytul->adjustSize();
    namespace v = vyn::views;
    edFk_Prd = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    edFk_Prd->setEnabled(false);
    edJm = v::Edytor<w::TextEdit>(QStringLiteral("edJm"), w::EditKind::Text);
    edJm->setEnabled(false);
    meZapotrzebowanie = liczba(QStringLiteral("meZapotrzebowanie"));
    meStan_Dyspozycyjny = liczba(QStringLiteral("meStan_Dyspozycyjny"));
    meIlosc_Calkowita = liczba(QStringLiteral("meIlosc_Calkowita"));
    meIlosc_Brakujaca = liczba(QStringLiteral("meIlosc_Brakujaca"));
    meIlosc_Zamowiona = liczba(QStringLiteral("meIlosc_Zamowiona"));
    ckIlosc_Zamowiona = pole(QStringLiteral("ckIlosc_Zamowiona"), QStringLiteral("Uwzględnij"));
    meStan_Minimalny = liczba(QStringLiteral("meStan_Minimalny"));
    ckStan_Minimalny = pole(QStringLiteral("ckStan_Minimalny"), QStringLiteral("Uwzględnij"));
    meZamawiac_Po = liczba(QStringLiteral("meZamawiac_Po"));
    ckZamawiac_Po = pole(QStringLiteral("ckZamawiac_Po"), QStringLiteral("Uwzględnij"));
    // The suggestion is kept twice, here in the base unit and in meIlosc_Sugerowana_Jm in the
    // ordering unit. Only the second is copied to the amount being ordered.
    meIlosc_Sugerowana = liczba(QStringLiteral("meIlosc_Sugerowana"));
    sbAuto = new QToolButton;
    sbAuto->setObjectName(QStringLiteral("sbAuto"));
    sbAuto->setText(QStringLiteral("A"));
    sbAuto->setCheckable(true);
    // While this is on, each changed suggestion overwrites the ordered amount; switched off, a
    // typed amount survives. The button has no handler and is merely read in section 2, so
    // pressing it copies nothing by itself.
    sbAuto->setChecked(true);
    sbAuto->setToolTip(QStringLiteral("Automatycznie wypełniaj ilością sugerowaną"));
    meIlosc_Sugerowana_Jm = liczba(QStringLiteral("meIlosc_Sugerowana_Jm"));
    lclJm_Domyslna = etykieta(QStringLiteral("lclJm_Domyslna"));
    meIlosc_Zamawiana_Jm = liczba(QStringLiteral("meIlosc_Zamawiana_Jm"), true);
    lclJm_Domyslna2 = etykieta(QStringLiteral("lclJm_Domyslna2"));
    cbFk_Knt = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Knt"), w::EditKind::ComboBox);
    ckInny_Asortyment =
        pole(QStringLiteral("ckInny_Asortyment"), QStringLiteral("Zamów pozostały brakujący asortyment tego dostawcy"));
    ckAsortyment_Dostepny = pole(QStringLiteral("ckAsortyment_Dostepny"),
                                 QStringLiteral("Dodaj do zamówienia także dostępny asortyment tego dostawcy"));
    cbFk_Dew = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Dew"), w::EditKind::ComboBox);
    Label19 = etykieta(QStringLiteral("Label19"), QStringLiteral("Zamówienia w brudnopisie "));

    w::LayoutGroup *g = lcMainGroupControls;
    wiersz(g, QStringLiteral("Produkt"),
           {{QStringLiteral("Asortyment"), edFk_Prd}, {QStringLiteral("Jm bazowa"), edJm}});
    wiersz(g, QStringLiteral("Stany"),
           {{QStringLiteral("Zapotrzebowanie"), meZapotrzebowanie},
            {QStringLiteral("Ilość dyspozycyjna"), meStan_Dyspozycyjny},
            {QStringLiteral("Stan całkowity"), meIlosc_Calkowita}});
    wiersz(g, QStringLiteral("Brak"), {{QStringLiteral("Ilość brakująca"), meIlosc_Brakujaca}});
    wiersz(g, QStringLiteral("Zamowiona"),
           {{QStringLiteral("Ilość zamówiona"), meIlosc_Zamowiona}, {QString(), ckIlosc_Zamowiona}});
    wiersz(g, QStringLiteral("Minimalny"),
           {{QStringLiteral("Stan minimalny"), meStan_Minimalny}, {QString(), ckStan_Minimalny}});
    wiersz(g, QStringLiteral("ZamawiacPo"),
           {{QStringLiteral("Zamawiać po"), meZamawiac_Po}, {QString(), ckZamawiac_Po}});
    wiersz(g, QStringLiteral("Sugerowana"),
           {{QStringLiteral("Ilość sugerowana"), meIlosc_Sugerowana},
            {QString(), sbAuto},
            {QStringLiteral("w domyślnej jm"), meIlosc_Sugerowana_Jm},
            {QString(), lclJm_Domyslna}});
    wiersz(g, QStringLiteral("Zamawiana"),
           {{QStringLiteral("Ilość zamawiana"), meIlosc_Zamawiana_Jm}, {QString(), lclJm_Domyslna2}});
    wiersz(g, QStringLiteral("Dostawca"), {{QStringLiteral("Dostawca"), cbFk_Knt}});
    wiersz(g, QStringLiteral("Inny"), {{QStringLiteral("Inny asortyment"), ckInny_Asortyment}});
    wiersz(g, QStringLiteral("Dostepny"), {{QString(), ckAsortyment_Dostepny}});
    wiersz(g, QStringLiteral("Dokument"), {{QString(), Label19}, {QString(), cbFk_Dew}});
    // The draft-order choice is kept out of sight, but its controls still exist: m_dokument wraps
    // cbFk_Dew and is registered as FK_DEW, so they cannot simply be dropped.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgDokument"), false);
    cbFk_Dew->setVisible(false);
    Label19->setVisible(false);

    // The handlers connected below work through these wrappers, so they have to be created first.
    m_produkt = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    m_dostawca = new TvynComboBoxId2(cbFk_Knt, QStringLiteral("0"), false);
    m_dokument = new TvynComboBoxId2(cbFk_Dew, QStringLiteral("0"), false);

    // The product leads to section 3, the supplier to 4, the three tick boxes to 1 and both
    // suggestion fields to 2.
    connect(edFk_Prd, &w::EditorWidget::valueChanged, this, &TfrZamDostDlg::edFk_PrdPropertiesChange);
    connect(cbFk_Knt, &w::EditorWidget::valueChanged, this, &TfrZamDostDlg::cbFk_KntPropertiesChange);
    connect(ckStan_Minimalny, &w::EditorWidget::valueChanged, this, &TfrZamDostDlg::ckStan_MinimalnyClick);
    connect(ckIlosc_Zamowiona, &w::EditorWidget::valueChanged, this, &TfrZamDostDlg::ckIlosc_ZamowionaClick);
    connect(ckZamawiac_Po, &w::EditorWidget::valueChanged, this, &TfrZamDostDlg::ckZamawiac_PoClick);
    connect(meIlosc_Sugerowana, &w::EditorWidget::valueChanged, this, &TfrZamDostDlg::meIlosc_SugerowanaChange);
    // This field needs the connection as well, since it is the one section 2 copies. A change in
    // the ordering unit alone, with the base quantity unchanged, must still reach the ordered
    // amount.
    connect(meIlosc_Sugerowana_Jm, &w::EditorWidget::valueChanged, this, &TfrZamDostDlg::meIlosc_SugerowanaChange);
}

TfrZamDostDlg::~TfrZamDostDlg() = default;

// Binds the controls to the keys under which the dialog's values are exchanged; renaming a key
// changes what the dialog's caller has to read.
void TfrZamDostDlg::PrzypiszKontrolki()
{
    // The default differs by group: the two boxes that widen the order to other goods start
    // unticked, the three that shape the suggestion start ticked.
    const auto zaznaczenie = [](w::CheckBoxEdit *pole, bool domyslnie) {
        return new TvynDbControl2(pole, &TAppInterface::CheckBoxStd, domyslnie);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Asortyment"), 35, true};
    m[QStringLiteral("ILOSC_ZAMAWIANA")] = {new TvynDbControl2(meIlosc_Zamawiana_Jm, QStringLiteral("0"), 0),
                                            QStringLiteral("Ilość zamawiana"), 20, true};
    m[QStringLiteral("FK_KNT")] = {m_dostawca, QStringLiteral("Dostawca"), 100, true};
    m[QStringLiteral("FK_DEW")] = {m_dokument, QStringLiteral("Dokument"), 100, true};
    m[QStringLiteral("INNY_ASORTYMENT")] = {zaznaczenie(ckInny_Asortyment, false), QString(), 35, true};
    m[QStringLiteral("ASORTYMENT_DOSTEPNY")] = {zaznaczenie(ckAsortyment_Dostepny, false), QString(), 35, true};
    // STAN_MINIMALNY, ILOSC_ZAMOWIONA and ZAMAWIAC_PO carry the state of the tick boxes here, not
    // the quantities shown beside them, although the same names stand for amounts elsewhere in
    // this class.
    m[QStringLiteral("STAN_MINIMALNY")] = {zaznaczenie(ckStan_Minimalny, true), QString(), 35, true};
    m[QStringLiteral("ILOSC_ZAMOWIONA")] = {zaznaczenie(ckIlosc_Zamowiona, true), QString(), 35, true};
    m[QStringLiteral("ZAMAWIAC_PO")] = {zaznaczenie(ckZamawiac_Po, true), QString(), 35, true};
    RejestrujKontrolki(&m);
}

// The pickers get their sources before the inherited step. After it the order is fixed: section 3
// sets the supplier and the minimum stock, the stock and unit are read next, and section 1
// calculates last because it needs all of them.
void TfrZamDostDlg::AfterCreate()
{
    m_produkt->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr, QStringLiteral("KOD"), QString());
    m_dostawca->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr, QStringLiteral("KOD"), QString(),
                        QString());
    // This list is not filled yet: its content depends on the supplier, and section 4 sets its
    // condition.
    m_dokument->SetViewNoFill(AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr, QStringLiteral("KOD"), QString(),
                              QStringLiteral("DATA_WYSTAWIENIA"));
    TxfrDialog::AfterCreate();
    // Setting the product from code fires no change: its section, and through it the supplier's.
    ControlsDep(3);
    stanyProduktu();
    // Must follow section 3, because the ordering terms are looked up for the supplier chosen
    // there.
    jednostkaZamowienia();
    ControlsDep(1);
}

// Takes the figures from the demand view first. If the parameters name a login, the available and
// total stock are then replaced by those in that login's demand row, while the demand and the
// ordered amount stay as read from the view.
void TfrZamDostDlg::stanyProduktu()
{
    const QString produkt = QString::number(m_produkt->GetId());
    TvynRecord stany;
    // Without the view the record stays empty and all four figures become 0.
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_ZPT")) : nullptr) {
        const TvynRecord warunek{{QStringLiteral("ID"), produkt}};
        // The view can repeat a product's stock on each of its demand rows, hence the SUM(DISTINCT
        // ...) in kPolaStanow: three rows each with stock 30 give 30, not 90. The demand itself is
        // summed in full.
        widok->SelectRecordWhereFields(&stany, kPolaStanow, widok->MakeWhere(&warunek, QString()), true);
    }
    meZapotrzebowanie->setValue(liczbaZ(stany, "ILOSC_NIEZAREZERWOWANA"));
    meStan_Dyspozycyjny->setValue(liczbaZ(stany, "STAN_DYSPOZYCYJNY"));
    meIlosc_Calkowita->setValue(liczbaZ(stany, "STAN"));
    meIlosc_Zamowiona->setValue(liczbaZ(stany, "ILOSC_ZAMOWIONA"));

    const int login = vynIntValue(Params, QStringLiteral("FK_ZPT_LGW"), 0);
    TvynTable *zapotrzebowanie = AppIF ? AppIF->Tables.Val(IDX("MI_ZPT")) : nullptr;
    // With no login given, or 0, the view's figures stand.
    if (login <= 0 || !zapotrzebowanie)
        return;
    const TvynRecord warunek{{QStringLiteral("FK_ZPT_PRD"), produkt},
                             {QStringLiteral("FK_ZPT_LGW"), QString::number(login)}};
    TvynRecord wiersz;
    zapotrzebowanie->SelectRecordWhere(&wiersz, zapotrzebowanie->MakeWhere(&warunek, QString()), true);
    const double razem = liczbaZ(wiersz, "ILOSC_RAZEM");
    meStan_Dyspozycyjny->setValue(razem);
    // The total is the available stock plus the reserved part: ILOSC_RAZEM 40 and ILOSC_REZ_RAZEM
    // 15 show 40 available and 55 in all. If the record is empty both fields become 0.
    meIlosc_Calkowita->setValue(razem + liczbaZ(wiersz, "ILOSC_REZ_RAZEM"));
}

// Chooses the unit to order in. The supplier's own terms for the product come first, and the
// product's default unit is used when there are none. The result stays in JednostkaZamowienia,
// from which dane later takes the conversion factors.
void TfrZamDostDlg::jednostkaZamowienia()
{
    const QString produkt = QString::number(m_produkt->GetId());
    const auto wstaw = [this](const QString &klucz, const QString &wartosc) {
        // Entries already in the map win, so calling this method again would keep the first unit
        // rather than replace it.
        JednostkaZamowienia.emplace(klucz, wartosc);   // only when absent
    };
    TvynRecord warunki;
    TvynView *terminy = AppIF ? AppIF->Views.Val(IDX("MI_KNT2PRD")) : nullptr;
    if (terminy) {
        TvynConditions w{
            {QStringLiteral("FK_KNT"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(m_dostawca->GetId()), QString(), false,
                                   false)},
            {QStringLiteral("FK_PRD"), TvynDbWhereConditions(vynSqlGlobal::woEqual, produkt, QString(), false, false)}};
        TvynRecord warunek;
        // Nothing is written unless a row was found; otherwise the map would no longer be empty
        // and the fallback below would be skipped.
        if (terminy->SelectRecordWhere(&warunek, terminy->MakeWhere(&w, QString()), true) > 0) {
            wstaw(kSymbol, vynValue(&warunek, QStringLiteral("JM_KOD")));
            wstaw(kLicznik, vynValue(&warunek, QStringLiteral("JM_PRZELICZNIK_LICZNIK")));
            wstaw(kMianownik, vynValue(&warunek, QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")));
            wstaw(kZamawiacPo, vynValue(&warunek, QStringLiteral("ZAMAWIAC_PO")));
        }
    }
    // The choice is all or nothing: one supplier row creates all four entries, even blank ones, so
    // supplier terms and product defaults are never mixed.
    if (JednostkaZamowienia.empty()) {
        TvynRecord jednostka;
        TvynTable *tabela = AppIF ? AppIF->Tables.Val(IDX("MI_PRD2JM")) : nullptr;
        TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_PRD2JM")) : nullptr;
        if (tabela && widok) {
            const TvynRecord warunek{{QStringLiteral("FK_PRD"), produkt},
                                     {QStringLiteral("DOMYSLNA"), QStringLiteral("1")}};
            // The condition is built by the table but run on the view, which is why both are
            // required above.
            widok->SelectRecordWhere(&jednostka, tabela->MakeWhere(&warunek, QString()), true);
        }
        wstaw(kSymbol, vynValue(&jednostka, kSymbol));
        wstaw(kLicznik, vynValue(&jednostka, kLicznik));
        wstaw(kMianownik, vynValue(&jednostka, kMianownik));
        // The unit's row supplies the symbol and the factors; the ordering multiple comes from the
        // product itself.
        wstaw(kZamawiacPo, m_produkt->GetValue(kZamawiacPo));
    }
    // A blank multiple is shown as 0 and reaches the calculation as 0 through dane.
    meZamawiac_Po->setValue(vynStrToDouble(vynValue(&JednostkaZamowienia, kZamawiacPo).trimmed(), 0));
    const QString symbol = vynValue(&JednostkaZamowienia, kSymbol).trimmed();
    lclJm_Domyslna->setText(symbol);
    lclJm_Domyslna2->setText(symbol);
}

// Collects the input of PoliczIlosci from what the controls show now, so the figures and tick
// boxes must be up to date before section 1 runs.
TDaneZamowienia TfrZamDostDlg::dane() const
{
    TDaneZamowienia d;
    d.zapotrzebowanie = wartosc(meZapotrzebowanie);
    d.dostepna = wartosc(meStan_Dyspozycyjny);
    d.minimalny = wartosc(meStan_Minimalny);
    d.zamowiona = wartosc(meIlosc_Zamowiona);
    // The factors have no control of their own and come from JednostkaZamowienia; a missing or
    // blank one is passed on as 0.
    d.licznik = vynStrToDouble(vynValue(&JednostkaZamowienia, kLicznik).trimmed(), 0);
    d.mianownik = vynStrToDouble(vynValue(&JednostkaZamowienia, kMianownik).trimmed(), 0);
    d.wielokrotnosc = wartosc(meZamawiac_Po);
    // The flags travel beside the amounts, so unticking a box leaves its quantity visible and only
    // tells the calculation about the choice.
    d.zMinimalnym = vyn::views::Zaznaczony(ckStan_Minimalny);
    d.zZamowiona = vyn::views::Zaznaczony(ckIlosc_Zamowiona);
    d.zWielokrotnoscia = vyn::views::Zaznaczony(ckZamawiac_Po);
    return d;
}

// Refreshes the dependent controls by section: 1 calculates the quantities, 2 copies the
// suggestion, 3 follows the product, 4 follows the supplier. Section 3 ends by running 4, and 1
// reaches 2 through the fields' change signals. Section 3 does not recalculate, so AfterCreate
// calls 1 separately.
void TfrZamDostDlg::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1: {
        const TIlosciZamowienia ilosci = PoliczIlosci(dane());
        meIlosc_Brakujaca->setValue(ilosci.brakujaca);
        // As a user's edit: a changed suggestion runs section 2.
        meIlosc_Sugerowana->changeValue(ilosci.sugerowana);
        // Has to come after the base quantity. If the suggestion goes from 0 to 24 base units, or
        // 2 ordering units, the first change copies the old 0 into the ordered amount and this one
        // then copies 2.
        meIlosc_Sugerowana_Jm->changeValue(ilosci.wJednostce);
        return;
    }
    case 2:
        // The amount is taken over in the ordering unit, the same unit as the field it goes into.
        if (sbAuto->isChecked())
            meIlosc_Zamawiana_Jm->setValue(wartosc(meIlosc_Sugerowana_Jm));
        return;
    case 3:
        edJm->setValue(m_produkt->GetValue(QStringLiteral("RD_JM_SYMBOL")));
        meStan_Minimalny->setValue(vynStrToDouble(m_produkt->GetValue(QStringLiteral("STAN_MIN")).trimmed(), 0));
        // A product without a supplier gives key 0.
        m_dostawca->ChangeId(
            vyn::rtl::StrToIntDef(m_produkt->GetValue(QStringLiteral("FK_KNT_DOSTAWCA")).trimmed(), 0));
        // Called outright so that the supplier's section runs whether or not the line above raised
        // a change signal.
        ControlsDep(4);
        return;
    case 4: {
        TvynView *dokumenty = AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr;
        if (dokumenty) {
            // Limits the choice to the supplier's orders with status 1, which the supplier-order
            // list labels "Brudnopis".
            const TvynRecord warunek{{QStringLiteral("DKM_GRUPA"), QStringLiteral("3")},
                                     {QStringLiteral("DKM_KIERUNEK"), QStringLiteral("1")},
                                     {QStringLiteral("FK_KNT"), QString::number(m_dostawca->GetId())},
                                     {QStringLiteral("STATUS"), QStringLiteral("1")}};
            m_dokument->ChangeWhere(dokumenty->MakeWhere(&warunek, QString()));
        }
        // For a supplier marked as SYSTEMOWY the box is cleared before it is disabled, so no tick
        // stays behind that the user could not remove. Going back to an ordinary supplier enables
        // the box again but leaves it unticked.
        const bool systemowy = m_dostawca->GetValue(QStringLiteral("SYSTEMOWY")).trimmed() == QLatin1String("1");
        if (systemowy)
            vyn::views::Zaznacz(ckInny_Asortyment, false);
        ckInny_Asortyment->setEnabled(!systemowy);
        return;
    }
    default:
        // An unknown number changes no control; it is reported as an error when the application
        // interface is available.
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                           + QStringLiteral("!"),
                       vynKmn::kmnBlad);
    }
}

// The inherited step fills the map from the controls, so the override has to come second. FK_DEW
// is then "0" whatever the hidden draft-order field holds.
void TfrZamDostDlg::WczytajWartosci(TMapa *wartosci)
{
    TxfrDialog::WczytajWartosci(wartosci);
    if (wartosci)
        (*wartosci)[QStringLiteral("FK_DEW")] = QStringLiteral("0");
}

int TfrZamDostDlg::SprawdzPoprawnosc()
{
    return 1;
}

// Refreshes the unit symbol, the minimum stock and the supplier, and through the supplier the
// draft orders.
void TfrZamDostDlg::edFk_PrdPropertiesChange()
{
    ControlsDep(3);
}

void TfrZamDostDlg::cbFk_KntPropertiesChange()
{
    ControlsDep(4);
}

// The three tick-box handlers recalculate from the figures already on screen; none of them reads
// the database again.
void TfrZamDostDlg::ckStan_MinimalnyClick()
{
    ControlsDep(1);
}

void TfrZamDostDlg::ckIlosc_ZamowionaClick()
{
    ControlsDep(1);
}

void TfrZamDostDlg::ckZamawiac_PoClick()
{
    ControlsDep(1);
}

// Serves both suggestion fields, so one recalculation may run it twice; the last run leaves the
// amount equal to the final suggestion if sbAuto is on.
void TfrZamDostDlg::meIlosc_SugerowanaChange()
{
    ControlsDep(2);
}
