// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: the form built in code, the two constructors and the lifecycle.
#include "uxfmListaBazowa.h"

#include "DataSetModel.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "TreeList.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynPodpisyKolumn.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmTreeWspolne.h"

#include <QAction>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeView>
#include <map>
#include <set>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The lists registered among the open lists and still alive, and the one each took the place of
// (a chooser opened over a tab of the same list): that one gets its place back when the later one
// goes, so that it is still found. An entry another owner put there is never taken as a list.
struct ZastapioneListy
{
    // A pointer found here belongs to a list that went through AfterCreate and has not yet run
    // wyrejestruj, so it may be followed. A pointer missing here is compared at most, never called
    // through.
    std::set<const TxfmListaBazowa *> zywe;
    // Maps a later list to the list whose place it took among the open lists. When the list on the
    // right goes away first, wyrejestruj re-points or clears the value, so no entry is left naming
    // a destroyed list.
    std::map<const TxfmListaBazowa *, TxfmListaBazowa *> poprzednie;
};

ZastapioneListy &zastapione()
{
    // Created on the first call and shared by all list frames, which is how one list can repair
    // the entries of another.
    static ZastapioneListy listy;
    return listy;
}


// The rows' viewport of a table view: the widget its mouse presses go to.
QWidget *obszarSiatki(const vyn::widgets::GridTableView *view)
{
    // Mouse events of a scroll area arrive at its viewport and not at the area itself, so podepnij
    // installs the filter on this widget and eventFilter compares against it. The cast is
    // unchecked: tableWidget() must stay a QAbstractScrollArea.
    return static_cast<QAbstractScrollArea *>(view->tableWidget())->viewport();
}

const QString kPustaLista = QStringLiteral("Brak danych. Kliknij 'Dodaj' aby wprowadzić nowy rekord.");

struct PozycjaMenu
{
    // A pointer to member, so one constant table serves all frames: zbudujMenu stores each created
    // action in the matching field of the frame being built.
    QAction *TxfmListaBazowa::*cel;
    // Becomes the action's object name. akcjaListyZFokusem looks an entry up by it in another
    // list, so the names must be unique across pmGrid and pmWidok.
    const char *nazwa;
    const char *tytul;   // UTF-8; "-" for a separator
    const char *skrot;
    // The starting visibility only. HideButtons, AfterCreate and BeforeShow change it later for
    // entries that depend on parameters, selection mode or the logic object.
    bool widoczna;
};

// The grid's pop-up menu, in its order.
const PozycjaMenu kPmGrid[] = {
    {&TxfmListaBazowa::miDodajRekord, "miDodajRekord", "Dodaj rekord", "Ins", true},
    {&TxfmListaBazowa::miEdytujRekord, "miEdytujRekord", "Edytuj rekord", "", true},
    {&TxfmListaBazowa::miKlonujRekord, "miKlonujRekord", "Klonuj rekord", "Ctrl+Ins", true},
    {&TxfmListaBazowa::miUsunRekord, "miUsunRekord", "Usuń rekord", "Ctrl+Del", true},
    {&TxfmListaBazowa::miHistoria, "miHistoria", "Historia rekordu", "Ctrl+H", false},
    {&TxfmListaBazowa::miSeparator1, "miSeparator1", "-", "", true},
    {&TxfmListaBazowa::miOdswiezRekord, "miOdswiezRekord", "Odśwież bieżący rekord", "F5", false},
    {&TxfmListaBazowa::miOdswiezWidok, "miOdswiezWidok", "Odśwież widok", "Ctrl+F5", true},
    {&TxfmListaBazowa::miSeparator2, "miSeparator2", "-", "", false},
    {&TxfmListaBazowa::miZaznaczWszystkie, "miZaznaczWszystkie", "Zaznacz wszystkie", "Ctrl+A", false},
    {&TxfmListaBazowa::miUsunZaznaczenie, "miUsunZaznaczenie", "Usuń zaznaczenie", "Ctrl+D", false},
    {&TxfmListaBazowa::miOdwrocZaznaczenie, "miOdwrocZaznaczenie", "Odwróć zaznaczenie", "Ctrl+I", false},
    {&TxfmListaBazowa::miKolor, "miKolor", "Oznacz kolorem", "Ctrl+O", false},
    {&TxfmListaBazowa::miSeparator3, "miSeparator3", "-", "", true},
    {&TxfmListaBazowa::miLstInfo, "miLstInfo", "fmLst Info", "", false},
};

// The view menu (also sbKolumny's drop-down and the submenu "Dostosuj widok" of pmGrid).
const PozycjaMenu kPmWidok[] = {
    {&TxfmListaBazowa::miWyszukiwarka, "miWyszukiwarka", "Wyszukiwarka", "F3", true},
    {&TxfmListaBazowa::miPodsumowania, "miPodsumowania", "Podsumowania", "F12", true},
    {&TxfmListaBazowa::miGrupowanie, "miGrupowanie", "Panel grupowania", "Ctrl+G", true},
    {&TxfmListaBazowa::miDostosujSzerokosc, "miDostosujSzerokosc", "Dostosuj szerokość kolumn", "Ctrl+K", true},
    {&TxfmListaBazowa::miZawijajTekst, "miZawijajTekst", "Zawijaj tekst", "", true},
    {&TxfmListaBazowa::miScalajKomorki, "miScalajKomorki", "Scalaj komórki", "", true},
    {&TxfmListaBazowa::miZapiszUklad, "miZapiszUklad", "Zapisz układ jako domyślny", "F9", false},
    {&TxfmListaBazowa::miFiltrowanie, "miFiltrowanie", "Filtry", "", false},
    {&TxfmListaBazowa::miUstawieniaDomyslne, "miUstawieniaDomyslne", "Przywróć ustawienia domyślne", "", true},
};

// The order matters: zbudujMenu numbers the entries from 1 as they stand, so TXT carries 1, HTML
// 2, XLS 3 and XML 4. Inserting a row in the middle shifts the numbers after it.
const PozycjaMenu kPmEksport[] = {
    {&TxfmListaBazowa::miExpTXT, "miExpTXT", "Eksportuj do TXT", "", true},
    {&TxfmListaBazowa::miExpHTML, "miExpHTML", "Eksportuj do HTML", "", true},
    {&TxfmListaBazowa::miExpXLS, "miExpXLS", "Eksportuj do XLS", "", true},
    {&TxfmListaBazowa::miExpXML, "miExpXML", "Eksportuj do XML", "", true},
};

// The frame's own menu: hidden entries without actions.
const struct
{
    const char *tytul;
    const char *skrot;
} kPmRamka[] = {{"Szukaj", "F3"},
                {"Autowyszukiwanie", "Ctrl+A"},
                {"Rozróżniaj wielkość liter", "Ctrl+U"},
                {"Interpretuj symbole wieloznaczne", "Ctrl+R"}};

