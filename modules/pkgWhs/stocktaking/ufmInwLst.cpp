// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmInwLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"
#include "uxfrLista.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;

namespace {

// Key under which a list or a tab's frame receives its title; used both with SetParam and in the
// parameters of registered frames.
const QString kTytulInw = QStringLiteral("_@TITLE");
// Number format shared by the quantity columns in the footer of the batch list.
const char *const kIloscInw = "# ##0.0000";

// The page of the details' tab set, captioned, inserted at the index.
QWidget *stronaInw(QTabWidget *zakladki, const char *nazwa, const char *podpis, int indeks)
{
    auto *strona = new QWidget(zakladki);
    strona->setObjectName(QLatin1String(nazwa));
    auto *uklad = new QVBoxLayout(strona);
    // No margins, so that the frame placed in the page later fills it to the edges.
    uklad->setContentsMargins(0, 0, 0, 0);
    zakladki->insertTab(indeks, strona, QString::fromUtf8(podpis));
    return strona;
}

// The toggle of the filter panel.
QToolButton *przelacznikInw(QWidget *panel, const char *nazwa, const char *podpis)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setCheckable(true);
    b->setAutoRaise(true);
    // Index 0 puts the toggle ahead of whatever the panel already holds. The cast is unchecked, so
    // the panel must have a box layout by now.
    static_cast<QBoxLayout *>(panel->layout())->insertWidget(0, b);
    panel->show();
    return b;
}

// Only the entries whose count differs from the stock, when the toggle is down.
void niezgodnosciInw(TvynRefreshData &dane, const QToolButton *przelacznik)
{
    // This only adds a condition. With the toggle up, FilterConditions stays as the caller's base
    // class left it. Differences of 2 and -2 both pass, since the test is inequality with zero.
    if (przelacznik->isChecked())
        dane.FilterConditions.insert(
            {QStringLiteral("ILOSC_ROZNICA"),
             TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("0.0"), QString(), false, false)});
}

// Sets a lasting restriction of the list in Conditions, apart from FilterConditions, where the
// toggle's condition goes.
void warunekStalyInw(TvynRefreshData &dane, const QString &pole, const QString &wartosc)
{
    // Erased first, so that a condition already held for the field cannot remain in place of the
    // new one.
    dane.Conditions.erase(pole);
    dane.Conditions.insert({pole, TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
}

// The entries' columns the sheet and the positions tab share.
void kolumnyWpisow(TxfmListaBazowa &lista)
{
    // A column added here appears in both lists. The sheet also sets its own captions from a table
    // in TfmIwpLst::zbuduj, so a new column may need a line there too.
    DodajKolumny(lista,
                 {{"ID", 60, false, false},
                  {"PRD_KOD", 130},
                  {"PRD_NAZWA", 220},
                  {"PRD_OPIS", 150, false},
                  {"JM_SYMBOL", 50},
                  {"TYP", 70, true, true, "cxerPrdTyp"},
                  {"PRD_NR_KATALOGOWY", 110, false},
                  {"PRD_KOD_KRESKOWY", 110, false},
                  {"GPU_KOD", 120},
                  {"GPR_KOD", 120, false},
                  {"ILOSC_BAZA", 90},
                  {"ILOSC_RZECZYWISTA", 100},
                  {"ILOSC_ROZNICA", 90}});
}

}   // namespace

// ---- TfmInwLst ----

TfmInwLst::TfmInwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj, so the columns, buttons and tab page exist whichever way
    // the list was created, and before AfterCreate uses them.
    zbuduj();
}

TfmInwLst::TfmInwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmInwLst::~TfmInwLst() = default;

