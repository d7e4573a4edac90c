// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZptLst.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "GridBandedTableView.h"
#include "GridControl.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "Style.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uDmdSloty.h"
#include "uZptListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynWygladKomorek.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"
#include "vynStringList.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

namespace w = vyn::widgets;
using namespace vynSqlGlobal;

// Shows the material demand of the current login in a banded grid, with filters above it and
// dependent tabs for the selected product. It works in two modes: normally the user sets the
// filters and presses the generate button, while in ordering mode (ZPT_ZAM is "1") the demand is
// generated on showing the form and on each change of the customer order. Generuj hands the
// filters to a database procedure and then refreshes, and DodajWarunki narrows the rows that are
// read. The combo bindings are created only in AfterCreate, so several methods that use them
// accept their absence.
const QString kTak = QStringLiteral("1");
const QString kZero = QStringLiteral("0");
const QString kMyslnik = QStringLiteral("-");
const QString kWszystkie = QStringLiteral("WSZYSTKIE");
const QString kModuly = QStringLiteral("UPRAWNIENIA_MODULY");

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), kModuly);
}

using dmd::kIlosc;
using dmd::login;
using dmd::warunek;

bool zaznaczony(const QListWidget *lista, int i)
{
    // An index without an item counts as unchecked, since QListWidget returns null for it.
    return lista->item(i) && lista->item(i)->checkState() == Qt::Checked;
}

// The grid's bands and columns in order: field, width, shown, the editor item (null: the grid's own).
struct Kolumna
{
    const char *pole;
    int szerokosc;
    bool widoczna = true;
    const char *edytor = nullptr;
};

struct Pasmo
{
    const char *tytul;
    std::vector<Kolumna> kolumny;
};

const char *const kKwota = "cxerKwota";

const std::vector<Pasmo> kPasma = {
    {"Asortyment",
     {{"KOD", 120},
      {"NAZWA", 180, false},
      {"OPIS", 200, false},
      {"KOD_U_DOSTAWCY", 100, false},
      {"KNT_KOD", 100},
      {"KNT_NAZWA", 150, false},
      {"JM", 40},
      {"PRD_STAN_MINIMALNY", 70, true, kIlosc},
      {"BAZOWA_CENA_ZAKUPU", 70, true, kKwota},
      {"KPR_SYMBOL", 70, false},
      {"ID", 40, false}}},
    {"Zapotrzebowanie",
     {{"ILOSC_POTRZEBNA", 80, true, kIlosc},
      {"ILOSC_POTRZEBNA_ZO", 80, true, kIlosc},
      {"ILOSC_POTRZEBNA_RPR", 80, true, kIlosc},
      {"ILOSC_ZAREZERWOWANA", 80, true, kIlosc},
      {"ILOSC_NIEZAREZERWOWANA", 80, true, kIlosc}}},
    {"Wybrany magazyn",
     {{"STAN", 80, true, kIlosc},
      {"STAN_DYSPOZYCYJNY", 80, true, kIlosc},
      {"ILOSC_BRAKUJACA", 80, true, kIlosc},
      {"ILOSC_BRAKUJACA_DO_MIN", 80, true, kIlosc},
      {"WARTOSC_BAZOWA_BRAK", 80, true, kKwota}}},
    {"Wszystkie magazyny",
     {{"STAN_RAZEM", 80, true, kIlosc},
      {"STAN_DYSPOZYCYJNY_RAZEM", 80, true, kIlosc},
      {"ILOSC_BRAKUJACA_RAZEM", 80, true, kIlosc},
      {"ILOSC_ZAMOWIONA", 80, true, kIlosc},
      {"ILOSC_BRAKUJACA_DO_MIN_RAZEM", 80, true, kIlosc},
      {"WARTOSC_BAZOWA_BRAK_RAZEM", 80, true, kKwota}}},
};
// Position in kPasma counted from 0, so 2 is the third band. A band inserted before it must move
// this number, or the dash for "WSZYSTKIE" would land in the wrong columns.
constexpr int kPasmoMagazynu = 2;

