// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrdLst.h"

#include "DataSet.h"
#include "GridControl.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOczekujaceSloty.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "vynStringList.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

using vynSqlGlobal::vynWhereOperators;
using namespace vynSqlGlobal;

// Serves as the value of conditions, as the text that parameters are compared with and as the key
// list of an empty result.
const QString kZero = QStringLiteral("0");

// The columns of V_PRODUKTY in the grid's order.
struct KolumnaPrdLst
{
    const char *pole;
    int szerokosc;
    // Visibility and customizing are separate: ID is hidden and closed to customizing, while
    // KRAJ_POCHODZENIA is shown but closed to it as well.
    bool widoczna = true;
    bool dostosowywana = true;
    // Null for a column without a special editor. A name such as "cxerKwota" is handed to
    // DodajKolumne and takes effect once ZastosujEdytory has run.
    const char *edytor = nullptr;
};
// zbuduj adds the columns in exactly this order, so moving a row here moves the column in the
// grid.
const KolumnaPrdLst kKolumny[] = {
    {"ID", 20, false, false},
    {"KOD", 150},
    {"NAZWA", 200},
    {"OPIS", 200, false},
    {"TYP", 75, true, true, "cxerPrdTyp"},
    {"GRUPA", 100},
    {"GRUPA_PRODUKCYJNA", 100},
    {"RDZ_KOD", 150},
    {"JM_SYMBOL", 40},
    {"KOD_KRESKOWY", 100},
    {"NR_KATALOGOWY", 100, false},
    {"NR_HANDLOWY", 100, false},
    {"KOD_U_DOSTAWCY", 100, false},
    {"MINIMALNA_WIELKOSC_DOSTAWY", 70, false},
    {"CZAS_REALIZACJI_DOSTAWY", 50, false},
    {"PKWIU", 100, false},
    {"KOD_CN", 80, false},
    {"CECHY_STATUS", 30, false},
    {"KONTROLUJ_STAN", 30, true, true, "imPrdNiestanowy"},
    {"DO_SPRZEDAZY", 30, false, true, "erPrdHandlowy"},
    {"DO_SPRZEDAZY_INTERNET", 30, false},
    {"STAN_MIN", 70, false},
    {"STAN_MAX", 70, false},
    {"BAZOWA_CENA_ZAKUPU", 70, true, true, "cxerKwota"},
    {"MARZA_MINIMALNA", 70, false, true, "cxerKwota"},
    {"SVT_SPRZEDAZ_KOD", 40, false},
    {"SVT_ZAKUP_KOD", 40, false},
    {"KNT_KOD_DOSTAWCY", 100},
    {"KNT_NAZWA_DOSTAWCY", 150, false},
    {"PARTIE_MAGAZYNOWE", 30, true, true, "erPrdPartie"},
    {"KONTROLA_JAKOSCI", 30, true, true, "erPrdKontrolaJakosci"},
    {"OBJETOSC", 70, false},
    {"WAGA_JM", 70, false},
    {"WAGA_JM_NETTO", 70, false},
    {"UWAGI", 200, false},
    {"KRAJ_POCHODZENIA", 40, true, false},
    {"VYN_KOLOR", 50},
    {"TYLKO_DLA_ODBIORCOW", 50, false},
};

// A standing condition chosen by a parameter: when the test holds, the condition is added and the
// effect runs.
struct Warunek
{
    // Receives the list itself, so a test may read parameters, rights or configuration. It is
    // evaluated once, in AfterCreate.
    std::function<bool(const TfmPrdLst &)> gdy;
    const char *pole;   // null: no condition
    vynWhereOperators op;
    // Called only when pole is set, so it may be left empty in a row that has just an effect.
    std::function<QString(const TfmPrdLst &)> wartosc;
    // Runs after the row's own condition has been added; an empty function is skipped. Being able
    // to change the list, it can also take back a condition from an earlier row.
    std::function<void(TfmPrdLst &)> skutek;
};