QMenu *nowaMenu(QWidget *owner, const char *name)
{
    return TAppPainter::NoweMenu(owner, QString::fromLatin1(name));
}

bool uzytkownikSerwisowy()
{
    return vyn::views::tree::uzytkownikSerwisowy();
}

bool trybDebug()
{
    return AppDebug && AppDebug->IsDebug();
}

}   // namespace

// The caller's map is kept by pointer and not copied, so it has to outlive the list unless
// ChangeParams is called, which switches to a copy of the list's own.
TxfmListaBazowa::TxfmListaBazowa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, params, owner),
      Params(params)
{
    zbuduj();
    // The constructor's argument is only the default here: with sqlIndex 5 and "_@SQL_INDEX" set
    // to 7 in the map, the list works with 7. The logic index follows the same rule.
    SqlIndex = AppLog::vynIntValue(Params, QStringLiteral("_@SQL_INDEX"), sqlIndex);
    LogicIndex = AppLog::vynIntValue(Params, QStringLiteral("_@LOGIC_INDEX"), logIndex);
    MainLstId = AppLog::vynValue(Params, QStringLiteral("MAINLSTID"));
}

TxfmListaBazowa::TxfmListaBazowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(params, std::move(objects), owner)
{
    zbuduj();
    TAppMapa kopia;
    for (auto it = params.begin(); it != params.end(); ++it)
        kopia.emplace(it->first, it->second);
    SqlIndex = AppLog::vynIntValue(&kopia, QStringLiteral("_@SQL_INDEX"), 0);
    LogicIndex = AppLog::vynIntValue(&kopia, QStringLiteral("_@LOGIC_INDEX"), 0);
    // Has to come before the entries are added and before MainLstId is read: it makes Params point
    // at OwnParams, the map the loop below fills.
    ChangeParams();
    // emplace leaves a key that is already in OwnParams as it is, so these values fill gaps and do
    // not overwrite.
    for (const auto &[klucz, wartosc] : kopia)
        OwnParams.emplace(klucz, wartosc);
    MainLstId = AppLog::vynValue(Params, QStringLiteral("MAINLSTID"));
}

TxfmListaBazowa::~TxfmListaBazowa()
{
    // No override is reachable here: the frame's own saving runs, as the closing did.
    try {
        // Runs while the grid and the filter controls still exist, because it reads the filter row
        // and the focused column from tvMain. An exception must not leave a destructor, as that
        // would end the program, so a failed save is logged at most and the teardown goes on.
        zapiszUstawienia();
    } catch (...) {
        if (IF)
            IF->Log->Error(QStringLiteral("TxfmListaBazowa: zapis ustawień przy zamknięciu nie powiódł się"));
    }
    WhereControls.reset();
    wyrejestruj();
    // The views read the query's rows: they go before the query.
    delete cxgrMain;
    // Left to Qt, the child widgets would be deleted by the base class destructor, which runs
    // after this class's own members, such as iqMain, dsFilter and mdMain, are already destroyed.
    // Deleting a child here also takes it off its parent's list, so it is not deleted twice.
    cxgrMain = nullptr;
    delete tlFilter;
    tlFilter = nullptr;
}

// ---- the form ----

void TxfmListaBazowa::zbuduj()
{
    // More than a label: kluczParametru builds parameter keys from the object name, and the error
    // messages of BeforeShow and PrepareView quote it.
    setObjectName(QStringLiteral("xfmListaBazowa"));
    QVBoxLayout *ukladGlowny = vyn::views::tree::panelRamki(this, paMain, QStringLiteral("paMain"));

    paTitle = new QWidget(paMain);
    paTitle->setObjectName(QStringLiteral("paTitle"));
    paTitle->hide();
    // The frame watches the bar for its resizing, and stxTytul below for a double click; both
    // events end up in eventFilter.
    paTitle->installEventFilter(this);
    auto *ukladTytulu = new QHBoxLayout(paTitle);
    ukladTytulu->setContentsMargins(0, 2, 0, 2);
    stxTytul = new QLabel(paTitle);
    stxTytul->setObjectName(QStringLiteral("stxTytul"));
    QFont czcionka(QStringLiteral("Tahoma"), 8);
    czcionka.setBold(true);
    stxTytul->setFont(czcionka);
    stxTytul->installEventFilter(this);
    ukladTytulu->addWidget(stxTytul);
    ukladTytulu->addStretch(1);
    ukladGlowny->addWidget(paTitle);

    // The order in which widgets are added to this layout is their order on screen: title,
    // buttons, filters, then the splitter with the groups and the grid.
    zbudujPrzyciski(ukladGlowny);

    paFilters = new QWidget(paMain);
    paFilters->setObjectName(QStringLiteral("paFilters"));
    paFilters->hide();
    auto *ukladFiltrow = new QHBoxLayout(paFilters);
    ukladFiltrow->setContentsMargins(4, 2, 4, 2);
    laFilter = new QLabel(QStringLiteral("Filtr"), paFilters);
    laFilter->setObjectName(QStringLiteral("laFilter"));
    ukladFiltrow->addWidget(laFilter);
    ukladFiltrow->addStretch(1);
    ukladGlowny->addWidget(paFilters);

    splFilter = new QSplitter(Qt::Horizontal, paMain);
    splFilter->setObjectName(QStringLiteral("splFilter"));
    // Lets the user drag the groups panel down to width 0. The panel then still counts as not
    // hidden, which is why podepnij tracks m_grupyOtwarte from the splitter sizes.
    splFilter->setChildrenCollapsible(true);
    ukladGlowny->addWidget(splFilter, 1);

    paFilter = new QWidget(splFilter);
    paFilter->setObjectName(QStringLiteral("paFilter"));
    auto *ukladGrup = new QVBoxLayout(paFilter);
    ukladGrup->setContentsMargins(0, 0, 0, 0);
    auto *przyciskiGrup = new QHBoxLayout();
    using vyn::views::tree::przycisk;
    sbDodajGrupe = przycisk(paFilter, przyciskiGrup, {"sbDodajGrupe", "", "Dodaj nowy rekord", true});
    sbEdytujGrupe = przycisk(paFilter, przyciskiGrup, {"sbEdytujGrupe", "", "Edytuj bieżący rekord", true});
    sbUsunGrupe = przycisk(paFilter, przyciskiGrup, {"sbUsunGrupe", "", "Usuń bieżący rekord", true});
    // Image-only buttons: new, properties, delete of the buttons' image list.
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons"));
    // Advances by one per button, so the order of the buttons in the loop must match the first
    // three images of the list. Without an image list the buttons simply stay without icons.
    int obrazek = 0;
    for (QToolButton *b : {sbDodajGrupe, sbEdytujGrupe, sbUsunGrupe}) {
        b->setFixedWidth(28);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (obrazki)
            b->setIcon(obrazki->icon(obrazek++));
    }
    przyciskiGrup->addStretch(1);
    ukladGrup->addLayout(przyciskiGrup);
    tlFilter = new vyn::widgets::TreeList(paFilter);
    tlFilter->setObjectName(QStringLiteral("tlFilter"));
    tlFilter->setEditing(false);
    tlFilter->setDeleting(false);
    tlFilter->setKeyField(QStringLiteral("ID"));
    tlFilter->setParentField(QStringLiteral("FK_GPU"));
    tlFilter->setRootValue(255);
    tlFilter->addColumn(
        {QStringLiteral("tlFilterKOD"), QStringLiteral("KOD"), QStringLiteral("Grupy magazynowe"), 180});
    ukladGrup->addWidget(tlFilter, 1);
    ckGrupyWynik = new QCheckBox(QStringLiteral("Uwzględnij podgrupy"), paFilter);
    ckGrupyWynik->setObjectName(QStringLiteral("ckGrupyWynik"));
    ckGrupyWynik->setChecked(true);
    ukladGrup->addWidget(ckGrupyWynik);
    // Stays hidden until a list asks for the groups. AfterCreate opens qFilter only when the tree
    // is not hidden, so lists without groups do not pay for that query.
    paFilter->hide();

    zbudujSiatke();
    splFilter->addWidget(cxgrMain);
    // Index 1 is the grid, because paFilter entered the splitter first as index 0. The grid
    // therefore takes the extra width when the window grows, and the groups keep theirs.
    splFilter->setStretchFactor(1, 1);

    // The grid's and the groups' queries, read in one read-only transaction.
    vyn::views::tree::zapytanieListy(iqMainTransaction, iqMain);
    // Both queries are handed the same iqMainTransaction. PrepareView may later move iqMain onto a
    // record's own transaction; qFilter stays on this one.
    vyn::views::tree::zapytanieListy(iqMainTransaction, qFilter, QStringLiteral("SELECT * FROM V_GPU_DRZEWO"));
    iqMain->setObjectName(QStringLiteral("iqMain"));
    qFilter->setObjectName(QStringLiteral("qFilter"));
    dsMain = std::make_unique<vyn::rtl::DataSource>(iqMain.get());
    dsMain->setObjectName(QStringLiteral("dsMain"));
    dsFilter = std::make_unique<vyn::rtl::DataSource>(qFilter.get());
    tlFilter->setDataSource(dsFilter.get());
    mdMain = std::make_unique<vyn::widgets::DataSetModel>(dsMain.get());
    // m_sumy is emptied just before the rows are replaced, so that it does not outlive the rows it
    // was made for. Code that needs it kept across a reset has m_sumyZostaja set while the reset
    // happens.
    connect(mdMain.get(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (!m_sumyZostaja)
            m_sumy = {};
    });
    // The four views share one model over dsMain, so opening or refreshing iqMain once feeds them
    // all.
    tvMain->setModel(mdMain.get());
    chvChart->setModel(mdMain.get());
    cvCard->setModel(mdMain.get());
    btvMain->setModel(mdMain.get());
    rdMain = vyn::views::tree::odswiezanieListy(iqMain.get());

    // These three steps depend on their order: zbudujSkroty walks the menus' actions, and podepnij
    // connects the QAction fields that zbudujMenu fills. zbudujMenu in turn needs the buttons made
    // earlier, since it attaches pmEksport to one of them.
    zbudujMenu();
    zbudujSkroty();
    podepnij();
}

