// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSmgLst.h"

#include "DataSet.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uCatSloty.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOczekujaceSloty.h"
#include "uStnKomorki.h"
#include "uStnListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"
#include "uxfrWydrukOtwieracz.h"
#include "ufmDokumentyLst.h"
#include "vynStringList.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

namespace w = vyn::widgets;
using namespace vynSqlGlobal;

// Runs the stock list: a product grid for one warehouse, with filters, action buttons and
// dependent tabs below. The constructors build the widgets, AfterCreate applies rights, fixed
// conditions and picker contents, and BeforeShow settles the starting warehouse and passes it to
// the tabs. From then on the filter handlers go through Refresh, which updates the tabs before
// reloading the grid, and DodajWarunki translates the filter widgets into conditions. The
// warehouse picker is the central shared state: filters, tabs, the issue documents, the inventory
// check and most actions read it through magazyn or tekstMagazynu.
const QString kZeroSmgLst = QStringLiteral("0");
const QString kCzesc = QStringLiteral("CZESC");

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

// The dependent tabs: page index, component name, caption; the frame, logic and SQL identifiers
// ("" no frame: the page is filled otherwise), the key column, the title, whether the list gets
// the warehouse and multi-select.
struct Zakladka
{
    int indeks;
    // A pointer to member lets one static table serve several forms: this->*z.strona resolves to
    // the page of the form at hand.
    QWidget *TfmSmgLst::*strona;
    const char *nazwa;
    const char *tytul;
    const char *ramka;
    const char *logika;   // "" = -1, read-only
    const char *sql;
    const char *poleFk;
    const char *tytulListy;
    bool magazyn;
    bool wielokrotny;
};
// A row's position must equal its indeks, because RamkiZalezne picks rows by array position and
// then uses indeks as the page number. The rows without a frame (4, 5 and 11) are absent from both
// order lists below.
const Zakladka kZakladki[] = {
    {0, &TfmSmgLst::tsCeny, "tsCeny", "Ceny", "MI_CEN", "MI_CEN", "MI_CEN", "FK_PRD", " · CENY SPRZEDAŻY · ", false,
     false},
    {1, &TfmSmgLst::tsPartie, "tsPartie", "Partie", "MI_DPZSZ", "", "MI_PDK", "FK_PRD",
     " · HISTORIA DOSTAW ASORTYMENTU · ", true, true},
    {2, &TfmSmgLst::tsHistoria, "tsHistoria", "Historia", "MI_MGZDKM", "", "MI_MGZWRT", "ID",
     " · HISTORIA DOSTAW I WYDAŃ · ", true, false},
    {3, &TfmSmgLst::tsSprzedaz, "tsSprzedaz", "Sprzedaż", "MI_DEWHSSPR", "", "MI_DPZSZ", "FK_PRD", nullptr, false,
     false},
    {4, &TfmSmgLst::tsHistoriaCenZakupu, "tsHistoriaCenZakupu", "Historia cen zakupu", nullptr, "", "", "", nullptr,
     false, false},
    {5, &TfmSmgLst::tsHistoriaCenSprzedazy, "tsHistoriaCenSprzedazy", "Historia cen sprzedaży", nullptr, "", "", "",
     nullptr, false, false},
    {6, &TfmSmgLst::tsInneMagazyny, "tsInneMagazyny", "Stany w innych magazynach", "MI_SMGZAL", "", "MI_STN", "ID",
     " · STANY W INNYCH MAGAZYNACH · ", false, false},
    {7, &TfmSmgLst::tsLokalizacje, "tsLokalizacje", "Lokalizacje", "MI_PLK", "MI_PLK", "MI_PLK", "FK_PLK_PRD",
     " · LOKALIZACJE · ", true, false},
    {8, &TfmSmgLst::tsJednostki, "tsJednostki", "Stany w pomocn. jm", "MI_SJN", "", "MI_SJN", "ID",
     " · STANY W INNYCH JEDNOSTKACH · ", false, false},
    {9, &TfmSmgLst::tsRezerwacje, "tsRezerwacje", "Rezerwacje", "MI_DPZRZR", "", "MI_DPZRZR", "FK_PRD",
     " · REZERWACJE · ", false, false},
    {10, &TfmSmgLst::tsZamienniki, "tsZamienniki", "Zamienniki", "MI_ZMNSTN", "", "MI_ZMNSTN", "FK_PRD", nullptr, false,
     false},
    {11, &TfmSmgLst::tsWykorzystanie, "tsWykorzystanie", "Wykorzystanie w produkcji", nullptr, "", "", "", nullptr,
     false, false},
};
// The order in which the registered tabs are made (Partie always) and get the warehouse.
constexpr int kKolejnoscRejestracji[] = {0, 1, 3, 6, 8, 9, 10, 2, 7};
// Six of the nine registered tabs are told of a new warehouse; 0, 3 and 10 are not. Tabs 6, 8 and
// 9 get it by this route, though their rows do not put it among the creation parameters.
constexpr int kKolejnoscWarunkow[] = {2, 1, 6, 8, 9, 7};

}   // namespace

TfmSmgLst::TfmSmgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSmgLst::TfmSmgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSmgLst::~TfmSmgLst()
{
    Zakladki.reset();   // the tab set goes before the page control it watches
}

// ---- the form ----

void TfmSmgLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSmgLst"));
    cxgrMain->show();
    const char *ilosc = "cxerIlosc";
    const char *kwota = "cxerKwota";
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"PRD_KOD", 150},
                  {"NAZWA", 150, false},
                  {"OPIS", 200, false},
                  {"PRD_JM", 50},
                  {"PRD_TYP", 80, true, true, "imSmgPrdTyp"},
                  {"KOD_U_DOSTAWCY", 100, false},
                  {"KOD_KRESKOWY", 100},
                  {"PRD_NR_KATALOGOWY", 100, false},
                  {"PRD_NR_HANDLOWY", 100, false},
                  {"GRUPA", 100},
                  {"GRUPA_PRODUKCYJNA", 100, false},
                  {"CECHY_STATUS", 30, false, true, "imSmgCechy"},
                  {"KONTROLUJ_STAN", 30, false, true, "imSmgStanowy"},
                  {"DO_SPRZEDAZY", 30, false, true, "imSmgHandlowy"},
                  {"ILOSC", 80, true, true, ilosc},
                  {"ILOSC_CALKOWITA", 80, true, true, ilosc},
                  {"ILOSC_ZAREZERWOWANA", 70, true, true, ilosc},
                  {"ILOSC_ZABLOKOWANA", 70, false, true, ilosc},
                  {"STAN_STATUS", 120, true, true, "erStanyStatus"},
                  {"ZAPOTRZEBOWANIE", 80, false, true, ilosc},
                  {"ILOSC_ZAM_DOSTAWCY", 70, false, true, ilosc},
                  {"ILOSC_BRAK", 70, false, true, ilosc},
                  {"ILOSC_BRAK_Z_ZAMOWIENIAMI", 70, false, true, ilosc},
                  {"STAN_MIN", 70, false, true, ilosc},
                  {"STAN_MAX", 70, false, true, ilosc},
                  {"ILOSC_PONIZEJ_MINIMUM", 70, false, true, ilosc},
                  {"BAZOWA_CENA_ZAKUPU", 70, false, true, "cxerCena_Zakupu"},
                  {"MARZA_MINIMALNA", 50, false, true, kwota},
                  {"CEN_CENA_WALUTA", 80, true, true, kwota},
                  {"CEN_CENA_WALUTA_BRUTTO", 80, true, true, kwota},
                  {"KNT_KOD_DOSTAWCY", 100},
                  {"KNT_NAZWA_DOSTAWCY", 150, false},
                  {"VYN_KOLOR", 50}});
    // The ten configured columns, captioned from the configuration before the first display.
    for (int n = 1; n <= 10; ++n)
        DodajKolumne(QStringLiteral("ZM%1_WARTOSC").arg(n).toLatin1().constData(), 100);
    tvMain->setMultiSelect(true);
    // ZnajdzKolumne looks a column up by name, so sorting, footer and cell rules have to come
    // after the columns have been added.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRD_KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "PRD_KOD", {}, {true, false});

    // The columns above name their editors by text. The repository must therefore hold the shared
    // editors and the four local ones before applyRepository runs; a column with a new editor name
    // needs its item added before that call.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(whs::obrazki(
        "imSmgPrdTyp",
        {{0, QStringLiteral("Surowiec"), 38}, {1, QStringLiteral("Produkt"), 48}, {2, QStringLiteral("Usługa"), 49}},
        false));
    repozytorium.add(whs::obrazki("imSmgCechy",
                                  {{0, QStringLiteral("Nie dotyczy"), -1},
                                   {1, QStringLiteral("Grupa cech"), 58},
                                   {2, QStringLiteral("Cecha"), 58}},
                                  true));
    repozytorium.add(whs::obrazki("imSmgStanowy", {{0, QStringLiteral("Niestanowy"), 50}, {1, QString(), -1}}, true));
    repozytorium.add(whs::obrazki("imSmgHandlowy", {{0, QString(), -1}, {1, QStringLiteral("Handlowy"), 11}}, true));
    w::applyRepository(*tvMain, repozytorium);
    // Stock-kept products short of stock: red at nothing with no minimum, fuchsia below the minimum.
    whs::ustawWyglad(*tvMain, {QStringLiteral("ILOSC_CALKOWITA"), QStringLiteral("ILOSC")},
                     whs::regulaBrakow(QStringLiteral("STAN_MIN")));

    // The filters come first and the tabs last; each step relies on the base form's panels
    // paFilters, paButtons and pcDetails being there already.
    zbudujFiltry();
    zbudujPrzyciski();
    zbudujZakladki();
}

void TfmSmgLst::zbudujFiltry()
{
    laFilter->hide();
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    auto *wiersze = new QWidget(paFilters);
    auto *uklad = new QVBoxLayout(wiersze);
    uklad->setContentsMargins(0, 0, 0, 0);
    // laFilter is hidden but stays in the layout, so it still marks the place where the two filter
    // rows go.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, wiersze, 1);

    // Row 1: the warehouse and the price list.
    auto *wiersz1 = new QWidget(wiersze);
    auto *u1 = new QHBoxLayout(wiersz1);
    u1->setContentsMargins(0, 0, 0, 0);
    const auto combo = [](const char *nazwa, QWidget *rodzic) {
        auto *c = vyn::views::Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox);
        c->setParent(rodzic);
        c->setMinimumWidth(180);
        return c;
    };
    laMagazyn = new QLabel(QStringLiteral("Magazyn "), wiersz1);
    cbFk_Mgz = combo("cbFk_Mgz", wiersz1);
    laCennik = new QLabel(QStringLiteral("Cennik "), wiersz1);
    laCennik->setObjectName(QStringLiteral("laCennik"));
    cbFk_Cnn = combo("cbFk_Cnn", wiersz1);
    for (QWidget *k : {static_cast<QWidget *>(laMagazyn), static_cast<QWidget *>(cbFk_Mgz),
                       static_cast<QWidget *>(laCennik), static_cast<QWidget *>(cbFk_Cnn)})
        u1->addWidget(k);
    u1->addStretch(1);
    uklad->addWidget(wiersz1);

    // Row 2: the two toggle groups and the issue document, placed by position so that hiding the
    // trade group moves the issue picker left by one button and 5 pixels.
    paWydaj = new QWidget(wiersze);
    paWydaj->setObjectName(QStringLiteral("paWydaj"));
    paWydaj->setMinimumHeight(28);
    const auto przelacznik = [this](const char *nazwa, const char *tytul, const char *podpowiedz) {
        auto *b = new QToolButton(paWydaj);
        b->setObjectName(QLatin1String(nazwa));
        b->setText(QString::fromUtf8(tytul));
        b->setToolTip(QString::fromUtf8(podpowiedz));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFixedSize(140, 24);
        return b;
    };
    btAsortymentNaStanie =
        przelacznik("btAsortymentNaStanie", "Asortyment na stanie", "Pokazuje asortyment dostępny na magazynie");
    sbStanyZerowe =
        przelacznik("sbStanyZerowe", "Cały asortyment", "Pokazuje cały asortyment, również niedostępny na magazynie");
    btAsortymentHandlowy = przelacznik("btAsortymentHandlowy", "Asortyment handlowy",
                                       "Pokazuje tylko asortyment oznaczony jako handlowy (oferowany do sprzedaży)");
    btAsortymentNiehandlowy = przelacznik("btAsortymentNiehandlowy", "Handlowy i niehandlowy",
                                          "Pokazuje cały asortyment, również nieoferowany do sprzedaży");
    // A QButtonGroup is exclusive by default, so checking one button releases its partner. That is
    // why DodajWarunki tests one button of each pair and AfterCreate can switch to the whole
    // assortment by checking sbStanyZerowe alone.
    auto *grupa1 = new QButtonGroup(this);
    grupa1->addButton(btAsortymentNaStanie);
    grupa1->addButton(sbStanyZerowe);
    auto *grupa2 = new QButtonGroup(this);
    grupa2->addButton(btAsortymentHandlowy);
    grupa2->addButton(btAsortymentNiehandlowy);
    btAsortymentNaStanie->setChecked(true);
    btAsortymentNiehandlowy->setChecked(true);
    laWydaj = new QLabel(QStringLiteral("Wydaj na dok."), paWydaj);
    laWydaj->setObjectName(QStringLiteral("laWydaj"));
    cbFk_Dew = vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Dew"), w::EditKind::ComboBox);
    cbFk_Dew->setParent(paWydaj);
    // With buttons 140 wide, the first pair starts at 0 and 140 and the second at 285 and 425,
    // ending at 565. The label then stands at 575, the picker at 675, and the panel is at least
    // 900 wide. These positions are fixed once here, so AfterCreate has to shift the label and the
    // picker itself when it hides the second pair.
    int x = 0;
    for (QToolButton *b : {btAsortymentNaStanie, sbStanyZerowe}) {
        b->move(x, 2);
        x += b->width();
    }
    x += 5;
    for (QToolButton *b : {btAsortymentHandlowy, btAsortymentNiehandlowy}) {
        b->move(x, 2);
        x += b->width();
    }
    x += 10;
    laWydaj->setGeometry(x, 4, 95, 20);
    cbFk_Dew->setGeometry(x + 100, 2, 220, 24);
    paWydaj->setMinimumWidth(x + 325);
    uklad->addWidget(paWydaj);
    paFilters->show();

    // The lower panel: the active-only switch (spare-parts mode).
    paFilters2 = new QWidget(this);
    paFilters2->setObjectName(QStringLiteral("paFilters2"));
    auto *u2 = new QHBoxLayout(paFilters2);
    u2->setContentsMargins(4, 0, 4, 0);
    ckAktywne = new QCheckBox(QStringLiteral("Tylko aktywne"), paFilters2);
    ckAktywne->setObjectName(QStringLiteral("ckAktywne"));
    ckAktywne->setToolTip(QStringLiteral("Zaznaczenie spowoduje ukrycie nieaktywnego asortymentu"));
    ckAktywne->setChecked(true);
    u2->addWidget(ckAktywne);
    u2->addStretch(1);
    // The lower panel moves next to paFilters when the parent has a box layout. AfterCreate hides
    // one of the two panels, so they take turns in the same place depending on the mode.
    if (auto *rodzic =
            qobject_cast<QBoxLayout *>(paFilters->parentWidget() ? paFilters->parentWidget()->layout() : nullptr)) {
        paFilters2->setParent(paFilters->parentWidget());
        rodzic->insertWidget(rodzic->indexOf(paFilters) + 1, paFilters2);
    }

    // clicked reports a press by the user and not a setChecked call, so the start state set in
    // AfterCreate causes no reload. The check box uses toggled, which does react to setChecked; it
    // is checked before being connected.
    for (QToolButton *b : {btAsortymentNaStanie, sbStanyZerowe, btAsortymentHandlowy, btAsortymentNiehandlowy})
        connect(b, &QToolButton::clicked, this, [this] { sbStanyZeroweClick(); });
    connect(ckAktywne, &QCheckBox::toggled, this, [this] { ckAktywnePropertiesChange(); });
    // The user's choice (filling a picker sends no change).
    connect(cbFk_Mgz, &w::EditorWidget::valueChanged, this, [this] { cbFk_MgzPropertiesChange(); });
    connect(cbFk_Cnn, &w::EditorWidget::valueChanged, this, [this] { cbFk_CnnPropertiesChange(); });
}