// Works on controls the base constructor has already made. The columns come first, because the
// footer and the sort key below refer to them by name.
void TfmInwLst::zbuduj()
{
    setObjectName(QStringLiteral("fmInwLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 150},
                  {"DATA", 90},
                  {"MGZ_KOD", 110},
                  {"STATUS", 90, true, true, "erKjkStatus"},
                  {"GPRUZ_KOD", 120},
                  {"DEW_KOD_ROZCHOD", 130},
                  {"DEW_KOD_PRZYCHOD", 130},
                  {"NOTATKA", 200}});
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*tvMain, "KOD", {}, {false, false});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA")), Qt::AscendingOrder}});
    sbDodaj->hide();
    sbKlonuj->hide();
    tsSpecyfikacja = stronaInw(pcDetails, "tsSpecyfikacja", "Specyfikacja", 0);
    // Qt keeps the previously current page selected when a tab is inserted in front of it, so the
    // new first tab has to be selected explicitly.
    pcDetails->setCurrentIndex(0);
}

// The title is set before the base's step, so that it is already there when the base runs. The
// buttons are hidden once more afterwards, so that they end up hidden whatever the base does with
// their visibility.
void TfmInwLst::AfterCreate()
{
    SetParam(kTytulInw, QStringLiteral(" · INWENTARYZACJE · "));
    TxfmLista::AfterCreate();
    sbDodaj->hide();
    sbKlonuj->hide();
}

// Connects the entries' list to the tab "Specyfikacja". The tab manager is created once and kept,
// so a repeated call does not replace it.
void TfmInwLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    constexpr int wpisy = IDX("MI_IWP2INW");
    // Without a list registered for the entries the tab page stays empty; the list of stocktakings
    // itself still works.
    if (!AppIF || !AppIF->ListFrames.Val(wpisy))
        return;
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_INW")}};
    // The link runs from the ID of the current row in dsMain to FK_INW of the entries: with
    // stocktaking 12 current, the tab shows the entries whose FK_INW is 12. The tab's index is
    // looked up, not written as a number, so it follows the page's real position.
    Zakladki->RejestrujRamke(dsMain.get(), wpisy, -1, IDX("MI_IWP"), parametry, tsSpecyfikacja,
                             LogCommon::GetTabIndex(pcDetails, tsSpecyfikacja), QStringLiteral("ID"));
}

// ---- TfmIwp2InwLst ----

TfmIwp2InwLst::TfmIwp2InwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmIwp2InwLst::TfmIwp2InwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmIwp2InwLst::~TfmIwp2InwLst() = default;

void TfmIwp2InwLst::zbuduj()
{
    setObjectName(QStringLiteral("fmIwp2InwLst"));
    cxgrMain->show();
    kolumnyWpisow(*this);
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*tvMain, "PRD_KOD", {}, {false, false});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRD_KOD")), Qt::AscendingOrder}});
    // The toggle must exist before conditions are built for the first time, because DodajWarunki
    // reads its state without a null check.
    sbRozniceZerowe = przelacznikInw(paFilters, "sbRozniceZerowe", "Tylko niezgodności");
    connect(sbRozniceZerowe, &QToolButton::clicked, this, [this] { sbRozniceZeroweClick(); });
}