void TxfmListaBazowa::zbudujPrzyciski(QVBoxLayout *layout)
{
    using vyn::views::tree::przycisk;
    const auto polecenia = vyn::views::tree::panelPrzyciskow(paMain);
    paButtons = polecenia.panel;
    QHBoxLayout *u = polecenia.uklad;
    layout->addWidget(paButtons);
    sbDodaj = polecenia.dodaj;
    sbEdytuj = polecenia.edytuj;
    sbKlonuj = polecenia.klonuj;
    sbUsun = polecenia.usun;
    bvl1 = polecenia.bevel;
    sbDrukuj = przycisk(paButtons, u, {"sbDrukuj", "Drukuj", "Drukuj", false});
    // The stretch parts the strip: the record commands and "Drukuj" stay on the left, while the
    // commands for the whole list are pushed to the right edge.
    u->addStretch(1);
    // "Drukuj listę": beside a document list's own "Drukuj" the two would read the same.
    sbDrukujGrid = przycisk(paButtons, u, {"sbDrukujGrid", "Drukuj listę", "Drukuj listę", false});
    sbEksportujGrid = przycisk(paButtons, u, {"sbEksportujGrid", "Eksport", "Eksportuj dane", false});
    sbKolumny = przycisk(paButtons, u, {"sbKolumny", "Widok", "Pokaż/ukryj kolumny", false});
}

void TxfmListaBazowa::zbudujSiatke()
{
    using namespace vyn::widgets;
    cxgrMain = new GridControl(splFilter);
    cxgrMain->setObjectName(QStringLiteral("cxgrMain"));
    // The first level added, index 0. HideButtons asks for it by that number and the loop below
    // starts at 1 to leave it visible, so a level added before it would break both. The other
    // levels are looked up by name.
    tvMain = cxgrMain->addTableLevel(QStringLiteral("lvMain"), QStringLiteral("Tabela"));
    chvChart = new GridChartView();
    cvCard = new GridCardView();
    btvMain = new GridBandedTableView();
    cxgrMain->addLevel(QStringLiteral("lvChart"), QStringLiteral("Wykres"), chvChart);
    cxgrMain->addLevel(QStringLiteral("lvCard"), QStringLiteral("Karta"), cvCard);
    cxgrMain->addLevel(QStringLiteral("lvBand"), QString(), btvMain);
    for (int poziom = 1; poziom < cxgrMain->levelCount(); ++poziom)
        cxgrMain->setLevelVisible(poziom, false);
    tvMain->setObjectName(QStringLiteral("tvMain"));
    chvChart->setObjectName(QStringLiteral("chvChart"));
    cvCard->setObjectName(QStringLiteral("cvCard"));
    btvMain->setObjectName(QStringLiteral("btvMain"));
    // Only the two tabular views take these settings; the chart and the card keep their defaults.
    // The casts bring both pointers to the common base so that one loop can serve them.
    for (GridTableView *v : {static_cast<GridTableView *>(tvMain), static_cast<GridTableView *>(btvMain)}) {
        v->setCellSelect(false);
        v->setFilterBoxMode(FilterBoxMode::NonEmpty);
        // Users type * and ? in filters where SQL has % and _: "AB*" stands for "AB%" and "A?1"
        // for "A_1".
        v->setPercentWildcard(u'*');
        v->setUnderscoreWildcard(u'?');
        v->setFooterVisible(true);
        v->setGroupByBoxVisible(false);
        v->setGroupFooterMode(GroupFooterMode::AlwaysVisible);
        v->setIndicatorVisible(true);
        v->setEndEllipsis(true);
        v->setDragOwner(this);
    }
    // Hidden until the list is switched to showing its grid. Until then widocznaSiatka is false
    // and the steps that depend on it, such as the column captions in PrepareView, are passed
    // over.
    cxgrMain->hide();
}

