// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRbfEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Regional.h"
#include "Rounding.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatSloty.h"
#include "uLinKontrolki.h"
#include "uLinPomoc.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uStawkaSprzedazy.h"
#include "uOczekujaceSloty.h"
#include "uSalSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace {

namespace w = vyn::widgets;
using AppLog::vynValue;
using lin::calkowita;
using lin::liczba;
using lin::napis;
using lin::rzad;
using lin::ustaw;
using lin::wylaczony;
using vyn::rtl::roundHalfAway;
using vyn::views::Edytor;
using vyn::views::Kalkulator;
using vyn::views::Pozycja;

// Doubles as the "no key" default of the links and as the text that flag columns are compared
// with, so flags are tested as strings, not numbers.
const QString kZeroRbfEdc = QStringLiteral("0");
const QString kOpisRbfEdc = QStringLiteral("opis...");

// Names go through Latin-1 and captions through UTF-8, because the captions hold Polish letters
// such as "Szczegóły". The group is placed nowhere yet; the caller adds it to its parent.
w::LayoutGroup *grupaRbfEdc(const char *nazwa, w::LayoutGroup::Direction kierunek, const char *podpis = "")
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    g->setCaption(QString::fromUtf8(podpis));
    return g;
}

// The button gets no parent here; the caller places it in a row with rzad.
QPushButton *przycisk(const char *nazwa, const char *podpis, const char *podpowiedz = "")
{
    auto *b = new QPushButton(QString::fromUtf8(podpis));
    b->setObjectName(QLatin1String(nazwa));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    return b;
}

// Read-only stops typing, so the key changes through the button handlers: button 1 clears it and
// another button opens the picker.
w::ButtonEdit *wybor(const char *nazwa)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, 2);
    e->setReadOnly(true);
    return e;
}

// A slot of the product logic for the product in the warehouse; its result map (empty on failure).
TAppMapa operacjaProduktu(int slot, TAppMapa params, QWidget *owner, int id)
{
    // params is taken by value, so the operation gets the address of a local copy and the caller's
    // map stays as it was. A result of 0 or less gives an empty map even when wynik was partly
    // filled.
    TAppMapa wynik;
    if (TLog::OperacjaObiektu(IDX("MI_PRD"), slot, &params, owner, id, &wynik) <= 0)
        return {};
    return wynik;
}

// The key chosen in the picker; 0 or less clears it.
void ustawId(TvynEditId2 *e, int id)
{
    if (id > 0)
        e->ChangeId(id);
    else
        e->SetNullId();
}

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

}   // namespace

// zbuduj must run before polacz, which connects the widgets it creates. The key links do not exist
// yet at this point, so the helpers and ControlsDep test them for null.
TfrRbfEdc::TfrRbfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    resize(530, 549);
    zbuduj();
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA POZYCJI · ") : QStringLiteral(" · NOWA POZYCJA · "));
    stxTytul->adjustSize();
    if (params)
        params->erase(QStringLiteral("_@TITLE"));
    polacz();
}

TfrRbfEdc::~TfrRbfEdc() = default;