// The dependent tabs: the tab, its caption, its frame, logic and SQL identifiers, its key field
// and the right that shows it ("" always).
struct Zakladka
{
    // A pointer to a member of the window, because this table is static and shared while the tab
    // pages belong to each window. zbuduj stores the page through it and other methods read it
    // back.
    QWidget *TfmPrdLst::*strona;
    const char *nazwa;
    const char *tytul;
    // 0 means that no frame is registered for the tab; RamkiZalezne skips it.
    int ramka;
    int logika;
    int sql;
    // The field of the dependent rows that refers to the product; it goes to the frame as
    // _@FK_FIELD and is paired with the product's ID.
    const char *poleFk;
    const char *prawo;
};
// The order here is the order of the tabs. The last row has zeros for its identifiers because its
// page is filled with a linked view in RamkiZalezne instead of a frame.
const Zakladka kZakladki[] = {
    {&TfmPrdLst::tsCeny, "tsCeny", "Ceny", IDX("MI_CEN"), IDX("MI_CEN"), IDX("MI_CEN"), "FK_PRD", "UPR_SPR_CSP_IMD"},
    {&TfmPrdLst::tsCechy, "tsCechy", "Cechy", IDX("MI_PCC"), IDX("MI_PCC"), IDX("MI_PCC"), "FK_PRD_BAZOWY", ""},
    {&TfmPrdLst::tsSprzedaz, "tsSprzedaz", "Sprzedaż", IDX("MI_DEWHSSPR"), -1, IDX("MI_DPZSZ"), "FK_PRD_BAZOWY",
     "UPR_SPR_DKM_IMD"},
    {&TfmPrdLst::tsReceptury, "tsReceptury", "Receptury", IDX("MI_RCP"), IDX("MI_RCP"), IDX("MI_RCP"), "FK_PRD",
     "UPR_PRD_RCP"},
    {&TfmPrdLst::tsEgzemplarze, "tsEgzemplarze", "Warianty", IDX("MI_PEG"), IDX("MI_PRD"), IDX("MI_PEG"),
     "FK_PRD_SZABLON", ""},
    {&TfmPrdLst::tsZmn, "tsZmn", "Zamienniki", IDX("MI_ZMN"), IDX("MI_ZMN"), IDX("MI_ZMN"), "FK_PRD", ""},
    {&TfmPrdLst::tsWykorzystanie, "tsWykorzystanie", "Wykorzystanie w produkcji", 0, 0, 0, "", "UPR_PRD_RCP"},
};

bool prawo(const char *kod)
{
    // An empty code is answered first, so the right is not looked up for tabs that everyone may
    // see.
    return *kod == '\0' || LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

}   // namespace

TfmPrdLst::TfmPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Builds the controls without reading any parameter; what depends on parameters waits for
    // AfterCreate. The two constructors must both call it, since the later methods use these
    // controls without null checks.
    zbuduj();
}

TfmPrdLst::TfmPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrdLst::~TfmPrdLst() = default;

QToolButton *TfmPrdLst::przycisk(const char *nazwa, const QString &tekst, const QString &podpowiedz)
{
    auto *b = new QToolButton(paButtons);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMinimumHeight(36);
    auto *przyciski = static_cast<QHBoxLayout *>(paButtons->layout());
    // Each button goes directly after the print button and pushes the earlier ones to the right.
    // The calls in zbuduj run Klonuj, Dodaj, Podepnij, Dekompletuj, Kompletuj, so on screen they
    // follow printing in reverse: Kompletuj, Dekompletuj, Podepnij, Dodaj, Klonuj.
    przyciski->insertWidget(przyciski->indexOf(sbDrukuj) + 1, b);
    return b;
}

void TfmPrdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrdLst"));
    cxgrMain->show();
    // Must come before the sort key and the footer are set, because both refer to the KOD column
    // made here.
    for (const KolumnaPrdLst &k : kKolumny)
        DodajKolumne(k.pole, k.szerokosc, k.widoczna, k.dostosowywana, k.edytor);
    // The cells show through their items: the kind's name, the mark of a product not kept in stock.
    ZastosujEdytory(*this, {});
    tvMain->setMultiSelect(true);
    // Sorted by code at start; the code's footer and group footer count the rows.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD", {}, {true, false});

    int pozycja = 0;
    // Pages are inserted from position 0 upwards, ahead of any page the base class already put
    // there. Later code finds them by pointer through GetTabIndex, not by these positions.
    for (const Zakladka &z : kZakladki) {
        auto *s = new QWidget(pcDetails);
        s->setObjectName(QLatin1String(z.nazwa));
        auto *uklad = new QVBoxLayout(s);
        uklad->setContentsMargins(0, 0, 0, 0);
        pcDetails->insertTab(pozycja++, s, QString::fromUtf8(z.tytul));
        this->*z.strona = s;
    }
    pcDetails->setCurrentIndex(0);

    ckAktywne = new QCheckBox(QStringLiteral("Tylko aktywny"), paFilters);
    ckAktywne->setObjectName(QStringLiteral("ckAktywne"));
    ckAktywne->setToolTip(QStringLiteral("Zaznaczenie spowoduje ukrycie nieaktywnych obiektów"));
    // Set before the signal is connected further down, so building the window does not trigger a
    // refresh.
    ckAktywne->setChecked(true);
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    // The place is found relative to the label, which is then hidden; it stays in the layout, so
    // the check box takes its spot.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckAktywne);
    laFilter->hide();
    paFilters->show();

    sbDrukuj->show();
    sbKlonujJednymOknem =
        przycisk("sbKlonujJednymOknem", QStringLiteral("Klonuj"), QStringLiteral("Klonuj bieżący rekord"));
    sbDodajJednymOknem = przycisk("sbDodajJednymOknem", QStringLiteral("Dodaj"), QStringLiteral("Dodaj nowy rekord"));
    // The button has no image here: a caption, so that it is never an empty button.
    sbPodepnij = przycisk("sbPodepnij", QStringLiteral("Podepnij"), QStringLiteral("Podepnij asortyment jako cecha"));
    btDekompletuj = przycisk("btDekompletuj", QStringLiteral("Dekompletuj"), QStringLiteral("Dekompletuj asortyment"));
    btKompletuj = przycisk("btKompletuj", QStringLiteral("Kompletuj"), QStringLiteral("Kompletuj asortyment"));
    // Hidden until AfterCreate knows the parameters: Podepnij is shown there, and the two
    // single-window buttons appear only in that mode.
    sbPodepnij->hide();
    sbDodajJednymOknem->hide();
    sbKlonujJednymOknem->hide();

    connect(ckAktywne, &QCheckBox::toggled, this, [this] { ckAktywnePropertiesChange(); });
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    connect(btKompletuj, &QToolButton::clicked, this, [this] { btKompletujClick(); });
    connect(btDekompletuj, &QToolButton::clicked, this, [this] { btDekompletujClick(); });
    connect(sbPodepnij, &QToolButton::clicked, this, [this] { sbPodepnijClick(); });
    connect(sbDodajJednymOknem, &QToolButton::clicked, this, [this] { sbDodajJednymOknemClick(); });
    connect(sbKlonujJednymOknem, &QToolButton::clicked, this, [this] { sbKlonujJednymOknemClick(); });
}

void TfmPrdLst::warunekStaly(const QString &pole, int op, const QString &wartosc)
{
    // The operator arrives as a plain int and is cast back to the SQL operator type. The third
    // argument, the second value, stays empty because these conditions take one value.
    rdMain->Conditions.insert({pole, TvynDbWhereConditions(vynWhereOperators(op), wartosc, QString(), false, false)});
}

void TfmPrdLst::usunWarunkiStale(const QString &pole)
{
    // Removes whatever is stored under the field name, not only what a particular row of the table
    // added.
    rdMain->Conditions.erase(pole);
}

void TfmPrdLst::ukryjKompletacje()
{
    btKompletuj->hide();
    btDekompletuj->hide();
}

