// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDesigner.h"

#include "DesignCanvas.h"
#include "DesignDataTree.h"
#include "DesignDialogs.h"
#include "DesignExpression.h"
#include "DesignModel.h"
#include "DesignProperties.h"
#include "Report.h"
#include "ReportPreview.h"
#include "TemplateXml.h"

#include "DialogExec.h"
#include "FileDialog.h"
#include "MessageBox.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <optional>

namespace vyn::report {

namespace {

// Builds the template designer's dialog and joins its parts around one DesignModel, which edits
// its own copy of the report's design. Commands, canvas and property editor work on the model; its
// changed signal leads to refresh() and its selectionChanged signal to showProperties(), which
// bring the widgets up to date. The current page and band live in the canvas, and the commands
// read them there. A trial run lends the edited design to the report briefly and hands the result
// to the preview. The edits reach the report to stay only through applyToReport(), which OK calls
// before closing.
const QString kTitle = QStringLiteral("Projektant szablonu");

void warn(const QString &text)
{
    rtl::messageBox({kTitle, text, rtl::MessageKind::Warning, rtl::MessageButtons::Ok});
}

QString templateDialog(QWidget *parent, rtl::FileDialogRequest::Mode mode, const QString &caption)
{
    rtl::FileDialogRequest request;
    request.mode = mode;
    request.parent = parent;
    request.caption = caption;
    request.filter = QStringLiteral("Szablony (*.xml)");
    return rtl::fileDialog(request);
}

}   // namespace

using detail::DesignCanvas;
using detail::DesignDataTree;
using detail::DesignProperties;

// The widgets and actions are held as plain pointers and belong to the dialog's Qt object tree,
// while the model and the trial run are members. The members are destroyed before the base class
// deletes the widgets, which the destructor of ReportDesigner has to allow for.
struct ReportDesigner::Private
{
    ReportDesigner *q;
    Report &report;
    DesignModel model;
    DesignerRestrictions restrictions;
    // Every command made by add(), keyed by its object name. Code here looks them up with at(),
    // which throws for an unknown name, so a renamed id must be changed at its lookups too.
    std::map<QString, QAction *> commands;
    // The commands a restriction can switch off; each name here is also a key of commands.
    std::map<QString, DesignerCommand> guarded;
    DesignCanvas *canvas = nullptr;
    DesignDataTree *tree = nullptr;
    QListWidget *problems = nullptr;
    ReportPreview *preview = nullptr;
    QTabWidget *tabs = nullptr;
    QComboBox *pages = nullptr;
    DesignProperties *properties = nullptr;
    QMenu *alignMenu = nullptr;      // the align and size tools
    QList<Variable> treeVariables;   // the variables the data tree shows
    // The preview holds a pointer to this run, so it must stay in place for as long as the preview
    // may use it.
    PreparedReport trialRun;

    Private(ReportDesigner *owner, Report &r) : q(owner), report(r), model(r.design()) {}

    // A named command in the tool bar or menu.
    QAction *add(QWidget *bar, const char *id, const QString &title, std::function<void()> run,
                 std::optional<DesignerCommand> guard = std::nullopt, const QKeySequence &keys = {})
    {
        // The dialog owns the action, not the bar, so the same action can also appear in the
        // short-lived context menu and outlive it.
        auto *action = new QAction(title, q);
        bar->addAction(action);
        action->setObjectName(QLatin1String(id));
        action->setShortcut(keys);
        // The wrapper drops the checked argument of triggered(), so that commands can be plain
        // functions without parameters.
        QObject::connect(action, &QAction::triggered, q, [run = std::move(run)] { run(); });
        commands[action->objectName()] = action;
        if (guard)
            guarded[action->objectName()] = *guard;
        return action;
    }

    // A command of the tool bar that opens its menu at once.
    void addMenu(QToolBar *bar, const char *id, const QString &title, QMenu *menu,
                 std::optional<DesignerCommand> guard = std::nullopt)
    {
        // The action itself does nothing, since the button opens the menu. It still goes through
        // add() to get a name and, if given, a guard that disables the whole menu.
        QAction *action = add(
            bar, id, title, [] {}, guard);
        action->setMenu(menu);
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            button->setPopupMode(QToolButton::InstantPopup);
    }