// Creates the widgets and their layout but no data links; those come in PrzypiszKontrolki. Most
// value editors are made as plain controls here and filled later by key or by ControlsDep.
void TfrRbfEdc::zbuduj()
{
    edProdukt = Edytor<w::ButtonEdit>(QStringLiteral("edProdukt"), w::EditKind::ButtonEdit);
    edProdukt->setReadOnly(true);
    edProdukt->setEnabled(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Produkt"), QStringLiteral("Asortyment"), edProdukt);
    edPrd_Nazwa = Edytor<w::TextEdit>(QStringLiteral("edPrd_Nazwa"), w::EditKind::Text);
    edPrd_Nazwa->setEnabled(false);
    btZmienNazwe = przycisk("btZmienNazwe", "Zmień", "Zmień nazwę asortymentu na tym dokumencie");
    rzad(lcgMainHeaderControls, "Prd_Nazwa", QStringLiteral("Nazwa"), {edPrd_Nazwa, btZmienNazwe});

    lcgZakladki = grupaRbfEdc("lcgZakladki", w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(lcgZakladki);
    auto *szczegoly = grupaRbfEdc("lcgSzczegoly", w::LayoutGroup::Vertical, "Szczegóły");
    lcgZakladki->addItem(szczegoly);
    auto *historia = grupaRbfEdc("lcgHistoria", w::LayoutGroup::Vertical, "Historia sprzedaży");
    lcgZakladki->addItem(historia);
    paHistoriaSprzedazy = new QWidget;
    paHistoriaSprzedazy->setObjectName(QStringLiteral("paHistoriaSprzedazy"));
    paHistoriaSprzedazy->setFixedHeight(330);
    Pozycja(historia, QStringLiteral("HistoriaSprzedazy"), QString(), paHistoriaSprzedazy)->setCaptionVisible(false);

    auto *ilosc = grupaRbfEdc("lcgIlosc", w::LayoutGroup::Vertical, "Ilość");
    szczegoly->addItem(ilosc);
    meIlosc_Jm = Kalkulator(QStringLiteral("meIlosc_Jm"), "cxerIlosc");
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    meIlosc = wylaczony(Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc"));
    laJm_Bazowa_Kod = Edytor<w::LabelEdit>(QStringLiteral("laJm_Bazowa_Kod"), w::EditKind::Label);
    btIlosc = przycisk("btIlosc", "Ilość");
    sbLiczniki = new QToolButton;
    sbLiczniki->setObjectName(QStringLiteral("sbLiczniki"));
    sbLiczniki->setText(QStringLiteral("Liczniki"));
    sbLiczniki->setToolTip(QStringLiteral("Zaznacz wpisy do liczników, które będą rozliczone"));
    rzad(ilosc, "Ilosc_Jm", QString(),
         {meIlosc_Jm, cbFk_Jm, napis("laRowne", QStringLiteral("=")), meIlosc, laJm_Bazowa_Kod, btIlosc, sbLiczniki});
    meStan = Edytor<w::TextEdit>(QStringLiteral("meStan"), w::EditKind::Text);
    meStan->setEnabled(false);
    Pozycja(ilosc, QStringLiteral("Stan"), QStringLiteral("Stan dyspozycyjny"), meStan);

    // Has to come before the next line, because this call creates lcgSprzedaz.
    zbudujCeny();
    szczegoly->addItem(lcgSprzedaz);
    lcgVat = grupaRbfEdc("lcgVat", w::LayoutGroup::Vertical, "VAT");
    szczegoly->addItem(lcgVat);
    // The rate stays locked until btZmienStawkeVat is clicked, so it follows the product unless
    // the user asks for a change.
    cbFk_Svt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    cbFk_Svt->setEnabled(false);
    btZmienStawkeVat = przycisk("btZmienStawkeVat", "Zmień", "Zmień stawkę vat asortymentu na tym dokumencie");
    rzad(lcgVat, "Fk_Svt", QStringLiteral("Stawka"), {cbFk_Svt, btZmienStawkeVat});
    meKwota_Vat = wylaczony(Kalkulator(QStringLiteral("meKwota_Vat"), "cxerFrCena_Sprzedazy"));
    lclWaluta5 = napis("lclWaluta5", QString());
    rzad(lcgVat, "Kwota_Vat", QStringLiteral("Kwota"), {meKwota_Vat, lclWaluta5});

    lcgUtrzymanie = grupaRbfEdc("lcgUtrzymanie", w::LayoutGroup::Vertical, "Utrzymanie ruchu");
    szczegoly->addItem(lcgUtrzymanie);
    edFkSrw = wybor("edFkSrw");
    Pozycja(lcgUtrzymanie, QStringLiteral("FkSrw"), QStringLiteral("Dotyczy zlecenia"), edFkSrw);
    edFkMsz = wybor("edFkMsz");
    Pozycja(lcgUtrzymanie, QStringLiteral("FkMsz"), QStringLiteral("Dotyczy urządzenia"), edFkMsz);
    ckKaucja = Edytor<w::CheckBoxEdit>(QStringLiteral("ckKaucja"), w::EditKind::CheckBox);
    Pozycja(szczegoly, QStringLiteral("Kaucja"), QStringLiteral("Kaucja"), ckKaucja);

    // Bound, never shown.
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    edFk_Cnn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Cnn"), w::EditKind::ButtonEdit);
    edJm_Kod = Edytor<w::TextEdit>(QStringLiteral("edJm_Kod"), w::EditKind::Text);
    meJm_Przelicznik_Licznik = Kalkulator(QStringLiteral("meJm_Przelicznik_Licznik"), "cxerIlosc");
    meJm_Przelicznik_Mianownik = Kalkulator(QStringLiteral("meJm_Przelicznik_Mianownik"), "cxerIlosc");
    laCena_Jm_Bazowa = Edytor<w::LabelEdit>(QStringLiteral("laCena_Jm_Bazowa"), w::EditKind::Label);
    ckCena_Brutto = Edytor<w::CheckBoxEdit>(QStringLiteral("ckCena_Brutto"), w::EditKind::CheckBox);
    // These editors sit in no layout group, so they need a parent here: Qt deletes them with
    // paMain. The explicit hide matters too, since Qt would otherwise show them as children when
    // the panel is shown.
    for (QWidget *u : std::initializer_list<QWidget *>{edFk_Dew, edFk_Cnn, edJm_Kod, meJm_Przelicznik_Licznik,
                                                       meJm_Przelicznik_Mianownik, laCena_Jm_Bazowa, ckCena_Brutto}) {
        u->setParent(paMain);
        u->setVisible(false);
    }
}

// lcgCeny holds the entered price, the discount and the discounted price; lcgCeny_NB holds the
// same prices on the other side of VAT, computed in section 1. Whether the entered side is net or
// gross depends on ckCena_Brutto, and UstawKontrolki swaps the captions to match.
void TfrRbfEdc::zbudujCeny()
{
    lcgSprzedaz = grupaRbfEdc("lcgSprzedaz", w::LayoutGroup::Horizontal);
    lcgCeny = grupaRbfEdc("lcgCeny", w::LayoutGroup::Vertical, "Cena sprzedaży NETTO");
    lcgCeny_NB = grupaRbfEdc("lcgCeny_NB", w::LayoutGroup::Vertical, "Cena sprzedaży BRUTTO");
    lcgSprzedaz->addItem(lcgCeny);
    lcgSprzedaz->addItem(lcgCeny_NB);
    meCena_Sprzedazy = Kalkulator(QStringLiteral("meCena_Sprzedazy"), "cxerFrKwota");
    QFont gruba = meCena_Sprzedazy->font();
    gruba.setBold(true);
    meCena_Sprzedazy->setFont(gruba);
    lclWaluta = napis("lclWaluta", QString());
    rzad(lcgCeny, "Cena_Sprzedazy", QStringLiteral("Bazowa"), {meCena_Sprzedazy, lclWaluta});
    meRabat = Kalkulator(QStringLiteral("meRabat"), "cxerProcent");
    rzad(lcgCeny, "Rabat", QStringLiteral("Rabat"), {meRabat, napis("laProcent", QStringLiteral("%"))});
    meCena_Z_Rabatem = wylaczony(Kalkulator(QStringLiteral("meCena_Z_Rabatem"), "cxerFrKwota"));
    lclWaluta2 = napis("lclWaluta2", QString());
    // The margin marks stand beside the discounted price.
    imgMarzaUjemna = napis("imgMarzaUjemna", QStringLiteral("▼"));
    imgMarzaUjemna->setToolTip(QStringLiteral("Marża ujemna!"));
    imgMarzaUjemna->setStyleSheet(QStringLiteral("color: red;"));
    imgMarzaPonizej = napis("imgMarzaPonizej", QStringLiteral("▽"));
    imgMarzaPonizej->setToolTip(QStringLiteral("Marża poniżej minimalnej"));
    imgMarzaPonizej->setStyleSheet(QStringLiteral("color: darkorange;"));
    // Both marks start hidden; section 4 shows one of them once a margin is known.
    imgMarzaUjemna->hide();
    imgMarzaPonizej->hide();
    rzad(lcgCeny, "Cena_Z_Rabatem", QStringLiteral("Z rabatem"),
         {meCena_Z_Rabatem, lclWaluta2, imgMarzaUjemna, imgMarzaPonizej});
    meCena_Sprzedazy_NB = wylaczony(Kalkulator(QStringLiteral("meCena_Sprzedazy_NB"), "cxerFrKwota"));
    lclWaluta3 = napis("lclWaluta3", QString());
    rzad(lcgCeny_NB, "Cena_Sprzedazy_NB", QStringLiteral("Bazowa"), {meCena_Sprzedazy_NB, lclWaluta3});
    meCena_Z_Rabatem_NB = wylaczony(Kalkulator(QStringLiteral("meCena_Z_Rabatem_NB"), "cxerFrKwota"));
    lclWaluta4 = napis("lclWaluta4", QString());
    rzad(lcgCeny_NB, "Cena_Z_Rabatem_NB", QStringLiteral("Z rabatem"), {meCena_Z_Rabatem_NB, lclWaluta4});
}

// Wires each input to the ControlsDep sections that depend on it. A section writes other controls,
// whose own signals can start further sections, so a new link here must not lead back to its
// source with a changed value.
void TfrRbfEdc::polacz()
{
    const auto sekcje = [this](w::EditorWidget *e, std::initializer_list<int> lista) {
        // The list is copied to a vector because the array behind an initializer_list is gone when
        // the connecting call ends, while the slot runs later.
        const std::vector<int> s(lista);
        connect(e, &w::EditorWidget::valueChanged, this, [this, s] {
            for (const int n : s)
                ControlsDep(n);
        });
    };
    sekcje(edFk_Cnn, {2});
    sekcje(meIlosc_Jm, {6});
    sekcje(meCena_Sprzedazy, {1});
    sekcje(meRabat, {1});
    sekcje(cbFk_Svt, {1});
    sekcje(meCena_Z_Rabatem, {4});
    sekcje(meCena_Z_Rabatem_NB, {4});
    // Section 5 goes first: it writes the numerator and denominator that sections 6 and 7 read.
    // They need separate calls, since ControlsDep reads both factors once, on entry.
    connect(cbFk_Jm, &w::EditorWidget::valueChanged, this, [this] {
        ControlsDep(5);
        ControlsDep(6);
        // While AfterCreate is choosing the unit, this keeps section 7 from replacing the line's
        // price with one worked out from the base price.
        if (m_gotowy)
            ControlsDep(7);
    });
    connect(btIlosc, &QPushButton::clicked, this, [this] { btIloscClick(); });
    // Key events go to the widget that has the focus, which can be the inner input and not the
    // editor around it, so the filter is set on both and eventFilter accepts both.
    meIlosc_Jm->installEventFilter(this);
    if (QWidget *pole = meIlosc_Jm->inputWidget())
        pole->installEventFilter(this);
    connect(btZmienStawkeVat, &QPushButton::clicked, this, [this] { btZmienStawkeVatClick(); });
    connect(btZmienNazwe, &QPushButton::clicked, this, [this] { btZmienNazweClick(); });
    connect(sbLiczniki, &QToolButton::clicked, this, [this] { sbLicznikiClick(); });
    connect(edFkSrw, &w::EditorWidget::buttonClicked, this, [this](int i) { edFkSrwPropertiesButtonClick(i); });
    connect(edFkMsz, &w::EditorWidget::buttonClicked, this, [this](int i) { edFkMszPropertiesButtonClick(i); });
}

// Links the controls to the line's columns, then sets the keys that the rest of the form reads
// through. The price list and the unit are left out of the map: the list belongs to the document,
// and the unit reaches the line as text through JM_KOD.
void TfrRbfEdc::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, kZeroRbfEdc);
    m_produkt = new TvynEditId2(edProdukt, kZeroRbfEdc);
    m_maszyna = new TvynEditId2(edFkMsz, kZeroRbfEdc);
    m_zlecenie = new TvynEditId2(edFkSrw, kZeroRbfEdc);
    m_stawka = new TvynComboBoxId2(cbFk_Svt, kZeroRbfEdc, false);
    const auto liczbowa = [](w::CalcEdit *e, const QString &domyslna) { return new TvynDbControl2(e, domyslna, 0); };
    const auto znacznik = [](w::CheckBoxEdit *ck, bool domyslnie) {
        return new TvynDbControl2(ck, TAppInterface::CheckBoxStd, domyslnie);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, kOpisRbfEdc, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, kOpisRbfEdc, 10, false};
    m[QStringLiteral("ILOSC_JM")] = {liczbowa(meIlosc_Jm, AppLog::kJeden), kOpisRbfEdc, 12, true};
    m[QStringLiteral("CENA_WALUTA")] = {liczbowa(meCena_Sprzedazy, kZeroRbfEdc), kOpisRbfEdc, 12, true};
    m[QStringLiteral("CENA_BRUTTO")] = {znacznik(ckCena_Brutto, true), kOpisRbfEdc, 10, true};
    m[QStringLiteral("JM_KOD")] = {new TvynDbControl2(edJm_Kod, QString(), 0), kOpisRbfEdc, 35, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, kOpisRbfEdc, 10, true};
    m[QStringLiteral("RABAT")] = {liczbowa(meRabat, kZeroRbfEdc), kOpisRbfEdc, 12, true};
    m[QStringLiteral("PRD_NAZWA")] = {new TvynDbControl2(edPrd_Nazwa, QString(), 0), kOpisRbfEdc, 200, false};
    m[QStringLiteral("KAUCJA")] = {znacznik(ckKaucja, false), kOpisRbfEdc, 10, true};
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {liczbowa(meJm_Przelicznik_Licznik, AppLog::kJeden), kOpisRbfEdc, 12,
                                                   true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {liczbowa(meJm_Przelicznik_Mianownik, AppLog::kJeden), kOpisRbfEdc,
                                                     12, true};
    m[QStringLiteral("JM_BAZOWA_KOD")] = {new TvynDbControl2(laJm_Bazowa_Kod, kZeroRbfEdc), kOpisRbfEdc, 35, false};
    m[QStringLiteral("CENA_WALUTA_JM_BAZOWA")] = {new TvynDbControl2(laCena_Jm_Bazowa, kZeroRbfEdc), kOpisRbfEdc, 12,
                                                  true};
    m[QStringLiteral("FK_RBF_MSZ")] = {m_maszyna, kOpisRbfEdc, 10, true};
    m[QStringLiteral("FK_RBF_SRW")] = {m_zlecenie, kOpisRbfEdc, 10, true};
    RejestrujKontrolki(&m);

    // The document and product keys are set before anything else because Controls, the default
    // rate, the price list and the unit condition below all read columns through them.
    m_dokument->SetView(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString());
    m_dokument->ChangeId(calkowita(vynValue(Wartosci, QStringLiteral("FK_DEW"))));
    m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    m_produkt->ChangeId(calkowita(vynValue(Wartosci, QStringLiteral("FK_PRD"))));
    m_maszyna->SetView(AppIF->Views.Val(IDX("MI_MSZ")), QStringLiteral("KOD"), QString());
    m_zlecenie->SetView(AppIF->Views.Val(IDX("MI_SRW")), QStringLiteral("NUMER"), QString());
    Controls();
    TAppMapa params;
    TAppMapa wynik;
    // The result map supplies the WHERE text that limits the rates offered in the combo.
    TLog::OperacjaObiektu(IDX("MI_SVT"), TLog::iWARIANTY, &params, this, 0, &wynik);
    m_stawka->SetView(AppIF->Views.Val(IDX("MI_SVT")), QStringLiteral("KOD"), vynValue(&wynik, QStringLiteral("WHERE")),
                      QStringLiteral("WARTOSC DESC"));
    m_stawka->ChangeId(calkowita(produkt("FK_SVT_SPRZEDAZ")));
    m_cennik = std::make_unique<TvynEditId2>(edFk_Cnn, kZeroRbfEdc);
    m_cennik->SetView(AppIF->Views.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
    m_cennik->ChangeId(calkowita(dokument("FK_CNN_")));
    // Offers the product's units flagged ROZCHODOWA, the base unit first. The symbol acts as the
    // key, which is why AfterCreate can pass a unit's text to ChangeId.
    m_jednostka = std::make_unique<TvynComboBoxId2>(cbFk_Jm, kZeroRbfEdc, true);
    m_jednostka->SetView(AppIF->Views.Val(IDX("MI_PRD2JM")), QStringLiteral("SYMBOL"),
                         QStringLiteral(" WHERE FK_PRD = %1 AND ROZCHODOWA = 1").arg(m_produkt->GetId()),
                         QStringLiteral("BAZOWA DESC, SYMBOL"));
    edJm_Kod->setValue(produkt("RD_JM_SYMBOL"));
}

// Reads a column of the document the line belongs to. Before PrzypiszKontrolki has made the link
// it gives an empty string, so a signal that comes early does not dereference null.
QString TfrRbfEdc::dokument(const char *kolumna) const
{
    return m_dokument ? m_dokument->GetValue(QLatin1String(kolumna)) : QString();
}

QString TfrRbfEdc::produkt(const char *kolumna) const
{
    return m_produkt ? m_produkt->GetValue(QLatin1String(kolumna)) : QString();
}

// The price list link is made later than the document and product links, so this stays empty for
// longer than their counterparts.
QString TfrRbfEdc::cennik(const char *kolumna) const
{
    return m_cennik ? m_cennik->GetValue(QLatin1String(kolumna)) : QString();
}

// 0 means the document has no price list; UstawKontrolki then hides prices, VAT and the amount
// button.
int TfrRbfEdc::Cennik() const
{
    return m_cennik ? m_cennik->GetId() : 0;
}

int TfrRbfEdc::Maszyna() const
{
    return m_maszyna ? m_maszyna->GetId() : 0;
}

int TfrRbfEdc::Zlecenie() const
{
    return m_zlecenie ? m_zlecenie->GetId() : 0;
}

// Stock control wins over the service flag: a product with both KONTROLUJ_STAN and USLUGA at "1"
// is treated as stock controlled, and m_usluga stays false.
void TfrRbfEdc::Controls()
{
    m_kontrolujStan = produkt("KONTROLUJ_STAN") == AppLog::kJeden;
    m_usluga = !m_kontrolujStan && produkt("USLUGA") == AppLog::kJeden;
}

void TfrRbfEdc::AfterCreate()
{
    // A stored line not yet confirmed (NOWY) opens as a new one.
    if (TrybEdycji && lin::zapisanaNowa(IDX("MI_RBF"), IdRekordu))
        ckNowy->setChecked(true);
    TxfrEdycja::AfterCreate();
    // Holds section 7 back until the unit is settled; see the unit signal in polacz.
    m_gotowy = false;
    const auto *lista = qobject_cast<const QComboBox *>(cbFk_Jm->inputWidget());
    const QString zapisana = edJm_Kod->value().toString();
    // A stored unit is kept only when the combo still offers exactly that text; findText gives -1
    // otherwise. A new line, or a unit that is no longer offered, takes the product's
    // DOMYSLNA_ROZCHOD unit instead.
    if (Nowy || !lista || lista->findText(zapisana) < 0) {
        QString domyslna;
        if (TvynView *jm = AppIF->Views.Val(IDX("MI_PRD2JM")))
            jm->SelectFieldWhere(domyslna, QStringLiteral("SYMBOL"),
                                 QStringLiteral(" WHERE FK_PRD = %1 AND DOMYSLNA_ROZCHOD = 1").arg(m_produkt->GetId()));
        m_jednostka->ChangeId(domyslna);
    } else {
        m_jednostka->ChangeId(zapisana);
    }
    if (Nowy)
        laJm_Bazowa_Kod->setValue(produkt("RD_JM_SYMBOL"));
    // The product's name, unless the line carries a name of its own.
    if (Nowy || edPrd_Nazwa->value().toString().isEmpty())
        edPrd_Nazwa->setValue(produkt("NAZWA"));
    // The base quantity of the quantity filled in, whether or not a change signal carried it.
    ControlsDep(6);
    // From here on a change of unit by the user also recalculates the price.
    m_gotowy = true;
}

void TfrRbfEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The discount is saved negative by WczytajWartosci and edited as a positive number: a stored
    // -10 is shown as 10.
    meRabat->setValue(std::abs(liczba(meRabat)));
    if (Nowy)
        ControlsDep(5);
    // Must precede UstawKontrolki, which reads the gross flag that section 2 sets to decide the
    // order and captions of the price groups.
    ControlsDep(2);
    lcgUtrzymanie->setVisible(prawo("UPR_MSZ_URZ"));
    UstawKontrolki();
    SetFormWeightAndHeight();
}

// Settles what is visible and editable from the product, the price list, the user's rights and the
// document, and fills a new line with its first quantity and price. It is meant to run once per
// form: on a gross list a second run would swap the two captions back.
void TfrRbfEdc::UstawKontrolki()
{
    btIlosc->setToolTip(QStringLiteral("Oblicz ilość automatycznie na podstawie ceny sprzedaży\r\n"
                                       "i kwoty wpisanej w pole 'Ilość'."));
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcisbLiczniki"), false);
    if (m_usluga) {
        meStan->setValue(QStringLiteral("usługa"));
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcisbLiczniki"), prawo("UPR_MSZ"));
    } else if (m_kontrolujStan) {
        WczytajStan();
    } else {
        meStan->setValue(QStringLiteral("niestanowy"));
    }
    bool historia = false;
    // The history tab needs a price list and at least one of the two rights; without a list it
    // stays hidden whatever the rights are.
    if (Cennik() != 0) {
        historia = prawo("UPR_SPR_WDK") || prawo("UPR_SPR_CSP_IMD");
        if (lin::zaznaczony(ckCena_Brutto)) {
            // The entered price stands under the gross caption; the computed net ones stay left.
            lcgSprzedaz->moveItem(lcgCeny_NB, 0);
            const QString netto = lcgCeny->caption();
            lcgCeny->setCaption(lcgCeny_NB->caption());
            lcgCeny_NB->setCaption(netto);
        }
    } else {
        lcgSprzedaz->hide();
        lcgVat->hide();
        // Hiding the button also turns off the keypad plus, because section 3 checks this item's
        // visibility before it calculates.
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcibtIlosc"), false);
    }
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgHistoria"), historia);
    if (historia)
        historiaSprzedazy();
    if (Nowy) {
        ustaw(meIlosc_Jm, liczba(produkt("SPRZEDAWAC_PO")));
        // The price comes back per base unit, for this price list and recipient. A failed
        // operation gives an empty map and so a price of 0. Section 7 then turns it into the price
        // of the chosen unit; it is called directly, without waiting for a signal.
        if (Cennik() > 0) {
            const TAppMapa cena = operacjaProduktu(
                sloty::prd::kCenaSprzedazy,
                {{QStringLiteral("FK_CNN"), QString::number(Cennik())}, {QStringLiteral("FK_KNT"), dokument("FK_KNT")}},
                this, m_produkt->GetId());
            laCena_Jm_Bazowa->setValue(cena.empty() ? kZeroRbfEdc : vynValue(&cena, QStringLiteral("CENA")));
            ControlsDep(7);
        }
    }
    // The link is looked up only for documents with DKM_GRUPA "1"; for others the flag stays
    // false. Zatwierdz and WczytajWartosci rely on it later.
    m_powiazany = false;
    if (dokument("DKM_GRUPA") == AppLog::kJeden) {
        TAppMapa p;
        TAppMapa wynik;
        m_powiazany =
            TLog::OperacjaObiektu(IDX("MI_SEW"), sloty::sew::kDokumentPowiazany, &p, this, m_dokument->GetId(), &wynik)
            > 0;
    }
    // On a linked document the quantity and unit are locked, and the button that would overwrite
    // the quantity goes too. WczytajWartosci leaves both columns out of the saved values to match.
    if (m_powiazany) {
        meIlosc_Jm->setEnabled(false);
        cbFk_Jm->setEnabled(false);
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcibtIlosc"), false);
    }
    // The deposit box is shown only when the document's type is the system type "WKA".
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciKaucja"),
                                   calkowita(dokument("FK_DKM"))
                                       == LogCommon::DokumentSystemowy(QStringLiteral("WKA")));
}

// Collects the settings of a sales history grid, limited to this product by WARUNEK and filtered
// by the recipient's code, and hands them to the generator with the tab's panel as OWNER. Without
// IF the tab stays empty.
void TfrRbfEdc::historiaSprzedazy()
{
    if (!IF)
        return;
    TvynParametry p;
    const QString kontrahent = dokument("KNT_KOD");
    const std::pair<const char *, QString> wartosci[] = {
        {"VIEW", QStringLiteral("V_DOKUMENTY_POZYCJE")},
        {"WARIANT", QStringLiteral("DOKUMENTY_SPRZEDAZY")},
        {"PARAM_SET", QStringLiteral("HISTORIA_CEN_SPRZEDAZY")},
        {"CONNECT_NAME", QStringLiteral("MAIN")},
        {"FRAME_NAME", QStringLiteral("FR_SPRZEDAZ_HISTORIA")},
        {"STYLE_SHEET", QStringLiteral("vyn_theme")},
        {"GUI", QStringLiteral("DEV_EXPRESS_GRID")},
        {"GRID_FILTER", QStringLiteral("KNT_KOD")},
        {"GRID_FILTER_VALUE", kontrahent},
        {"GRID_FILTER_OPIS", kontrahent},
        {"PDEW:GRID_TYPE", QStringLiteral("STD")},
        {"GRID_ORDER_BY", QStringLiteral("DATA_EWIDENCJI=DESC:")},
        {"WARUNEK", QStringLiteral("WO_EQ:FK_PRD:%1::DOKUMENTY_POZYCJE::").arg(m_produkt->GetId())},
    };
    for (const auto &[klucz, v] : wartosci)
        p.InsOvr(QLatin1String(klucz), v);
    p.Obiekty.InsOvr(QStringLiteral("OWNER"), paHistoriaSprzedazy);
    IF->Exe(QStringLiteral("PRESENTATION_GENERATOR"), &p);
}

void TfrRbfEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    // Qt sends a show event each time the form appears again, for example after being minimised.
    // The flag lets FormShow run once, so a rate chosen by the user is not reset and the focus is
    // not moved.
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

// Keypad plus in the quantity field does what btIlosc does. The keypad modifier tells it from the
// plus of the main keys, and the event still goes on to the base class.
bool TfrRbfEdc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && (watched == meIlosc_Jm || watched == meIlosc_Jm->inputWidget())) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        if (klawisz->key() == Qt::Key_Plus && klawisz->modifiers().testFlag(Qt::KeypadModifier))
            ControlsDep(3);
    }
    return TxfrEdycja::eventFilter(watched, event);
}