QString TfmPrdLst::klucze(int identyfikator, const QString &kolumna, const TAppMapa &warunki)
{
    // Builds the value of an IN condition. Texts such as "12 " and "15" are trimmed, joined to
    // "12,15" and passed through Klucze, so that only numeric keys reach the SQL text.
    QList<int> wynik;
    if (TvynTable *tabela = vyn::views::Tabela(identyfikator)) {
        vyn::data::StringList lista;
        tabela->SelectListWhere(&lista, kolumna, tabela->MakeWhere(&warunki, QString()), false, true, false);
        QStringList teksty;
        for (int i = 0; i < lista.count(); ++i)
            teksty << lista.text(i).trimmed();
        wynik = vyn::views::Klucze(teksty.join(u','));
    }
    // With no table or no matching rows the answer is "0", so IN never gets an empty list.
    return wynik.isEmpty() ? kZero : vyn::views::TekstKluczy(wynik);
}

void TfmPrdLst::AfterCreate()
{
    // Applies only when the key is absent: a caller that sets it to another value keeps that
    // value.
    if (Params && Params->count(QStringLiteral("_@NO_SYS_RECORDS")) == 0)
        SetParam(QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden);

    const auto niepusty = [](const char *klucz) {
        // Tests for presence, not for truth: a parameter given as "0" also passes, whereas jeden
        // below accepts exactly "1". The lambda keeps just a view of the key, so it must be given
        // a string literal.
        return [k = QLatin1String(klucz)](const TfmPrdLst &l) { return !l.parametr(k).isEmpty(); };
    };
    const auto jeden = [](const char *klucz) {
        return [k = QLatin1String(klucz)](const TfmPrdLst &l) { return l.parametr(k) == AppLog::kJeden; };
    };
    const auto stala = [](const QString &w) { return [w](const TfmPrdLst &) { return w; }; };
    // A key parameter travels as a validated integer.
    // The first whole number of a key parameter (0 without one); each other part is named in the log.
    const auto kluczParametru = [](const TfmPrdLst &l, const QString &k) {
        const QString klucz = vyn::views::KluczParametru(l.parametr(k), l.objectName(), k);
        return klucz.isEmpty() ? kZero : klucz;
    };
    const auto zParametru = [kluczParametru](const char *klucz) {
        // Captures the helper by value, because the returned function is stored in the table and
        // must not depend on a local reference.
        return [kluczParametru, k = QLatin1String(klucz)](const TfmPrdLst &l) { return kluczParametru(l, k); };
    };
    const auto ukryjKomplet = [](TfmPrdLst &l) { l.ukryjKompletacje(); };
    const auto zamienniki = niepusty("ZAMIENNIKI_DLA");
    // The rows are applied from top to bottom and several may hold at once. Order matters for
    // PRD_POZIOM_CECHY: it is added for every list and the later FK_CGR row removes it, so placing
    // FK_CGR first would leave the condition in force.
    const std::vector<Warunek> warunki = {
        {zamienniki, "ID", woNotEqual, zParametru("ZAMIENNIKI_DLA"), {}},
        {[zamienniki](const TfmPrdLst &l) {
             // The configuration is read only when the list is opened for substitutes; with the
             // setting "0" final products are left out of the choice.
             return zamienniki(l) && AppLog::Konfiguracja(QStringLiteral("PRODUKT_JAKO_ZAMIENNIK")).trimmed() == kZero;
         },
         "KONCOWY",
         woEqual,
         stala(kZero),
         {}},
        {zamienniki, "USLUGA", woEqual, stala(kZero), {}},
        {niepusty("OPAKOWANIE"), "OPAKOWANIE", woEqual, stala(AppLog::kJeden), {}},
        {niepusty("FK_KPR"), "FK_KPR", woEqual, zParametru("FK_KPR"),
         [kluczParametru](TfmPrdLst &l) {
             // A missing category table or row leaves the symbol empty and the title shows empty
             // quotes.
             QString symbol;
             if (TvynTable *kategorie = vyn::views::Tabela(IDX("MI_KPR")))
                 kategorie->SelectFieldPk(symbol, QStringLiteral("SYMBOL"),
                                          kluczParametru(l, QStringLiteral("FK_KPR")));
             l.SetParam(QStringLiteral("_@TITLE"),
                        QStringLiteral(" · LISTA ASORTYMENTU Z GRUPY '") + symbol.trimmed() + QStringLiteral("' · "));
         }},
        {[](const TfmPrdLst &) { return !LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_MCZ"), QString()); },
         "CZESC",
         woEqual,
         stala(kZero),
         {}},
        {niepusty("CZESC"), "CZESC", woEqual, stala(AppLog::kJeden), ukryjKomplet},
        {niepusty("USLUGA"), "USLUGA", woEqual, stala(AppLog::kJeden), ukryjKomplet},
        {[](const TfmPrdLst &) { return true; }, "PRD_POZIOM_CECHY", woEqual, stala(kZero), {}},
        {jeden("TYLKO_KONCOWY"), "KONCOWY", woEqual, stala(AppLog::kJeden), {}},
        {jeden("TYLKO_DEFINIOWALNY_SZABLON"), "DEFINIOWALNY_SZABLON", woEqual, stala(AppLog::kJeden), {}},
        {jeden("TYLKO_NIEKONCOWY"), "KONCOWY", woEqual, stala(kZero), {}},
        {jeden("TYLKO_NIEUSLUGI"), "USLUGA", woEqual, stala(kZero), {}},
        {jeden("TYLKO_NIESTANOWY"), "KONTROLUJ_STAN", woEqual, stala(kZero), ukryjKomplet},
        {jeden("TYLKO_AKTYWNY"),
         nullptr,
         woEqual,
         {},
         [](TfmPrdLst &l) {
             // Blocks the toggled signal so that setting the box here cannot start a refresh while
             // the list is still being prepared.
             const QSignalBlocker cisza(l.ckAktywne);
             l.ckAktywne->setChecked(true);
             // Locks the box as checked. DodajWarunki reads its state, so the user cannot bring
             // inactive products back into such a list.
             l.ckAktywne->setEnabled(false);
         }},
        {jeden("TYLKO_USLUGA"), "USLUGA", woEqual, stala(AppLog::kJeden), ukryjKomplet},
        {niepusty("FK_GPR"), "FK_GPR", woEqual, zParametru("FK_GPR"), {}},
        {niepusty("FK_CGR"), "ID", woIn,
         [](const TfmPrdLst &l) {
             // Collects the IDs from MI_PCC whose base product is FK_CGR. toInt turns a value that
             // is not a number into 0, so no free text enters the condition.
             return klucze(
                 IDX("MI_PCC"), QStringLiteral("ID"),
                 {{QStringLiteral("FK_PRD_BAZOWY"), QString::number(l.parametr(QStringLiteral("FK_CGR")).toInt())}});
         },
         [](TfmPrdLst &l) { l.usunWarunkiStale(QStringLiteral("PRD_POZIOM_CECHY")); }},
        {niepusty("CECHY"), "PRD_FK_CGR", woGreater, stala(kZero), {}},
        {jeden("SKLADNIKI_RECEPTURY"), "PRODUKT_DEFINIOWALNY", woEqual, stala(kZero), {}},
        {niepusty("FK_DPZ"),
         "ID",
         woIn,
         [](const TfmPrdLst &l) {
             QString dokument;
             if (TvynTable *pozycje = vyn::views::Tabela(IDX("MI_DPZ")))
                 pozycje->SelectFieldPk(dokument, QStringLiteral("FK_DEW"),
                                        QString::number(l.parametr(QStringLiteral("FK_DPZ")).toInt()));
             return klucze(IDX("MI_DPZ"), QStringLiteral("FK_PRD"),
                           {{QStringLiteral("FK_DEW"), QString::number(dokument.trimmed().toInt())}});
         },
         {}},
    };
    for (const Warunek &w : warunki) {
        if (!w.gdy(*this))
            continue;
        // A row without a field adds no condition and its value function is not called, as for
        // TYLKO_AKTYWNY.
        if (w.pole)
            warunekStaly(QLatin1String(w.pole), w.op, w.wartosc(*this));
        if (w.skutek)
            w.skutek(*this);
    }

    SetParam(QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_GPU"));
    // Opened from the menu without a title, the list has its own, never the base's placeholder.
    if (parametr(QStringLiteral("_@TITLE")).trimmed().isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · ASORTYMENT · "));
    // Tabs, title and standing conditions are all settled before the base class continues with its
    // own AfterCreate.
    Ustawienia();
    warunekStaly(QStringLiteral("BAZOWY"), woEqual, AppLog::kJeden);
    TxfmLista::AfterCreate();
    // Shown first and settled by the next call, which hides it again in single-window mode. In the
    // opposite order the button would stay visible there.
    sbPodepnij->show();
    UstawieniaDodawaniaJednymOknem();
}

void TfmPrdLst::BeforeShow()
{
    // The LIKE_FILTER parameter is applied after the base has finished its own preparation, across
    // the code, the bar code and the name.
    TxfmLista::BeforeShow();
    FiltrPodobienstwa(*this, parametr(QStringLiteral("LIKE_FILTER")), {"KOD", "KOD_KRESKOWY", "NAZWA"});
}

void TfmPrdLst::Ustawienia()
{
    // Hiding a tab also keeps its data from being connected, since RamkiZalezne registers frames
    // only for visible tabs.
    for (const Zakladka &z : kZakladki)
        pcDetails->setTabVisible(LogCommon::GetTabIndex(pcDetails, this->*z.strona), prawo(z.prawo));
}

void TfmPrdLst::UstawieniaDodawaniaJednymOknem()
{
    // A missing parameter counts as "0", the normal mode with separate buttons.
    const bool jednoOkno = parametr(QStringLiteral("OPERACJE_JEDNYM_OKNEM"), kZero) == AppLog::kJeden;
    sbDodajJednymOknem->setVisible(jednoOkno);
    sbKlonujJednymOknem->setVisible(jednoOkno);
    // This branch only hides. Outside single-window mode it does not show the kitting buttons, so
    // a list of parts or services that hid them earlier keeps them hidden.
    if (jednoOkno) {
        sbPodepnij->hide();
        sbDrukuj->hide();
        ukryjKompletacje();
    }
}

void TfmPrdLst::DodajWarunki()
{
    // Goes to the filter conditions, separate from the standing ones of AfterCreate, because the
    // user can switch it. When the box is clear nothing is added, so active and inactive products
    // both pass.
    if (ckAktywne->isChecked())
        rdMain->FilterConditions.insert(
            {QStringLiteral("NIEAKTYWNY"), TvynDbWhereConditions(woEqual, kZero, QString(), false, false)});
    TxfmLista::DodajWarunki();
}

int TfmPrdLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // A parts list marks the new row as a part. The mark goes into the values, where the product
    // logic looks first when it chooses between the rights for parts and for other products.
    if (parametr(QStringLiteral("CZESC"), kZero) == AppLog::kJeden)
        (*values)[QStringLiteral("CZESC")] = AppLog::kJeden;
    return LogicObject ? LogicObject->Dodaj(params, values, this) : 0;
}

int TfmPrdLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    if (parametr(QStringLiteral("CZESC"), kZero) == AppLog::kJeden)
        (*values)[QStringLiteral("CZESC")] = AppLog::kJeden;
    // The source is the focused row, even if more rows are selected. Without a logic object the
    // result is 0.
    return LogicObject ? LogicObject->Klonuj(BiezaceId(), params, values, this) : 0;
}

int TfmPrdLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // Unlike adding and cloning, editing passes the mark in the parameters, so it is not among the
    // values handed over for the row.
    if (parametr(QStringLiteral("CZESC"), kZero) == AppLog::kJeden)
        (*params)[QStringLiteral("CZESC")] = AppLog::kJeden;
    if (!LogicObject)
        return 0;
    // More than one selected key leads to bulk editing, where no single id is passed; one or none
    // edits the focused row.
    if (MultiId(params) > 1)
        return LogicObject->EdytujWiele(params, values, this);
    return LogicObject->Edytuj(BiezaceId(), params, values, this);
}