    // The canvas holds the page number; refresh() and the page box set it there, so there is no
    // second copy to keep in step.
    int page() const { return canvas->page; }

    void build();
    void buildCommands(QToolBar *bar, QToolBar *editBar);
    void buildViewTools(QToolBar *bar);
    void showContextMenu(const QPoint &at);
    void enableSelectionCommands();
    void refresh();
    void showProperties();
    void applyProperties();
    void insertObject(ObjectKind kind);
    void editPage();
    void editExpression();
    // Runs the design with the report's data: its problems, and the run when asked.
    QStringList trial(const Design &design, PreparedReport *prepared);
    void editBand();
    void editOptions();
    void editVariables();
    void editData();
    void openFile();
    void saveFile();
};

void ReportDesigner::Private::build()
{
    q->setWindowTitle(kTitle);
    q->resize(1200, 800);
    auto *layout = new QVBoxLayout(q);
    auto *bar = new QToolBar(q);
    bar->setObjectName(QStringLiteral("tbProjektant"));
    layout->addWidget(bar);
    auto *editBar = new QToolBar(q);
    editBar->setObjectName(QStringLiteral("tbEdycja"));
    layout->addWidget(editBar);
    auto *split = new QSplitter(q);
    layout->addWidget(split, 1);

    // A splitter takes in children created with it as parent, in order of creation: the tree, the
    // tabs, then the side pane.
    tree = new DesignDataTree(split);

    tabs = new QTabWidget(split);
    auto *designPane = new QWidget;
    auto *designLayout = new QVBoxLayout(designPane);
    pages = new QComboBox;
    pages->setObjectName(QStringLiteral("cbStrona"));
    designLayout->addWidget(pages);
    auto *scroll = new QScrollArea;
    canvas = new DesignCanvas(model, scroll);
    scroll->setWidget(canvas);
    designLayout->addWidget(scroll, 1);
    tabs->addTab(designPane, QStringLiteral("Projekt"));
    preview = new ReportPreview;
    tabs->addTab(preview, QStringLiteral("Podgląd"));

    auto *side = new QSplitter(Qt::Vertical, split);
    properties = new DesignProperties(report, [this] { applyProperties(); });
    side->addWidget(properties);
    problems = new QListWidget;
    problems->setObjectName(QStringLiteral("lbProblemy"));
    side->addWidget(problems);
    // Index 1 is the tab widget, so the design and the preview get the extra room when the window
    // grows.
    split->setStretchFactor(1, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    QObject::connect(buttons, &QDialogButtonBox::accepted, q, [this] {
        // The design is handed over before accept() closes the dialog, so the caller finds it in
        // the report as soon as the dialog returns.
        q->applyToReport();
        q->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, q, &QDialog::reject);
    layout->addWidget(buttons);
    // Enter applies the property editor; it never closes the designer.
    for (QAbstractButton *button : buttons->buttons())
        if (auto *push = qobject_cast<QPushButton *>(button))
            push->setAutoDefault(false);
    // Finds the button by the object name that the DesignProperties constructor gives it; the
    // result is used without a check, so the two names must stay equal.
    properties->findChild<QPushButton *>(QStringLiteral("btZastosuj"))->setDefault(true);

    // The commands must exist before the first refresh() below, which enables and disables several
    // of them by name.
    buildCommands(bar, editBar);
    buildViewTools(bar);
    // A band index means something only on its own page, so changing the page drops it. Index -1,
    // for an empty box, becomes page 0.
    QObject::connect(pages, &QComboBox::currentIndexChanged, q, [this](int index) {
        canvas->page = std::max(0, index);
        canvas->currentBand = -1;
        canvas->refit();
    });
    canvas->contextMenu = [this](const QPoint &at) { showContextMenu(at); };
    // Without a selected object the double click is meant for the band.
    canvas->doubleClicked = [this] {
        if (model.selection().isEmpty())
            editBand();
        else
            editExpression();
    };
    QObject::connect(&model, &DesignModel::changed, q, [this] { refresh(); });
    QObject::connect(&model, &DesignModel::selectionChanged, q, [this] { showProperties(); });
    // Noted and filled before refresh(), which then finds the variables equal and does not fill
    // the tree a second time.
    treeVariables = model.design().variables;
    tree->fill(report, model.design());
    refresh();
}

void ReportDesigner::Private::buildCommands(QToolBar *bar, QToolBar *editBar)
{
    using C = DesignerCommand;
    add(
        bar, "actNowyRaport", QStringLiteral("Nowy"),
        [this] {
            Design fresh;
            // The new template keeps the chosen datasets and starts with one default page. As
            // reset() clears the history, Undo does not bring the former design back.
            fresh.dataSets = model.design().dataSets;
            fresh.pages.append(DesignDefaults::page());
            model.reset(fresh);
        },
        C::NewReport);
    add(
        bar, "actOtworz", QStringLiteral("Otwórz…"), [this] { openFile(); }, C::OpenReport);
    add(
        bar, "actZapisz", QStringLiteral("Zapisz jako plik…"), [this] { saveFile(); }, C::SaveReport);
    add(
        bar, "actPodglad", QStringLiteral("Podgląd"),
        [this] {
            // Runs first, so that the tab opens with the design as it is now and not with the
            // previous run.
            q->runTrial();
            tabs->setCurrentWidget(preview);
        },
        C::PreviewReport);
    // The same run as for the preview, but the current tab stays; only the problem list and the
    // preview's contents change.
    add(bar, "actSprawdz", QStringLiteral("Sprawdź"), [this] { q->runTrial(); });
    bar->addSeparator();
    add(
        bar, "actNowaStrona", QStringLiteral("Nowa strona"), [this] { model.addPage(); }, C::NewPage);
    add(
        bar, "actUsunStrone", QStringLiteral("Usuń stronę"), [this] { model.removePage(page()); }, C::DeletePage);
    add(
        bar, "actOpcjeStrony", QStringLiteral("Opcje strony…"), [this] { editPage(); }, C::PageOptions);
    add(
        bar, "actZmienne", QStringLiteral("Zmienne…"), [this] { editVariables(); }, C::EditVariables);
    add(
        bar, "actOpcjeRaportu", QStringLiteral("Opcje raportu…"), [this] { editOptions(); }, C::ReportOptions);
    add(
        bar, "actDaneRaportu", QStringLiteral("Dane raportu…"), [this] { editData(); }, C::ReportData);
    // From here on the commands go to the second tool bar.
    bar = editBar;
    static const struct
    {
        const char *id;
        const char *title;
        ObjectKind kind;
    } inserts[] = {
        {"actWstawTekst", "Tekst", ObjectKind::Text},         {"actWstawObraz", "Obraz", ObjectKind::Picture},
        {"actWstawLinie", "Linia", ObjectKind::Line},         {"actWstawProstokat", "Prostokąt", ObjectKind::Rectangle},
        {"actWstawKod", "Kod kreskowy", ObjectKind::Barcode},
    };
    // The kind is copied into each lambda, and all five commands share one guard, so a restriction
    // switches them off together.
    for (const auto &insert : inserts)
        add(
            bar, insert.id, QString::fromUtf8(insert.title), [this, kind = insert.kind] { insertObject(kind); },
            C::InsertObjects);
    auto *bandMenu = new QMenu(q);
    static const struct
    {
        const char *title;
        BandKind kind;
    } bandKinds[] = {
        {"Tytuł raportu", BandKind::ReportTitle},    {"Nagłówek strony", BandKind::PageHeader},
        {"Nagłówek kolumn", BandKind::ColumnHeader}, {"Nagłówek danych", BandKind::Header},
        {"Dane główne", BandKind::MasterData},       {"Dane szczegółowe", BandKind::DetailData},
        {"Stopka danych", BandKind::Footer},         {"Nagłówek grupy", BandKind::GroupHeader},
        {"Stopka grupy", BandKind::GroupFooter},     {"Podsumowanie", BandKind::Summary},
        {"Stopka strony", BandKind::PageFooter},
    };
    // These entries have no id and are not in commands; a restriction reaches them through the
    // guard of the menu button.
    for (const auto &kind : bandKinds)
        QObject::connect(bandMenu->addAction(QString::fromUtf8(kind.title)), &QAction::triggered, q,
                         [this, k = kind.kind] { model.addBand(page(), k); });
    addMenu(bar, "actDodajPasmo", QStringLiteral("Pasmo"), bandMenu, C::InsertObjects);
    add(bar, "actWlasciwosciPasma", QStringLiteral("Właściwości pasma…"), [this] { editBand(); });
    add(bar, "actUsunPasmo", QStringLiteral("Usuń pasmo"), [this] { model.removeBand(page(), canvas->currentBand); });
    // Reordering bands of one kind: from the canvas's context menu.
    auto *bandOrder = new QMenu(q);
    // This menu is not shown itself. It gives the two actions a home, and showContextMenu() takes
    // them from commands by name.
    for (const bool up : {true, false})
        add(bandOrder, up ? "actPasmoWyzej" : "actPasmoNizej",
            up ? QStringLiteral("Pasmo wyżej") : QStringLiteral("Pasmo niżej"), [this, up] {
                // The current band follows the one that moved: band 3 moved up becomes band 2.
                // When the move is refused the index stays.
                if (model.moveBand(page(), canvas->currentBand, up))
                    canvas->currentBand += up ? -1 : 1;
            });
    bar->addSeparator();
    add(
        bar, "actCofnij", QStringLiteral("Cofnij"), [this] { model.undo(); }, std::nullopt, QKeySequence::Undo);
    add(
        bar, "actPonow", QStringLiteral("Ponów"), [this] { model.redo(); }, std::nullopt, QKeySequence::Redo);
    add(
        bar, "actWytnij", QStringLiteral("Wytnij"),
        [this] {
            // Removes only what was copied successfully, so a failed copy does not cost the user
            // the objects. Copying leaves the design alone, so the cut is a single undo step.
            if (model.copy())
                model.removeObjects(model.selection());
        },
        std::nullopt, QKeySequence::Cut);
    add(
        bar, "actKopiuj", QStringLiteral("Kopiuj"), [this] { model.copy(); }, std::nullopt, QKeySequence::Copy);
    add(
        bar, "actWklej", QStringLiteral("Wklej"), [this] { model.paste(); }, std::nullopt, QKeySequence::Paste);
    add(bar, "actUsun", QStringLiteral("Usuń"), [this] { model.removeObjects(model.selection()); });
    add(bar, "actWyrazenie", QStringLiteral("Wyrażenie…"), [this] { editExpression(); });
    bar->addSeparator();
    // The align and size tools act on the selection, the current object giving the measure.
    using A = DesignModel::Align;
    static const struct
    {
        const char *id;
        const char *title;
        A how;
    } aligns[] = {
        {"actWyrownajDoLewej", "Do lewej", A::Left},
        {"actWyrownajDoPrawej", "Do prawej", A::Right},
        {"actWyrownajDoGory", "Do góry", A::Top},
        {"actWyrownajDoDolu", "Do dołu", A::Bottom},
        {"actTaSamaSzerokosc", "Ta sama szerokość", A::SameWidth},
        {"actTaSamaWysokosc", "Ta sama wysokość", A::SameHeight},
    };
    alignMenu = new QMenu(QStringLiteral("Wyrównaj"), q);
    // The selection is read when the command runs, not here. Its first name is the current object,
    // whose edge or size the others take over.
    for (const auto &a : aligns)
        add(alignMenu, a.id, QString::fromUtf8(a.title), [this, how = a.how] { model.align(model.selection(), how); });
    // The button has no guard and stays enabled; enableSelectionCommands() switches the entries
    // inside instead. The context menu shows this same menu.
    addMenu(bar, "actWyrownaj", QStringLiteral("Wyrównaj"), alignMenu);
}

void ReportDesigner::Private::buildViewTools(QToolBar *bar)
{
    bar->addSeparator();
    auto *zoom = new QComboBox;
    zoom->setObjectName(QStringLiteral("cbSkala"));
    // The item's data holds the factor for setZoom(), so 75 is stored as 0.75 and the label never
    // has to be parsed.
    for (const int percent : {50, 75, 100, 150, 200})
        zoom->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    // Selects 100%. This comes before the connection, so the canvas is not called while the dialog
    // is being built.
    zoom->setCurrentIndex(2);
    QObject::connect(zoom, &QComboBox::currentIndexChanged, q,
                     [this, zoom] { canvas->setZoom(zoom->currentData().toDouble()); });
    bar->addWidget(zoom);
    auto *grid = new QSpinBox;
    grid->setObjectName(QStringLiteral("edSiatka"));
    grid->setRange(0, 50);
    grid->setPrefix(QStringLiteral("Siatka: "));
    // Shown in place of the minimum, 0, which the model takes as "no grid".
    grid->setSpecialValueText(QStringLiteral("Siatka: brak"));
    grid->setValue(int(model.grid()));
    QObject::connect(grid, &QSpinBox::valueChanged, q, [this](int value) {
        model.setGrid(value);
        // setGrid() only stores the number and emits no signal, so the canvas has to be told to
        // repaint.
        canvas->update();
    });
    bar->addWidget(grid);
}

// The point is in screen coordinates, as QMenu::exec() expects. The menu lives only for this call
// and borrows actions that the dialog owns, so their enabled state is the same as in the tool bar.
void ReportDesigner::Private::showContextMenu(const QPoint &at)
{
    QMenu menu(q);
    const bool onObject = !model.selection().isEmpty();
    const char *const objectCommands[] = {"actWyrazenie", "actWytnij", "actKopiuj", "actUsun"};
    const char *const bandCommands[] = {"actWlasciwosciPasma", "actPasmoWyzej", "actPasmoNizej", "actUsunPasmo"};
    for (const char *id : objectCommands)
        if (onObject)
            menu.addAction(commands.at(QLatin1String(id)));
    menu.addAction(commands.at(QStringLiteral("actWklej")));
    // Aligning needs a second object besides the one that gives the measure.
    if (model.selection().size() > 1)
        menu.addMenu(alignMenu);
    if (canvas->currentBand >= 0) {
        menu.addSeparator();
        for (const char *id : bandCommands)
            menu.addAction(commands.at(QLatin1String(id)));
    }
    menu.exec(at);
}

// Handles only commands without a guard. A guarded command enabled here would come back with the
// next selection despite its restriction.
void ReportDesigner::Private::enableSelectionCommands()
{
    const qsizetype selected = model.selection().size();
    for (QAction *align : alignMenu->actions())
        align->setEnabled(selected > 1);
    for (const char *id : {"actWytnij", "actKopiuj", "actUsun"})
        commands.at(QLatin1String(id))->setEnabled(selected > 0);
    // With no selection the name is empty and there is no object, hence the null check below. Only
    // texts and barcodes have an expression to edit.
    const Memo *memo = model.object(model.selected());
    commands.at(QStringLiteral("actWyrazenie"))
        ->setEnabled(memo && (memo->kind == ObjectKind::Text || memo->kind == ObjectKind::Barcode));
}

// Runs after each change of the design, including undo and opening a file, when pages and bands
// may have vanished. The page and band indexes are corrected first, because the canvas and the
// property editor rely on them.
void ReportDesigner::Private::refresh()
{
    // Without the blocker, clear() would report index -1, and the handler in build() would go to
    // page 0 and forget the current band.
    const QSignalBlocker block(pages);
    pages->clear();
    for (const Page &p : model.design().pages)
        pages->addItem(p.name.isEmpty() ? QStringLiteral("Strona") : p.name);
    // Stays on the same page if it still exists, else goes to the last one: with page 2 current
    // and two pages left the index becomes 1. Without pages the index is -1 and the next line
    // makes it page 0.
    pages->setCurrentIndex(std::min(canvas->page, int(pages->count()) - 1));
    canvas->page = std::max(0, int(pages->currentIndex()));
    // The page is tested first, so that the bands of a page that does not exist are not looked up.
    if (canvas->page >= model.design().pages.size()
        || canvas->currentBand >= model.design().pages[canvas->page].bands.size())
        canvas->currentBand = -1;
    canvas->refit();
    // The tree is filled again only when the variables differ, not after every small edit of an
    // object.
    if (model.design().variables != treeVariables) {   // declared, undone, opened
        treeVariables = model.design().variables;
        tree->fill(report, model.design());
    }
    commands.at(QStringLiteral("actCofnij"))->setEnabled(model.canUndo());
    commands.at(QStringLiteral("actPonow"))->setEnabled(model.canRedo());
    showProperties();
}

void ReportDesigner::Private::showProperties()
{
    enableSelectionCommands();
    const ObjectPlace at = model.find(model.selected());
    // The data name of the object's band goes along, because the editor lists that data's fields
    // when the object names no dataset of its own.
    properties->show(model.object(model.selected()),
                     at.valid() ? model.design().pages[at.page].bands[at.band].dataName : QString());
    // A new selection alone does not come through refresh(), so the canvas is repainted here.
    canvas->update();
}

// Applies the editor to the whole selection in one setObjects() call, so one Undo takes everything
// back. The current object gets all the edited values, the others only what was changed.
void ReportDesigner::Private::applyProperties()
{
    const Memo *memo = model.object(model.selected());
    if (!memo)
        return;
    // The changes go to the other selected objects of the same kind too.
    const Memo changed = properties->edited(*memo);
    // The current object goes first, paired with its old name, by which the model finds it; the
    // new name is inside the changed object.
    QList<QPair<QString, Memo>> values{{memo->name, changed}};
    // Holds the name after the edit, since a renamed object would no longer be found under the old
    // one.
    QStringList selection{changed.name};
    for (const QString &name : model.selection().mid(1)) {
        // Objects of another kind stay selected, although they receive no changes.
        selection << name;
        if (const Memo *other = model.object(name); other->kind == memo->kind)
            values.append({name, detail::carried(*memo, changed, *other)});
    }
    // The selection is set again because the model may now know the current object by a new name.
    // If the call is refused the design is unchanged, so *memo can still be compared; without any
    // edits there is no warning.
    if (model.setObjects(values))
        model.setSelection(selection);
    else if (changed != *memo)
        warn(QStringLiteral("Nazwa „%1” jest już używana.").arg(changed.name));
}

void ReportDesigner::Private::insertObject(ObjectKind kind)
{
    const Design &d = model.design();
    // An object must lie in a band, so without a page or a band there is nothing to insert into.
    if (page() >= d.pages.size() || d.pages[page()].bands.isEmpty())
        return;
    // Where the band was clicked last, else its top-left corner.
    const bool clicked = canvas->currentBand >= 0;
    const int band = clicked ? canvas->currentBand : 0;
    const Band &target = d.pages[page()].bands[band];
    Memo memo;
    memo.kind = kind;
    memo.width = kind == ObjectKind::Line ? 100 : 120;
    // A line is flat. Other objects are at most 20 high and never higher than the band: in a band
    // of 12 they get 12. This also keeps the upper bound of the clamp below from going under zero.
    memo.height = kind == ObjectKind::Line ? 0 : std::min(20.0, target.height);
    if (clicked) {   // inside the band
        memo.left = std::max(0.0, model.snap(canvas->clickPoint.x()));
        // The click is measured on the page and the object within its band, so the band's top is
        // subtracted. With a grid of 4, a click at 148 in a band with top 100 and height 50 gives
        // 48, and an object 20 high is moved up to 30 to fit.
        memo.top = std::clamp(model.snap(canvas->clickPoint.y() - target.top), 0.0, target.height - memo.height);
    }
    if (kind == ObjectKind::Text)
        memo.font = DesignDefaults::font();   // the other kinds carry no font in a template
    if (kind == ObjectKind::Barcode)
        memo.barcodeType = QStringLiteral("Code128");
    model.insertObject(page(), band, memo);
}

// The dialog tries out expressions on copies of the design, and the model is changed only once,
// when the dialog is accepted.
void ReportDesigner::Private::editExpression()
{
    const Memo *memo = model.object(model.selected());
    if (!memo || (memo->kind != ObjectKind::Text && memo->kind != ObjectKind::Barcode))
        return;
    const ObjectPlace at = model.find(memo->name);
    // Builds a copy of the design in which just this object's text differs, so the model and its
    // history are not touched. The place found above holds as long as the dialog leaves the model
    // alone.
    const auto withText = [&](const QString &text) {
        Design design = model.design();
        design.pages[at.page].bands[at.band].memos[at.index].text = text;
        return design;
    };
    detail::DesignExpression dialog(
        report, model.design(), memo->text, [&](const QString &text) { return trial(withText(text), nullptr); }, q);
    // The name is copied because memo points into the design that setObject() is about to replace.
    // The object passed along lives in a temporary design, which lasts until the call has
    // returned.
    if (rtl::execDialog(dialog) == QDialog::Accepted)
        model.setObject(QString(memo->name), withText(dialog.text()).pages[at.page].bands[at.band].memos[at.index]);
}

void ReportDesigner::Private::editPage()
{
    if (page() >= model.design().pages.size())
        return;
    Page value = model.design().pages[page()];
    // The prefix is needed: inside this method the plain name would find the method itself, not
    // the dialog function. The other edit methods do the same.
    if (detail::editPage(q, value))
        model.setPage(page(), value);
}

// Works on a copy of the band and gives it to the model only when the dialog confirms, so
// cancelling leaves no undo step.
void ReportDesigner::Private::editBand()
{
    const Design &d = model.design();
    const int b = canvas->currentBand;
    if (page() >= d.pages.size() || b < 0 || b >= d.pages[page()].bands.size())
        return;
    Band value = d.pages[page()].bands[b];
    // The dialog gets the names of the other bands on the page; the band's own name is left out.
    QStringList bandNames;
    for (const Band &band : d.pages[page()].bands)
        if (band.name != value.name)
            bandNames << band.name;
    if (detail::editBand(q, value, report.dataNames(), bandNames))
        model.setBand(page(), b, value);
}

void ReportDesigner::Private::editOptions()
{
    ReportOptions value = model.design().options;
    if (detail::editOptions(q, value))
        model.setOptions(value);
}

void ReportDesigner::Private::editVariables()
{
    QList<Variable> value = model.design().variables;
    if (!detail::editVariables(q, value))
        return;
    // If the variables differ, the change signal makes refresh() fill the data tree again.
    model.setVariables(value);
}

void ReportDesigner::Private::editData()
{
    QStringList value = model.design().dataSets;
    if (detail::editDataSets(q, value, report.dataNames()))
        model.setDataSets(value);
}

void ReportDesigner::Private::openFile()
{
    const QString path = templateDialog(q, rtl::FileDialogRequest::Mode::Open, QStringLiteral("Otwórz szablon"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    Design read;
    QString error;
    // Reads at most one byte more than the limit: enough to tell a file that is too long from one
    // of exactly the permitted size, without loading the rest. The template goes into a fresh
    // Design, so an error leaves the edited one as it is.
    if (!readTemplate(file.read(kTemplateMaxBytes + 1), read, error)) {
        warn(error);
        return;
    }
    model.reset(read);
}

void ReportDesigner::Private::saveFile()
{
    const QString path = templateDialog(q, rtl::FileDialogRequest::Mode::Save, QStringLiteral("Zapisz szablon"));
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and puts it in place of the target only in commit(), so
    // a failed write leaves an existing template intact. What is saved is the design being edited,
    // not the one in the report.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeTemplate(model.design())) < 0 || !file.commit())
        warn(QStringLiteral("Nie można zapisać pliku %1.").arg(path));
}

ReportDesigner::ReportDesigner(Report &report, QWidget *parent)
    : QDialog(parent),
      d(std::make_unique<Private>(this, report))
{
    setObjectName(QStringLiteral("ReportDesigner"));
    // Called once d is set, because the commands it connects come back through the dialog's own
    // methods, which use d.
    d->build();
}

ReportDesigner::~ReportDesigner()
{
    // Private, and the run inside it, goes before the base class deletes the preview widget, so
    // the preview must let go of its pointer first.
    d->preview->setReport(nullptr);
}

// Replaces the former restrictions as a whole: a command that is no longer restricted is enabled
// again. refresh() and enableSelectionCommands() do not touch guarded commands, so the state set
// here lasts.
void ReportDesigner::setRestrictions(const DesignerRestrictions &restrictions)
{
    d->restrictions = restrictions;
    for (const auto &[id, command] : d->guarded)
        d->commands.at(id)->setEnabled(!restrictions.test(size_t(command)));
    // The canvas is told separately, as it does not go through the commands.
    d->canvas->insertAllowed = !restrictions.test(size_t(DesignerCommand::InsertObjects));
}

DesignModel &ReportDesigner::model() const
{
    return d->model;
}

// Returns null for an unknown name, unlike the lookups inside the dialog.
QAction *ReportDesigner::command(const QString &name) const
{
    const auto it = d->commands.find(name);
    return it == d->commands.end() ? nullptr : it->second;
}

QWidget *ReportDesigner::canvas() const
{
    return d->canvas;
}

QPoint ReportDesigner::canvasPoint(const QPointF &designPoint) const
{
    return d->canvas->toCanvas(designPoint).toPoint();
}

QTreeWidget *ReportDesigner::dataTree() const
{
    return d->tree;
}

QListWidget *ReportDesigner::problemList() const
{
    return d->problems;
}

ReportPreview *ReportDesigner::preview() const
{
    return d->preview;
}

QStringList ReportDesigner::Private::trial(const Design &design, PreparedReport *prepared)
{
    // The report runs the design in its place, then gets its own design back.
    Design kept = report.design();
    // The report works only on its own design, so the trial design takes its place during the run.
    // The result and the problems are both collected before the report's design is put back.
    report.design() = design;
    const PreparedReport &run = report.prepare();
    if (prepared)
        *prepared = run;
    QStringList found = report.problems();
    report.design() = std::move(kept);
    return found;
}

void ReportDesigner::runTrial()
{
    // Tests the edited design, including changes not yet applied to the report. The list is
    // emptied first, so it shows the problems of this run alone.
    const QStringList problems = d->trial(d->model.design(), &d->trialRun);
    d->problems->clear();
    d->problems->addItems(problems);
    d->preview->setReport(&d->trialRun);
}

// Cancel, Escape and closing the window all end up here, while OK goes through accept(). The user
// is asked only if the edited design differs from the report's, and the preset answer is No.
void ReportDesigner::reject()
{
    // Changes are only dropped when the user says so.
    if (d->model.design() != d->report.design()
        && rtl::messageBox({kTitle, QStringLiteral("Porzucić zmiany w szablonie?"), rtl::MessageKind::Question,
                            rtl::MessageButtons::YesNo, rtl::MessageAnswer::No})
            != rtl::MessageAnswer::Yes)
        return;
    // The base class is named explicitly, since a plain reject() would call this method again.
    QDialog::reject();
}

// Copies the design and leaves the model as it is, so editing can go on afterwards; until the next
// change reject() closes without asking.
void ReportDesigner::applyToReport()
{
    d->report.design() = d->model.design();
}

}   // namespace vyn::report