void TfrRbfEdc::FormShow()
{
    // When the document is sold at the zero rate, goods (USLUGA exactly "0") get "0%" and anything
    // else gets "np.". This replaces the product's own rate set in PrzypiszKontrolki.
    if (Nowy) {
        if (StawkaZerowaSprzedazy(QString::number(m_dokument->GetId())))
            m_stawka->ChangeId(produkt("USLUGA") == kZeroRbfEdc ? QStringLiteral("0%") : QStringLiteral("np."));
        cbFk_Svt->setEnabled(false);
    }
    Refresh();
    // The quantity is disabled on a linked document, so the focus then goes to the price if that
    // can be edited.
    if (meIlosc_Jm->isEnabled())
        meIlosc_Jm->setFocus();
    else if (lcgSprzedaz->isVisible() && meCena_Sprzedazy->isEnabled())
        meCena_Sprzedazy->setFocus();
}

void TfrRbfEdc::Refresh()
{
    // The stock of a product without stock control is not read: "usługa" and "niestanowy" stay.
    if (m_kontrolujStan)
        WczytajStan();
}

// Asks for the stock in the document's warehouse at each call. Zatwierdz uses this and not the
// text of meStan, which may be old or hold a word such as "usługa".
double TfrRbfEdc::stanProduktu() const
{
    return lin::stanProduktu(m_produkt->GetId(), dokument("FK_MGZ"));
}

