// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmTreeListaBazowa.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "MessageBox.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynPodpisyKolumn.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmTreeWspolne.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

using vyn::widgets::TreeListNode;

namespace {

// Shows a two-level tree: registers at the top and their records below, where the data object a
// node carries tells which kind it is. DodajEwidencje adds the registers, and AfterCreate loads
// those present at that time through RefreshEwidencja, which throws away a register's record nodes
// and builds them again. The commands turn the focused node into a register and a record id, call
// the logic object and reload that one register; actions reload them all. Because record nodes do
// not survive a reload, positions are carried over as ids, not as pointers. A change of focus
// updates the action button and the details grid.
const QString kObraz = QStringLiteral("IMAGE_INDEX");

// Null for a null node, a node without data or one of another kind, so callers can pass a parent
// or a search result without testing it first.
TTreeEwidencja *jakoEwidencja(const TreeListNode *node)
{
    return node ? dynamic_cast<TTreeEwidencja *>(node->data()) : nullptr;
}

TRecordNode *jakoRekord(const TreeListNode *node)
{
    return node ? dynamic_cast<TRecordNode *>(node->data()) : nullptr;
}

TLog *logikaTreeListaBazowa(int indeks)
{
    // Null for an index of 0 or less too; the record commands then return 0 and no reload follows.
    return AppIF && indeks > 0 ? AppIF->Logs.Val(indeks) : nullptr;
}

bool oferowana(const TTreeAction &akcja, bool naRekordzie)
{
    // Kind 0 is offered on registers only and kind 1 on records only; any other kind passes both
    // tests and is offered on both.
    return !(akcja.Kind == 0 && naRekordzie) && !(akcja.Kind == 1 && !naRekordzie);
}

}   // namespace

// ---------------------------------------------------------------------------------------------
// Register and record data

TTreeEwidencja::~TTreeEwidencja() = default;
TRecordNode::~TRecordNode() = default;

// The order of adding counts: the popup lists the actions in it, and the first one of the matching
// kind is what the action button runs.
void TTreeEwidencja::AddEwAction(const QString &name, const QString &caption, int imageIndex)
{
    Actions.push_back({name, caption, 0, imageIndex});
}

void TTreeEwidencja::AddRecAction(const QString &name, const QString &caption, int imageIndex)
{
    Actions.push_back({name, caption, 1, imageIndex});
}

// Adding an id again replaces its text. These values are shown only when the register has no view.
void TTreeEwidencja::AddCustomValue(int id, const QString &text)
{
    CustomValues[QString::number(id)] = text;
}

// ---------------------------------------------------------------------------------------------
// Construction

TxfmTreeListaBazowa::TxfmTreeListaBazowa(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, params, owner),
      CreateParams(params)
{
    zbuduj();
}

TxfmTreeListaBazowa::TxfmTreeListaBazowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TxfmTreeListaBazowa::~TxfmTreeListaBazowa()
{
    // The tree's nodes share the registers: they go with the tree, before the registers' list.
    delete treeMain;
    treeMain = nullptr;
}

// The buttons come before the menu, which is attached to sbAkcja, and podepnij comes last because
// it connects widgets made by the other steps.
void TxfmTreeListaBazowa::zbuduj()
{
    setObjectName(QStringLiteral("xfmTreeListaBazowa"));
    QVBoxLayout *ukladPanelu = vyn::views::tree::panelRamki(this, Panel1, QStringLiteral("Panel1"));

    zbudujPrzyciski();
    ukladPanelu->addWidget(paButtons);
    paFilters = new QWidget(Panel1);
    paFilters->setObjectName(QStringLiteral("paFilters"));
    paFilters->hide();
    ukladPanelu->addWidget(paFilters);

    paTree = new QWidget(Panel1);
    paTree->setObjectName(QStringLiteral("paTree"));
    ukladPanelu->addWidget(paTree, 1);
    auto *ukladDrzewa = new QHBoxLayout(paTree);
    ukladDrzewa->setContentsMargins(0, 0, 0, 0);
    splDetails = new QSplitter(Qt::Horizontal, paTree);
    splDetails->setObjectName(QStringLiteral("splDetails"));
    splDetails->setChildrenCollapsible(false);
    ukladDrzewa->addWidget(splDetails);

    treeMain = new vyn::widgets::TreeList(splDetails);
    treeMain->setObjectName(QStringLiteral("treeMain"));
    vyn::widgets::TreeListColumn glowna;
    glowna.name = QStringLiteral("MainColumn");
    glowna.width = 200;
    vyn::widgets::TreeListColumn przyciski;
    przyciski.name = QStringLiteral("ButtonColumn");
    przyciski.width = 60;
    przyciski.visible = false;
    const vyn::widgets::TreeListColumn kolumny[] = {glowna, przyciski};
    treeMain->setColumns(kolumny);
    treeMain->setHeadersVisible(false);
    treeMain->setColumnAutoWidth(true);
    // Selection of several nodes is switched on for the whole tree; the hook set in podepnij then
    // narrows it to records of registers that allow it.
    treeMain->setMultiSelect(true);
    treeMain->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    splDetails->addWidget(treeMain);

    zbudujSzczegoly();
    splDetails->addWidget(paDetails);
    // Extra width goes to the tree when the frame grows.
    splDetails->setStretchFactor(0, 1);
    zbudujMenu();
    podepnij();
}

