// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmTreeListBazowa.h"

#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridDrag.h"
#include "MessageBox.h"
#include "TreeList.h"
#include "uAppBrakFunkcji.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbTechIBC.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "uxfmTreeWspolne.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Shows the rows of one query as a tree and sends the commands on a node to the logic object of
// that node's entity. The shared state is the current row of iqMain: focusing a node moves it, the
// getters read the id, key and entity from it, and the commands build on those getters. After a
// change poZmianie reloads the data and locates a row by its key. The constructor builds the
// widgets and the query, AfterCreate applies the hiding parameters, and BeforeShow switches rdMain
// on; until then Refresh returns at once.
const QString kKeyField = QStringLiteral("KEY_FIELD");
const QString kParentField = QStringLiteral("PARENT_FIELD");
const QString kMainIndex = QStringLiteral("MAIN_INDEX");
const QString kZaznacz = QStringLiteral("Zaznacz odpowiedni węzeł drzewka!");

// The logic object of the node's entity; null after the message of a missing function when no
// module registered it.
TLog *logikaEncji(const QString &nazwa)
{
    // No message here: an empty name or an application interface that is not set up just gives
    // null. The message is kept for a name that was given but leads to no object.
    if (!AppIF || nazwa.isEmpty() || !AppIF->IConst)
        return nullptr;
    // An index of 0 or less counts as an unknown name and ends in the same message as an index
    // without a logic object.
    const int n = AppIF->IConst(nazwa);
    TLog *log = n > 0 ? AppIF->Logs.Val(n) : nullptr;
    if (!log)
        FunkcjaNiedostepna(QStringLiteral("[TxfmTreeListBazowa] obiekt logiki ") + nazwa);
    return log;
}

}   // namespace

TxfmTreeListBazowa::TxfmTreeListBazowa(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, params, owner),
      LogicIndex(logIndex),
      SqlIndex(sqlIndex),
      CreateParams(params)
{
    zbuduj();
    // A virtual call made in a constructor runs this class's version, so an override in a derived
    // frame is not reached from here.
    ChangeParams();
}

// Leaves LogicIndex and SqlIndex at 0 and CreateParams null. BeforeShow then sets no view, and a
// later SetParam makes OwnParams the current parameters.
TxfmTreeListBazowa::TxfmTreeListBazowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// As a child widget the tree would otherwise live until the base class destructor, which runs
// after the members iqMain and dsMain are gone. A widget deleted by hand leaves its parent's child
// list, so Qt does not delete it again.
TxfmTreeListBazowa::~TxfmTreeListBazowa()
{
    // The tree reads the query's rows: it goes before the query.
    delete cxdbtlMain;
    cxdbtlMain = nullptr;
}