void TfrRbfEdc::WczytajStan()
{
    meStan->setValue(vyn::rtl::FloatToStr(stanProduktu()));
}

// Recalculates one group of dependent controls. The inputs are read once on entry, so a value
// written by a section is seen by the next call, not by the rest of the same one. Sections 1 and 4
// deal with prices and margin, 2 with the price list, 3 with quantity from an amount, 5 to 8 with
// units.
void TfrRbfEdc::ControlsDep(int sekcja)
{
    const double p = liczba(meCena_Sprzedazy);
    const double r = liczba(meRabat);
    const double s = liczba(m_stawka ? m_stawka->GetValue(QStringLiteral("WARTOSC")) : QString());
    const bool brutto = lin::zaznaczony(ckCena_Brutto);
    const double l = liczba(meJm_Przelicznik_Licznik);
    const double m = liczba(meJm_Przelicznik_Mianownik);
    switch (sekcja) {
    case 1: {
        // The discount is rounded as an amount on each side of VAT separately. Net price 100,
        // discount 10, rate 23: 90 after discount; gross 123, less 12.30, is 110.70; VAT is 20.70.
        const double d1 = roundHalfAway(p * r * 0.01, 2);
        meCena_Z_Rabatem->setValue(p - d1);
        // A gross price contains its VAT, so it is taken out as s / (s + 100): 123 at 23% gives 23
        // and a net 100. A net price has the VAT added on top.
        const double v = brutto ? roundHalfAway(p * s / (s + 100), 2) : roundHalfAway(0.01 * s * p, 2);
        const double q = brutto ? p - v : p + v;
        const double d2 = roundHalfAway(q * r * 0.01, 2);
        meCena_Sprzedazy_NB->setValue(q);
        meCena_Z_Rabatem_NB->setValue(q - d2);
        // The difference is negative when the entered price is net (90 - 110.70) and positive when
        // it is gross, hence the absolute value.
        meKwota_Vat->setValue(std::abs((p - d1) - (q - d2)));
        // The margin must be taken after both discounted prices are written: with a gross price it
        // reads meCena_Z_Rabatem_NB, which still held the old value when meCena_Z_Rabatem changed.
        ControlsDep(4);
        break;
    }
    case 2: {
        ckCena_Brutto->setValue(Cennik() >= 1 && cennik("BRUTTO") == AppLog::kJeden ? 1 : 0);
        const QString waluta = cennik("WLT_KOD");
        lclWaluta2->setText(waluta);
        // The base prices are labelled with currency and unit, the discounted prices and VAT with
        // currency alone.
        lclWaluta->setText(waluta + QStringLiteral(" / ") + lin::tekstListy(cbFk_Jm));
        lclWaluta3->setText(lclWaluta->text());
        lclWaluta4->setText(waluta);
        lclWaluta5->setText(waluta);
        break;
    }
    case 3: {
        if (!w::LayoutGroup::isItemVisible(this, QStringLiteral("lcibtIlosc")))
            break;
        // Treats the number in the quantity field as a gross amount to spend. Net discounted price
        // 10 at 23% makes 12.30, so 61.50 becomes a quantity of 5. The result replaces the amount
        // in the same field, so a new amount has to be typed before another run. A price of 0 or
        // less gives 0 and avoids the division.
        double c = liczba(meCena_Z_Rabatem);
        if (cennik("BRUTTO") == kZeroRbfEdc)
            c = roundHalfAway((0.01 * s + 1) * c, 2);
        const double kwota = liczba(meIlosc_Jm);
        ustaw(meIlosc_Jm, c > 0 ? roundHalfAway(kwota / c, 4) : 0.0);
        break;
    }
    case 4: {
        const double zakup = liczba(produkt("BAZOWA_CENA_ZAKUPU"));
        const double minimalna = liczba(produkt("MARZA_MINIMALNA"));
        // The margin is counted on the net price, which lies in the computed group when the
        // entered price is gross.
        const double netto = brutto ? liczba(meCena_Z_Rabatem_NB) : liczba(meCena_Z_Rabatem);
        m_marza = zakup > 0 ? roundHalfAway((netto - zakup) / zakup * 100, 2) : 0.0;
        // The two conditions exclude each other, so at most one mark is visible: ▼ below zero, ▽
        // from zero up to but not including the product's minimum.
        imgMarzaUjemna->setVisible(m_marza < 0);
        imgMarzaPonizej->setVisible(m_marza >= 0 && m_marza < minimalna);
        break;
    }
    case 5: {
        // NaN as the fallback separates a missing or unreadable factor, which becomes 1, from a
        // real 0. Without a unit the conversion is therefore one to one.
        const auto czynnik = [this](const char *kolumna) {
            const QString t = m_jednostka ? m_jednostka->GetValue(QLatin1String(kolumna)) : QString();
            const double v = AppLog::vynStrToDouble(t, std::nan(""));
            return std::isnan(v) ? 1.0 : v;
        };
        ustaw(meJm_Przelicznik_Licznik, czynnik("PRZELICZNIK_LICZNIK"));
        ustaw(meJm_Przelicznik_Mianownik, czynnik("PRZELICZNIK_MIANOWNIK"));
        // This hidden editor is what JM_KOD is saved from, so the chosen unit's text has to be
        // copied into it.
        edJm_Kod->setValue(lin::tekstListy(cbFk_Jm));
        lclWaluta->setText(cennik("WLT_KOD") + QStringLiteral(" / ") + lin::tekstListy(cbFk_Jm));
        lclWaluta3->setText(lclWaluta->text());
        break;
    }
    case 6:
        // Base quantity is quantity times numerator over denominator: 3 packs at 12/1 give 36. An
        // empty field counts as 0.
        meIlosc->setValue(meIlosc_Jm->value().toString().isEmpty() ? 0.0 : liczba(meIlosc_Jm) * (l / lin::nieZero(m)));
        break;
    case 7:
        // Price of the chosen unit from the base price: 2.50 at 12/1 gives 30.00. Spaces are
        // removed first because section 8 writes the base price with a space between thousands.
        ustaw(meCena_Sprzedazy,
              roundHalfAway(l / lin::nieZero(m) * liczba(laCena_Jm_Bazowa->value().toString().remove(u' ')), 2));
        break;
    case 8: {
        // The reverse of section 7: 30.00 at 12/1 gives a base price of 2.50. The number of
        // decimals comes from the configuration, and a setting that is not a whole number means 2.
        const QString precyzja = AppLog::Konfiguracja(QStringLiteral("CENY_SPRZEDAZY_PRECYZJA"));
        bool ok = false;
        int miejsca = precyzja.trimmed().toInt(&ok);
        if (!ok)
            miejsca = 2;
        const double x = roundHalfAway(m / lin::nieZero(l) * p, miejsca);
        laCena_Jm_Bazowa->setValue(vyn::rtl::FormatFloat(QStringLiteral("# ##0.") + QString(miejsca, u'0'), x));
        break;
    }
    // An unknown section number changes nothing and shows an error message.
    default: AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

void TfrRbfEdc::btIloscClick()
{
    ControlsDep(3);
    if (meIlosc_Jm->isVisible() && meIlosc_Jm->isEnabled())
        meIlosc_Jm->setFocus();
}

// Only unlocks the combo; the rate itself does not change with the click. The button then turns
// itself off, as there is no way back to the locked state from here. btZmienNazweClick works alike
// for the name.
void TfrRbfEdc::btZmienStawkeVatClick()
{
    cbFk_Svt->setEnabled(true);
    cbFk_Svt->setFocus();
    btZmienStawkeVat->setEnabled(false);
}

void TfrRbfEdc::btZmienNazweClick()
{
    edPrd_Nazwa->setEnabled(true);
    edPrd_Nazwa->setFocus();
    btZmienNazwe->setEnabled(false);
}

// Clearing the order leaves the machine in place, while choosing an order also takes over that
// order's machine. Leaving the picker without a choice changes neither.
void TfrRbfEdc::edFkSrwPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        ustawId(m_zlecenie, 0);
        return;
    }
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden}};
    const int zlecenie = vyn::views::Wybierz(IDX("MI_SRW"), p, this);
    if (zlecenie <= 0)
        return;
    m_zlecenie->ChangeId(zlecenie);
    // An empty machine of the order counts as none.
    ustawId(m_maszyna, calkowita(m_zlecenie->GetValue(QStringLiteral("FK_SRW_MSZ"))));
}