// The dependent tabs: page, caption, the list's main, logic ("" -1) and SQL identifiers, its key
// column and title ("" none).
struct Zakladka
{
    // A pointer to the form's page field, so one loop can store the new page in it and
    // RamkiZalezne can find the page again.
    QWidget *TfmZptLst::*strona;
    const char *nazwa;
    const char *tytul;
    const char *ramka;
    const char *logika;
    const char *sql;
    const char *poleFk;
    const char *tytulListy;
};
// The order here is the order of the tabs. The other code finds a tab through its page and not by
// a fixed number, so rows can be moved without touching it.
const Zakladka kZakladki[] = {
    {&TfmZptLst::tsZlecenia, "tsZlecenia", "Zlecenia produkcyjne", "MI_ZPTZPR", "", "MI_ZPTZPR", "FK_PRD", ""},
    {&TfmZptLst::tsProdukty, "tsProdukty", "Komplety", "MI_ZPTPRD", "", "MI_ZPTPRD", "ID", ""},
    {&TfmZptLst::tsStany, "tsStany", "Stany", "MI_SMGZAL", "", "MI_STN", "ID", " · STANY · "},
    {&TfmZptLst::tsZamowienia, "tsZamowienia", "Zamówienia", "MI_ZPTZMW", "MI_DEW", "MI_DPZSZ", "FK_PRD",
     " · ZAMÓWIENIA · "},
};

QListWidget *listaWyboru(const char *nazwa, std::initializer_list<std::pair<const char *, bool>> pozycje,
                         QWidget *rodzic)
{
    auto *l = new QListWidget(rodzic);
    l->setObjectName(QLatin1String(nazwa));
    for (const auto &[tekst, zaznaczona] : pozycje) {
        auto *p = new QListWidgetItem(QString::fromUtf8(tekst), l);
        // The flags leave out Qt::ItemIsSelectable, so an item can be ticked but not selected.
        p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        p->setCheckState(zaznaczona ? Qt::Checked : Qt::Unchecked);
    }
    // The scroll bars are off, so the height must hold every item: 18 pixels each plus 6 for the
    // frame, which makes 60 for three items.
    l->setFixedHeight(int(pozycje.size()) * 18 + 6);
    l->setMinimumWidth(200);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

void tlo(QWidget *kontrolka, const QColor &kolor)
{
    // Works on a copy of the palette and sets it back, so the other colour roles stay as they
    // were.
    QPalette p = kontrolka->palette();
    p.setColor(QPalette::Base, kolor);
    kontrolka->setPalette(p);
}

}   // namespace

TfmZptLst::TfmZptLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZptLst::TfmZptLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZptLst::~TfmZptLst()
{
    Zakladki.reset();   // the tab set goes before the page control it watches
}

// ---- the form ----

void TfmZptLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZptLst"));
    // The rows are V_STANY_ZAPOTRZEBOWANIE's whatever record the caller names (the demand's own
    // record is the lines' view, without the login's and the warehouses' columns).
    SqlIndex = IDX("MI_SZT");
    resize(962, 582);
    stxTytul->setText(QStringLiteral(" · ZAPOTRZEBOWANIE GLOBALNE · "));
    for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj, sbUsun})
        b->hide();
    // The signals are connected last. The ticks set while the lists are being filled therefore
    // reach no handler, which matters because the handlers use bindings that do not exist yet.
    zbudujSiatke();
    zbudujFiltry();
    zbudujZakladki();
    podepnij();
}

void TfmZptLst::zbudujSiatke()
{
    cxgrMain->show();
    // The plain view keeps the per-warehouse columns only; the banded one is shown.
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"KOD", 120},
                  {"STAN", 80, true, true, kIlosc},
                  {"STAN_DYSPOZYCYJNY", 80, true, true, kIlosc},
                  {"ILOSC_BRAKUJACA", 80, true, true, kIlosc},
                  {"ILOSC_BRAKUJACA_DO_MIN", 80, true, true, kIlosc},
                  {"WARTOSC_BAZOWA_BRAK", 80, true, true, kKwota}});
    // Set on the plain view; the level shown to the user is the banded one activated just below.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    cxgrMain->setLevelVisible(0, false);
    // The level is looked up by name, so the code does not depend on its position in the grid.
    const int poziom = cxgrMain->levelIndex(QStringLiteral("lvBand"));
    cxgrMain->setLevelVisible(poziom, true);
    cxgrMain->setActiveLevel(poziom);
    for (const Pasmo &p : kPasma) {
        // The goods' band stays at the left while the figures scroll.
        const int pasmo = btvMain->addBand({QString::fromUtf8(p.tytul), true, true, &p == &kPasma.front()});
        for (const Kolumna &k : p.kolumny) {
            w::GridColumnSpec s;
            s.field = QLatin1String(k.pole);
            // Names are built from the field, so KOD becomes btvMainKOD.
            s.name = QStringLiteral("btvMain") + s.field;
            s.width = k.szerokosc;
            s.visible = k.widoczna;
            // The key column is hidden and also barred from customization, so the user cannot
            // bring it up.
            s.customizable = s.field != u"ID";
            s.repositoryItem = k.edytor ? QLatin1String(k.edytor) : QString();
            btvMain->addColumn(s, pasmo);
        }
    }
    w::applyRepository(*btvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*btvMain, "KOD", {"WARTOSC_BAZOWA_BRAK", "WARTOSC_BAZOWA_BRAK_RAZEM"});
    // The chosen warehouse's cells read "-" under "WSZYSTKIE" (the main warehouse's rows are read).
    QStringList magazyn;
    // The fields are taken from the band itself, so a column added to that band gets the dash
    // without a second list to maintain.
    for (const Kolumna &k : kPasma[kPasmoMagazynu].kolumny)
        magazyn << QLatin1String(k.pole);
    // The callback asks for the warehouse each time it runs, so the cells follow the combo without
    // the grid being rebuilt. With a warehouse chosen the look goes back with its defaults.
    vyn::views::ustawWyglad(*btvMain, magazyn, [this](const vyn::views::PoleWiersza &) {
        vyn::views::Wyglad wyglad;
        if (Magazyn() == 0)
            wyglad.tekst = kMyslnik;
        return wyglad;
    });
}