// Runs from both constructors, before anything else touches the widgets. The query and its data
// source are made after the tree and bound to it last; the signals are connected once every sender
// exists.
void TxfmTreeListBazowa::zbuduj()
{
    using vyn::views::tree::przycisk;
    setObjectName(QStringLiteral("xfmTreeListBazowa"));
    QVBoxLayout *ukladPanelu = vyn::views::tree::panelRamki(this, Panel1, QStringLiteral("Panel1"));

    const auto polecenia = vyn::views::tree::panelPrzyciskow(Panel1);
    paButtons = polecenia.panel;
    QHBoxLayout *u = polecenia.uklad;
    // Lets eventFilter see the double click on the panel, which is a plain QWidget without a
    // signal for it.
    paButtons->installEventFilter(this);
    ukladPanelu->addWidget(paButtons);
    sbDodaj = polecenia.dodaj;
    sbEdytuj = polecenia.edytuj;
    sbKlonuj = polecenia.klonuj;
    sbUsun = polecenia.usun;
    bvl1 = polecenia.bevel;
    sbDrukuj = przycisk(paButtons, u, {"sbDrukuj", "Drukuj", "", false});
    sbOdswiezTree = przycisk(paButtons, u, {"sbOdswiezTree", "Odśwież", "Odśwież widok", true});
    u->addStretch(1);
    sbDrukujGrid = przycisk(paButtons, u, {"sbDrukujGrid", "Drukuj", "Drukuj listę", true});
    sbEksportujGrid = przycisk(paButtons, u, {"sbEksportujGrid", "Eksport", "Eksportuj dane", true});
    sbKolumny = przycisk(paButtons, u, {"sbKolumny", "Widok", "Pokaż/ukryj kolumny", true});

    paTree = new QWidget(Panel1);
    paTree->setObjectName(QStringLiteral("paTree"));
    ukladPanelu->addWidget(paTree, 1);
    auto *ukladDrzewa = new QVBoxLayout(paTree);
    ukladDrzewa->setContentsMargins(0, 0, 0, 0);
    cxdbtlMain = new vyn::widgets::TreeList(paTree);
    cxdbtlMain->setObjectName(QStringLiteral("cxdbtlMain"));
    cxdbtlMain->setHeadersVisible(false);
    cxdbtlMain->setEditing(false);
    cxdbtlMain->setDeleting(false);
    cxdbtlMain->setKeyField(kKeyField);
    cxdbtlMain->setParentField(kParentField);
    cxdbtlMain->setRootValue(-1);
    cxdbtlMain->setImageField(QStringLiteral("IMAGE_INDEX"));
    ukladDrzewa->addWidget(cxdbtlMain);

    pmTree = new QMenu(this);
    pmTree->setObjectName(QStringLiteral("pmTree"));
    const struct
    {
        // The address of the member pointer, so that the loop can store each new action in its own
        // member.
        QAction **cel;
        const char *nazwa;
        const char *tytul;
    } pozycje[] = {{&miDodaj, "miDodaj", "Dodaj"},
                   {&miEdytuj, "miEdytuj", "Edytuj"},
                   {&miKlonuj, "miKlonuj", "Klonuj"},
                   {&miUsun, "miUsun", "Usun"},
                   {&miInfo, "miInfo", "Info"}};
    for (const auto &p : pozycje) {
        *p.cel = pmTree->addAction(QString::fromLatin1(p.tytul));
        (*p.cel)->setObjectName(QString::fromLatin1(p.nazwa));
    }

    // Has to come before the lines that dereference iqMain. In the header the transaction is
    // declared before the query, and the query before dsMain and rdMain, so they are destroyed in
    // the opposite order and the users go first.
    vyn::views::tree::zapytanieListy(iqMainTransaction, iqMain);
    iqMain->setObjectName(QStringLiteral("iqMain"));
    dsMain = std::make_unique<vyn::rtl::DataSource>(iqMain.get());
    dsMain->setObjectName(QStringLiteral("dsMain"));
    rdMain = vyn::views::tree::odswiezanieListy(iqMain.get());
    cxdbtlMain->setDataSource(dsMain.get());

    connect(sbDodaj, &QToolButton::clicked, this, [this] { Dodaj({}, {}); });
    connect(miDodaj, &QAction::triggered, this, [this] {
        SetRecord();
        Dodaj({}, {});
    });
    connect(sbEdytuj, &QToolButton::clicked, this, [this] { Edytuj({}, {}); });
    connect(miEdytuj, &QAction::triggered, this, [this] {
        SetRecord();
        Edytuj({}, {});
    });
    connect(cxdbtlMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { Edytuj({}, {}); });
    connect(sbKlonuj, &QToolButton::clicked, this, [this] { Klonuj({}, {}); });
    connect(miKlonuj, &QAction::triggered, this, [this] {
        SetRecord();
        Klonuj({}, {});
    });
    connect(sbUsun, &QToolButton::clicked, this, [this] { Usun(GetId(), {}); });
    connect(miUsun, &QAction::triggered, this, [this] {
        SetRecord();
        Usun(GetId(), {});
    });
    connect(sbOdswiezTree, &QToolButton::clicked, this, [this] { Refresh(0); });
    connect(miInfo, &QAction::triggered, this, [this] { miInfoClick(); });
    connect(cxdbtlMain, &vyn::widgets::TreeList::nodeClicked, this, [this] { UstawPopup(); });
    // The commands follow the node however it is focused (keys, a locate after a change).
    connect(cxdbtlMain, &vyn::widgets::TreeList::focusedNodeChanged, this, [this] { UstawPopup(); });
    connect(pmTree, &QMenu::aboutToShow, this, [this] { UstawPopup(); });
    connect(cxdbtlMain, &vyn::widgets::TreeList::contextMenuRequested, this, [this](auto *, const QPoint &pos) {
        if (!m_bezPopup)
            pmTree->popup(pos);
    });
    // A node is bold when its first column reads as the number 0: "0" is bold, "15" is not, and
    // text that is no number counts as 1 and stays plain.
    cxdbtlMain->setCellStyleHook(
        [this](const vyn::widgets::TreeListNode *n, int, bool focused, vyn::widgets::TreeCellStyle &s) {
            bool ok = false;
            const int pierwsza = cxdbtlMain->value(n, 0).toString().trimmed().toInt(&ok);
            s.bold = (ok ? pierwsza : 1) == 0;
            vyn::views::tree::wyroznienie(focused, s);
        });
    // The drag names this frame: lists ask it (GetId, GetMainIndex) what is dragged.
    cxdbtlMain->setDragSourceHook([this](const vyn::widgets::TreeListNode *) -> QMimeData * {
        return new vyn::widgets::GridDragPayload(cxdbtlMain->treeView(), this, QString::number(GetId()));
    });
}