void TfmSmgLst::zbudujPrzyciski()
{
    auto *przyciski = static_cast<QBoxLayout *>(paButtons->layout());
    int pozycja = przyciski->indexOf(sbDrukuj) + 1;
    // The helper places the new button in the layout by itself, so it is taken out and put back at
    // pozycja. The counter then moves on, which keeps the buttons in the order of these calls,
    // directly after sbDrukuj.
    const auto dodaj = [&](const vyn::views::Przycisk &p) {
        QToolButton *b = vyn::views::przycisk(paButtons, przyciski, p);
        przyciski->removeWidget(b);
        przyciski->insertWidget(pozycja++, b);
        return b;
    };
    sbWydaj = dodaj({"sbWydaj", "Wydaj", "Wydaj ( sprzedaj ) asortyment", true});
    sbNumerSeryjny = dodaj({"sbNumerSeryjny", "Etykieta", "Drukuj etykietę", true});
    btKompletuj = dodaj({"btKompletuj", "Kompletuj", "Kompletuj asortyment", true});
    btDekompletuj = dodaj({"btDekompletuj", "Dekompletuj", "Dekompletuj asortyment", true});
    sbInwentaryzacja = dodaj({"sbInwentaryzacja", "Inwentaryzacja", "Rozpocznij inwentaryzację magazynu", true});
    sbPlanuj = dodaj({"sbPlanuj", "Planuj", "Planuj transport", false});
    sbImport = dodaj({"sbImport", "Import", "Import danych z Excela", true});

    miCen = new QAction(QStringLiteral("Edytuj cenę sprzedaży"), this);
    miCen->setObjectName(QStringLiteral("miCen"));
    miCen->setShortcut(QKeySequence(Qt::Key_F10));
    miEdytujLokalizacje = new QAction(QStringLiteral("Przypisz lokalizacje"), this);
    miEdytujLokalizacje->setObjectName(QStringLiteral("miEdytujLokalizacje"));
    // The grid menu may be absent; the actions exist and are connected regardless.
    if (pmGrid) {
        pmGrid->addAction(miCen);
        pmGrid->addAction(miEdytujLokalizacje);
    }
    // Belonging to the form as well as to the menu lets the F10 shortcut work while the menu is
    // closed.
    addAction(miCen);

    connect(sbWydaj, &QToolButton::clicked, this, [this] { sbWydajClick(); });
    connect(sbNumerSeryjny, &QToolButton::clicked, this, [this] { sbNumerSeryjnyClick(); });
    connect(btKompletuj, &QToolButton::clicked, this, [this] { btKompletujClick(); });
    connect(btDekompletuj, &QToolButton::clicked, this, [this] { btDekompletujClick(); });
    connect(sbInwentaryzacja, &QToolButton::clicked, this, [this] { sbInwentaryzacjaClick(); });
    connect(sbPlanuj, &QToolButton::clicked, this, [this] { sbPlanujClick(); });
    connect(sbImport, &QToolButton::clicked, this, [this] { sbImportClick(); });
    connect(miCen, &QAction::triggered, this, [this] { miCenClick(); });
    connect(miEdytujLokalizacje, &QAction::triggered, this, [this] { miEdytujLokalizacjeClick(); });
}

void TfmSmgLst::zbudujZakladki()
{
    // Inserting at the rising indices 0 to 11 puts these pages in front and pushes pages already
    // in the control behind them. The page numbers in the table hold only as long as nothing is
    // later inserted before them.
    for (const Zakladka &z : kZakladki) {
        auto *s = new QWidget(pcDetails);
        s->setObjectName(QLatin1String(z.nazwa));
        auto *uklad = new QVBoxLayout(s);
        uklad->setContentsMargins(0, 0, 0, 0);
        pcDetails->insertTab(z.indeks, s, QString::fromUtf8(z.tytul));
        this->*z.strona = s;
    }
    // The two price histories are never shown.
    pcDetails->setTabVisible(4, false);
    pcDetails->setTabVisible(5, false);
    // Page 1 is Partie, the tab that RamkiZalezne registers even when it is not visible.
    pcDetails->setCurrentIndex(1);
}

QWidget *TfmSmgLst::strona(int indeks) const
{
    for (const Zakladka &z : kZakladki)
        if (z.indeks == indeks)
            return this->*z.strona;
    return nullptr;
}

// ---- state ----

bool TfmSmgLst::CzesciZamienne() const
{
    // A missing parameter counts as "0", so the form is in spare-parts mode just when the caller
    // sent "1". The mode is read from the parameter on each call and not stored.
    return parametr(kCzesc, kZeroSmgLst) == AppLog::kJeden;
}

int TfmSmgLst::magazyn() const
{
    // Before AfterCreate has made the picker the answer is 0, which lets code that runs early ask
    // without a check of its own.
    return Magazyny ? Magazyny->GetId() : 0;
}