void TfmZptLst::zbudujFiltry()
{
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    auto *panel = new QWidget(paFilters);
    panel->setObjectName(QStringLiteral("paFiltryZapotrzebowania"));
    auto *siatka = new QGridLayout(panel);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setHorizontalSpacing(6);
    siatka->setVerticalSpacing(2);
    // The place is found through laFilter while that label still belongs to this layout. Further
    // down the label moves into the new panel, so this line has to run before that.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, panel, 1);
    const auto etykieta = [panel](const char *nazwa, const char *tekst) {
        auto *l = new QLabel(QString::fromUtf8(tekst), panel);
        l->setObjectName(QLatin1String(nazwa));
        return l;
    };
    const auto combo = [panel](const char *nazwa) {
        auto *c = vyn::views::Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox);
        c->setParent(panel);
        c->setMinimumWidth(170);
        return c;
    };

    la3 = etykieta("la3", "Braki");
    clbTylkoBraki = listaWyboru("clbTylkoBraki", {{"Pokazuj tylko braki", false}}, panel);
    LMDLabel1 = etykieta("LMDLabel1", "Rodzaj dokumentu");
    // The other methods address these items by index, through ZptZamowienia and ZptRezerwacje, so
    // their order must match those constants.
    clbZpt_Status =
        listaWyboru("clbZpt_Status", {{"Zamówienia od odbiorców", true}, {"Rezerwacja dla produkcji", true}}, panel);
    laFilter->setText(QStringLiteral("Status produkcji"));
    laFilter->setParent(panel);
    // StatusZprpz walks these items from ZprpzNiezaplanowana to ZprpzRozpoczeta and passes the
    // indexes on as status values. Reordering the items would change the meaning of the
    // conditions.
    clbZprpz_Status =
        listaWyboru("clbZprpz_Status", {{"Niezaplanowana", true}, {"Zaplanowana", true}, {"Rozpoczęta", true}}, panel);
    LMDLabel3 = etykieta("LMDLabel3", "Zamówienie ");
    cbFk_Dew_Zamowienie = combo("cbFk_Dew_Zamowienie");
    laMagazyn = etykieta("laMagazyn", "Magazyn ");
    cbFk_Mgz = combo("cbFk_Mgz");
    LMDLabel2 = etykieta("LMDLabel2", "Zlecenie prod.");
    cbFk_Zpr = combo("cbFk_Zpr");
    laTydzien_Produkcyjny = etykieta("laTydzien_Produkcyjny", "Tydz. prod. zam.");
    cbTydzien_Produkcyjny = combo("cbTydzien_Produkcyjny");
    for (w::ComboBoxEdit *c : {cbFk_Dew_Zamowienie, cbFk_Mgz, cbFk_Zpr})
        c->setEnabled(false);

    sbGeneruj = new QToolButton(panel);
    sbGeneruj->setObjectName(QStringLiteral("sbGeneruj"));
    sbGeneruj->setText(QStringLiteral("Generuj"));
    QFont pogrubiona = sbGeneruj->font();
    pogrubiona.setBold(true);
    sbGeneruj->setFont(pogrubiona);
    sbGeneruj->setMinimumSize(80, 40);

    const auto kolumna = [&](int k, QWidget *naglowek, QWidget *lista) {
        siatka->addWidget(naglowek, 0, k);
        // Each check list spans rows 1 to 3 below its heading, level with the four combo rows 0 to
        // 3 to the right.
        siatka->addWidget(lista, 1, k, 3, 1, Qt::AlignTop);
    };
    kolumna(0, la3, clbTylkoBraki);
    kolumna(1, LMDLabel1, clbZpt_Status);
    kolumna(2, laFilter, clbZprpz_Status);
    const std::pair<QLabel *, w::ComboBoxEdit *> pola[] = {{LMDLabel3, cbFk_Dew_Zamowienie},
                                                           {laMagazyn, cbFk_Mgz},
                                                           {LMDLabel2, cbFk_Zpr},
                                                           {laTydzien_Produkcyjny, cbTydzien_Produkcyjny}};
    for (int i = 0; i < 4; ++i) {
        siatka->addWidget(pola[i].first, i, 3, Qt::AlignRight);
        siatka->addWidget(pola[i].second, i, 4);
    }
    siatka->addWidget(sbGeneruj, 0, 5, 2, 1, Qt::AlignTop);
    // Column 6 is empty and takes all the spare width, which keeps the filters together at the
    // left.
    siatka->setColumnStretch(6, 1);
    // Hidden until the mode shows them (ControlsDep section 2).
    for (QWidget *k : std::initializer_list<QWidget *>{LMDLabel1, clbZpt_Status, laFilter, clbZprpz_Status, LMDLabel2,
                                                       cbFk_Zpr, laTydzien_Produkcyjny, cbTydzien_Produkcyjny})
        k->hide();
    paFilters->setFixedHeight(96);
    paFilters->show();

    auto *przyciski = static_cast<QBoxLayout *>(paButtons->layout());
    sbZamowienie =
        vyn::views::przycisk(paButtons, przyciski, {"sbZamowienie", "Zamów", "Generuj zamówienie do dostawcy", false});
    // Removing a widget from a layout does not delete it, so the button can be put back directly
    // after the print button.
    przyciski->removeWidget(sbZamowienie);
    przyciski->insertWidget(przyciski->indexOf(sbDrukuj) + 1, sbZamowienie);
}