QString TxfmTreeListBazowa::parametr(const QString &key) const
{
    return AppLog::vynValue(CreateParams, key, QStringLiteral("0"));
}

// Makes the frame independent of the caller's map: afterwards CreateParams points to OwnParams.
// The comparison of addresses makes a repeated call harmless, and a null CreateParams stays null.
// To load another set, point CreateParams at it and call this again.
void TxfmTreeListBazowa::ChangeParams()
{
    if (CreateParams && CreateParams != &OwnParams)
        OwnParams = *CreateParams;
    if (CreateParams)
        CreateParams = &OwnParams;
}

void TxfmTreeListBazowa::SetParam(const QString &key, const QString &value)
{
    // The caller's map is copied before the one key is written; otherwise the other parameters
    // would be lost when CreateParams moves to OwnParams.
    if (CreateParams && CreateParams != &OwnParams)
        OwnParams = *CreateParams;
    OwnParams[key] = value;
    CreateParams = &OwnParams;
}

void TxfmTreeListBazowa::AfterCreate()
{
    // A logic index of -1 marks a tree without commands: the button panel goes here and the popup
    // in HidePopup, whatever the parameters say.
    if (LogicIndex == -1 || parametr(QStringLiteral("_@HIDE_BUTTONS")) == QLatin1String("1"))
        paButtons->hide();
    HidePopup();
    HideCaptions();
    // Read only here, so a SetParam of this key has no effect on refreshing until AfterCreate runs
    // again.
    RefreshQueryOnChange = parametr(QStringLiteral("_@REFRESH_QUERY")) == QLatin1String("1");
    miInfo->setVisible(vyn::views::tree::uzytkownikSerwisowy());
}

void TxfmTreeListBazowa::HidePopup()
{
    // The flag is raised here and not lowered again, so the popup stays off even if the parameter
    // later returns to "0".
    if (LogicIndex == -1 || parametr(QStringLiteral("_@HIDE_POPUP")) == QLatin1String("1"))
        m_bezPopup = true;
    const struct
    {
        const char *klucz;
        QAction *pozycja;
        QToolButton *przycisk;
    } polecenia[] = {{"_@HIDE_ADD", miDodaj, sbDodaj},
                     {"_@HIDE_EDIT", miEdytuj, sbEdytuj},
                     {"_@HIDE_CLONE", miKlonuj, sbKlonuj},
                     {"_@HIDE_DELETE", miUsun, sbUsun}};
    for (const auto &p : polecenia) {
        // Only the exact text "0", also the default, shows a command; "1" or any other text hides
        // it. As visibility is set both ways, a command hidden for one node comes back for the
        // next one.
        const bool widoczne = parametr(QString::fromLatin1(p.klucz)) == QLatin1String("0");
        p.pozycja->setVisible(widoczne);
        p.przycisk->setVisible(widoczne);
    }
}

QMenu *TxfmTreeListBazowa::TreePopup() const
{
    return m_bezPopup ? nullptr : pmTree;
}

void TxfmTreeListBazowa::HideCaptions()
{
    if (parametr(QStringLiteral("_@HIDE_CAPTIONS")) == QLatin1String("1"))
        vyn::views::tree::ukryjPodpisy(paButtons);
}

void TxfmTreeListBazowa::BeforeShow()
{
    // Without a view Refresh falls back to rerunning the SQL that FillTree put in the query. The
    // view is set before Active, and Active before Refresh, which does nothing while it is false.
    rdMain->SetView(AppIF && SqlIndex > 0 ? AppIF->Views.Val(SqlIndex) : nullptr);
    rdMain->Active = true;
    Refresh(0);
}