void TxfmListaBazowa::zbudujMenu()
{
    // Taking the table by reference as auto keeps its array type, so the loop knows its length and
    // one lambda can fill menus of different sizes.
    const auto wypelnij = [this](QMenu *menu, const auto &pozycje) {
        for (const PozycjaMenu &p : pozycje) {
            QAction *a = QString::fromLatin1(p.tytul) == u"-" ? menu->addSeparator()
                                                              : menu->addAction(QString::fromUtf8(p.tytul));
            a->setObjectName(QString::fromLatin1(p.nazwa));
            if (*p.skrot) {
                a->setShortcut(QKeySequence(QString::fromLatin1(p.skrot)));
                // With this context the action's own key works only while the menu itself has the
                // focus, so in practice it just shows the key beside the entry. The working key is
                // the QShortcut made in zbudujSkroty; a wider context here would make the two
                // compete for the same key.
                a->setShortcutContext(Qt::WidgetShortcut);
            }
            a->setVisible(p.widoczna);
            // Fills the frame's field for this entry. An action field that is in none of the
            // tables is not set here.
            this->*p.cel = a;
        }
    };
    pmGrid = nowaMenu(this, "pmGrid");
    wypelnij(pmGrid, kPmGrid);
    pmWidok = nowaMenu(this, "pmWidok");
    wypelnij(pmWidok, kPmWidok);
    for (QAction *a :
         {miWyszukiwarka, miPodsumowania, miGrupowanie, miDostosujSzerokosc, miZawijajTekst, miScalajKomorki})
        a->setCheckable(true);
    pmEksport = nowaMenu(this, "pmEksport");
    wypelnij(pmEksport, kPmEksport);
    int tag = 1;
    for (QAction *a : pmEksport->actions()) {
        // The number tells the export entries apart. The action itself is passed to the handler,
        // so one method can serve all four formats.
        a->setData(tag++);
        connect(a, &QAction::triggered, this, [this, a] { miExpTXTClick(a); });
    }
    pmRamka = nowaMenu(this, "pmRamka");
    for (const auto &p : kPmRamka) {
        QAction *a = pmRamka->addAction(QString::fromUtf8(p.tytul));
        a->setShortcut(QKeySequence(QString::fromLatin1(p.skrot)));
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setVisible(false);
    }
    pmEtykiety = nowaMenu(this, "pmEtykiety");
    pmBlank = nowaMenu(this, "pmBlank");
    sbEksportujGrid->setMenu(pmEksport);
    sbEksportujGrid->setPopupMode(QToolButton::InstantPopup);
    // The button has two parts: its face emits clicked and runs sbKolumnyClick, its arrow drops
    // the menu that AfterCreate attaches. The export button above has no action of its own, so a
    // click anywhere on it opens its menu.
    sbKolumny->setPopupMode(QToolButton::MenuButtonPopup);
}

// The innermost list frame holding the focus widget.
TxfmListaBazowa *TxfmListaBazowa::listaZFokusem()
{
    // Walking from the focus widget towards the window, the first list met is the innermost one.
    // With the focus in a dependent list inside a main list, that is the dependent list. The
    // result is null when the focus is outside any list or nowhere.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto *lista = qobject_cast<TxfmListaBazowa *>(w))
            return lista;
    return nullptr;
}

QAction *TxfmListaBazowa::akcjaListyZFokusem(const QString &nazwa)
{
    TxfmListaBazowa *lista = listaZFokusem();
    if (!lista)
        return nullptr;
    // Looks only at the entries directly in these two menus. That is enough for "Dostosuj widok"
    // too, because its submenu holds the very actions of pmWidok.
    for (QMenu *menu : {lista->pmGrid, lista->pmWidok})
        for (QAction *a : menu->actions())
            if (a->objectName() == nazwa)
                return a;
    return nullptr;
}

// Menu shortcuts work while the focus is inside the frame, hidden entries included.
void TxfmListaBazowa::zbudujSkroty()
{
    for (QMenu *menu : {pmGrid, pmWidok}) {
        for (QAction *a : menu->actions()) {
            if (a->shortcut().isEmpty())
                continue;
            auto *skrot = new QShortcut(a->shortcut(), this);
            // The key works when the focus is on the frame or on any widget inside it. That also
            // covers a list nested in this one, which is where the ambiguous case below comes
            // from.
            skrot->setContext(Qt::WidgetWithChildrenShortcut);
            connect(skrot, &QShortcut::activated, a, [a] {
                if (a->isEnabled())
                    a->trigger();
            });
            // A list inside another list: both shortcuts are live and Qt hands the key to one of
            // them; the innermost list holding the focus acts.
            connect(skrot, &QShortcut::activatedAmbiguously, a, [a] {
                // The entry is looked up again by name, since this frame's action may belong to
                // the outer list. Example: F3 pressed in a nested list fires one of two shortcuts,
                // but the miWyszukiwarka of the nested list is the one triggered. When no list
                // holds the focus, nothing happens.
                if (QAction *cel = akcjaListyZFokusem(a->objectName()); cel && cel->isEnabled())
                    cel->trigger();
            });
        }
    }
}