void TfmPrdLst::RamkiZalezne()
{
    // Created on the first call and reused later, so repeated calls register into the same object.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    for (const Zakladka &z : kZakladki) {
        QWidget *s = this->*z.strona;
        // Skips a tab without a frame, a tab hidden by rights and a frame whose module has not
        // registered an opener. The page then simply stays empty.
        if (z.ramka <= 0 || !pcDetails->isTabVisible(LogCommon::GetTabIndex(pcDetails, s))
            || !AppIF->ListFrames.Val(z.ramka))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.poleFk)}};
        // Ties the frame to the main data source by ID, so its rows belong to the product in
        // focus.
        Zakladki->RejestrujRamke(dsMain.get(), z.ramka, z.logika, z.sql, parametry, s,
                                 LogCommon::GetTabIndex(pcDetails, s), QStringLiteral("ID"));
    }
    // The recipe lines that use the focused product as a component, shown in their tab.
    if (pcDetails->isTabVisible(LogCommon::GetTabIndex(pcDetails, tsWykorzystanie)))
        WidokNaStronie("TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA", "SKLADNIKI_RECEPTURY.FK_PRD_SKLADNIK:ID",
                       tsWykorzystanie, dsMain.get());
}

void TfmPrdLst::sbDrukujClick()
{
    DrukujZaznaczone(*this, "PI_PRD", "MI_PRDETK");
}