void TfmZptLst::zbudujZakladki()
{
    int indeks = 0;
    for (const Zakladka &z : kZakladki) {
        auto *s = new QWidget(pcDetails);
        s->setObjectName(QLatin1String(z.nazwa));
        auto *uklad = new QVBoxLayout(s);
        uklad->setContentsMargins(0, 0, 0, 0);
        pcDetails->insertTab(indeks++, s, QString::fromUtf8(z.tytul));
        this->*z.strona = s;
    }
    pcDetails->setCurrentIndex(0);
}

void TfmZptLst::podepnij()
{
    // The production order and the week have no handler of their own. Their values are read when
    // the demand is generated or the conditions are passed to the open lists.
    connect(sbGeneruj, &QToolButton::clicked, this, [this] { sbGenerujClick(); });
    connect(sbZamowienie, &QToolButton::clicked, this, [this] { sbZamowienieClick(); });
    connect(clbTylkoBraki, &QListWidget::itemChanged, this, [this] { clbTylkoBrakiClickCheck(); });
    connect(clbZpt_Status, &QListWidget::itemChanged, this, [this] { clbZpt_StatusClickCheck(); });
    connect(clbZprpz_Status, &QListWidget::itemChanged, this, [this] { clbZprpz_StatusClickCheck(); });
    connect(cbFk_Dew_Zamowienie, &w::EditorWidget::valueChanged, this,
            [this] { cbFk_Dew_ZamowieniePropertiesChange(); });
    connect(cbFk_Mgz, &w::EditorWidget::valueChanged, this, [this] { cbFk_MgzPropertiesChange(); });
}

// ---- state ----

bool TfmZptLst::TrybZamawiania() const
{
    // Read from the parameters on each call and stored nowhere else, so every method sees the same
    // mode.
    return AppLog::vynValue(Params, QStringLiteral("ZPT_ZAM")) == kTak;
}

int TfmZptLst::Magazyn() const
{
    // 0 stands for "WSZYSTKIE" and is also the answer before AfterCreate has made the binding.
    // Callers must treat it as no particular warehouse.
    return Magazyny ? Magazyny->GetId() : 0;
}

QString TfmZptLst::tydzien() const
{
    const auto *c = qobject_cast<const QComboBox *>(cbTydzien_Produkcyjny->inputWidget());
    // A dash means no week, both for the first position and when the editor holds no combo box;
    // WejscieGenerowania turns it into a null.
    return c ? c->currentText() : kMyslnik;
}

void TfmZptLst::zmianaKoloru(QWidget *kontrolka) const
{
    tlo(kontrolka, w::windowsColor(kKolorZmiany));
}