// Choosing or clearing a machine drops the order, so a line does not keep an order whose machine
// was replaced by hand.
void TfrRbfEdc::edFkMszPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        ustawId(m_maszyna, 0);
        ustawId(m_zlecenie, 0);
        return;
    }
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden}};
    const int maszyna = vyn::views::Wybierz(IDX("MI_MSZ"), p, this);
    if (maszyna <= 0)
        return;
    m_maszyna->ChangeId(maszyna);
    ustawId(m_zlecenie, 0);
}

void TfrRbfEdc::sbLicznikiClick()
{
    const TAppMapa naglowek = lin::rekord(lin::tabela("MI_DEW"), QString::number(m_dokument->GetId()));
    const TAppMapa kontrahent = lin::rekord(lin::tabela("MI_KNT"), vynValue(&naglowek, QStringLiteral("FK_KNT")));
    TAppMapa p{
        {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
        {QStringLiteral("_@TITLE"), QStringLiteral(" · Wpisy do liczników · ")},
        {QStringLiteral("_@MULTISELECT"), AppLog::kJeden},
        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LWP_PRD")},
        {QStringLiteral("_@FK_VALUE"), QString::number(m_produkt->GetId())},
        {QStringLiteral("_@KOD_NAZWA_FILTER"), vynValue(&kontrahent, QStringLiteral("KOD"))},
        {QStringLiteral("_@KOD_NAZWA_FILTER_FIELD"), QStringLiteral("KNT_KOD")},
    };
    // The choice comes back in p, which is why the return value is not used. Several entries can
    // be selected.
    vyn::views::Wybierz(IDX("MI_LWP"), p, this);
    const QString wybrane = vyn::views::TekstKluczy(vyn::views::WybraneKlucze(p));
    TvynTable *wpisy = lin::tabela("MI_LWP");
    // With nothing selected the quantity already entered stays.
    if (wybrane.isEmpty() || !wpisy)
        return;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("ID"), TvynDbWhereConditions(vynSqlGlobal::woIn, wybrane, QString(), false, false));
    QString ile;
    // The quantity becomes the sum of STAN over the selected entries; COALESCE turns the NULL that
    // SUM gives for no rows into 0.
    wpisy->SelectFieldWhere(ile, QStringLiteral(" COALESCE ( SUM( STAN ), 0 ) AS ILE "),
                            wpisy->MakeWhere(&warunki, QString()));
    ustaw(meIlosc_Jm, liczba(ile));
}