void TfmIwp2InwLst::AfterCreate()
{
    // The list lives inside a tab that already carries a caption, so its own title is turned off
    // before the base reads the parameters.
    SetParam(QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1"));
    TxfmListaZalezna::AfterCreate();
}

void TfmIwp2InwLst::DodajWarunki()
{
    // The base's conditions come first; the toggle's filter is added on top of them.
    TxfmListaZalezna::DodajWarunki();
    niezgodnosciInw(*rdMain, sbRozniceZerowe);
}

void TfmIwp2InwLst::sbRozniceZeroweClick()
{
    // Qt emits clicked after flipping the checked state, so conditions built during the reload see
    // the toggle's new position.
    Refresh(0);
}

// ---- TfmIwpLst ----

TfmIwpLst::TfmIwpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmIwpLst::TfmIwpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmIwpLst::~TfmIwpLst() = default;

// Builds the sheet in dependent steps: shared columns, the sheet's own two, captions, footer and
// sort key, then buttons and tabs. Captions and the sort key look columns up by name, so they have
// to follow DodajKolumny.
void TfmIwpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmIwpLst"));
    cxgrMain->show();
    kolumnyWpisow(*this);
    DodajKolumny(*this, {{"ILOSC_ZAREZERWOWANA", 100}, {"NIEZGODNOSC", 40, true, true, "erNieTak"}});
    const struct
    {
        const char *pole, *podpis;
    } podpisy[] = {{"PRD_KOD", "Asortyment"},
                   {"PRD_NAZWA", "Nazwa"},
                   {"PRD_OPIS", "Opis"},
                   {"JM_SYMBOL", "Jm"},
                   {"TYP", "Typ"},
                   {"PRD_NR_KATALOGOWY", "Numer katalogowy"},
                   {"PRD_KOD_KRESKOWY", "Kod kreskowy"},
                   {"GPU_KOD", "Grupa magazynowa"},
                   {"GPR_KOD", "Grupa produktowa"},
                   {"ILOSC_BAZA", "Ilość"},
                   {"ILOSC_RZECZYWISTA", "Ilość rzeczywista"},
                   {"ILOSC_ROZNICA", "Różnica"}};
    // A name with no column gives a negative index and is skipped, so the table above may list
    // columns the sheet does not have.
    for (const auto &p : podpisy)
        if (const int k = ZnajdzKolumne(QLatin1String(p.pole)); k >= 0)
            tvMain->setColumnCaption(k, QString::fromUtf8(p.podpis));
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*tvMain, "PRD_KOD", {}, {false, false});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRD_KOD")), Qt::AscendingOrder}});
    // The sheet's rows are created when the count starts, so here they can only be edited, not
    // added, cloned or deleted.
    sbDodaj->hide();
    sbKlonuj->hide();
    sbUsun->hide();
    sbEdytuj->setText(QStringLiteral("Edytuj ilość"));
    // The new buttons go into the panel's existing layout; the cast relies on it being a box
    // layout.
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    sbZakonczInwentaryzacje = vyn::views::przycisk(
        paButtons, uklad, {"sbZakonczInwentaryzacje", "Zakończ inwentaryzację", "Zakończ inwentaryzację", true});
    sbEdytujAsortyment = vyn::views::przycisk(
        paButtons, uklad, {"sbEdytujAsortyment", "Edytuj asortyment", "Edytuj bieżący rekord", true});
    sbRozniceZerowe = przelacznikInw(paFilters, "sbRozniceZerowe", "Pokazuj tylko niezgodności");
    connect(sbZakonczInwentaryzacje, &QToolButton::clicked, this, [this] { sbZakonczInwentaryzacjeClick(); });
    connect(sbEdytujAsortyment, &QToolButton::clicked, this, [this] { sbEdytujAsortymentClick(); });
    connect(sbRozniceZerowe, &QToolButton::clicked, this, [this] { sbRozniceZeroweClick(); });
    // The insertion indexes set the order: "Partie" at 0, "Stany w innych magazynach" at 1, and
    // pages that were there before move behind them.
    tsPartie = stronaInw(pcDetails, "tsPartie", "Partie", 0);
    tsStany = stronaInw(pcDetails, "tsStany", "Stany w innych magazynach", 1);
    pcDetails->setCurrentIndex(0);
}