QString TfmSmgLst::tekstMagazynu() const
{
    return QString::number(magazyn());
}

void TfmSmgLst::warunekStaly(const QString &pole, const QString &wartosc)
{
    // Fixed conditions go into Conditions, apart from FilterConditions, which warunek fills from
    // the state of the filter widgets. AfterCreate and BeforeShow use this one for limits the user
    // cannot switch off.
    rdMain->Conditions.insert({pole, TvynDbWhereConditions(woEqual, wartosc, QString(), false, false)});
}

void TfmSmgLst::warunek(const QString &pole, const QString &wartosc)
{
    rdMain->FilterConditions.insert({pole, TvynDbWhereConditions(woEqual, wartosc, QString(), false, false)});
}

// ---- lifecycle ----

void TfmSmgLst::AfterCreate()
{
    // The mode is read once for the whole method, since panels, rights and tabs below all depend
    // on it.
    const bool czesci = CzesciZamienne();
    // 1. The mode's panels and the import right.
    if (czesci) {
        btKompletuj->hide();
        btDekompletuj->hide();
        paFilters->hide();
        sbImport->setVisible(prawo("UPR_MSZ_MCZ_DDJ"));
    } else {
        paFilters2->hide();
        sbImport->setVisible(prawo("UPR_MGZ_ASR_EDC"));
    }
    // 2. The whole assortment is for sale: no trade group, the issue picker moves left.
    if (AppLog::Ustawienia(QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ")) == 1) {
        btAsortymentHandlowy->hide();
        btAsortymentNiehandlowy->hide();
        // The shift is 140 + 5 = 145 pixels: the label goes from 575 to 430 and the picker from
        // 675 to 530. The width can be read from a hidden button because zbudujFiltry fixed its
        // size.
        const int przesuniecie = btAsortymentHandlowy->width() + 5;
        for (QWidget *k : {static_cast<QWidget *>(laWydaj), static_cast<QWidget *>(cbFk_Dew)})
            k->move(k->x() - przesuniecie, k->y());
    }
    // 3. The pickers.
    Magazyny = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZeroSmgLst, true);
    // m_cenniki owns the price list picker until RejestrujKontrolkiWarunkowe passes it to the
    // filter controls. Cenniki remains a plain pointer to the same object, so it may be used no
    // longer than those controls live.
    m_cenniki = std::make_unique<TvynComboBoxId2>(cbFk_Cnn, kZeroSmgLst, true);
    Cenniki = m_cenniki.get();
    Dokumenty = std::make_unique<TvynComboBoxId2>(cbFk_Dew, kZeroSmgLst, true);
    Dokumenty->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("NOWY DOKUMENT"));
    // 4. The rights of the record operations, unless the caller gave them.
    const char *const prawa[3][2] = {{"UPR_MSZ_MCZ_DDJ", "UPR_MGZ_ASR_EDC"},
                                     {"UPR_MSZ_MCZ_EDC", "UPR_MGZ_ASR_EDC"},
                                     {"UPR_MSZ_MCZ_USN", "UPR_MGZ_ASR_USW"}};
    const char *const klucze[3] = {"_@UR_INSERT", "_@UR_UPDATE", "_@UR_DELETE"};
    for (int i = 0; i < 3; ++i)
        if (Params && Params->count(QLatin1String(klucze[i])) == 0)
            SetParam(QLatin1String(klucze[i]), QLatin1String(prawa[i][czesci ? 0 : 1]));
    // 5. The fixed conditions and the start state of the filters.
    warunekStaly(QStringLiteral("PRD_FK_CGR"), kZeroSmgLst);
    // An empty key adds no category condition, so products of different categories are listed.
    const QString kategoria =
        vyn::views::KluczParametru(parametr(QStringLiteral("FK_KPR")), objectName(), QStringLiteral("FK_KPR"));
    if (!kategoria.isEmpty())
        warunekStaly(QStringLiteral("FK_KPR"), kategoria);
    // For a purchase, products that are out of stock matter too. Checking this button releases
    // btAsortymentNaStanie, so DodajWarunki leaves out the stock condition.
    if (!parametr(QStringLiteral("ZAKUP")).isEmpty())
        sbStanyZerowe->setChecked(true);
    SetParam(QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_GPU"));
    if (!parametr(QStringLiteral("CELLSELECT")).isEmpty())
        tvMain->setCellSelect(true);
    warunekStaly(QStringLiteral("DEFINIOWALNY_SZABLON"), kZeroSmgLst);
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · STANY MAGAZYNOWE · "));
    // 6. Grid mode unless the caller chose: the server sorts and counts, the list reads its first block.
    if (Params && Params->count(QStringLiteral("_@GRID_MODE")) == 0)
        SetParam(QStringLiteral("_@GRID_MODE"), QStringLiteral("1"));
    // RamkiZalezne decides by visibility which tabs to register, so the rights have to be applied
    // to the tabs before that happens. Step 9 below also depends on it, as the issue picker may be
    // hidden here.
    Ustawienia();
    TxfmLista::AfterCreate();
    // The quantities follow the receipts and issues saved or approved in other tabs.
    PokazujeDane({IDX("MI_DEWMGZDS"), IDX("MI_DEWMGZWD")});
    // Grid mode switches the footer off; the count is the server's, so it stays.
    if (tvMain->gridMode() && !tvMain->isFooterVisible()) {
        miPodsumowania->setChecked(false);
        miPodsumowaniaClick();
    }
    // 7. The warehouses by the two rights, on the current warehouse.
    if (AppData) {
        const QString warunek = TfmDokumentyLst::WarunekMagazynow(
            prawo("UPR_MGZ_WSZ"), prawo("UPR_MSZ_MCZ"), false,
            whs::klucz(AppData->Val(mapy::kUzytkownik, QStringLiteral("MGZ_DOMYSLNY")), "TfmSmgLst"));
        Magazyny->SetView(vyn::views::Tabela(IDX("MI_MGZ")), QStringLiteral("KOD"), warunek, QString());
        // The warehouse is chosen after SetView, because the picker can select an entry only once
        // its list has been set.
        Magazyny->ChangeId(whs::klucz(AppData->Val(mapy::kMagazyn, QStringLiteral("ID")), "TfmSmgLst AppData").toInt());
    }
    // Without this right the user stays on the warehouse chosen above.
    cbFk_Mgz->setEnabled(prawo("UPR_MGZ_WSZ"));
    // 8. The active price lists, the default one first.
    if (TvynTable *cenniki = vyn::views::Tabela(IDX("MI_CNN"))) {
        const TvynRecord aktywne{{QStringLiteral("NIEAKTYWNY"), kZeroSmgLst}};
        Cenniki->SetView(AppIF ? AppIF->Views.Val(IDX("MI_CNN")) : nullptr,
                         QStringLiteral("KOD || '( ' || WLT_KOD || ' ' || BRUTTO_ || ' )' "),
                         cenniki->MakeWhere(&aktywne, QString()),
                         QStringLiteral("DOMYSLNY DESC, WLT_PODSTAWOWA DESC, BRUTTO, KOD"));
    }
    // 9. The open issue documents.
    if (!cbFk_Dew->isHidden() && AppIF) {
        // The view is attached without loading, as cbFk_Dew_Odswiez sets the real condition right
        // after; a fill here would read documents that are about to be filtered out. The test uses
        // isHidden because isVisible is also false for a widget whose window has not been shown
        // yet.
        Dokumenty->SetViewNoFill(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString(),
                                 QStringLiteral("ID DESC"));
        cbFk_Dew_Odswiez();
    }
    // 10.
    m_kolorInwentaryzacji = sbInwentaryzacja->palette().color(QPalette::ButtonText);
    xInwentaryzacjaCheck();
    // 11.
    if (!czesci) {
        // The attachment and picture pages come from the base form and may be null; they stay for
        // spare parts.
        for (QWidget *s : {tsZalaczniki, tsZdjecia})
            if (s)
                pcDetails->setTabVisible(LogCommon::GetTabIndex(pcDetails, s), false);
    }
}