void TfmZptLst::CzyscKolory()
{
    for (QWidget *k : std::initializer_list<QWidget *>{clbZpt_Status, clbZprpz_Status, cbFk_Dew_Zamowienie, cbFk_Mgz})
        tlo(k, QApplication::palette(k).color(QPalette::Base));
}

// ---- lifecycle ----

void TfmZptLst::AfterCreate()
{
    // 1.
    Zamowienia = std::make_unique<TvynComboBoxId2>(cbFk_Dew_Zamowienie, kZero, true);
    Zlecenia = std::make_unique<TvynComboBoxId2>(cbFk_Zpr, kZero, true);
    Magazyny = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZero, true);
    for (TvynComboBoxId2 *p : {Zamowienia.get(), Zlecenia.get(), Magazyny.get()})
        p->SetProperty(QStringLiteral("FIRST_POSITION"), kWszystkie);
    // 2.
    SetParam(QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_GPU"));
    // 3. The login's demand only, never a product without demand.
    rdMain->Conditions.insert({QStringLiteral("FK_ZPT_LGW"), warunek(woEqual, dmd::kluczLoginu())});
    // Conditions are set once and hold for the life of the form. The filters the user can change
    // go into FilterConditions in DodajWarunki.
    rdMain->Conditions.insert({QStringLiteral("ILOSC_POTRZEBNA"), warunek(woGreater, kZero)});
    // 4.–7.
    pickery();
    // 8.
    const bool zamawianie = TrybZamawiania();
    // The visibility has to be settled before RamkiZalezne runs, since it skips hidden tabs and
    // creates no list for them.
    pcDetails->setTabVisible(pcDetails->indexOf(tsZlecenia), !zamawianie);
    pcDetails->setTabVisible(pcDetails->indexOf(tsProdukty), !zamawianie);
    pcDetails->setTabVisible(pcDetails->indexOf(tsZamowienia), prawo("UPR_ZMW_EWD"));
    // The tab chosen while building is the production orders' one, which this mode hides, so the
    // stock tab takes its place.
    if (zamawianie)
        pcDetails->setCurrentIndex(pcDetails->indexOf(tsStany));
    // 9.
    TxfmLista::AfterCreate();
}