void TxfmListaBazowa::podepnij()
{
    connect(sbDodaj, &QToolButton::clicked, this, [this] { AddRecord(); });
    connect(sbEdytuj, &QToolButton::clicked, this, [this] { EditRecord(); });
    connect(sbKlonuj, &QToolButton::clicked, this, [this] { CloneRecord(); });
    connect(sbUsun, &QToolButton::clicked, this, [this] { DeleteRecord(); });
    connect(miDodajRekord, &QAction::triggered, this, [this] { AddRecord(); });
    connect(miEdytujRekord, &QAction::triggered, this, [this] { EditRecord(); });
    connect(miKlonujRekord, &QAction::triggered, this, [this] { CloneRecord(); });
    connect(miUsunRekord, &QAction::triggered, this, [this] { DeleteRecord(); });
    // An id below 1 stands for the current record. The lambda calls a virtual method at click
    // time, so the override of a descendant such as TxfmLista runs.
    connect(miOdswiezRekord, &QAction::triggered, this, [this] { RefreshRecord(0, nullptr); });
    connect(miOdswiezWidok, &QAction::triggered, this, [this] { Refresh(0); });
    connect(miZaznaczWszystkie, &QAction::triggered, this, [this] { miZaznaczWszystkieClick(); });
    connect(miUsunZaznaczenie, &QAction::triggered, this, [this] { miUsunZaznaczenieClick(); });
    connect(miLstInfo, &QAction::triggered, this, [this] { stxTytulDblClick(); });
    connect(miKolor, &QAction::triggered, this, [this] { sbZmienKolorClick(); });
    connect(miHistoria, &QAction::triggered, this, [this] { HistoriaRekordu(); });
    // Connected directly and not through przelacznik, so this handler runs after Qt has already
    // flipped the entry's check mark, unlike the five toggles below.
    connect(miWyszukiwarka, &QAction::triggered, this, [this] { miWyszukiwarkaClick(); });
    // These handlers toggle their entry themselves (as when called from code): the toggle a checkable
    // action makes on its trigger is taken back first, else the two cancel out and nothing changes.
    const auto przelacznik = [this](QAction *a, std::function<void()> obsluga) {
        connect(a, &QAction::triggered, this, [a, obsluga = std::move(obsluga)] {
            // Trace for an unchecked entry: Qt checks it on the trigger, this line unchecks it
            // again, and the handler then makes the one lasting change to checked. setChecked
            // emits toggled and not triggered, so this does not call itself.
            a->setChecked(!a->isChecked());
            obsluga();
        });
    };
    przelacznik(miPodsumowania, [this] { miPodsumowaniaClick(); });
    przelacznik(miGrupowanie, [this] { miGrupowanieClick(); });
    przelacznik(miDostosujSzerokosc, [this] { miDostosujSzerokoscClick(true); });
    przelacznik(miZawijajTekst, [this] { miZawijajTekstClick(true); });
    przelacznik(miScalajKomorki, [this] { miScalajKomorkiClick(true); });
    connect(miZapiszUklad, &QAction::triggered, this, [this] { Zapamietaj(); });
    connect(miUstawieniaDomyslne, &QAction::triggered, this, [this] { PrzywrocUstawieniaDomyslne(); });
    connect(tvMain, &vyn::widgets::GridTableView::sortingChanged, this, [this] { DataControllerSortingChanged(); });
    tvMain->setServerSortHook(
        [this](const std::vector<vyn::widgets::SortKey> &klucze) { return SortowanieNaSerwerze(klucze); });
    connect(cxgrMain, &vyn::widgets::GridControl::activeViewChanged, this,
            [this](QWidget *v) { cxgrMainFocusedViewChanged(v); });
    connect(sbKolumny, &QToolButton::clicked, this, [this] { sbKolumnyClick(); });
    tvMain->setFilterBuilderHook(&TxfmListaBazowa::tvMainFilterControlDialogShow);
    btvMain->setFilterBuilderHook(&TxfmListaBazowa::tvMainFilterControlDialogShow);
    connect(sbDrukujGrid, &QToolButton::clicked, this, [this] { sbDrukujGridClick(); });
    connect(sbDodajGrupe, &QToolButton::clicked, this, [this] { sbDodajGrupeClick(); });
    connect(sbEdytujGrupe, &QToolButton::clicked, this, [this] { sbEdytujGrupeClick(); });
    connect(sbUsunGrupe, &QToolButton::clicked, this, [this] { sbUsunGrupeClick(); });
    // clicked and not toggled: only the user's click refreshes the list, so setting the box from
    // code, as zbuduj does, causes no read.
    connect(ckGrupyWynik, &QCheckBox::clicked, this, [this] { Refresh(0); });
    connect(tlFilter, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { Refresh(0); });
    tlFilter->treeView()->installEventFilter(this);
    tvMain->setDragOverHook(
        [this](const vyn::widgets::GridDragPayload &payload, const QPoint &) { return tvMainDragOver(payload); });
    tvMain->setDropHook(
        [this](const vyn::widgets::GridDragPayload &payload, int target) { tvMainDragDrop(payload, target); });
    // Index 0 is the groups panel; width 0 means the user has folded it away. value(0) gives 0 for
    // a missing entry, so an empty size list reads as closed.
    connect(splFilter, &QSplitter::splitterMoved, this, [this] { m_grupyOtwarte = splFilter->sizes().value(0) > 0; });

    using vyn::widgets::GridTableView;
    for (GridTableView *v : {tvMain, static_cast<GridTableView *>(btvMain)}) {
        v->setCellDoubleClickHook([this](int row, int column) { return tvMainCellDblClick(row, column); });
        // Only the vertical movement is passed on: on a common mouse one notch gives 120, positive
        // when the wheel turns away from the user and negative towards them.
        v->setWheelHook([this](QWheelEvent *e) {
            tvMainMouseWheel(e->angleDelta().y());
            return true;
        });
        // The hook receives presses and releases alike. A press goes to tvMainKeyDown by key
        // alone, a release to tvMainKeyUp with its modifiers, and for any other event type the
        // result is false.
        v->setKeyHook([this](QKeyEvent *e) {
            if (e->type() == QEvent::KeyPress)
                return tvMainKeyDown(e->key());
            return e->type() == QEvent::KeyRelease && tvMainKeyUp(e->key(), e->modifiers());
        });
        obszarSiatki(v)->installEventFilter(this);
        // Without tracking Qt sends move events only while a button is held, and tvMainMouseMove
        // would not hear of plain hovering.
        obszarSiatki(v)->setMouseTracking(true);
        v->tableWidget()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v->tableWidget(), &QWidget::customContextMenuRequested, this,
                [this, v](const QPoint &pos) { pmGrid->popup(v->tableWidget()->mapToGlobal(pos)); });
    }
}

// One filter for all the watched widgets, told apart by pointer and event type. Returning true
// swallows the event; only the tree's key release and the grid's mouse press can do that, when
// their handlers say so. Everything else goes on to TvynFrame. An override has to call this one
// for what it does not handle, or the grid loses its mouse handling.
bool TxfmListaBazowa::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == paTitle && event->type() == QEvent::Resize)
        CentrujTytul();
    else if (watched == stxTytul && event->type() == QEvent::MouseButtonDblClick)
        stxTytulDblClick();
    else if (event->type() == QEvent::KeyRelease && watched == tlFilter->treeView()) {
        if (tlFilterKeyUp(static_cast<QKeyEvent *>(event)->key()))
            return true;
    } else if (event->type() == QEvent::MouseButtonPress
               && (watched == obszarSiatki(tvMain) || watched == obszarSiatki(btvMain))) {
        auto *view = watched == obszarSiatki(tvMain) ? tvMain : static_cast<vyn::widgets::GridTableView *>(btvMain);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The event comes from the rows' viewport, while the handler works in the coordinates of
        // the whole view. Going through the global position accounts for whatever lies between the
        // two, such as the header above the rows.
        if (tvMainMouseDown(view, mouse->button(), view->mapFromGlobal(mouse->globalPosition().toPoint())))
            return true;
    } else if ((event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)
               && (watched == obszarSiatki(tvMain) || watched == obszarSiatki(btvMain))) {
        auto *view = watched == obszarSiatki(tvMain) ? tvMain : static_cast<vyn::widgets::GridTableView *>(btvMain);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = view->mapFromGlobal(mouse->globalPosition().toPoint());
        if (event->type() == QEvent::MouseMove) {
            tvMainMouseMove(view, pos);
        } else if (mouse->button() == Qt::LeftButton) {
            const vyn::widgets::GridHitInfo hit = view->hitTest(pos);
            // A cell click is reported on the release of the left button, after tvMainMouseDown
            // has seen the press. A release over a header, footer or empty area is no cell click.
            if (hit.area == vyn::widgets::GridHitArea::Cell)
                tvMainCellClick(view, hit.row, hit.column);
        }
    }
    return TvynFrame::eventFilter(watched, event);
}