int TfmPrdLst::operacjaProduktu(int k)
{
    // An empty list has no valid current row, so the id becomes 0 and the operation is not
    // started.
    const int id = SaRekordy() ? BiezaceId() : 0;
    if (id <= 0 || !LogicObject)
        return 0;
    // The map is empty on purpose for kitting: with no MGZ_ID in it, the product logic proposes
    // the application's current warehouse.
    TAppMapa parametry;
    return LogicObject->Operacja(k, &parametry, this, id, nullptr);
}

void TfmPrdLst::btKompletujClick()
{
    operacjaProduktu(sloty::prd::kKompletacja);
}

void TfmPrdLst::btDekompletujClick()
{
    operacjaProduktu(sloty::prd::kDekompletacja);
}

void TfmPrdLst::sbPodepnijClick()
{
    if (!SaRekordy())
        return;
    // The neighbour has to be read before the operation, while the current row is still in its
    // place. After a successful attachment the list is refreshed onto that neighbour; otherwise it
    // is left alone.
    const int sasiad = NextId();
    TAppMapa parametry;
    if (TLog::OperacjaObiektu(IDX("MI_PCC"), sloty::pcc::kPodepnijPrd, &parametry, this, BiezaceId(), nullptr) > 0)
        Refresh(sasiad);
}