void TfmZptLst::pickery()
{
    if (!AppIF)
        return;
    // The production orders not finished, by production week; their internal number where the kind
    // numbers them so.
    QString obcy;
    if (TvynTable *rodzaje = AppIF->Tables.Val(IDX("MI_DKM")))
        rodzaje->SelectFieldPk(obcy, QStringLiteral("DOKUMENT_OBCY_STATUS"),
                               QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZPR"))));
    // Only a status above 1 selects the internal number: "2" gives NUMER_WEWNETRZNY, while "1", a
    // blank or a missing table gives KOD.
    const QString pole =
        vyn::rtl::StrToIntDef(obcy.trimmed(), 0) > 1 ? QStringLiteral("NUMER_WEWNETRZNY") : QStringLiteral("KOD");
    if (TvynTable *zlecenia = AppIF->Tables.Val(IDX("MI_ZPR"))) {
        const TvynConditions otwarte{{QStringLiteral("STATUS"), warunek(woLess, QStringLiteral("3"))}};
        Zlecenia->SetView(zlecenia, pole, zlecenia->MakeWhere(&otwarte, QString()),
                          QStringLiteral("TYDZIEN_PRODUKCYJNY"));
    }
    // The weeks and the customer orders of the demand lines.
    TvynView *tygodnie = AppIF->Views.Val(IDX("MI_ZZMTD"));
    if (auto *c = qobject_cast<QComboBox *>(cbTydzien_Produkcyjny->inputWidget())) {
        // Clearing and filling the combo changes its current index several times; the blocker
        // keeps the combo's signals quiet until the first position is set.
        const QSignalBlocker cicho(c);
        c->clear();
        vyn::data::StringList lista;
        if (tygodnie)
            tygodnie->SelectListWhereOrder(&lista, QStringLiteral("DEW_TYDZIEN_PRODUKCYJNY"), QString(),
                                           QStringLiteral("DEW_TYDZIEN_PRODUKCYJNY"), false, true, false);
        for (int i = 0; i < lista.count(); ++i)
            c->addItem(lista.text(i).trimmed());
        // The dash goes in after the weeks have been read, so it stands first whatever their
        // order. Without the view it is the only entry.
        c->insertItem(0, kMyslnik);
        c->setCurrentIndex(0);
    }
    QStringList zamowienia;
    if (tygodnie) {
        vyn::data::StringList lista;
        tygodnie->SelectListWhereOrder(&lista, QStringLiteral("DEW_ID_ZAMOWIENIE"), QString(), QString(), false, true,
                                       false);
        // Blank, non-numeric and zero keys are dropped. Rows "12", "" and "15" give the value
        // "12,15" for the condition below.
        for (int i = 0; i < lista.count(); ++i)
            if (const int id = vyn::rtl::StrToIntDef(lista.text(i).trimmed(), 0); id > 0)
                zamowienia << QString::number(id);
    }
    if (TvynView *odbiorcy = AppIF->Views.Val(IDX("MI_DEWZO"))) {
        const TvynConditions tylko{{QStringLiteral("ID"), warunek(woIn, zamowienia.join(u','))}};
        Zamowienia->SetView(odbiorcy, QStringLiteral("KOD"),
                            zamowienia.isEmpty() ? QString() : odbiorcy->MakeWhere(&tylko, QString()),
                            QStringLiteral("DATA_WYSTAWIENIA"));
    }
    if (TvynTable *magazyny = AppIF->Tables.Val(IDX("MI_MGZ")))
        Magazyny->SetView(magazyny, QStringLiteral("KOD"), QString(), QString());
}

void TfmZptLst::RamkiZalezne()
{
    // Created on the first call and kept afterwards, so a repeated call registers into the same
    // tab set.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    for (const Zakladka &z : kZakladki) {
        QWidget *strona = this->*z.strona;
        const int indeks = pcDetails->indexOf(strona);
        const int n = AppIF->IConst(QLatin1String(z.ramka));
        // A tab hidden by mode or right gets no list, and neither does one whose identifier is not
        // known as a positive number.
        if (!pcDetails->isTabVisible(indeks) || n <= 0)
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.poleFk)}};
        if (*z.tytulListy)
            parametry[QStringLiteral("_@TITLE")] = QString::fromUtf8(z.tytulListy);
        // An empty logic name means the list has no logic of its own, which is passed as -1.
        const int logika = *z.logika ? AppIF->IConst(QLatin1String(z.logika)) : -1;
        auto *lista = qobject_cast<TxfmListaZalezna *>(
            AppIF->fmLista(n, logika, AppIF->IConst(QLatin1String(z.sql)), &parametry, strona));
        // Ties the list to its tab and to the main rows: the ID of the current row drives the
        // list's key column given in kZakladki. An object of another type fails the cast and is
        // not registered.
        if (lista)
            Zakladki->Rejestruj(dsMain.get(), lista, indeks, QStringLiteral("ID"));
    }
}

void TfmZptLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // Section 3 runs last because it ends with the rules of section 1, so the enabled state of the
    // production order combo is final after this loop.
    for (int sekcja : {1, 2, 3})
        ControlsDep(sekcja);
    const bool edycja = prawo("UPR_MGZ_ASR_EDC");
    const bool zamow = prawo("UPR_ZMW_EWD");
    sbEdytuj->setVisible(edycja);
    sbZamowienie->setVisible(zamow);
    if (bvl1)
        bvl1->setVisible(edycja && zamow);
    // Ordering mode hides the generate button, so the demand has to be generated here. Otherwise
    // the form opens with the rows already stored and the filters in their plain colours.
    if (TrybZamawiania())
        Generuj();
    else
        CzyscKolory();
}

void TfmZptLst::Refresh(int id)
{
    CzyscKolory();
    // The open production order and set lists get the current filters before the main rows are
    // read again. Ordering mode skips this, as it hides both of those tabs.
    if (!TrybZamawiania())
        PrzekazWarunki();
    TxfmLista::Refresh(id);
}

void TfmZptLst::DodajWarunki()
{
    int magazyn = Magazyn();   // read before the base's conditions
    TxfmLista::DodajWarunki();
    // Without a chosen warehouse the rows of the main one are read, which keeps a single FK_MGZ in
    // the result. If MGZ_GLOWNY is 5, "WSZYSTKIE" filters on 5 and the grid shows a dash in that
    // band.
    if (magazyn == 0)
        magazyn = AppLog::vynIntValue(AppData ? &AppData->Systemowe() : nullptr, QStringLiteral("MGZ_GLOWNY"), 0);
    rdMain->FilterConditions.insert({QStringLiteral("FK_MGZ"), warunek(woEqual, QString::number(magazyn))});
    // The shortage is judged on the column for all warehouses, so this filter gives the same
    // answer whichever warehouse is chosen.
    if (zaznaczony(clbTylkoBraki, 0))
        rdMain->FilterConditions.insert({QStringLiteral("ILOSC_BRAKUJACA_DO_MIN_RAZEM"), warunek(woGreater, kZero)});
}