// ---- parameters ----

QString TxfmListaBazowa::kluczParametru(const QString &key) const
{
    return vyn::views::KluczParametru(parametr(key), objectName(), key);
}

QString TxfmListaBazowa::ustawKluczParametru(const QString &key)
{
    // An absent or empty parameter is left alone and gives an empty result. Otherwise the resolved
    // key is both stored back under the same name and returned.
    if (parametr(key).isEmpty())
        return QString();
    const QString klucz = kluczParametru(key);
    SetParam(key, klucz);
    return klucz;
}

QString TxfmListaBazowa::parametr(const QString &key, const QString &def) const
{
    return AppLog::vynValue(Params, key, def);
}

int TxfmListaBazowa::parametrInt(const QString &key, int def) const
{
    return AppLog::vynIntValue(Params, key, def);
}

bool TxfmListaBazowa::widocznaSiatka() const
{
    // isHidden tells whether the grid itself was hidden on purpose. isVisible would be false for
    // as long as the window is not on screen, and AfterCreate and BeforeShow ask before that.
    return !cxgrMain->isHidden();
}

bool TxfmListaBazowa::widoczneDrzewko() const
{
    return !paFilter->isHidden() && !tlFilter->isHidden();
}

bool TxfmListaBazowa::dostepny(const QToolButton *button) const
{
    return !button->isHidden() && button->isEnabled();
}

void TxfmListaBazowa::ChangeParams()
{
    // Three cases: a caller's map is copied, the list's own map is left as it is, and with no map
    // at all the list starts using its own. Afterwards changes made by the caller no longer reach
    // the list, and the list's changes no longer reach the caller.
    if (Params && Params != &OwnParams)
        OwnParams = *Params;
    Params = &OwnParams;
}

// ---- lifecycle ----

void TxfmListaBazowa::AfterCreate()
{
    // Refreshing stays switched off while the list is being set up; BeforeShow switches it on once
    // the view, the conditions and the saved filters are in place.
    rdMain->Active = false;
    const QString mi = parametr(QStringLiteral("_@MAIN_INDEX"), QStringLiteral("-1"));
    bool liczba = false;
    // A missing parameter arrives as "-1" and "12" gives 12. Text such as "abc" would give 0, a
    // valid index, so the failure flag turns it into -1 and the error is logged. A negative index
    // keeps the list out of OpenLists.
    MainIndex = mi.trimmed().toInt(&liczba);
    if (!liczba) {
        MainIndex = -1;
        if (IF)
            IF->Log->Error(QStringLiteral("TxfmListaBazowa: _@MAIN_INDEX '") + mi
                           + QStringLiteral("' nie jest liczbą całkowitą (") + objectName() + u')');
    }
    if (MainIndex >= 0 && AppIF) {
        ZastapioneListy &z = zastapione();
        TxfmListaBazowa *poprzednia = AppIF->OpenLists.Exs(MainIndex) ? AppIF->OpenLists.Val(MainIndex) : nullptr;
        // The entry may be null, since wyrejestruj leaves null behind, or may belong to another
        // owner; only a list known to be alive is remembered. Example: list A is open under 12 and
        // chooser B opens under 12, so B is recorded as standing in for A and then takes the
        // place.
        if (poprzednia && poprzednia != this && z.zywe.count(poprzednia))
            z.poprzednie[this] = poprzednia;
        z.zywe.insert(this);
        AppIF->OpenLists.InsOvr(MainIndex, this);
    }
    tvMain->setProperty("tag", MainIndex);

    // The view menu also as the submenu "Dostosuj widok" of pmGrid, before miKolor.
    auto *podmenu = nowaMenu(pmGrid, "pmDostosujWidok");
    podmenu->setTitle(QStringLiteral("Dostosuj widok"));
    // The submenu gets the same action objects and not copies, so an entry's check mark and
    // enabled state are the same from the button's menu and from the grid's.
    podmenu->addActions(pmWidok->actions());
    miDostosujWidok = pmGrid->insertMenu(miKolor, podmenu);
    miDostosujWidok->setObjectName(QStringLiteral("miDostosujWidok"));
    sbKolumny->setMenu(pmWidok);

    if (trybDebug())
        AppDebug->MapD(QString::fromLatin1(metaObject()->className()) + QStringLiteral("->AddParams"), Params);
    // Called before HideButtons, which hides the four editing buttons but does not show them
    // again: one that a descendant hides in Uprawnienia stays hidden. The strip as a whole and
    // miHistoria are decided afresh there.
    Uprawnienia();
    ShowTitle();
    // Multi-selection first: HideButtons shows "Zaznacz wszystkie" for a list that allows it.
    const QString multi = parametr(QStringLiteral("_@MULTISELECT"));
    // Three outcomes: "0" turns multi-selection off, kJeden turns it on, and any other value or
    // none keeps what the descendant has set.
    if (multi == u"0" || multi == AppLog::kJeden)
        tvMain->setMultiSelect(multi == AppLog::kJeden);
    HideButtons();
    if (parametr(QStringLiteral("_@TOUCH_BUTTONS")) == AppLog::kJeden)
        vyn::views::tree::przyciskiDotykowe(paButtons);
    if (widoczneDrzewko()) {
        qFilter->open();
        const auto zaznaczone = tlFilter->selectedNodes();
        if (!zaznaczone.empty())
            tlFilter->expand(zaznaczone.front(), true);
    }
    GridMode(parametr(QStringLiteral("_@GRID_MODE")) == AppLog::kJeden);
    DragDropId = parametr(QStringLiteral("_@DRAGDROPID"));
    if (!DragDropId.isEmpty())
        tvMain->setAutoDrag(true);
    HideCaptions();
    miLstInfo->setVisible(uzytkownikSerwisowy());
}