// An id of 0 means "stay where you are": the key of the current row is noted, the data reloaded
// and the key located again. Another id is handed to rdMain, and no key is located afterwards.
void TxfmTreeListBazowa::Refresh(int id)
{
    if (!rdMain->Active)
        return;
    // Cleared on each refresh because DodajWarunki adds its conditions anew; without this they
    // would pile up.
    rdMain->Conditions.clear();
    DodajWarunki();
    // The current node is kept by its key: ids repeat across the entities of one tree.
    const QString klucz = id == 0 && iqMain->isActive() ? GetKeyField() : QString();
    if (rdMain->getView())
        rdMain->DoRefresh(id == 0 ? -1 : id);
    else if (iqMain->isActive())
        iqMain->refresh();
    if (!klucz.isEmpty())
        iqMain->locate(kKeyField, klucz);
}

// A hook for derived frames, called between the clearing of rdMain's conditions and the reload.
void TxfmTreeListBazowa::DodajWarunki()
{}

// The name is joined to the SQL text as it stands, so it has to be something valid after FROM. It
// is kept in TreeSource for RefreshQuery, and the update bracket spans the time in which the query
// is closed.
void TxfmTreeListBazowa::FillTree(const QString &name)
{
    cxdbtlMain->beginUpdate();
    iqMain->close();
    iqMain->setSql(QStringLiteral("SELECT * FROM ") + name);
    iqMain->open();
    TreeSource = name;
    cxdbtlMain->endUpdate();
}

// ID is added first on purpose of order: the style hook looks at column 0, so with these columns a
// row whose ID is 0 is drawn bold.
void TxfmTreeListBazowa::DodajKolumnyKodu()
{
    const struct
    {
        const char *nazwa;
        const char *pole;
        const char *tytul;
        bool widoczna;
    } kolumny[] = {{"clId", "ID", "ID", false},
                   {"clKeyField", "KEY_FIELD", "KEY_FIELD", false},
                   {"clParentField", "PARENT_FIELD", "PARENT_FIELD", false},
                   {"clKod", "KOD", "Kod", true},
                   {"clMainIndex", "MAIN_INDEX", "MAIN_INDEX", false}};
    for (const auto &k : kolumny) {
        vyn::widgets::TreeListColumn c;
        c.name = QString::fromLatin1(k.nazwa);
        c.field = QString::fromLatin1(k.pole);
        c.caption = QString::fromLatin1(k.tytul);
        c.width = 200;
        c.visible = k.widoczna;
        cxdbtlMain->addColumn(c);
    }
}

// Needs an earlier FillTree, which sets TreeSource.
void TxfmTreeListBazowa::RefreshQuery()
{
    FillTree(TreeSource);
}

// The locate comes last because reopening and refreshing can both move the current row; Refresh(0)
// by itself would return to the old node instead of the one asked for.
void TxfmTreeListBazowa::poZmianie(const QString &key)
{
    if (RefreshQueryOnChange)
        RefreshQuery();
    Refresh(0);
    iqMain->locate(kKeyField, key);
}

int TxfmTreeListBazowa::Dodaj(TAppMapa values, TAppMapa params)
{
    cxdbtlMain->beginUpdate();
    // The focused node decides the kind of the new record: it gets the entity of that node.
    const QString encja = GetMainIndex();
    cxdbtlMain->endUpdate();
    if (encja.isEmpty()) {
        AppIF->Kom(QStringLiteral("Zaznacz odpowiedni węzeł drzewka."), vynKmn::kmnInformacja);
        return 0;
    }
    TLog *log = logikaEncji(encja);
    if (!log)
        return 0;
    const int wynik = log->Dodaj(&params, &values, this);
    // The new row's key is put together from the returned id and the entity name without its first
    // three characters: 27 and "MI_MSZ" give "27MSZ".
    if (wynik > 0)
        poZmianie(QString::number(wynik) + kodEncji(encja));
    return wynik;
}

int TxfmTreeListBazowa::Edytuj(TAppMapa values, TAppMapa params)
{
    const int id = GetId();
    const QString encja = GetMainIndex();
    // Without a row that has a positive id the edit ends quietly with 0; a double click on such a
    // node therefore brings no message.
    TLog *log = id > 0 ? logikaEncji(encja) : nullptr;
    if (!log)
        return 0;
    const int wynik = log->Edytuj(id, &params, &values, this);
    // The key uses the id read before the edit; the result only tells whether to refresh.
    if (wynik > 0)
        poZmianie(QString::number(id) + kodEncji(encja));
    return wynik;
}