// ---- the filters ----

void TfmZptLst::ControlsDep(int sekcja)
{
    const auto sekcja1 = [this] {
        // A production order can be chosen only when customer orders are unticked and planned or
        // started production is ticked; unplanned alone is not enough.
        const bool wlaczony = !zaznaczony(clbZpt_Status, ZptZamowienia)
            && (zaznaczony(clbZprpz_Status, ZprpzZaplanowana) || zaznaczony(clbZprpz_Status, ZprpzRozpoczeta));
        cbFk_Zpr->setEnabled(wlaczony);
        // A disabled combo must not keep its old choice, because WejscieGenerowania and
        // PrzekazWarunki read the key without asking whether the combo is enabled.
        if (!wlaczony && Zlecenia)
            Zlecenia->ChangeId(0);
    };
    switch (sekcja) {
    case 1: sekcja1(); break;
    case 2: {
        // Only the visibility changes here. In ordering mode the hidden lists keep their ticks,
        // and WejscieGenerowania is what leaves them out.
        const bool generowanie = !TrybZamawiania();
        for (QWidget *k :
             std::initializer_list<QWidget *>{cbFk_Zpr, laTydzien_Produkcyjny, cbTydzien_Produkcyjny, clbZprpz_Status,
                                              clbZpt_Status, laFilter, LMDLabel1, LMDLabel2, sbGeneruj})
            k->setVisible(generowanie);
        break;
    }
    case 3: {
        // The production filters depend on the reservations item. Once it is unticked they are
        // disabled and emptied, so no old status, order or week stays in force.
        const bool rezerwacje = zaznaczony(clbZpt_Status, ZptRezerwacje);
        for (QWidget *k : std::initializer_list<QWidget *>{clbZprpz_Status, cbFk_Zpr, cbTydzien_Produkcyjny})
            k->setEnabled(rezerwacje);
        if (!rezerwacje) {
            {
                // Each change of a tick would call clbZprpz_StatusClickCheck, which colours the
                // list and runs section 1 again. The blocker avoids that, and section 1 runs once
                // at the end.
                const QSignalBlocker cicho(clbZprpz_Status);
                for (int i = 0; i < clbZprpz_Status->count(); ++i)
                    clbZprpz_Status->item(i)->setCheckState(Qt::Unchecked);
            }
            if (Zlecenia)
                Zlecenia->ChangeId(0);
            if (auto *c = qobject_cast<QComboBox *>(cbTydzien_Produkcyjny->inputWidget()))
                c->setCurrentIndex(0);
        }
        // Has to follow the loop above, which enables the production order combo on reservations
        // alone; this step applies the stricter rule.
        sekcja1();
        break;
    }
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                           + QStringLiteral("!"),
                       vynKmn::kmnBlad, 0);
        break;
    }
}

QString TfmZptLst::StatusZprpz() const
{
    // This value is put in unconditionally, so the list is never empty. With only customer orders
    // ticked the result is "-2,-1"; the production statuses are added only while reservations are
    // ticked.
    QStringList stany{QStringLiteral("-2")};
    if (zaznaczony(clbZpt_Status, ZptZamowienia))
        stany << QStringLiteral("-1");
    if (zaznaczony(clbZpt_Status, ZptRezerwacje))
        for (int i = ZprpzNiezaplanowana; i <= ZprpzRozpoczeta; ++i)
            if (zaznaczony(clbZprpz_Status, i))
                stany << QString::number(i);
    return stany.join(u',');
}

void TfmZptLst::PrzekazWarunki()
{
    if (!AppIF)
        return;
    for (const char *lista : {"MI_ZPTZPR", "MI_ZPTPRD"}) {
        const int n = AppIF->IConst(QLatin1String(lista));
        // Exs is asked before Val, so only a list that is already open is touched. One that is not
        // open has no conditions to update.
        TxfmListaBazowa *otwarta = n > 0 && AppIF->OpenLists.Exs(n) ? AppIF->OpenLists.Val(n) : nullptr;
        if (!otwarta)
            continue;
        TAppMapa warunki{{QStringLiteral("ZPRPZ_STATUS"), StatusZprpz()},
                         {QStringLiteral("FK_ZPR"), QString::number(Zlecenia ? Zlecenia->GetId() : 0)},
                         {QStringLiteral("DEW_TYDZIEN_PRODUKCYJNY"), tydzien()}};
        otwarta->ExecCmd(QStringLiteral("aktualizuj_warunki"), &warunki);
    }
    // Only the current tab is read again, and only while the details panel is visible.
    if (paDetails && paDetails->isVisible() && Zakladki)
        Zakladki->Odswiez(pcDetails->currentIndex());
}