double TfrRbfEdc::przydzial() const
{
    return lin::przydzialLinii(TrybEdycji, IdRekordu);
}

int TfrRbfEdc::Zatwierdz()
{
    // Stock is checked for stock controlled products on documents that are not linked and have
    // DKM_REZERWACJA_CZESCIOWA "0". The comparison is in base units, and what przydzial() returns
    // for this line is added to the stock: with 5 available and 3 allotted, 8 passes and 9 is
    // refused. Returning 0 here comes before the base class saves anything.
    if (!m_powiazany && m_kontrolujStan && dokument("DKM_REZERWACJA_CZESCIOWA") == kZeroRbfEdc
        && liczba(meIlosc) > stanProduktu() + przydzial()) {
        AppIF->Kom(QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy."), vynKmn::kmnInformacja);
        if (meIlosc_Jm->isEnabled())
            meIlosc_Jm->setFocus();
        return 0;
    }
    const int wynik = TxfrEdycja::Zatwierdz();
    // After a successful save, and only when the caller passed BFLST_REFRESH as "1", the two lists
    // are refreshed if they are open.
    if (wynik > 0 && vynValue(Params, QStringLiteral("BFLST_REFRESH"), kZeroRbfEdc) == AppLog::kJeden)
        for (const int lista : {IDX("MI_RBF"), IDX("MI_DPZZO")})
            if (TxfmListaBazowa *otwarta = AppIF->OpenLists.Val(lista))
                otwarta->Refresh(0);
    return wynik;
}

void TfrRbfEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // Runs before the base class collects the controls, so that CENA_WALUTA_JM_BAZOWA matches the
    // price as finally entered.
    ControlsDep(8);
    TxfrEdycja::WczytajWartosci(wartosci);
    TMapa &w = *wartosci;
    if (m_powiazany) {
        w.erase(QStringLiteral("ILOSC_JM"));
        w.erase(QStringLiteral("JM_KOD"));
    } else {
        w[QStringLiteral("CENA_ZAKUPU")] = produkt("BAZOWA_CENA_ZAKUPU");
    }
    w[QStringLiteral("FK_UZT_")] = kZeroRbfEdc;
    // Marks the line as confirmed; a line without this is opened as a new one again by
    // AfterCreate.
    w[QStringLiteral("NOWY")] = kZeroRbfEdc;
    w[QStringLiteral("PRD_KOD")] = produkt("KOD");
    w[QStringLiteral("PRD_OPIS")] = produkt("OPIS");
    // The sign is turned for storage: 10 on the form is saved as -10, and BeforeShow turns it
    // back.
    w[QStringLiteral("RABAT")] = vyn::rtl::FloatToStr(-liczba(meRabat));
    // meIlosc is not among the registered controls, so the base quantity has to be added by hand.
    w[QStringLiteral("ILOSC")] = vyn::rtl::FloatToStr(liczba(meIlosc));
    for (const char *pole : {"FK_RBF_MSZ", "FK_RBF_SRW"}) {
        const QString klucz = QLatin1String(pole);
        // An empty key is 0 on the form but must be saved as NULL. The default "0" makes a missing
        // entry count as empty too.
        if (vynValue(&w, klucz, kZeroRbfEdc) == kZeroRbfEdc)
            w[klucz] = AppLog::kNull;
    }
}