void TxfmTreeListaBazowa::zbudujPrzyciski()
{
    using vyn::views::tree::przycisk;
    const auto polecenia = vyn::views::tree::panelPrzyciskow(Panel1);
    paButtons = polecenia.panel;
    QHBoxLayout *u = polecenia.uklad;
    paButtons->installEventFilter(this);
    sbDodaj = polecenia.dodaj;
    sbEdytuj = polecenia.edytuj;
    sbKlonuj = polecenia.klonuj;
    sbUsun = polecenia.usun;
    bvl1 = polecenia.bevel;
    sbDrukuj = przycisk(paButtons, u, {"sbDrukuj", "Drukuj", "", false});
    sbAkcja = przycisk(paButtons, u, {"sbAkcja", "Akcja", "", true});
    // Stays disabled until treeMainFocusedNodeChanged finds a node that has an action.
    sbAkcja->setEnabled(false);
    u->addStretch(1);
    sbOdswiezTree = przycisk(paButtons, u, {"sbOdswiezTree", "Odśwież", "Odśwież widok", true});
    sbDrukujGrid = przycisk(paButtons, u, {"sbDrukujGrid", "Drukuj", "Drukuj listę", false});
    sbEksportujGrid = przycisk(paButtons, u, {"sbEksportujGrid", "Eksport", "Eksportuj dane", false});
    sbKolumny = przycisk(paButtons, u, {"sbKolumny", "Widok", "Pokaż/ukryj kolumny", false});
}

void TxfmTreeListaBazowa::zbudujMenu()
{
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    struct Pozycja
    {
        QAction **cel;
        const char *nazwa;
        const char *tytul;   // null: a separator
        QKeySequence skrot;
        bool widoczna;
    };
    const Pozycja pozycje[] = {
        {&miDodajRekord, "miDodajRekord", "Dodaj rekord", QKeySequence(Qt::Key_Insert), false},
        {&miEdytujRekord, "miEdytujRekord", "Edytuj rekord", {}, false},
        {&miKlonujRekord, "miKlonujRekord", "Klonuj rekord", QKeySequence(Qt::CTRL | Qt::Key_Insert), false},
        {&miUsunRekord, "miUsunRekord", "Usuń rekord", QKeySequence(Qt::CTRL | Qt::Key_Delete), false},
        {&miHistoria, "miHistoria", "Historia rekordu", QKeySequence(Qt::CTRL | Qt::Key_H), false},
        {&miSeparator1, "miSeparator1", nullptr, {}, true},
        {&miOdswiezRekord, "miOdswiezRekord", "Odśwież bieżącą gałąź", QKeySequence(Qt::Key_F5), true},
        {&miOdswiezWidok, "miOdswiezWidok", "Odśwież widok", QKeySequence(Qt::CTRL | Qt::Key_F5), true},
        {&miSeparator2, "miSeparator2", nullptr, {}, false},
        {&miZaznaczWszystkie, "miZaznaczWszystkie", "Zaznacz wszystkie", QKeySequence(Qt::CTRL | Qt::Key_A), false},
        {&miUsunZaznaczenie, "miUsunZaznaczenie", "Usuń zaznaczenie", QKeySequence(Qt::CTRL | Qt::Key_D), false},
        {&miOdwrocZaznaczenie, "miOdwrocZaznaczenie", "Odwróć zaznaczenie", QKeySequence(Qt::CTRL | Qt::Key_I), false},
        {&miKolor, "miKolor", "Oznacz kolorem", QKeySequence(Qt::CTRL | Qt::Key_O), false},
        {&miSeparator3, "miSeparator3", nullptr, {}, false},
    };
    for (const Pozycja &p : pozycje) {
        QAction *a = p.tytul ? pmMain->addAction(QString::fromUtf8(p.tytul)) : pmMain->addSeparator();
        // These names must not begin with an underscore: GenActionsPopup deletes entries named so.
        a->setObjectName(QString::fromLatin1(p.nazwa));
        a->setShortcut(p.skrot);
        a->setVisible(p.widoczna);
        *p.cel = a;
    }
    miKolor->setEnabled(false);
    sbAkcja->setMenu(pmMain);
    // A click on the button itself runs the first action, while its arrow opens the menu.
    sbAkcja->setPopupMode(QToolButton::MenuButtonPopup);
}