void TfmSmgLst::Ustawienia()
{
    // The tab is looked up by its page and not by a number, which also works for pages outside
    // kZakladki.
    const auto pokaz = [this](QWidget *s, bool widoczna) {
        pcDetails->setTabVisible(LogCommon::GetTabIndex(pcDetails, s), widoczna);
    };
    pokaz(tsCeny, prawo("UPR_SPR_CSP_IMD"));
    laCennik->setVisible(prawo("UPR_SPR_CSP_IMD"));
    cbFk_Cnn->setVisible(prawo("UPR_SPR_CSP_IMD"));
    pokaz(tsSprzedaz, prawo("UPR_SPR_DKM_IMD"));
    // This stores the starting number of warehouses, which odswiezMagazyny compares with later
    // counts.
    m_magazynow = pokazInneMagazyny();
    pokaz(tsJednostki, AppLog::Ustawienia(QStringLiteral("PRD_POMOCNICZE_JM")) != 0);
    pokaz(tsZamienniki, true);
    // One of the two rights is enough, since the history list filters the directions by the same
    // rights itself.
    pokaz(tsHistoria, prawo("UPR_MGZ_DST") || prawo("UPR_MGZ_WDN"));
    pokaz(tsWykorzystanie, prawo("UPR_PRD_RCP"));
    // A missing WYDAJ parameter counts as "1", so issuing is offered unless the caller sends "0".
    // Hiding cbFk_Dew also makes AfterCreate skip the loading of documents.
    if (parametr(QStringLiteral("WYDAJ"), AppLog::kJeden) == kZeroSmgLst) {
        sbWydaj->hide();
        laWydaj->hide();
        cbFk_Dew->hide();
    }
    sbInwentaryzacja->setVisible(prawo("UPR_MGZ_STN_INW"));
    cbFk_Mgz->setEnabled(prawo("UPR_MGZ_WSZ"));
}

void TfmSmgLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // The view is known from here on (not yet in AfterCreate); the first count comes later, queued.
    if (View && View->getName() == u"V_STANY_MAGAZYNOWE")
        WidokLiczby = QStringLiteral("V_STANY_MAGAZYNOWE_LICZBA");   // the footer's count without stock and prices
    // 2. The sale prices by the rights.
    const bool ceny = prawo("UPR_SPR_CSP_IMD");
    for (const char *pole : {"CEN_CENA_WALUTA", "CEN_CENA_WALUTA_BRUTTO"}) {
        const int k = ZnajdzKolumne(QLatin1String(pole));
        // The price columns are hidden for lack of the right but not forced visible with it, so a
        // layout that hides them is respected.
        if (k >= 0 && !ceny)
            tvMain->setColumnVisible(k, false);
    }
    miCen->setVisible(ceny && prawo("UPR_SPR_ECNSP"));
    // 3. The caller's warehouse.
    const QString dany = vyn::views::KluczParametru(parametr(whs::kFkMgz), objectName(), whs::kFkMgz);
    // A warehouse given but unreadable shows no row: the picker has no such warehouse to choose.
    if (dany == vyn::views::kKluczBezWiersza)
        warunekStaly(whs::kFkMgz, dany);
    else if (!dany.isEmpty() && Magazyny)
        Magazyny->ChangeId(dany.toInt());
    // 7. (before the hand-over, so that the tabs get it) The system spare-parts warehouse.
    if (CzesciZamienne()) {
        if (TvynTable *magazyny = vyn::views::Tabela(IDX("MI_MGZ"))) {
            const TvynRecord systemowy{{QStringLiteral("MAGAZYN_CZESCI"), AppLog::kJeden},
                                       {QStringLiteral("SYSTEMOWY"), AppLog::kJeden}};
            QString id;
            magazyny->SelectFieldWhere(id, QStringLiteral("ID"), magazyny->MakeWhere(&systemowy, QString()));
            // An empty or missing ID turns into 0, and the picker then keeps its warehouse. The
            // comparison with magazyn() saves a second load when the system warehouse is already
            // chosen.
            const int klucz = whs::klucz(id, "TfmSmgLst").toInt();
            if (klucz > 0 && Magazyny && klucz != magazyn()) {
                Magazyny->ChangeId(klucz);
                // The base Refresh is called directly because PrzekazWarunki follows a few lines
                // below; the form's own Refresh would pass the warehouse to the tabs twice.
                TxfmLista::Refresh(0);
            }
        }
    }
    // 4.–6.
    PrzekazWarunki();
    UstawCaptionyDlaKolumnZmiennych();
    if (parametr(QStringLiteral("BUTTONY_DO_PLANOWANIA_TRANSPORTU")) == AppLog::kJeden) {
        for (QToolButton *b : {sbWydaj, sbNumerSeryjny, sbDrukuj, btKompletuj, sbInwentaryzacja, btDekompletuj})
            b->hide();
        sbPlanuj->show();
    }
    // AfterCreate filled the documents and checked the inventory for the warehouse picked at that
    // time. The caller's parameter or the spare-parts mode may have changed it since, so both are
    // repeated here.
    if (!dany.isEmpty() || CzesciZamienne()) {
        cbFk_Dew_Odswiez();
        xInwentaryzacjaCheck();
    }
}

void TfmSmgLst::UstawCaptionyDlaKolumnZmiennych()
{
    UstawKolumnyZmiennych();
}

// ---- refreshing ----