// ---- the generation ----

TAppMapa TfmZptLst::WejscieGenerowania() const
{
    const bool zamawianie = TrybZamawiania();
    const auto flaga = [](bool on) { return on ? kTak : kZero; };
    // Keys below 1 become a null, so 7 is sent as "7" and 0 as no restriction. The warehouse does
    // not go through this and is sent as a plain number, 0 included.
    const auto klucz = [](int id) { return id >= 1 ? QString::number(id) : AppLog::kNull; };
    // Ordering mode ignores the hidden filters: customer orders are always on, the three
    // production flags are "0", and the production order and the week are null.
    const bool generowanie = !zamawianie;
    const int zlecenie = Zlecenia ? Zlecenia->GetId() : 0;
    const QString tydz = tydzien();
    return {
        {QStringLiteral("PI_LGW_ID"), login().isEmpty() ? AppLog::kNull : login()},   // none: the procedure refuses
        {QStringLiteral("PI_ZPT_ZO"), flaga(zamawianie || zaznaczony(clbZpt_Status, ZptZamowienia))},
        {QStringLiteral("PI_DEW_ID_ZAMOWIENIE"), klucz(Zamowienia ? Zamowienia->GetId() : 0)},
        {QStringLiteral("PI_ZPT_ZPRPZ_NIEZAPLANOWANA"),
         flaga(generowanie && zaznaczony(clbZprpz_Status, ZprpzNiezaplanowana))},
        {QStringLiteral("PI_ZPT_ZPRPZ_ZAPLANOWANA"),
         flaga(generowanie && zaznaczony(clbZprpz_Status, ZprpzZaplanowana))},
        {QStringLiteral("PI_ZPT_ZPRPZ_ROZPOCZETA"), flaga(generowanie && zaznaczony(clbZprpz_Status, ZprpzRozpoczeta))},
        {QStringLiteral("PI_FK_ZPR"), zamawianie ? AppLog::kNull : klucz(zlecenie)},
        {QStringLiteral("PI_DEW_TYDZIEN_PRODUKCYJNY"), zamawianie || tydz == kMyslnik ? AppLog::kNull : tydz},
        {QStringLiteral("PI_MGZ_ID"), QString::number(Magazyn())}};
}

void TfmZptLst::Generuj()
{
    // The procedure has to run before the refresh, which then reads the rows it prepared for this
    // login.
    AppLog::Procedura(IDX("SPI_P_ZPT_GENERUJ_ZAPOTRZEBOWANIE"), WejscieGenerowania());
    Refresh(0);
}

// ---- handlers ----

void TfmZptLst::sbGenerujClick()
{
    Generuj();
}

void TfmZptLst::sbZamowienieClick()
{
    const int id = BiezaceId();
    if (id > 0) {
        // The login is passed under the name that LogZpt::Zamowienie reads and sends on to the
        // ordering procedure. The key of the current row is the product to order.
        TAppMapa parametry{{QStringLiteral("FK_ZPT_LGW"), login()}};
        TAppMapa wynik;
        TLog::OperacjaObiektu(IDX("MI_ZPT"), sloty::zpt::kZamowienie, &parametry, this, id, &wynik);
    }
    // Runs after a cancelled order as well, and when no row is selected.
    Refresh(0);
}

void TfmZptLst::clbTylkoBrakiClickCheck()
{
    // The switch only narrows the rows already generated, so reading them again is enough and the
    // procedure is not called.
    Refresh(0);
}

void TfmZptLst::clbZpt_StatusClickCheck()
{
    // The colour marks a filter changed since the last refresh. The rows stay as they are until
    // the user generates or refreshes, which clears the mark.
    zmianaKoloru(clbZpt_Status);
    ControlsDep(3);
}

void TfmZptLst::clbZprpz_StatusClickCheck()
{
    // Section 1 is enough here, because a production status affects only whether a production
    // order may be chosen.
    ControlsDep(1);
    zmianaKoloru(clbZprpz_Status);
}

void TfmZptLst::cbFk_Dew_ZamowieniePropertiesChange()
{
    // The customer order is an input of the procedure, so in ordering mode a new choice needs a
    // new generation. In the other mode it waits for the button.
    if (TrybZamawiania())
        Generuj();
}

void TfmZptLst::cbFk_MgzPropertiesChange()
{
    // In ordering mode a change of warehouse only reads the rows again, with the new FK_MGZ from
    // DodajWarunki; the procedure is not run.
    if (TrybZamawiania())
        Refresh(0);
}