void TxfmTreeListaBazowa::zbudujSzczegoly()
{
    paDetails = new QWidget(splDetails);
    paDetails->setObjectName(QStringLiteral("paDetails"));
    paDetails->setMinimumWidth(150);
    paDetails->hide();
    auto *u = new QVBoxLayout(paDetails);
    u->setContentsMargins(0, 0, 0, 0);
    u->setSpacing(0);
    paSzczegoly = new QLabel(QStringLiteral("Szczegóły"), paDetails);
    paSzczegoly->setObjectName(QStringLiteral("paSzczegoly"));
    paSzczegoly->setAlignment(Qt::AlignCenter);
    paSzczegoly->setFrameShape(QFrame::Panel);
    paSzczegoly->setFrameShadow(QFrame::Raised);
    paSzczegoly->setMinimumHeight(22);
    QFont f = paSzczegoly->font();
    f.setBold(true);
    paSzczegoly->setFont(f);
    // A label has no click signal, so eventFilter catches the mouse release and calls
    // paSzczegolyClick.
    paSzczegoly->installEventFilter(this);
    u->addWidget(paSzczegoly);

    grDetails = new vyn::widgets::GridControl(paDetails);
    grDetails->setObjectName(QStringLiteral("grDetails"));
    tblDetails = grDetails->addTableLevel(QStringLiteral("tblDetails"));
    tblDetails->setObjectName(QStringLiteral("tblDetails"));
    // Owned by the frame; the view is only given a raw pointer. SetGridData refills the rows and
    // leaves the two columns in place.
    m_szczegoly = std::make_unique<QStandardItemModel>(0, 2);
    m_szczegoly->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Wartość")});
    vyn::widgets::GridColumnSpec nazwa;
    nazwa.name = QStringLiteral("colNazwa");
    nazwa.caption = QStringLiteral("Nazwa");
    nazwa.width = 100;
    nazwa.filtering = false;
    nazwa.customizable = false;
    // Starts as a copy, so the filtering and customizing switches set above hold for the value
    // column too.
    vyn::widgets::GridColumnSpec wartosc = nazwa;
    wartosc.name = QStringLiteral("colWartosc");
    wartosc.caption = QStringLiteral("Wartość");
    wartosc.width = 150;
    const vyn::widgets::GridColumnSpec kolumny[] = {nazwa, wartosc};
    tblDetails->setColumns(kolumny);
    tblDetails->setModel(m_szczegoly.get());
    tblDetails->setCellAutoHeight(true);
    tblDetails->setColumnAutoWidth(true);
    tblDetails->setIndicatorVisible(false);
    u->addWidget(grDetails, 1);
}