void TfmPrdLst::odswiezNa(int wynik)
{
    // A positive result is the key of the new product, and the refresh goes to it. Zero from a
    // cancelled card, or a negative error code, leaves the list and its position unchanged.
    if (wynik > 0)
        Refresh(wynik);
}

void TfmPrdLst::sbDodajJednymOknemClick()
{
    TAppMapa wartosci;
    // A list narrowed to one category hands it on, so the new product starts in that category.
    // Only a positive number counts; an empty or non-numeric parameter is ignored.
    if (parametr(QStringLiteral("FK_KPR")).toInt() > 0)
        wartosci[QStringLiteral("FK_KPR")] = QString::number(parametr(QStringLiteral("FK_KPR")).toInt());
    // The product logic learns of the single-window mode from this parameter.
    TAppMapa parametry{{QStringLiteral("OPERACJE_JEDNYM_OKNEM"), AppLog::kJeden}};
    odswiezNa(LogicObject ? LogicObject->Dodaj(&parametry, &wartosci, this) : 0);
}

void TfmPrdLst::sbKlonujJednymOknemClick()
{
    TAppMapa wartosci;
    TAppMapa parametry{{QStringLiteral("OPERACJE_JEDNYM_OKNEM"), AppLog::kJeden}};
    // Both the logic object and a row are required before cloning; the conditional covers the
    // whole "and", so failing either gives 0 and no refresh.
    odswiezNa(LogicObject && SaRekordy() ? LogicObject->Klonuj(BiezaceId(), &parametry, &wartosci, this) : 0);
}

void TfmPrdLst::ckAktywnePropertiesChange()
{
    // The box state is not passed along: DodajWarunki reads it when conditions are gathered.
    Refresh(0);
}