void TfmIwpLst::AfterCreate()
{
    SetParam(kTytulInw, QStringLiteral(" · ARKUSZ SPISOWY · "));
    // The visibility is decided here, when the sheet opens, and is not looked at again in this
    // class.
    sbEdytujAsortyment->setVisible(
        LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPRAWNIENIA_MODULY")));
    // The fixed conditions are set before the base's AfterCreate, so that any data it loads is
    // already limited to this count. Set later, a first load could show entries of other counts.
    warunekStalyInw(*rdMain, QStringLiteral("FK_INW"), parametr(QStringLiteral("inwId")));
    warunekStalyInw(*rdMain, QStringLiteral("DEFINIOWALNY_SZABLON"), QStringLiteral("0"));
    // Only the value "1" narrows the sheet to entries with PRD_CZESC equal to 1. With another
    // value, or without the parameter, the column is not tested and both kinds are listed.
    if (parametr(QStringLiteral("CZESC")) == u"1")
        warunekStalyInw(*rdMain, QStringLiteral("PRD_CZESC"), QStringLiteral("1"));
    TxfmLista::AfterCreate();
    sbDodaj->hide();
    sbKlonuj->hide();
    sbUsun->hide();
}

// The two tabs hang on different fields of the current entry. For an entry with ID 15 and FK_PRD
// 7, "Partie" shows the positions whose FK_IWP is 15, while "Stany w innych magazynach" follows
// product 7. Each tab is registered on its own, so one missing list does not affect the other.
void TfmIwpLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    constexpr int partie = IDX("MI_IPR");
    if (AppIF->ListFrames.Val(partie))
        Zakladki->RejestrujRamke(
            dsMain.get(), partie, partie, partie,
            {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_IWP")}, {kTytulInw, QStringLiteral(" · PARTIE · ")}},
            tsPartie, LogCommon::GetTabIndex(pcDetails, tsPartie), QStringLiteral("ID"));
    constexpr int stany = IDX("MI_SMGZAL");
    if (AppIF->ListFrames.Val(stany))
        Zakladki->RejestrujRamke(dsMain.get(), stany, -1, IDX("MI_STN"),
                                 {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")},
                                  {QStringLiteral("_@MASTERFIELD"), QStringLiteral("FK_PRD")},
                                  {kTytulInw, QStringLiteral(" · STANY W INNYCH MAGAZYNACH · ")}},
                                 tsStany, LogCommon::GetTabIndex(pcDetails, tsStany), QStringLiteral("ID"));
}

void TfmIwpLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    niezgodnosciInw(*rdMain, sbRozniceZerowe);
}

int TfmIwpLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // Goes straight to the logic object with the current row's id, so the check for batch products
    // in LogIwp::Edytuj decides whether a form opens. Without a logic object the result is 0,
    // meaning no change.
    return LogicObject ? LogicObject->Edytuj(BiezaceId(), params, values, this) : 0;
}

// Finishing belongs to the stocktaking's logic (MI_INW), not to the logic of this list, so it is
// called through its slot with the warehouse and the count this sheet was opened for. `wynik`
// brings back details of a finish that did not succeed.
void TfmIwpLst::sbZakonczInwentaryzacjeClick()
{
    TAppMapa parametry{{QStringLiteral("mgzId"), parametr(QStringLiteral("mgzId"))},
                       {QStringLiteral("inwId"), parametr(QStringLiteral("inwId"))}};
    TAppMapa wynik;
    const int zakonczenie =
        TLog::OperacjaObiektu(IDX("MI_INW"), sloty::inw::kZakonczInwentaryzacje, &parametry, this, 0, &wynik);
    if (zakonczenie >= 1) {
        // The cast gives null when the sheet is not hosted in a TxfrLista window, and then nothing
        // is closed. After closing, the method returns at once and does not use the list again.
        if (auto *okno = qobject_cast<TxfrLista *>(window()))
            okno->Zamknij(-1);
        return;
    }
    // A failed finish may name the entry that stopped it: ID_IWP of 37 reloads the sheet with
    // entry 37 as the target. Without that value the default 0 leaves the sheet as it is.
    const int wpis = AppLog::vynIntValue(&wynik, QStringLiteral("ID_IWP"), 0);
    if (wpis > 0)
        Refresh(wpis);
}

