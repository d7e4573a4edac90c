// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDragDropManager.h"

#include "FbQuery.h"
#include "LayoutGroup.h"
#include "MessageBox.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uxfmListaBazowa.h"
#include "uxfmTreeListBazowa.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
using Pary = std::vector<std::pair<const char *, const char *>>;

// One list of a configuration: its slot, the identifier whose creator makes it, its logic and SQL
// identifiers (null logic: none), its parameters and caption, and the row (1-based) it is a detail of.
struct ListaTablicy
{
    // Compared with the "MANAGERID" parameter; rows of other configurations are skipped.
    const char *konfiguracja;
    // Object name of a LayoutItem made in zbuduj. The two must match, because the slot is found by
    // this name.
    const char *slot;
    const char *identyfikator;
    // Null is passed on to fmLista as -1 instead of a number, as for "g5a1".
    const char *logika;
    const char *sql;
    Pary parametry;
    const char *podpis;   // UTF-8
    // Counts through the whole table, not within a configuration; 0 means no master. The master's
    // row must stand above its detail, since it has to exist when the detail is linked.
    int master = 0;
    // Field of the detail that is matched with the master's ID; set just for rows that have a
    // master.
    const char *klucz = nullptr;
};

// Row order is creation order and also what the master numbers refer to. Inserting or moving a row
// therefore means renumbering the masters after it: "i4a2a" names 6, which is "i4a2", the sixth
// row of the table.
const std::vector<ListaTablicy> kListy = {
    {"PRACOWNICY",
     "i33",
     "MI_PRCMAIN",
     "MI_PRC",
     "MI_PRC",
     {{"_@TITLE", " · PRACOWNICY · "},
      {"_@DRAGDROPID", "DRAG_PRODUKCJA_PRC"},
      {"_@NO_SYS_RECORDS", "1"},
      {"_@MULTISELECT", "1"}},
     ""},
    {"PRACOWNICY",
     "i36",
     "MI_MAIN",
     "MI_APR",
     "MI_APR",
     {{"_@TITLE", " · GRUPY AKORDOWE · "}, {"MAINLSTID", "AGRPRC"}, {"_@DONT_REFRESH", "1"}},
     "",
     1,
     "FK_APR_PRC"},
    {"PRACOWNICY",
     "i34",
     "MI_MAIN",
     "MI_AGR",
     "MI_AGR",
     {{"_@TITLE", " · GRUPY AKORDOWE · "}, {"_@DRAGDROPID", "DRAG_PRODUKCJA_AGR"}, {"MAINLSTID", "AGR"}},
     ""},
    {"PRACOWNICY",
     "i35",
     "MI_MAIN",
     "MI_APR",
     "MI_APR",
     {{"_@TITLE", " · PRZYDZIELENI PRACOWNICY · "},
      {"_@DRAGDROPID", "DRAG_PRODUKCJA_APR"},
      {"MAINLSTID", "APR"},
      {"_@DONT_REFRESH", "1"}},
     "",
     3,
     "FK_APR_AGR"},
    {"PRACOWNICY",
     "i31",
     "MI_GPRC",
     "MI_GPRC",
     "MI_GPRC",
     {{"_@TITLE", " · GRUPY PRACOWNIKÓW · "}, {"_@DRAGDROPID", "DRAG_PRODUKCJA_GPRC"}, {"_@NO_SYS_RECORDS", "1"}},
     ""},
    {"PRZYDZIELENIE",
     "i4a2",
     "MI_ZPRPZ",
     "MI_ZPRPZ",
     "MI_ZPRPZ",
     {{"_@TITLE", " · PRODUKTY · "}, {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_ZPRPZ"}, {"_@NO_DETAILS", "1"}},
     "Produkty"},
    {"PRZYDZIELENIE",
     "i4a2a",
     "MI_MAIN",
     "MI_PPR",
     "MI_PPR",
     {{"_@TITLE", " · PRZYDZIELENI PRACOWNICY · "}, {"MAINLSTID", "PPR"}, {"_@DONT_REFRESH", "1"}},
     "Przydzieleni pracownicy",
     6,
     "FK_PPR_ZPRPZ"},
    {"PRZYDZIELENIE",
     "i4a1",
     "MI_ZPR",
     "MI_ZPR",
     "MI_ZPR",
     {{"_@TITLE", " · ZLECENIA PRODUKCYJNE · "}, {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_ZPR"}, {"_@NO_DETAILS", "1"}},
     "Zlecenia produkcyjne"},
    {"PRZYDZIELENIE",
     "i4a1a",
     "MI_MAIN",
     "MI_PPR",
     "MI_PPR",
     {{"_@TITLE", " · PRZYDZIELENI PRACOWNICY · "}, {"MAINLSTID", "PPR"}, {"KONTEKST", "ZPR"}, {"_@DONT_REFRESH", "1"}},
     "Przydzieleni pracownicy",
     8,
     "FK_PPR_ZPR"},
    {"PRZYDZIELENIE",
     "i4b1",
     "MI_PRCMAIN",
     "MI_PRC",
     "MI_PRC",
     {{"_@TITLE", " · PRACOWNICY · "},
      {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_PRC"},
      {"_@NO_SYS_RECORDS", "1"},
      {"_@MULTISELECT", "1"}},
     ""},
    {"PRZYDZIELENIE",
     "i4b1a",
     "MI_MAIN",
     "MI_PRC",
     "MI_ZPRPRC",
     {{"_@TITLE", " · PRZYDZIELONE PRODUKTY · "}, {"MAINLSTID", "ZPR_PRC"}, {"_@DONT_REFRESH", "1"}},
     "Przydzielone produkty",
     10,
     "FK_PRC"},
    {"PRZYDZIELENIE",
     "i4b2",
     "MI_MAIN",
     "MI_AGR",
     "MI_AGR",
     {{"_@TITLE", " · GRUPY AKORDOWE · "}, {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_AGR"}, {"MAINLSTID", "AGR"}},
     "Grupy akordowe"},
    {"PLANOWANIE_TRANSPORTU",
     "g5a2",
     "MI_SMG",
     "MI_PRD",
     "MI_SMG",
     {{"_@TITLE", " · STANY · "},
      {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_SMG"},
      {"_@NO_DETAILS", "1"},
      {"_@DISABLE_EDITING", "1"},
      {"BUTTONY_DO_PLANOWANIA_TRANSPORTU", "1"}},
     "Stany"},
    {"PLANOWANIE_TRANSPORTU",
     "g5a1",
     "MI_NSRZAM",
     nullptr,
     "MI_DPZRZR",
     {{"_@TITLE", " · ZAMÓWIENIA · "}, {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_NSRZAM"}},
     "Zamówienia"},
    {"PLANOWANIE_TRANSPORTU",
     "g5b1",
     "MI_LPE",
     "MI_LPE",
     "MI_LPE",
     {{"_@TITLE", " · LISTY PRZEWOZOWE · "}, {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_LPE"}},
     "Listy przewozowe"},
    {"TECHNOLOGIE",
     "g6a1",
     "MI_TPR2",
     "MI_TPR",
     "MI_TPR",
     {{"_@TITLE", " · TECHNOLOGIE · "},
      {"_@DRAGDROPID", "DRAG_PRZYDZIELENIE_TPR"},
      {"ZMIEN_ROZMIAR_DETAIL", "50"},
      {"_@HIDE_CAPTIONS", "1"}},
     "Technologie"},
    {"TECHNOLOGIE", "g6b3", "MI_OTC_TREE", "MI_OTC_TREE", "MI_OTC_TREE", {}, "Grupy pracowników"},
};

// The groups each configuration shows, in order, with their captions.
struct GrupyKonfiguracji
{
    const char *konfiguracja;
    Pary grupy;
};

// Each nesting level is listed, not just the outer group, because every group is captioned and
// shown by its own EnableGroup call.
const std::vector<GrupyKonfiguracji> kGrupyDragDropManager = {
    {"PRACOWNICY", {{"g3", ""}, {"g3a", ""}, {"g3a1", "Grupy pracowników"}, {"g3a2", "Grupy akordowe"}}},
    {"PRZYDZIELENIE",
     {{"g4", ""},
      {"g4a", ""},
      {"g4a1", "Zlecenia produkcyjne"},
      {"g4a2", "Produkty"},
      {"g4b", ""},
      {"g4b1", "Pracownicy"},
      {"g4b2", "Grupy akordowe"}}},
    {"PLANOWANIE_TRANSPORTU", {{"g5", ""}, {"g5a", ""}, {"g5b", ""}}},
    {"TECHNOLOGIE", {{"g6", ""}, {"g6a", ""}, {"g6b", ""}}},
};

// Answers 0 when the application interface or its IConst is not set.
int numerDragDropManager(const char *nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

void bladLoguDragDropManager(const QString &tekst)
{
    if (IF)
        IF->Log->Error(tekst);
}

// The tab widget whose page the widget is; null when it is none.
QTabWidget *zakladkiStrony(const QWidget *strona)
{
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent, not its parent.
    const QWidget *stos = strona ? strona->parentWidget() : nullptr;
    return stos ? qobject_cast<QTabWidget *>(stos->parentWidget()) : nullptr;
}

// Shows the widget (a page: its tab) filling its place.
void pokaz(QWidget *w)
{
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Which page is visible is the tab widget's decision, as it shows the current one. A page is
    // therefore enabled through its tab, and show() is left to widgets that are not pages.
    if (QTabWidget *zakladki = zakladkiStrony(w))
        zakladki->setTabVisible(zakladki->indexOf(w), true);
    else
        w->show();
}

// Nested calls build the tree from the inside out, and the elements are added in the order given.
// The name becomes the key by which Grupa finds the group later.
LayoutGroup *grupa(const char *nazwa, LayoutGroup::Direction kierunek, std::initializer_list<QWidget *> elementy)
{
    auto *g = new LayoutGroup(QString::fromLatin1(nazwa), kierunek);
    for (QWidget *e : elementy)
        g->addItem(e, 1);
    return g;
}

// Makes an empty slot without a caption; AddListToManager puts the list and its caption in.
LayoutItem *element(const char *nazwa)
{
    auto *e = new LayoutItem(QString::fromLatin1(nazwa), QString());
    e->setFillsVertically(true);
    return e;
}

// Two parts with a splitter item between them; dragging it resizes both.
QSplitter *podzial(Qt::Orientation kierunek, const char *nazwa, QWidget *pierwszy, QWidget *drugi)
{
    auto *s = new QSplitter(kierunek);
    // The bare name goes to the handle, so the splitter itself gets a suffix: "lcispPrcGak" is the
    // handle and "lcispPrcGakPodzial" the splitter.
    s->setObjectName(QString::fromLatin1(nazwa) + QStringLiteral("Podzial"));
    s->setChildrenCollapsible(false);
    s->addWidget(pierwszy);
    s->addWidget(drugi);
    s->setStretchFactor(0, 1);
    s->setStretchFactor(1, 1);
    // Handle 1 lies between the two parts and exists only once both are added; handle 0 is the one
    // Qt keeps hidden before the first widget.
    s->handle(1)->setObjectName(QString::fromLatin1(nazwa));
    return s;
}

}   // namespace

// Like the other constructor, builds just the empty layout. The lists follow in AfterCreate, which
// reads the configuration from the parameters.
TfmDragDropManager::TfmDragDropManager(int logIndex, int sqlIndex, std::map<QString, QString> *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDragDropManager::TfmDragDropManager(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Deletes the frames here, before the base class destroys the child widgets in its own order.
// ManagedFrames follows the rows of kListy, where a master stands above its detail. The QPointers
// turn null when a frame is destroyed elsewhere, and deleting null does nothing.
TfmDragDropManager::~TfmDragDropManager()
{
    // Masters before their details; a list already gone is skipped.
    for (QPointer<TvynFrame> &ramka : ManagedFrames)
        delete ramka.data();
    ManagedFrames.clear();
}

// Builds the slots of all four configurations at once, whatever the parameters say. No list is
// created here; AfterCreate later fills and shows the part that belongs to one configuration.
void TfmDragDropManager::zbuduj()
{
    setObjectName(QStringLiteral("fmDragDropManager"));
    resize(824, 546);
    using D = LayoutGroup::Direction;
    // Root of the name search in Grupa and Element, so groups and slots have to end up beneath it.
    lcMain = new QWidget(this);
    lcMain->setObjectName(QStringLiteral("lcMain"));
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(lcMain);

    // "PRACOWNICY": employees over their groups | employee groups, piece-work groups over their members.
    auto *lcMainGroup1 =
        grupa("lcMainGroup1", D::Vertical, {podzial(Qt::Vertical, "lcispPrcGak", element("i33"), element("i36"))});
    auto *g3a = grupa(
        "g3a", D::Tabbed,
        {grupa("g3a1", D::Vertical, {element("i31")}),
         grupa("g3a2", D::Vertical, {podzial(Qt::Vertical, "lcMainSplitterItem7", element("i34"), element("i35"))})});
    g3 = grupa("g3", D::Horizontal, {podzial(Qt::Horizontal, "lcMainSplitterItem4", lcMainGroup1, g3a)});
    // "PRZYDZIELENIE": employees | orders and products, each with their assignments.
    auto *g4b = grupa("g4b", D::Tabbed,
                      {grupa("g4b1", D::Vertical, {element("i4b1"), element("i4b1a")}),
                       grupa("g4b2", D::Vertical, {element("i4b2")})});
    auto *g4a = grupa("g4a", D::Tabbed,
                      {grupa("g4a1", D::Vertical, {element("i4a1"), element("i4a1a")}),
                       grupa("g4a2", D::Vertical, {element("i4a2"), element("i4a2a")})});
    g4 = grupa("g4", D::Horizontal, {podzial(Qt::Horizontal, "lcMainSplitterItem5", g4b, g4a)});
    // "PLANOWANIE_TRANSPORTU": orders and stock as tabs | waybills.
    auto *g5a = grupa("g5a", D::Tabbed, {element("g5a1"), element("g5a2")});
    g5 = grupa("g5", D::Horizontal,
               {podzial(Qt::Horizontal, "lcMainSplitterItem6", g5a, grupa("g5b", D::Vertical, {element("g5b1")}))});
    // "TECHNOLOGIE": technologies | operations tree.
    g6 = grupa("g6", D::Horizontal,
               {podzial(Qt::Horizontal, "lcMainSplitterItem3", grupa("g6a", D::Vertical, {element("g6a1")}),
                        grupa("g6b", D::Vertical, {element("g6b3")}))});

    // The top groups start hidden and only EnableGroup shows one. A board without a valid
    // configuration therefore stays blank.
    for (LayoutGroup *g : {g3, g4, g5, g6})
        g->hide();
    lcMainGroup_Root1 = grupa("lcMainGroup_Root1", D::Vertical, {g3, g4, g5, g6});
    auto *ukladKontrolki = new QVBoxLayout(lcMain);
    ukladKontrolki->setContentsMargins(0, 0, 0, 0);
    ukladKontrolki->addWidget(lcMainGroup_Root1);
}

// Searches all levels below lcMain and answers null for an unknown name, which EnableGroup
// tolerates.
LayoutGroup *TfmDragDropManager::Grupa(const QString &name) const
{
    return lcMain->findChild<LayoutGroup *>(name);
}

LayoutItem *TfmDragDropManager::Element(const QString &name) const
{
    return lcMain->findChild<LayoutItem *>(name);
}

// ---- building ----

void TfmDragDropManager::AfterCreate()
{
    // The default applies only when the caller passed no title.
    if (GetParam(QStringLiteral("TITLE")).isEmpty())
        ParametryRamki.InsOvr(QStringLiteral("TITLE"), QStringLiteral(" · DRAG-DROP MANAGER · "));
    const QString konfiguracja = GetParam(QStringLiteral("MANAGERID"));
    // Without a configuration the user gets a message, and the board stays open with its groups
    // hidden.
    if (konfiguracja.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Nie okrerślono parametru  MANAGERID"));
        return;
    }
    zbudujKonfiguracje(konfiguracja);
}

// Runs in two steps: it creates, places and links the lists of the configuration row by row, then
// shows its groups. A list that cannot be created does not stop the others. A name that matches no
// row and no group changes nothing and gives no message.
void TfmDragDropManager::zbudujKonfiguracje(const QString &konfiguracja)
{
    std::map<int, TvynFrame *> wiersze;   // row number -> its list
    QStringList brakujace;
    int wiersz = 0;
    for (const ListaTablicy &l : kListy) {
        // Counted before the configuration is compared, so skipped rows count too. For
        // "PRZYDZIELENIE" the first list made is row 6, just the number its detail in row 7 asks
        // for.
        ++wiersz;
        if (konfiguracja != QLatin1String(l.konfiguracja))
            continue;
        // A fresh map for each row, so parameters of one list do not reach the next.
        TAppMapa parametry;
        for (const auto &[klucz, wartosc] : l.parametry)
            parametry[QString::fromUtf8(klucz)] = QString::fromUtf8(wartosc);
        const int n = numerDragDropManager(l.identyfikator);
        TvynFrame *ramka = AppIF ? AppIF->fmLista(n, l.logika ? numerDragDropManager(l.logika) : -1,
                                                  numerDragDropManager(l.sql), &parametry, nullptr)
                                 : nullptr;
        // The missing identifier is logged with its slot and collected. The collected names go
        // into one notice after the loop, and only when not a single list could be placed.
        if (!ramka) {
            // A list no module registers yet is a missing function, not a fault.
            brakujace << QString::fromLatin1(l.identyfikator);
            if (IF)
                IF->Log->Warning(QStringLiteral("TfmDragDropManager: brak listy '")
                                 + QString::fromLatin1(l.identyfikator) + QStringLiteral("' dla miejsca ")
                                 + QString::fromLatin1(l.slot));
            continue;
        }
        // Stored under its table row, so that a later detail can find it.
        wiersze[wiersz] = ramka;
        AddListToManager(Element(QString::fromLatin1(l.slot)), ramka, QString::fromUtf8(l.podpis));
        if (l.master == 0)
            continue;
        // Uses count because operator[] would insert a null entry for the missing row. The detail
        // itself stays on the board, without a link.
        if (!wiersze.count(l.master))
            continue;   // its master is missing, told above
        // Linking needs the query members of TxfmListaBazowa. If either frame is of another type
        // the cast gives null, and an error is logged while both lists stay in place.
        auto *master = qobject_cast<TxfmListaBazowa *>(wiersze[l.master]);
        auto *detal = qobject_cast<TxfmListaBazowa *>(ramka);
        if (master && detal)
            SetMasterList(master, detal, QString::fromLatin1(l.klucz));
        else
            bladLoguDragDropManager(QStringLiteral("TfmDragDropManager: lista '") + QString::fromLatin1(l.slot)
                                    + QStringLiteral("' bez listy nadrzędnej"));
    }
    // A board none of whose lists exists yet says so once.
    if (ManagedFrames.empty() && !brakujace.isEmpty())
        FunkcjaNiedostepna(QStringLiteral("TfmDragDropManager ") + konfiguracja + QStringLiteral(": ")
                           + brakujace.join(QStringLiteral(", ")));
    // Comes after the lists, so the slots are filled before their top group becomes visible. The
    // groups appear even if some of their lists are missing.
    for (const GrupyKonfiguracji &g : kGrupyDragDropManager)
        if (konfiguracja == QLatin1String(g.konfiguracja))
            for (const auto &[nazwa, podpis] : g.grupy)
                EnableGroup(Grupa(QString::fromLatin1(nazwa)), QString::fromUtf8(podpis));
}

void TfmDragDropManager::EnableGroup(LayoutGroup *group, const QString &caption)
{
    if (!group)
        return;
    group->setCaption(caption);
    pokaz(group);
}

// Places a frame in its slot and records it for the destructor. With a null slot or frame nothing
// happens.
void TfmDragDropManager::AddListToManager(LayoutItem *item, TvynFrame *frame, const QString &caption)
{
    if (!item || !frame)
        return;
    // The slot does not show the caption itself. Where the slot is directly a tab page, as "g5a1"
    // is in "g5a", the text appears on the tab instead.
    item->setCaptionVisible(false);
    item->setCaption(caption);
    if (QTabWidget *zakladki = zakladkiStrony(item))
        zakladki->setTabText(zakladki->indexOf(item), caption);
    item->setControl(frame);
    // Called after the control is set, so the slot is shown with its list already inside.
    pokaz(item);
    // Kept in the order of the calls, which the destructor relies on.
    ManagedFrames.emplace_back(frame);
}

// Makes the detail list follow the master: its query takes the master's data source, and a
// condition ties the key field to the master's record.
void TfmDragDropManager::SetMasterList(TxfmListaBazowa *master, TxfmListaBazowa *detail, const QString &fkField)
{
    if (!master || !detail)
        return;
    detail->iqMain->setMasterSource(master->dsMain.get());
    // Removes a condition already held under this field, so that the one inserted next is the one
    // that applies, also when the link is set again.
    detail->rdMain->Conditions.erase(fkField);
    // For "i36" under "i33" this is FK_APR_PRC equal to :ID, marked as a master-detail condition.
    // The value is a parameter, not a fixed number, so it can change with the master's record.
    detail->rdMain->Conditions.insert(
        {fkField,
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
    // Must come last: the refresh needs both the master source and the condition in place.
    detail->Refresh(0);
}