int TxfmTreeListBazowa::Klonuj(TAppMapa values, TAppMapa params)
{
    const int id = GetId();
    const QString encja = GetMainIndex();
    if (id <= 0 || encja.isEmpty()) {
        AppIF->Kom(kZaznacz, vynKmn::kmnInformacja);
        return 0;
    }
    TLog *log = logikaEncji(encja);
    if (!log)
        return 0;
    const int wynik = log->Klonuj(id, &params, &values, this);
    // Built from the returned id, not the source's, so the focus moves to the copy.
    if (wynik > 0)
        poZmianie(QString::number(wynik) + kodEncji(encja));
    return wynik;
}

int TxfmTreeListBazowa::Usun(int id, TAppMapa params)
{
    // Read before the delete, while the row is still there; poZmianie then focuses the parent.
    const QString rodzic = GetParentField();
    const QString zParametru = AppLog::vynValue(&params, QStringLiteral("_@MAIN_INDEX"));
    // A caller can name the entity itself in _@MAIN_INDEX; empty and "0" count as not given, and
    // the current row decides.
    const QString encja = !zParametru.isEmpty() && zParametru != QLatin1String("0") ? zParametru : GetMainIndex();
    if (GetId() < 1 || encja.isEmpty()) {
        AppIF->Kom(kZaznacz, vynKmn::kmnInformacja);
        return 0;
    }
    TLog *log = logikaEncji(encja);
    if (!log)
        return 0;
    const int wynik = log->UsunRekord(QString::number(id), &params);
    // Runs whatever the result, so the tree is reloaded and the parent focused even when nothing
    // was deleted.
    poZmianie(rodzic);
    return wynik;
}

// The base takes no drops and answers 0.
int TxfmTreeListBazowa::DropAccepted(const QString &)
{
    return 0;
}

void TxfmTreeListBazowa::UstawPopup()
{
    HidePopup();
}

// Empty when the query is closed, which the commands treat as no node chosen.
QString TxfmTreeListBazowa::GetMainIndex()
{
    return iqMain->isActive() ? iqMain->text(kMainIndex) : QString();
}

QString TxfmTreeListBazowa::GetParentField()
{
    return iqMain->isActive() ? iqMain->text(kParentField) : QString();
}

void TxfmTreeListBazowa::SetConditions(const std::multimap<QString, QString> &)
{}

// Returns 0 for a closed query, no current row or an ID that is not a number, so callers take only
// values above 0 as a record.
int TxfmTreeListBazowa::GetId()
{
    if (!iqMain->isActive() || iqMain->currentRow() < 0)
        return 0;
    bool ok = false;
    const int id = iqMain->text(QStringLiteral("ID")).toInt(&ok);
    return ok ? id : 0;
}

QString TxfmTreeListBazowa::GetKeyField()
{
    return iqMain->isActive() ? iqMain->text(kKeyField) : QString();
}

// Works on the first selected node only; without a selection nothing happens.
void TxfmTreeListBazowa::ExpandTree()
{
    const auto zaznaczone = cxdbtlMain->selectedNodes();
    if (!zaznaczone.empty())
        cxdbtlMain->expand(zaznaczone.front(), true);
}

void TxfmTreeListBazowa::CollapseTree()
{
    const auto zaznaczone = cxdbtlMain->selectedNodes();
    if (!zaznaczone.empty())
        cxdbtlMain->collapse(zaznaczone.front(), true);
}

QString TxfmTreeListBazowa::InfoText() const
{
    return QStringLiteral("iLogika:") + QString::number(LogicIndex) + u'\n' + QStringLiteral("iSql:")
        + QString::number(SqlIndex) + QStringLiteral("\n\n\n") + QStringLiteral("iqMain->SQL->Text:\n\n")
        + iqMain->sql() + QStringLiteral("\n\n");
}

QString TxfmTreeListBazowa::QueryText() const
{
    return QStringLiteral("\niqMain->SQL->Text:\n\n") + iqMain->sql() + QStringLiteral("\n\n");
}

void TxfmTreeListBazowa::miInfoClick()
{
    vyn::rtl::showMessage(InfoText());
}

void TxfmTreeListBazowa::paButtonsDblClick()
{
    vyn::rtl::showMessage(QueryText());
}

bool TxfmTreeListBazowa::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not swallowed: it goes on to the base filter after the message.
    if (watched == paButtons && event->type() == QEvent::MouseButtonDblClick)
        paButtonsDblClick();
    return TvynFrame::eventFilter(watched, event);
}