// Edits the product behind the current entry, not the entry. FK_PRD is read from the entries'
// table by the row's id, and the product's own logic runs the edit; the sheet is reloaded only
// after a saved change, since it shows the product's code and name.
void TfmIwpLst::sbEdytujAsortymentClick()
{
    const int id = BiezaceId();
    // An id below 1 means there is no current entry, for example in an empty sheet.
    if (id < 1 || !AppIF)
        return;
    QString produkt;
    if (TvynTable *wpisy = AppIF->Tables.Val(IDX("MI_IWP")))
        wpisy->SelectFieldPk(produkt, QStringLiteral("FK_PRD"), QString::number(id));
    TLog *karta = AppIF->Logs.Val(IDX("MI_PRD"));
    TAppMapa wartosci, parametry;
    if (karta && karta->Edytuj(produkt.trimmed().toInt(), &parametry, &wartosci, this) > 0)
        Refresh(0);
}

void TfmIwpLst::sbRozniceZeroweClick()
{
    Refresh(0);
}

// ---- TfmIprLst ----

TfmIprLst::TfmIprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmIprLst::TfmIprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmIprLst::~TfmIprLst() = default;

void TfmIprLst::zbuduj()
{
    setObjectName(QStringLiteral("fmIprLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"NUMER_PARTII", 120},
                  {"PRT_NUMER_PARTII_DOSTAWCY", 120, false},
                  {"TERMIN_WAZNOSCI", 90, false},
                  {"PRT_ILOSC", 90},
                  {"ILOSC_ZABLOKOWANA", 90},
                  {"ILOSC_RZECZYWISTA", 100},
                  {"ROZNICA", 90},
                  {"ILOSC_ZAREZERWOWANA", 100},
                  {"NIEZGODNOSC", 40, true, true, "erNieTak"},
                  {"KONTROLA_JAKOSCI", 60, true, true, "erNieTak"},
                  {"PRT_BLOKADA", 60, true, true, "erPrtBlokada"},
                  {"SPR_KOD", 90},
                  {"KJK_KOD", 110},
                  {"KJK_STATUS", 70, true, true, "erKjkStatus"},
                  {"DEW_SRC_KOD", 120},
                  {"DEW_SRC_DATA_WYSTAWIENIA", 90, false},
                  {"DEW_SRC_DATA_EWIDENCJI", 90},
                  {"DEW_SRC_KNT_KOD", 110},
                  {"DEW_SRC_KNT_NAZWA", 150, false},
                  {"DEW_KOD", 120, false},
                  {"DEW_DATA_WYSTAWIENIA", 90, false},
                  {"DEW_DATA_EWIDENCJI", 90, false}});
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // Four quantities are given to the footer with one shared format; ILOSC_ZABLOKOWANA is a
    // column but not among them.
    StopkaListy(*tvMain, "NUMER_PARTII",
                {{"PRT_ILOSC", kIloscInw},
                 {"ILOSC_RZECZYWISTA", kIloscInw},
                 {"ROZNICA", kIloscInw},
                 {"ILOSC_ZAREZERWOWANA", kIloscInw}},
                {false, false});
    // Only cloning is taken away. Adding, editing and deleting stay, and pass through the three
    // overrides below.
    sbKlonuj->hide();
}

int TfmIprLst::odswiezArkusz(int wynik)
{
    // The sheet is a separate list with data read earlier, so without this it would keep showing
    // the state before the batch changed. With no sheet open the lookup gives null and nothing
    // happens.
    if (wynik > 0 && AppIF)
        if (TxfmListaBazowa *arkusz = AppIF->OpenLists.Val(IDX("MI_IWP")))
            arkusz->Refresh(0);
    return wynik;
}

int TfmIprLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Adding goes through the base class, unlike editing and deleting below, which call the logic
    // object themselves.
    return odswiezArkusz(TxfmListaZalezna::DodajRekord(values, params));
}

int TfmIprLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // A refusal or a missing logic object gives 0 or less, so the sheet is not reloaded for
    // nothing.
    return odswiezArkusz(LogicObject ? LogicObject->Edytuj(BiezaceId(), params, values, this) : 0);
}

int TfmIprLst::UsunRekord(int id, TAppMapa *params)
{
    return odswiezArkusz(LogicObject ? LogicObject->UsunRekord(QString::number(id), params) : 0);
}