void TxfmListaBazowa::BeforeShow()
{
    // A negative index means a list without logic on purpose: no message appears, and HideButtons
    // has already taken the editing commands away. An index of 0 or more without a logic object is
    // reported to the user.
    if (LogicIndex >= 0) {
        LogicObject = AppIF ? AppIF->Logs.Val(LogicIndex) : nullptr;
        if (!LogicObject)
            AppIF->Kom(QStringLiteral("Nie znaleziono obiektu logiki [ ") + QString::number(LogicIndex)
                           + QStringLiteral(" ] dla interfejsu '") + objectName() + QStringLiteral("' !"),
                       vynKmn::kmnBlad);
    }
    // The presence of a value counts, not what it says: even "0" adds the condition. The condition
    // keeps only rows whose SYSTEMOWY equals 0 and has to be in place before the first read.
    if (!parametr(QStringLiteral("_@NO_SYS_RECORDS")).isEmpty())
        rdMain->Conditions.insert(
            {QStringLiteral("SYSTEMOWY"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    PrepareView();
    // After PrepareView, so that View is already chosen when a descendant registers its condition
    // controls, and before WczytajFiltry, which loads saved filters into the panel.
    RejestrujKontrolkiWarunkowe();
    if (!paFilters->isHidden() && parametr(QStringLiteral("_@DEFAULT_FILTERS")) != AppLog::kJeden
        && parametr(QStringLiteral("_@DISABLE_FILTERS")) != AppLog::kJeden)
        WczytajFiltry(true, QString());
    if (parametr(QStringLiteral("_@NO_SQL_OBJECT"), QStringLiteral("0")) == u"0") {
        // From here on rdMain may read. With "_@NO_SQL_OBJECT" set to anything but "0" this block
        // is passed over and rdMain stays inactive.
        rdMain->Active = true;
        if (widocznaSiatka())
            UstawFiltryPodstawowe();
        const bool kolor = View && View->FieldExists(QStringLiteral("VYN_KOLOR"));
        miKolor->setVisible(kolor);
        miKolor->setEnabled(kolor);
    }
    if (parametr(QStringLiteral("_@CHECK")) == AppLog::kJeden) {
        const auto *widok = GetTableView();
        if (widok && widok->multiSelect())
            AddCheckColumn();
    }
    HideTabs();
    SetDataGroupDisplayText();
    // Overrides HideButtons, which may have shown the history entry on the strength of the index
    // and the permission alone. Disabling it as well stops its Ctrl+H shortcut, which checks
    // isEnabled.
    if (!LogicObject) {
        miHistoria->setEnabled(false);
        miHistoria->setVisible(false);
    }
}

void TxfmListaBazowa::PrepareView()
{
    View = AppIF ? AppIF->Views.Val(SqlIndex) : nullptr;
    // A table replaces the view when there is no view or when the caller forces it. If it is
    // forced but no table has that index, the view found above remains in use.
    if (!View || parametr(QStringLiteral("_@FORCE_TABLE")) == AppLog::kJeden) {
        if (TvynView *tabela = AppIF ? AppIF->Tables.Val(SqlIndex) : nullptr)
            View = tabela;
    }
    if (!View) {
        if (parametr(QStringLiteral("_@NO_SQL_OBJECT"), QStringLiteral("0")) == u"0")
            AppIF->Kom(QStringLiteral("Nie znaleziono obiektu sql [ ") + QString::number(SqlIndex)
                           + QStringLiteral(" ] dla interfejsu '") + objectName() + QStringLiteral("' !"),
                       vynKmn::kmnBlad);
        return;
    }
    if (!WidokOdczytu.isEmpty()) {
        // Made once: the condition controls keep the view they were given.
        if (!m_widokOdczytu || m_widokOdczytu->getName() != WidokOdczytu)
            m_widokOdczytu = std::make_unique<TvynView>(WidokOdczytu, View->getFields(), View->getPrimaryKey(),
                                                        View->getDbE(), View->getDbT());
        // From here on the list reads through the other database view, while fields, primary key
        // and back-ends come from the original. m_widokOdczytu owns the object and View only
        // points to it.
        View = m_widokOdczytu.get();
    }
    // A list inside a record's open transaction (its view moved onto that record's own back-end)
    // reads what that transaction wrote.
    if (parametr(QStringLiteral("_@TRANSACTION")) == AppLog::kJeden && (!AppDM || View->getDbT() != AppDM->DbT))
        if (auto *wlasna = dynamic_cast<TvynDbTechIBC *>(View->getDbT()))
            iqMain->setTransaction(wlasna->getTransaction());
    // The column loops come after this line and Przywroc, so they see the columns as they stand
    // once the restoring is done, and captions set below are not overwritten by it.
    rdMain->SetView(View);
    Przywroc();
    if (!widocznaSiatka())
        return;
    const bool serwisowy = uzytkownikSerwisowy();
    for (int i = 0; i < tvMain->columnCount(); ++i) {
        const vyn::widgets::GridColumnSpec k = tvMain->column(i);
        // For a service user a hidden column can be brought back through customising. For others
        // it is taken out of filtering, so it cannot be filtered by without being seen.
        if (!k.visible) {
            if (serwisowy)
                tvMain->setColumnCustomizable(i, true);
            else
                tvMain->setColumnFiltering(i, false);
        }
        // A column the view does not describe (made in the program) keeps the caption its list gave it.
        const QString opis =
            View->FieldExists(k.field) || k.caption.isEmpty() ? vyn::views::PodpisKolumny(*View, k.field) : k.caption;
        tvMain->setColumnCaption(i, opis);
        using namespace vynSqlGlobal;
        const bool liczbowa = View->IsType(k.field, dbfInteger) || View->IsType(k.field, dbfDecimal);
        // Columns with an editor of their own (images, check boxes, lookups) make no series.
        if (liczbowa && k.visible && k.repositoryItem.isEmpty()) {
            vyn::widgets::GridChartSeries seria;
            seria.field = k.field;
            seria.displayText = opis;
            chvChart->addSeries(seria);
        }
    }
    if (cxgrMain->isLevelVisible(cxgrMain->levelIndex(QStringLiteral("lvBand")))) {
        for (int i = 0; i < btvMain->columnCount(); ++i) {
            const QString pole = btvMain->column(i).field;
            // The comparison ignores case, so "id" and "ID" are both kept out of the filters.
            if (pole.toUpper() == u"ID")
                btvMain->setColumnFiltering(i, false);
            btvMain->setColumnCaption(i, vyn::views::PodpisKolumny(*View, pole));
        }
    }
}

void TxfmListaBazowa::HideButtons()
{
    if (LogicIndex < 0 || parametr(QStringLiteral("_@DISABLE_EDITING")) == AppLog::kJeden) {
        for (QWidget *w : {static_cast<QWidget *>(sbDodaj), static_cast<QWidget *>(sbEdytuj),
                           static_cast<QWidget *>(sbKlonuj), static_cast<QWidget *>(sbUsun), bvl1})
            w->hide();
        for (QAction *a : {miDodajRekord, miEdytujRekord, miKlonujRekord, miUsunRekord, miSeparator1})
            a->setVisible(false);
    }
    // Only "0", which is also the default, shows the strip; any other text, even "false", hides
    // it.
    paButtons->setVisible(parametr(QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("0")) == u"0");
    if (parametr(QStringLiteral("_@DISABLE_FILTERS")) == AppLog::kJeden)
        paFilters->hide();
    if (widocznaSiatka()) {
        // The selection entries start hidden and appear when a level that is both shown and
        // multi-selecting exists, so the selection mode has to be settled before this method runs.
        const bool tabela = cxgrMain->isLevelVisible(0) && tvMain->multiSelect();
        const bool pasma =
            cxgrMain->isLevelVisible(cxgrMain->levelIndex(QStringLiteral("lvBand"))) && btvMain->multiSelect();
        if (tabela || pasma)
            for (QAction *a : {miSeparator2, miZaznaczWszystkie, miUsunZaznaczenie})
                a->setVisible(true);
    }
    // Index 0 is registered among the open lists but gets no history entry; that takes an index of
    // at least 1 together with the permission.
    miHistoria->setVisible(
        MainIndex >= 1 && LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_HST"), QStringLiteral("UPRAWNIENIA_MODULY")));
    if (parametr(QStringLiteral("_@IMMEDIATE_POST"), QStringLiteral("0")) == AppLog::kJeden)
        tvMain->setProperty("immediatePost", true);
}

void TxfmListaBazowa::ShowTitle()
{
    const QString t = parametr(QStringLiteral("_@TITLE"));
    // A blank title leaves the text the descendant gave the label, so a caller can replace a
    // list's title but not erase it this way.
    if (!t.trimmed().isEmpty())
        stxTytul->setText(t);
    pokazPasekTytulu();
}

// The title bar shows unless the caller hides it, and only with a title: a list that neither it
// nor its caller names shows no bar rather than an empty or made-up one.
void TxfmListaBazowa::pokazPasekTytulu()
{
    paTitle->setVisible(parametr(QStringLiteral("_@HIDE_TITLE"), QStringLiteral("0")) == u"0"
                        && !stxTytul->text().trimmed().isEmpty());
}

void TxfmListaBazowa::CentrujTytul()
{
    if (!paTitle->isHidden())
        stxTytul->move(0, stxTytul->y());
}

QString TxfmListaBazowa::getTitle()
{
    return stxTytul->text();
}

void TxfmListaBazowa::OnShow()
{
    // Decided again at display time, because the label's text may have changed since AfterCreate;
    // a title set in between still brings the bar up.
    pokazPasekTytulu();
    CentrujTytul();
    if (widocznaSiatka() && !tvMain->filter().isEmpty()) {
        ActivateFilter();
        AddFilterToFilterBox();
    }
    // The text tells the user to click "Dodaj", so it is set only when that button is shown and
    // enabled.
    if (dostepny(sbDodaj))
        tvMain->setEmptyText(kPustaLista);
}

void TxfmListaBazowa::BeforeDestroy()
{
    // The destructor saves once more, so on an orderly close the saving runs twice; whatever is
    // added to it must bear being repeated.
    zapiszUstawienia();
}

// Non-virtual: the destructor runs it too.
void TxfmListaBazowa::zapiszUstawienia()
{
    // The same conditions under which BeforeShow loads the filters, plus "_@DONT_SAVE_FILTERS",
    // with which the saved filters are loaded but not replaced.
    if (!paFilters->isHidden() && parametr(QStringLiteral("_@DEFAULT_FILTERS")) != AppLog::kJeden
        && parametr(QStringLiteral("_@DISABLE_FILTERS")) != AppLog::kJeden
        && parametr(QStringLiteral("_@DONT_SAVE_FILTERS")) != AppLog::kJeden)
        ZapiszFiltry(true, QString());
    if (widocznaSiatka() && AppData) {
        // Built from the raw parameter text: with "_@MAIN_INDEX" 12 the key is "_@12_FILTER_ROW".
        // Lists with the same index share these values, and the last one saved wins.
        const QString k = QStringLiteral("_@") + parametr(QStringLiteral("_@MAIN_INDEX")) + u'_';
        AppData->Wartosci()[k + QStringLiteral("FILTER_ROW")] =
            tvMain->isFilterRowVisible() ? AppLog::kJeden : QStringLiteral("0");
        AppData->Wartosci()[k + QStringLiteral("FILTER_ROW_ACTIVE_COLUMN")] = QString::number(tvMain->focusedColumn());
    }
    Zapamietaj();
}

// Example: B opened over A and C over B, all under one index. If B goes first, C's entry is
// changed from B to A and the place stays with C; when C goes, A gets it back. If A goes first,
// B's entry becomes null. A list that was never registered passes through without effect.
void TxfmListaBazowa::wyrejestruj()
{
    ZastapioneListy &z = zastapione();
    z.zywe.erase(this);
    TxfmListaBazowa *poprzednia = nullptr;
    if (const auto it = z.poprzednie.find(this); it != z.poprzednie.end()) {
        // The remembered list gets the place back only if it is still alive. A null value is not
        // in the set either, so it stays null.
        poprzednia = z.zywe.count(it->second) ? it->second : nullptr;
        z.poprzednie.erase(it);
    }
    for (auto &[lista, wczesniejsza] : z.poprzednie)
        if (wczesniejsza == this)
            wczesniejsza = poprzednia;
    // The place is given back only while this list still holds it, so a later list or another
    // owner is not pushed out. Without a predecessor null is stored, and the key then exists with
    // an empty value, which AfterCreate allows for.
    if (MainIndex >= 0 && AppIF && AppIF->OpenLists.Exs(MainIndex) && AppIF->OpenLists.Val(MainIndex) == this)
        AppIF->OpenLists.InsOvr(MainIndex, poprzednia);
}

// ---- base behaviour of the virtual operations ----

void TxfmListaBazowa::RejestrujKontrolkiWarunkowe()
{}

void TxfmListaBazowa::Uprawnienia()
{}

bool TxfmListaBazowa::Potwierdz()
{
    return true;
}

bool TxfmListaBazowa::Anuluj()
{
    return true;
}

int TxfmListaBazowa::ExecCmd(const QString &, TAppMapa *)
{
    return 0;
}

int TxfmListaBazowa::DrukujGrid()
{
    // Nothing was printed. TxfmLista overrides this and returns 1 after a print, so callers can
    // tell the two apart.
    return 0;
}

bool TxfmListaBazowa::DropAccepted(const QString &, const QString &)
{
    // A list accepts no drops until a descendant says otherwise; such a descendant has to supply
    // OnDrop as well, since the one here does nothing.
    return false;
}

void TxfmListaBazowa::OnDrop(const QString &, const QString &, const QString &)
{}