void TfmSmgLst::RejestrujKontrolkiWarunkowe()
{
    // m_cenniki is empty before AfterCreate and again after the release below. In both cases the
    // call ends here, and controls already registered are not replaced.
    if (!m_cenniki)
        return;
    TvynDbWhereControlMap2 kontrolki{
        {QStringLiteral("FK_CNN"), TvynDbWhereControl2(m_cenniki.release(), woEqual, kZeroSmgLst)}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

void TfmSmgLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    const bool czesci = CzesciZamienne();
    // In spare-parts mode the toggle panel is hidden while this button may still be checked, so
    // the mode has to be tested too; otherwise parts with no stock would vanish with no way to
    // bring them back.
    if (btAsortymentNaStanie->isChecked() && !czesci)
        warunek(QStringLiteral("BRAK_NA_STANIE"), kZeroSmgLst);
    // The partner button is checked at the start, so when the trade group is hidden no condition
    // on DO_SPRZEDAZY is added.
    if (btAsortymentHandlowy->isChecked())
        warunek(QStringLiteral("DO_SPRZEDAZY"), AppLog::kJeden);
    // The warehouse condition goes in without a test, even for 0, so the quantities are never read
    // without naming a warehouse.
    warunek(whs::kFkMgz, tekstMagazynu());
    if (czesci)
        warunek(kCzesc, AppLog::kJeden);
    // Outside spare-parts mode the box sits checked on a hidden panel, so inactive products stay
    // filtered out there.
    if (ckAktywne->isChecked())
        warunek(QStringLiteral("PRD_NIEAKTYWNY"), kZeroSmgLst);
}

int TfmSmgLst::pokazInneMagazyny()
{
    // The count comes from the warehouse logic. With one warehouse the tab has nothing to compare
    // and is hidden; with three it appears if the user may see all warehouses. The count is
    // returned so that callers can notice a change.
    const int magazynow = TLog::OperacjaObiektu(IDX("MI_MGZ"), sloty::mgz::kIloscMagazynow, nullptr, this, 0, nullptr);
    pcDetails->setTabVisible(LogCommon::GetTabIndex(pcDetails, tsInneMagazyny), prawo("UPR_MGZ_WSZ") && magazynow != 1);
    return magazynow;
}

void TfmSmgLst::odswiezMagazyny()
{
    // A negative count means there is no usable number to compare with, and without the picker
    // there is nothing to refill.
    if (m_magazynow < 0 || !Magazyny)
        return;
    const int magazynow = pokazInneMagazyny();
    if (magazynow == m_magazynow)
        return;
    m_magazynow = magazynow;
    // The present key is passed back in, so the refilled list can stay on the user's warehouse. It
    // is reached only when the count has changed, which spares a reload of the picker on each
    // Refresh.
    Magazyny->Refresh(Magazyny->GetId());
    cbFk_Mgz->setEnabled(prawo("UPR_MGZ_WSZ"));
}

void TfmSmgLst::Refresh(int)
{
    // The order matters: the picker is brought up to date first, then the tabs receive its
    // warehouse, and the grid is reloaded last. The argument is ignored and 0 goes to the base
    // class.
    odswiezMagazyny();
    PrzekazWarunki();
    TxfmLista::Refresh(0);
}

void TfmSmgLst::RefreshRecord(int, TAppMapa *)
{
    // A product's quantities depend on the warehouse and its price on the price list, so both keys
    // are needed to read back the right row. The caller's arguments are ignored, which is why
    // callers pass 0 and nullptr.
    TAppMapa warunki{{whs::kFkMgz, tekstMagazynu()},
                     {QStringLiteral("FK_CNN"), QString::number(Cenniki ? Cenniki->GetId() : 0)}};
    TxfmLista::RefreshRecord(0, &warunki);
}

void TfmSmgLst::PrzekazWarunki()
{
    // The tab set is made in RamkiZalezne; a refresh before that has no one to inform.
    if (!Zakladki)
        return;
    TAppMapa warunki{{whs::kFkMgz, tekstMagazynu()}};
    // A tab that has not been opened yet has a null entry and is passed over. If it takes the
    // warehouse at all as a parameter, it reads it when it is first made.
    for (const int i : kKolejnoscWarunkow)
        if (TxfmListaZalezna *lista = Zakladki->Listy[static_cast<std::size_t>(i)])
            lista->ExecCmd(whs::kAktualizujWarunki, &warunki);
    // Reloading is limited to the open tab, and to a visible details panel.
    if (paDetails && paDetails->isVisible())
        Zakladki->Odswiez(pcDetails->currentIndex());
}

void TfmSmgLst::cbFk_Dew_Odswiez()
{
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr;
    if (!Dokumenty || !widok)
        return;
    const auto rowne = [](const QString &wartosc) {
        return TvynDbWhereConditions(woEqual, wartosc, QString(), false, false);
    };
    // A user whose key is unknown is replaced by "-1" below, so the condition on UZT_ID stays in
    // force instead of comparing with an empty text.
    const QString uzytkownik =
        whs::klucz(AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString(), "TfmSmgLst");
    // Direction -1 stands for issues, as in the movement list. The document must also belong to
    // the picked warehouse and the current user, so changing the warehouse calls for this method
    // again.
    const TvynConditions warunki{
        {QStringLiteral("DKM_GRUPA"), TvynDbWhereConditions(woIn, QStringLiteral("0,1"), QString(), false, false)},
        {QStringLiteral("DKM_KIERUNEK"), rowne(QStringLiteral("-1"))},
        {QStringLiteral("STATUS"), rowne(AppLog::kJeden)},
        {whs::kFkMgz, rowne(tekstMagazynu())},
        {QStringLiteral("UZT_ID"), rowne(uzytkownik.isEmpty() ? QStringLiteral("-1") : uzytkownik)},
        {QStringLiteral("KOREKTA"), rowne(kZeroSmgLst)},
        {QStringLiteral("DKM_TYLKO_AUTOMAT"), rowne(kZeroSmgLst)}};
    Dokumenty->ChangeWhere(widok->MakeWhere(&warunki, QString()));
    // The picker has the extra entry "NOWY DOKUMENT", so a count above 1 means that at least one
    // document was found; 1 is then set, and 0 otherwise. The choice follows the count and
    // overrides what was picked before, so a caller wanting a certain document must select it
    // afterwards.
    const auto *lista = qobject_cast<const QComboBox *>(cbFk_Dew->inputWidget());
    if (lista && lista->count() > 1)
        Dokumenty->SetId(1);
    else
        Dokumenty->SetId(0);
}

int TfmSmgLst::xInwentaryzacjaCheck()
{
    // A positive result means an inventory is running in the picked warehouse. The value itself is
    // returned too, since sbInwentaryzacjaClick uses it as the key of the inventory to open.
    const int wynik =
        TLog::OperacjaObiektu(IDX("MI_MGZ"), sloty::mgz::kJestInwentaryzacja, nullptr, this, magazyn(), nullptr);
    const bool trwa = wynik > 0;
    QPalette paleta = sbInwentaryzacja->palette();
    paleta.setColor(QPalette::ButtonText, trwa ? QColor(Qt::red) : m_kolorInwentaryzacji);
    sbInwentaryzacja->setPalette(paleta);
    // Records cannot be changed from the buttons during an inventory. This resets the enabled
    // state both ways, so it has to be called again whenever the warehouse or the inventory
    // changes.
    for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj, sbUsun})
        if (b)
            b->setEnabled(!trwa);
    return wynik;
}

// ---- record operations: the spare-parts mark ----

int TfmSmgLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Adding and cloning carry the mark in values, as part of the new record, while editing and
    // deleting carry it in params. If the caller passes no map the mark is left out and the base
    // method gets the null pointer as it is.
    if (CzesciZamienne() && values)
        (*values)[kCzesc] = AppLog::kJeden;
    return TxfmLista::DodajRekord(values, params);
}

int TfmSmgLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (CzesciZamienne() && params)
        (*params)[kCzesc] = AppLog::kJeden;
    return TxfmLista::EdytujRekord(values, params);
}

int TfmSmgLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    if (CzesciZamienne() && values)
        (*values)[kCzesc] = AppLog::kJeden;
    return TxfmLista::KlonujRekord(values, params);
}

int TfmSmgLst::UsunRekord(int id, TAppMapa *params)
{
    if (CzesciZamienne() && params)
        (*params)[kCzesc] = AppLog::kJeden;
    return TxfmLista::UsunRekord(id, params);
}

// ---- the dependent tabs ----

void TfmSmgLst::RamkiZalezne()
{
    // The set is made once; a further call reuses it.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    // These tabs are hidden before the loop below, which skips hidden tabs and so never registers
    // their lists in spare-parts mode.
    if (CzesciZamienne())
        for (QWidget *s : {tsCeny, tsSprzedaz, tsRezerwacje, tsWykorzystanie, tsZamienniki})
            pcDetails->setTabVisible(LogCommon::GetTabIndex(pcDetails, s), false);
    if (!AppIF)
        return;
    // IConst turns the text identifiers of the table into numbers. Besides an unregistered list, a
    // hidden tab is passed over, except for Partie (i equal to 1).
    for (const int i : kKolejnoscRejestracji) {
        const Zakladka &z = kZakladki[i];
        QWidget *s = this->*z.strona;
        const int n = AppIF->IConst(QLatin1String(z.ramka));
        // A tab whose list no module registered stays empty.
        if ((i != 1 && !pcDetails->isTabVisible(z.indeks)) || n <= 0 || !AppIF->ListFrames.Val(n))
            continue;
        // The first character is tested, so an empty text gives -1, the mark for a read-only list.
        const int logika = *z.logika ? AppIF->IConst(QLatin1String(z.logika)) : -1;
        const int sql = AppIF->IConst(QLatin1String(z.sql));
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.poleFk)}};
        if (z.tytulListy)
            parametry[QStringLiteral("_@TITLE")] = QString::fromUtf8(z.tytulListy);
        if (z.wielokrotny)
            parametry[QStringLiteral("_@MULTISELECT")] = AppLog::kJeden;
        const bool magazyn = z.magazyn;
        // The function below may run long after this loop. It therefore holds the page through a
        // QPointer, which becomes null if the page is destroyed, and copies the parameters instead
        // of referring to loop variables.
        QPointer<QWidget> strona(s);
        // Made when first shown, with the warehouse picked then.
        Zakladki->RejestrujNaZadanie(
            dsMain.get(),
            [this, n, logika, sql, parametry, magazyn, strona]() -> TxfmListaZalezna * {
                if (!AppIF || !strona)
                    return nullptr;
                // A fresh copy is filled on each call, so the stored parameters stay free of a
                // warehouse that may be out of date by then.
                TAppMapa p = parametry;
                if (magazyn)
                    p[whs::kFkMgz] = tekstMagazynu();
                return qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, logika, sql, &p, strona));
            },
            z.indeks, QStringLiteral("ID"));
    }
    // The recipe lines using the product as a component, built by the production module.
    if (IF && pcDetails->isTabVisible(LogCommon::GetTabIndex(pcDetails, tsWykorzystanie))) {
        TvynParametry p(QStringLiteral("ZALEZNA_POLE"), QStringLiteral("SKLADNIKI_RECEPTURY.FK_PRD_SKLADNIK:ID"));
        // The production module receives the page to build in and the main data source, which lets
        // its list follow the current product.
        p.Obiekty.InsOvr(QStringLiteral("OWNER"), tsWykorzystanie);
        p.Obiekty.InsOvr(QStringLiteral("DATA_SOURCE"), static_cast<QObject *>(dsMain.get()));
        IF->Exe(QStringLiteral("TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA"), &p);
    }
}

// ---- handlers ----

void TfmSmgLst::sbStanyZeroweClick()
{
    Refresh(0);
}

void TfmSmgLst::cbFk_CnnPropertiesChange()
{
    Refresh(0);
}

void TfmSmgLst::ckAktywnePropertiesChange()
{
    Refresh(0);
}

void TfmSmgLst::cbFk_MgzPropertiesChange()
{
    // Grid, issue documents, shared drag value and inventory state all hang on the warehouse, so
    // each is renewed here. A new feature that depends on the warehouse has to be added to this
    // handler as well.
    Refresh(0);
    cbFk_Dew_Odswiez();
    if (AppData)
        AppData->Wartosci()[QStringLiteral("DRAG_PRZYDZIELANIE_SMG_FK_MGZ")] = tekstMagazynu();
    xInwentaryzacjaCheck();
}

// ---- actions ----

void TfmSmgLst::sbWydajClick()
{
    // With no current row there is nothing to issue.
    const int id = BiezaceId();
    if (id < 1)
        return;
    TAppMapa parametry{{QStringLiteral("FK_DEW"), QString::number(Dokumenty ? Dokumenty->GetId() : 0)},
                       {whs::kFkMgz, tekstMagazynu()},
                       {QStringLiteral("MAGAZYN_CZESCI_UR"), parametr(kCzesc, kZeroSmgLst)}};
    TAppMapa wynik;
    const int dokument =
        TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kWydajAsortyment, &parametry, this, id, &wynik);
    if (dokument <= 0)
        return;
    // The document list is read again first, as the operation may have created a document. That
    // call sets its own pick, so the returned document is chosen after it, and the next issue can
    // go to the same one.
    cbFk_Dew_Odswiez();
    if (Dokumenty)
        Dokumenty->Refresh(dokument);
    // Issuing changes one product's stock, so one row is read again and the user's place in the
    // grid is kept.
    RefreshRecord(0, nullptr);
}

void TfmSmgLst::sbNumerSeryjnyClick()
{
    TAppMapa parametry;
    // MultiId puts the selected keys into parametry and returns their number. A current row is
    // needed as well, because the code passed to the printout comes from that row even when
    // several products are selected.
    if (MultiId(&parametry) < 1 || BiezaceId() < 1)
        return;
    QString kod;
    if (View)
        View->SelectFieldPk(kod, QStringLiteral("PRD_KOD"), QString::number(BiezaceId()));
    Drukuj(QStringLiteral("PI_PRD"), 1, QStringLiteral("MI_PRDETK"), kod.trimmed(), this, &parametry);
}

int TfmSmgLst::operacjaProduktu(int k, bool zWynikiem)
{
    // The shared path of Kompletuj and Dekompletuj: the operation gets the current product and the
    // warehouse, under the key MGZ_ID. zWynikiem decides whether a result map is handed over or
    // nullptr. A positive result means stock has changed and the row is read again; 0 is also
    // returned when there is no current row.
    const int id = BiezaceId();
    if (id <= 0)
        return 0;
    TAppMapa parametry{{QStringLiteral("MGZ_ID"), tekstMagazynu()}};
    TAppMapa wynik;
    const int r = TLog::OperacjaObiektu(IDX("MI_PRD"), k, &parametry, this, id, zWynikiem ? &wynik : nullptr);
    if (r > 0)
        RefreshRecord(0, nullptr);
    return r;
}

void TfmSmgLst::btKompletujClick()
{
    operacjaProduktu(sloty::prd::kKompletacja, false);
}