void TxfmTreeListaBazowa::podepnij()
{
    connect(sbDodaj, &QToolButton::clicked, this, [this] { AddRecord(); });
    connect(sbEdytuj, &QToolButton::clicked, this, [this] { EditRecord(); });
    connect(sbKlonuj, &QToolButton::clicked, this, [this] { CloneRecord(); });
    connect(sbUsun, &QToolButton::clicked, this, [this] { DeleteRecord(); });
    connect(sbOdswiezTree, &QToolButton::clicked, this, [this] { RefreshAll(); });
    connect(sbAkcja, &QToolButton::clicked, this, [this] { sbAkcjaClick(); });
    connect(miOdswiezWidok, &QAction::triggered, this, [this] { RefreshAll(); });
    connect(miOdswiezRekord, &QAction::triggered, this, [this] { miOdswiezRekordClick(); });
    connect(miDodajRekord, &QAction::triggered, this, [this] { miDodajRekordClick(miDodajRekord); });
    // When the arrow of sbAkcja opens the menu, its entries are made here for the focused node.
    // When the tree opens it, they were already made for the node under the pointer, and the flag
    // keeps them from being replaced. It is lowered each time so that the next opening starts
    // afresh.
    connect(pmMain, &QMenu::aboutToShow, this, [this] {
        if (!m_menuZDrzewa)
            if (TreeListNode *n = treeMain->focusedNode())
                GenActionsPopup(n);
        m_menuZDrzewa = false;
    });
    connect(treeMain, &vyn::widgets::TreeList::contextMenuRequested, this,
            [this](TreeListNode *node, const QPoint &pos) {
                GenActionsPopup(node);
                // Raised before popup(), which emits aboutToShow.
                m_menuZDrzewa = true;
                pmMain->popup(pos);
            });
    connect(treeMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { EditRecord(); });
    connect(treeMain, &vyn::widgets::TreeList::focusedNodeChanged, this, [this] { treeMainFocusedNodeChanged(); });
    // A node can be selected only if it is a record and its parent register has MultiSelect;
    // registers themselves cannot.
    treeMain->setCanSelectHook([](const TreeListNode *n) {
        const TTreeEwidencja *e = n && n->parent() ? jakoEwidencja(n->parent()) : nullptr;
        return IsRecordNode(n) && e && e->MultiSelect;
    });
    treeMain->setCellStyleHook([](const TreeListNode *n, int, bool focused, vyn::widgets::TreeCellStyle &s) {
        s.bold = IsEwidencjaNode(n);
        vyn::views::tree::wyroznienie(focused, s);
    });
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TxfmTreeListaBazowa::AfterCreate()
{
    if (CreateParams && AppLog::vynValue(CreateParams, QStringLiteral("_@HIDE_BUTTONS")).toInt() == 1)
        paButtons->hide();
    if (CreateParams && AppLog::vynValue(CreateParams, QStringLiteral("_@TOUCH_BUTTONS")).toInt() == 1)
        vyn::views::tree::przyciskiDotykowe(paButtons);
    // First load of the registers. One added later stays without records until it is refreshed.
    RefreshAll();
}

void TxfmTreeListaBazowa::BeforeShow()
{
    // The details pane gets a quarter of the width but at least 200: a frame of 1000 gives 250,
    // one of 600 gives 200.
    const int szerokosc = std::max(200, width() / 4);
    // isHidden tells whether the pane was hidden on purpose; isVisible would be false for it as
    // long as the frame itself is not shown. The tree's share is kept from going below 0 in a
    // frame narrower than 200.
    if (!paDetails->isHidden())
        splDetails->setSizes({std::max(0, width() - szerokosc), szerokosc});
    paDetails->resize(szerokosc, paDetails->height());
}

// ---------------------------------------------------------------------------------------------
// Registers

TTreeEwidencja *TxfmTreeListaBazowa::DodajEwidencje(int id, int sqlIndex, int logIndex, const QString &displayField,
                                                    const QString &caption, const TvynConditions &conditions,
                                                    const TAppMapa &addValues, const TAppMapa &properties)
{
    // Shared between the tree node and m_ewidencje; the raw pointer returned at the end gives the
    // caller no ownership.
    auto e = std::make_shared<TTreeEwidencja>();
    e->Id = id;
    e->SqlIndex = sqlIndex;
    e->LogicIndex = logIndex;
    e->DisplayField = displayField;
    e->Caption = caption;
    e->Conditions = conditions;
    e->AddValues = addValues;
    e->Properties = properties;
    // The index is looked up among the views first and then among the tables. If neither has it,
    // View stays null and the register shows its CustomValues.
    if (AppIF && sqlIndex > 0) {
        e->View = AppIF->Views.Val(sqlIndex);
        if (!e->View)
            e->View = AppIF->Tables.Val(sqlIndex);
    }
    m_ewidencje.push_back(e);
    // Only the register's own node is made here; its records come with the next refresh.
    TreeListNode *node = treeMain->addNode(nullptr, {caption}, e);
    bool ok = false;
    const int obraz = AppLog::vynValue(&e->Properties, kObraz).toInt(&ok);
    // Text that is no number would read as 0, which is a usable image index, so -1 is set instead.
    treeMain->setNodeImageIndex(node, ok ? obraz : -1);
    return e.get();
}

// The first match wins, and refreshing also finds its node this way, so register ids have to be
// unique. They should also be above 0: GetNodeInfo gives 0 for a record without a register, and
// GenActionsPopup skips such ids.
TreeListNode *TxfmTreeListaBazowa::EwidencjaNodeById(int id) const
{
    for (int i = 0; i < treeMain->topLevelCount(); ++i) {
        TreeListNode *n = treeMain->topLevelNode(i);
        if (const TTreeEwidencja *e = jakoEwidencja(n); e && e->Id == id)
            return n;
    }
    return nullptr;
}

TTreeEwidencja *TxfmTreeListaBazowa::EwidencjaById(int id) const
{
    return jakoEwidencja(EwidencjaNodeById(id));
}

bool TxfmTreeListaBazowa::IsEwidencjaNode(const TreeListNode *node)
{
    return jakoEwidencja(node) != nullptr;
}

bool TxfmTreeListaBazowa::IsRecordNode(const TreeListNode *node)
{
    return jakoRekord(node) != nullptr;
}

// For a record gives its parent's id and its own, for a register its id and -1. A null node or one
// of another kind leaves both arguments untouched, so callers set them beforehand.
void TxfmTreeListaBazowa::GetNodeInfo(const TreeListNode *node, int &ewId, int &recId)
{
    if (const TRecordNode *r = jakoRekord(node)) {
        recId = r->Id;
        const TTreeEwidencja *e = jakoEwidencja(node->parent());
        ewId = e ? e->Id : 0;
    } else if (const TTreeEwidencja *e = jakoEwidencja(node)) {
        ewId = e->Id;
        recId = -1;
    }
}

void TxfmTreeListaBazowa::ustawTekstEwidencji(TreeListNode *node)
{
    const TTreeEwidencja *e = jakoEwidencja(node);
    if (!e)
        return;
    // The count is shown only above 0: a caption "Maszyny" with 12 records reads "Maszyny (12)",
    // with none just "Maszyny".
    treeMain->setNodeText(
        node, MainColumn,
        e->RecordCount > 0 ? e->Caption + QStringLiteral(" (") + QString::number(e->RecordCount) + u')' : e->Caption);
}

// Reloads one register from its view, or from CustomValues when it has none, and focuses the
// record focusId if it is among the new nodes; 0 asks for no focus. The register's node and data
// stay, so the caller's pointer to the register remains valid, while pointers to its old record
// nodes do not.
void TxfmTreeListaBazowa::RefreshEwidencja(TTreeEwidencja *ewidencja, int focusId)
{
    TreeListNode *wezel = ewidencja ? EwidencjaNodeById(ewidencja->Id) : nullptr;
    if (!wezel)
        return;
    treeMain->beginUpdate();
    treeMain->deleteChildren(wezel);
    TreeListNode *doFokusu = nullptr;
    if (ewidencja->View) {
        // Emptied first because DodajWarunki fills it again on every reload.
        ewidencja->RefreshConditions.clear();
        DodajWarunki(ewidencja);
        // The conditions of this reload are added to a copy, so those given to DodajEwidencje stay
        // as they were.
        TvynConditions warunki = ewidencja->Conditions;
        warunki.insert(ewidencja->RefreshConditions.begin(), ewidencja->RefreshConditions.end());
        const QString where = ewidencja->View->MakeWhere(&warunki, QString());
        TvynRecordSet wiersze;
        const int wynik = ewidencja->View->SelectRecordSet(&wiersze, where, ewidencja->OrderBy, true);
        // Kept for the message of paSzczegolyClick.
        ewidencja->LastSql = ewidencja->View->getLastSql();
        for (TvynRecord &wiersz : wiersze) {
            const int id = AppLog::vynValue(&wiersz, QStringLiteral("ID")).toInt();
            QString tekst = AppLog::vynValue(&wiersz, ewidencja->DisplayField);
            auto dane = std::make_shared<TRecordNode>(id, tekst);
            TreeListNode *n = treeMain->addNode(wezel, {tekst}, dane);
            // The hook gets the text by reference and may rewrite it, which is why the node's text
            // is set again right after.
            OnGetTreeDbRecord(ewidencja->Id, id, tekst, wiersz);
            treeMain->setNodeText(n, MainColumn, tekst);
            if (focusId > 0 && id == focusId)
                doFokusu = n;
        }
        ewidencja->RecordCount = wynik;
    } else {
        // The same node structure as for a view, so the commands and the focus work alike; the ids
        // are turned back from text to numbers.
        for (const auto &[klucz, tekst] : ewidencja->CustomValues) {
            const int id = klucz.toInt();
            TreeListNode *n = treeMain->addNode(wezel, {tekst}, std::make_shared<TRecordNode>(id, tekst));
            if (focusId > 0 && id == focusId)
                doFokusu = n;
        }
        ewidencja->RecordCount = int(ewidencja->CustomValues.size());
    }
    ustawTekstEwidencji(wezel);
    treeMain->endUpdate();
    // Done after endUpdate, when the new nodes are complete. The focus change also refreshes the
    // action button and the details.
    if (doFokusu)
        treeMain->setFocusedNode(doFokusu);
    treeMain->expand(wezel);
}

void TxfmTreeListaBazowa::RefreshEwidencja(TreeListNode *node, int focusId)
{
    if (TTreeEwidencja *e = jakoEwidencja(node))
        RefreshEwidencja(e, focusId);
}

// A hook for derived frames, which add to the register's RefreshConditions. It is called only for
// registers with a view.
void TxfmTreeListaBazowa::DodajWarunki(TTreeEwidencja *)
{}

void TxfmTreeListaBazowa::RefreshAll()
{
    // The focus is noted as ids because the reload deletes the record nodes.
    int ewId = 0;
    int recId = 0;
    TreeListNode *fokus = treeMain->focusedNode();
    if (fokus)
        GetNodeInfo(fokus, ewId, recId);
    // Reloading replaces only children, so these top-level pointers stay good through the loop.
    std::vector<TreeListNode *> ewidencje;
    for (int i = 0; i < treeMain->topLevelCount(); ++i)
        if (IsEwidencjaNode(treeMain->topLevelNode(i)))
            ewidencje.push_back(treeMain->topLevelNode(i));
    for (TreeListNode *n : ewidencje)
        RefreshEwidencja(n, 0);
    // By now fokus may point to a deleted node; only whether there was one is tested, and it must
    // not be dereferenced.
    if (fokus)
        Locate(ewId, recId);
}

// Focuses the record, or its register when recId is below 1 or no longer found. After a refresh
// that lost record 15 of register 3, Locate(3, 15) ends on register 3. An unknown register leaves
// the focus alone.
void TxfmTreeListaBazowa::Locate(int ewId, int recId)
{
    TreeListNode *ewidencja = EwidencjaNodeById(ewId);
    if (!ewidencja)
        return;
    TreeListNode *cel = ewidencja;
    if (recId >= 1)
        for (int i = 0; i < ewidencja->childCount(); ++i)
            if (const TRecordNode *r = jakoRekord(ewidencja->child(i)); r && r->Id == recId) {
                cel = ewidencja->child(i);
                break;
            }
    treeMain->setFocusedNode(cel);
}

void TxfmTreeListaBazowa::FillTree(const QString &)
{
    treeMain->beginUpdate();
    treeMain->endUpdate();
}

void TxfmTreeListaBazowa::ExpandTree()
{
    const std::vector<TreeListNode *> zaznaczone = treeMain->selectedNodes();
    if (!zaznaczone.empty())
        treeMain->expand(zaznaczone.front(), true);
}

void TxfmTreeListaBazowa::CollapseTree()
{
    const std::vector<TreeListNode *> zaznaczone = treeMain->selectedNodes();
    if (!zaznaczone.empty())
        treeMain->collapse(zaznaczone.front(), true);
}

// Two spaces lead the result, so parts can be joined one after another: "Nr" and "12" give "  Nr:
// 12", an empty label gives "  12", and an empty value drops the label too.
QString TxfmTreeListaBazowa::AddStrIfNotEmpty(const QString &label, const QString &value)
{
    if (value.isEmpty())
        return QString();
    return QStringLiteral("  ") + (label.isEmpty() ? QString() : label + QStringLiteral(": ")) + value;
}

void TxfmTreeListaBazowa::OnGetTreeDbRecord(int, int, QString &, TvynRecord &)
{}

// ---------------------------------------------------------------------------------------------
// Record commands

bool TxfmTreeListaBazowa::rekordWFokusie(TTreeEwidencja *&ewidencja, int &recId) const
{
    const TreeListNode *n = treeMain->focusedNode();
    const TRecordNode *r = jakoRekord(n);
    // Only a record that lies under a register counts. Otherwise the register comes back null, the
    // result is false and recId is not set.
    ewidencja = r ? jakoEwidencja(n->parent()) : nullptr;
    if (!ewidencja)
        return false;
    recId = r->Id;
    return true;
}

// On a record it gives the parent register, so a record can be added from either kind of node.
TTreeEwidencja *TxfmTreeListaBazowa::ewidencjaWFokusie() const
{
    const TreeListNode *n = treeMain->focusedNode();
    if (TTreeEwidencja *e = jakoEwidencja(n))
        return e;
    return IsRecordNode(n) ? jakoEwidencja(n->parent()) : nullptr;
}

void TxfmTreeListaBazowa::EditRecord()
{
    TTreeEwidencja *e = nullptr;
    int id = 0;
    if (!rekordWFokusie(e, id))
        return;
    const int wynik = EdytujRekord(e->Id, e->LogicIndex, id);
    // The result serves as the id of the record to focus after the reload; 0 or less leaves the
    // tree as it is.
    if (wynik > 0)
        RefreshEwidencja(e, wynik);
}

void TxfmTreeListaBazowa::AddRecord()
{
    TTreeEwidencja *e = ewidencjaWFokusie();
    if (!e)
        return;
    // The register's preset values go in as a copy, so what the logic object writes into them does
    // not reach the next new record.
    const int wynik = DodajRekord(e->Id, e->LogicIndex, e->AddValues);
    if (wynik > 0)
        RefreshEwidencja(e, wynik);
}

void TxfmTreeListaBazowa::CloneRecord()
{
    TTreeEwidencja *e = nullptr;
    int id = 0;
    if (!rekordWFokusie(e, id))
        return;
    const int wynik = KlonujRekord(e->Id, e->LogicIndex, id);
    // The returned id leads the focus to the copy instead of the source.
    if (wynik > 0)
        RefreshEwidencja(e, wynik);
}

void TxfmTreeListaBazowa::DeleteRecord()
{
    TTreeEwidencja *e = nullptr;
    int id = 0;
    if (!rekordWFokusie(e, id))
        return;
    if (UsunRekord(e->Id, e->LogicIndex, id) > 0) {
        RefreshEwidencja(e, 0);
        // The deleted record cannot be focused any more, so its register takes the focus.
        treeMain->setFocusedNode(EwidencjaNodeById(e->Id));
    }
}

// Works from the logic index alone; the register's id is not used here. The two empty maps exist
// because the logic object takes pointers to them.
int TxfmTreeListaBazowa::EdytujRekord(int, int logIndex, int recId)
{
    TLog *log = logikaTreeListaBazowa(logIndex);
    if (!log)
        return 0;
    TAppMapa parametry;
    TAppMapa wartosci;
    return log->Edytuj(recId, &parametry, &wartosci, this);
}

int TxfmTreeListaBazowa::DodajRekord(int, int logIndex, TAppMapa addValues)
{
    TLog *log = logikaTreeListaBazowa(logIndex);
    if (!log)
        return 0;
    TAppMapa parametry;
    return log->Dodaj(&parametry, &addValues, this);
}

int TxfmTreeListaBazowa::KlonujRekord(int, int logIndex, int recId)
{
    TLog *log = logikaTreeListaBazowa(logIndex);
    if (!log)
        return 0;
    TAppMapa parametry;
    TAppMapa wartosci;
    return log->Klonuj(recId, &parametry, &wartosci, this);
}

int TxfmTreeListaBazowa::UsunRekord(int, int logIndex, int recId)
{
    TLog *log = logikaTreeListaBazowa(logIndex);
    if (!log)
        return 0;
    TAppMapa parametry;
    return log->UsunRekord(QString::number(recId), &parametry);
}

// ---------------------------------------------------------------------------------------------
// Actions

bool TxfmTreeListaBazowa::HasEwActions(const TTreeEwidencja *ewidencja)
{
    // False for a null register as well. Only kind 0 counts, so an action of another kind does not
    // enable the button on a register.
    return ewidencja && std::any_of(ewidencja->Actions.begin(), ewidencja->Actions.end(), [](const TTreeAction &a) {
               return a.Kind == 0;
           });
}

bool TxfmTreeListaBazowa::HasRecActions(const TTreeEwidencja *ewidencja)
{
    return ewidencja && std::any_of(ewidencja->Actions.begin(), ewidencja->Actions.end(), [](const TTreeAction &a) {
               return a.Kind == 1;
           });
}

// An action with an empty name is returned when nothing fits; uruchomAkcje takes that as nothing
// to run and only refreshes.
TTreeAction TxfmTreeListaBazowa::GetFirstAction(const TreeListNode *node) const
{
    int ewId = 0;
    int recId = -1;
    GetNodeInfo(node, ewId, recId);
    const TTreeEwidencja *e = EwidencjaById(ewId);
    if (!e || !node)
        return {};
    const int rodzaj = IsRecordNode(node) ? 1 : 0;
    for (const TTreeAction &a : e->Actions)
        if (a.Kind == rodzaj)
            return a;
    return {};
}

void TxfmTreeListaBazowa::GenActionsPopup(TreeListNode *node)
{
    // Entries made for an earlier node are recognised by the leading underscore and go first, even
    // for a null node, so no old action is left behind. actions() returns a list by value, so
    // removing entries does not disturb the loop.
    for (QAction *a : pmMain->actions())
        if (a->objectName().startsWith(u'_')) {
            pmMain->removeAction(a);
            delete a;
        }
    if (!node)
        return;
    int ewId = 0;
    int recId = -1;
    GetNodeInfo(node, ewId, recId);
    const TTreeEwidencja *e = ewId > 0 ? EwidencjaById(ewId) : nullptr;
    if (!e)
        return;
    const bool naRekordzie = IsRecordNode(node);
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
    // The first fixed entry. Inserting before it keeps the actions above the fixed part and in the
    // order of the register's list.
    QAction *przed = pmMain->actions().value(0);
    int dodane = 0;
    for (const TTreeAction &akcja : e->Actions) {
        if (!oferowana(akcja, naRekordzie))
            continue;
        auto *a = new QAction(akcja.Caption, pmMain);
        // The underscore marks the entry for removal, and miDodajRekordClick strips it again:
        // "DRUK" becomes "_DRUK" and reaches OnAction as "DRUK".
        a->setObjectName(QStringLiteral("_") + akcja.Name);
        if (obrazki && akcja.ImageIndex >= 0)
            a->setIcon(obrazki->icon(akcja.ImageIndex));
        connect(a, &QAction::triggered, this, [this, a] { miDodajRekordClick(a); });
        pmMain->insertAction(przed, a);
        ++dodane;
    }
    if (dodane > 0) {
        auto *linia = new QAction(pmMain);
        linia->setSeparator(true);
        // A bare underscore is enough for the line to be removed along with the actions next time.
        linia->setObjectName(QStringLiteral("_"));
        pmMain->insertAction(przed, linia);
    }
}

// Joins the selected record ids of one register, as in "4,9". Records selected under other
// registers are left out, and no match gives an empty text.
QString TxfmTreeListaBazowa::GetSelectedIdList(int ewId) const
{
    QStringList ids;
    for (const TreeListNode *n : treeMain->selectedNodes()) {
        const TRecordNode *r = jakoRekord(n);
        const TTreeEwidencja *e = r ? jakoEwidencja(n->parent()) : nullptr;
        if (e && e->Id == ewId)
            ids << QString::number(r->Id);
    }
    return ids.join(u',');
}

void TxfmTreeListaBazowa::uruchomAkcje(const QString &name)
{
    TreeListNode *n = treeMain->focusedNode();
    if (!n)
        return;
    int ewId = 0;
    int recId = -1;
    GetNodeInfo(n, ewId, recId);
    const TTreeEwidencja *e = EwidencjaById(ewId);
    // Filled only for registers with MultiSelect; for the others OnAction gets an empty list and
    // has just recId to go by.
    const QString ids = e && e->MultiSelect ? GetSelectedIdList(ewId) : QString();
    if (!name.isEmpty())
        OnAction(name, ewId, recId, ids);
    // The reload follows whatever OnAction returned, and also when the name was empty. Record
    // nodes fetched before this call are gone after it.
    RefreshAll();
}

void TxfmTreeListaBazowa::miDodajRekordClick(QAction *sender)
{
    if (!treeMain->focusedNode() || !sender)
        return;
    // Drops the leading underscore added by GenActionsPopup; a name with nothing after it runs
    // nothing.
    const QString nazwa = sender->objectName().mid(1);
    if (nazwa.isEmpty())
        return;
    uruchomAkcje(nazwa);
}

void TxfmTreeListaBazowa::sbAkcjaClick()
{
    if (TreeListNode *n = treeMain->focusedNode())
        uruchomAkcje(GetFirstAction(n).Name);
}

void TxfmTreeListaBazowa::ButtonColumnPropertiesButtonClick(int buttonIndex)
{
    TreeListNode *n = treeMain->focusedNode();
    if (!n)
        return;
    int ewId = 0;
    int recId = -1;
    GetNodeInfo(n, ewId, recId);
    QString nazwa;
    if (const TTreeEwidencja *e = EwidencjaById(ewId)) {
        const int rodzaj = IsRecordNode(n) ? 1 : 0;
        int licznik = 0;
        // buttonIndex counts from 0 among the actions of the node's kind, as the counter moves
        // only on a match. With kinds 0, 1, 1, index 1 on a record picks the third action. An
        // index past the end leaves the name empty.
        for (const TTreeAction &a : e->Actions)
            if (a.Kind == rodzaj && licznik++ == buttonIndex) {
                nazwa = a.Name;
                break;
            }
    }
    uruchomAkcje(nazwa);
}

// A hook for derived frames; the base does nothing, and uruchomAkcje does not use the result.
int TxfmTreeListaBazowa::OnAction(const QString &, int, int, const QString &)
{
    return 0;
}

void TxfmTreeListaBazowa::miOdswiezRekordClick()
{
    TreeListNode *n = treeMain->focusedNode();
    if (const TRecordNode *r = jakoRekord(n)) {
        // The record's id is passed by value, since the reload destroys r together with its node.
        if (TTreeEwidencja *e = jakoEwidencja(n->parent()))
            RefreshEwidencja(e, r->Id);
    } else if (TTreeEwidencja *e = jakoEwidencja(n)) {
        RefreshEwidencja(e, 0);
    }
}

void TxfmTreeListaBazowa::treeMainFocusedNodeChanged()
{
    // Switched off first, so the button stays disabled when there is no node or the node has no
    // action of its kind.
    sbAkcja->setEnabled(false);
    sbAkcja->setToolTip(QString());
    TreeListNode *n = treeMain->focusedNode();
    if (!n)
        return;
    int ewId = 0;
    int recId = -1;
    GetNodeInfo(n, ewId, recId);
    const TTreeEwidencja *e = EwidencjaById(ewId);
    if ((IsEwidencjaNode(n) && HasEwActions(e)) || (IsRecordNode(n) && HasRecActions(e))) {
        sbAkcja->setEnabled(true);
        // Names the action that a click on the button would run.
        sbAkcja->setToolTip(GetFirstAction(n).Caption);
    }
    ShowDetails(ewId, recId);
}

// ---------------------------------------------------------------------------------------------
// Details

void TxfmTreeListaBazowa::ShowDetails(int ewId, int recId)
{
    SetGridData(ewId, recId);
}

void TxfmTreeListaBazowa::SetGridData(int ewId, int recId)
{
    const TTreeEwidencja *e = EwidencjaById(ewId);
    // The fields are a comma-separated list; empty parts are skipped here and blanks trimmed
    // below, so "KOD, ,NAZWA" still asks for a blank field while "KOD,,NAZWA" gives just two.
    QStringList pola = e ? e->DetailFields.split(u',', Qt::SkipEmptyParts) : QStringList();
    tblDetails->beginUpdate();
    // Cleared before the tests, so details of the previous node do not linger when the new one has
    // no view, no fields or no row.
    m_szczegoly->removeRows(0, m_szczegoly->rowCount());
    if (e && !pola.isEmpty() && e->View) {
        const TvynRecord warunek{{QStringLiteral("ID"), QString::number(recId)}};
        const QString where = e->View->MakeWhere(&warunek, QString());
        TvynRecord wiersz;
        if (e->View->SelectRecordWhere(&wiersz, where, true) > 0 && !wiersz.empty()) {
            for (const QString &surowe : pola) {
                const QString pole = surowe.trimmed();
                auto *nazwa = new QStandardItem(vyn::views::PodpisKolumny(*e->View, pole));
                auto *wartosc = new QStandardItem(AppLog::vynValue(&wiersz, pole));
                QFont f = wartosc->font();
                f.setBold(true);
                wartosc->setFont(f);
                // The model takes ownership of both items.
                m_szczegoly->appendRow({nazwa, wartosc});
            }
        }
    }
    tblDetails->endUpdate();
}

// Repeats the picture n times side by side: 16 by 16 with n = 3 becomes 48 by 16, drawn at 0, 16
// and 32. A null picture or n below 1 leaves it unchanged.
void TxfmTreeListaBazowa::ExpandBitmap(QPixmap &bitmap, int n)
{
    if (bitmap.isNull() || n < 1)
        return;
    const QPixmap jedna = bitmap;
    QPixmap szeroka(jedna.width() * n, jedna.height());
    // A new pixmap has undefined content, so it is made transparent before drawing.
    szeroka.fill(Qt::transparent);
    QPainter p(&szeroka);
    for (int i = 0; i < n; ++i)
        p.drawPixmap(i * jedna.width(), 0, jedna);
    // Painting has to end before the pixmap is assigned, as a pixmap should not be copied while a
    // painter is active on it.
    p.end();
    bitmap = szeroka;
}

void TxfmTreeListaBazowa::paSzczegolyClick()
{
    // Only the service user gets the message with the last SQL of the registers; for others the
    // click does nothing.
    if (!vyn::views::tree::uzytkownikSerwisowy())
        return;
    QString tekst;
    for (int i = 0; i < treeMain->topLevelCount(); ++i)
        if (const TTreeEwidencja *e = jakoEwidencja(treeMain->topLevelNode(i)))
            tekst += e->Caption + u'\n' + e->LastSql + QStringLiteral("\n\n");
    vyn::rtl::showMessage(tekst);
}

bool TxfmTreeListaBazowa::eventFilter(QObject *watched, QEvent *event)
{
    // The release is handled and still passed to the base filter.
    if (watched == paSzczegoly && event->type() == QEvent::MouseButtonRelease)
        paSzczegolyClick();
    return TvynFrame::eventFilter(watched, event);
}