void TfmSmgLst::btDekompletujClick()
{
    operacjaProduktu(sloty::prd::kDekompletacja, true);
}

void TfmSmgLst::sbInwentaryzacjaClick()
{
    // A running inventory is opened at once. With 0 a new one is started first, and its result
    // becomes the key passed on as inwId.
    int inwentaryzacja = xInwentaryzacjaCheck();
    if (inwentaryzacja == 0) {
        TAppMapa start{{QStringLiteral("mgzId"), tekstMagazynu()}};
        TAppMapa wynik;
        inwentaryzacja =
            TLog::OperacjaObiektu(IDX("MI_INW"), sloty::inw::kRozpocznijInwentaryzacje, &start, this, 0, &wynik);
        // Whether the start succeeded is judged by asking for the state again. If it is still 0,
        // no inventory list is opened; otherwise the button is already red and the record buttons
        // are disabled.
        if (xInwentaryzacjaCheck() == 0)
            return;
    }
    TAppMapa parametry{{QStringLiteral("mgzId"), tekstMagazynu()},
                       {QStringLiteral("inwId"), QString::number(inwentaryzacja)}};
    if (CzesciZamienne())
        parametry[kCzesc] = AppLog::kJeden;
    constexpr int pozycje = IDX("MI_IWP");
    if (AppIF)
        AppIF->fmLista(pozycje, false, pozycje, pozycje, &parametry, this);
    // The inventory may have changed state in the meantime, so the button colour and the record
    // buttons are set once more.
    xInwentaryzacjaCheck();
}

void TfmSmgLst::sbPlanujClick()
{
    TAppMapa zaznaczone;
    if (MultiId(&zaznaczone) < 1 || !AppIF)
        return;
    int list = 0;
    constexpr int listy = IDX("MI_LPE");
    // With no transport list open, 0 is sent as the list key. With one open, its current row is
    // the target, and a negative key ends the action before anything is planned.
    if (TxfmListaBazowa *otwarta = AppIF->OpenLists.Val(listy)) {
        list = otwarta->BiezaceId();
        if (list < 0)
            return;
    }
    int wynik = 0;
    // The selected keys arrive as one text under _@PK_LIST. The operation takes a single product,
    // so it runs once per key: a selection of 4, 7 and 9 gives three calls with the same ID_LPR.
    for (const int produkt : vyn::views::Klucze(AppLog::vynValue(&zaznaczone, QStringLiteral("_@PK_LIST")))) {
        TAppMapa p{{QStringLiteral("ID_LPR"), QString::number(list)},
                   {QStringLiteral("ID_PRD"), QString::number(produkt)}};
        wynik = TLog::OperacjaObiektu(listy, sloty::lpe::kPlanujStany, &p, this, 0, nullptr);
    }
    Refresh(0);
    if (wynik > 0)
        if (TxfmListaBazowa *plan = AppIF->OpenLists.Val(IDX("MI_LPRSP")))
            plan->Refresh(0);
}

void TfmSmgLst::sbImportClick()
{
    TAppMapa wartosci;
    TAppMapa parametry{{QStringLiteral("_@ALLOW_MAXIMIZE"), AppLog::kJeden},
                       {QStringLiteral("TABELA"), QStringLiteral("PRODUKTY")}};
    // The mark goes along so that the import dialog knows it is dealing with spare parts; the
    // title changes with it.
    if (CzesciZamienne()) {
        parametry[kCzesc] = AppLog::kJeden;
        parametry[QStringLiteral("_@TITLE")] = QStringLiteral(" · IMPORT CZĘŚCI · ");
    } else {
        parametry[QStringLiteral("_@TITLE")] = QStringLiteral(" · IMPORT SUROWCÓW · ");
    }
    if (AppIF)
        AppIF->Dialog(IDX("DI_IMPORT_EXCELL"), &wartosci, &parametry, nullptr);
    // The grid is reloaded whatever the dialog returned.
    Refresh(0);
}

void TfmSmgLst::miCenClick()
{
    // The right is tested here too, because the action can be triggered by its shortcut as well as
    // from the menu.
    if (!prawo("UPR_SPR_ECNSP") || !AppIF)
        return;
    TAppMapa zaznaczone;
    const int ile = MultiId(&zaznaczone);
    TvynTable *ceny = vyn::views::Tabela(IDX("MI_CEN"));
    TLog *logika = AppIF->Logs.Val(IDX("MI_CEN"));
    if (!ceny || !logika)
        return;
    const QString cennik = QString::number(Cenniki ? Cenniki->GetId() : 0);
    // With fewer than two selected products the price is found by the current product and the
    // picked price list. If there is no such price the key is not positive, the editor stays
    // closed and the row is left alone.
    if (ile < 2) {
        const TvynRecord klucz{{QStringLiteral("FK_PRD"), QString::number(BiezaceId())},
                               {QStringLiteral("FK_CNN"), cennik}};
        const int cena = ceny->SelectPkValue(ceny->MakeWhere(&klucz, QString()));
        TAppMapa p, w;
        if (cena > 0 && logika->Edytuj(cena, &p, &w, this) > 0)
            RefreshRecord(0, nullptr);
        return;
    }
    // At this point _@PK_LIST holds product keys, while the price logic edits price rows. The
    // query finds the prices of those products in the picked price list; products without a price
    // there drop out.
    const TvynConditions warunki{
        {QStringLiteral("FK_PRD"),
         TvynDbWhereConditions(woIn, AppLog::vynValue(&zaznaczone, QStringLiteral("_@PK_LIST")), QString(), false,
                               false)},
        {QStringLiteral("FK_CNN"), TvynDbWhereConditions(woEqual, cennik, QString(), false, false)}};
    vyn::data::StringList lista;
    ceny->SelectListWhere(&lista, QStringLiteral("ID"), ceny->MakeWhere(&warunki, QString()), false, true, false);
    QStringList klucze;
    for (int i = 0; i < lista.count(); ++i)
        klucze << lista.text(i).trimmed();
    // The product keys are replaced by price keys under the same name. For example, products 4 and
    // 7 whose prices are rows 31 and 58 turn "4,7" into "31,58". Without this step EdytujWiele
    // would take product keys for price keys.
    zaznaczone[QStringLiteral("_@PK_LIST")] = klucze.join(u',');
    TAppMapa p{{QStringLiteral("FK_CNN"), cennik}};
    if (logika->EdytujWiele(&p, &zaznaczone, this) > 0)
        Refresh(0);
}

void TfmSmgLst::miEdytujLokalizacjeClick()
{
    TAppMapa parametry;
    if (MultiId(&parametry) < 1)
        return;
    // The warehouse goes under FK_LKL_MGZ, the key under which TfmPlkLst also passes it when
    // adding, so the locations offered can be limited to the picked warehouse.
    parametry[QStringLiteral("FK_LKL_MGZ")] = tekstMagazynu();
    TAppMapa wynik;
    // The selected products travel in parametry, so the single key argument is 0. The main grid is
    // not reloaded afterwards.
    TLog::OperacjaObiektu(IDX("MI_PLK"), sloty::plk::kDodajWiele, &parametry, this, 0, &wynik);
}
