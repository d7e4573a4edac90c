// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDesigner.h"

#include "Barcode.h"
#include "DesignModel.h"
#include "Report.h"
#include "ReportPreview.h"
#include "TemplateXml.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace vyn::report {

namespace {

// Builds the template editor dialog: a data tree, a page canvas, a property form, a problem list
// and a trial preview around one DesignModel. Toolbar commands, canvas gestures and forms change
// the design through the model's methods; its changed signal runs refresh() and selectionChanged
// runs showProperties(), which reload the widgets. The report's own design is replaced by
// applyToReport(), which the OK button calls, and for the length of a trial by runTrial().
// kInsertMime ties the tree's drags to the canvas's drops.
const QString kInsertMime = QStringLiteral("application/x-vyn-report-insert");
// Side in pixels of the resize square at an object's bottom right corner; paintObject() draws it
// and mousePressEvent() tests the press against it.
constexpr double kHandle = 6;

// Memo tops count from the band's top, lefts from the page's: a band at 100 with a memo top of 5
// and height 20 gives y 105 to 125. normalized() turns a negative size around, so width -30 at
// left 50 becomes 20 to 50, and painting and hit tests get a regular rectangle.
QRectF objectRect(const Band &band, const Memo &memo)
{
    return QRectF(memo.left, band.top + memo.top, memo.width, memo.height).normalized();
}

// The data tree: inserts travel as their [...] text.
class DataTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    QStringList mimeTypes() const override { return {kInsertMime}; }
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override
    {
        // Dataset, category and heading nodes carry no insert in UserRole. They give an empty
        // string here, and the null result makes the view start no drag.
        const QString insert = items.isEmpty() ? QString() : items.first()->data(0, Qt::UserRole).toString();
        if (insert.isEmpty())
            return nullptr;
        auto *mime = new QMimeData;
        mime->setData(kInsertMime, insert.toUtf8());
        // The plain text copy lets the same drag be dropped in an ordinary text field, such as the
        // expression editor of the property form.
        mime->setText(insert);
        return mime;
    }
};

// One page of the design at 1 pixel a report unit: bands as strips, objects inside them.
class Canvas : public QWidget
{
public:
    Canvas(DesignModel &model, QWidget *parent) : QWidget(parent), m_model(model)
    {
        setObjectName(QStringLiteral("canvas"));
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
        setAutoFillBackground(true);
    }

    int page = 0;
    int currentBand = -1;
    bool insertAllowed = true;

    void refit()
    {
        const Design &d = m_model.design();
        if (page >= d.pages.size())
            page = 0;
        // Height runs 20 units past the lowest band edge but not under 200: bands ending at 340
        // give 360, then 361 pixels with the closing border.
        double bottom = 200;
        if (page < d.pages.size())
            for (const Band &b : d.pages[page].bands)
                bottom = std::max(bottom, b.top + b.height + 20);
        const double width = page < d.pages.size() ? d.pages[page].width() : 800;
        setFixedSize(int(width) + 1, int(bottom) + 1);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const Design &d = m_model.design();
        if (page >= d.pages.size())
            return;
        const QList<Band> &bands = d.pages[page].bands;
        // Strips and objects go band by band, so a later band covers what overhangs from an
        // earlier one. objectAt() walks the same lists backwards to match this order.
        for (int b = 0; b < bands.size(); ++b) {
            const Band &band = bands[b];
            const QRectF strip(0, band.top, width() - 1, band.height);
            p.fillRect(strip, b == currentBand ? QColor(0xdd, 0xe8, 0xf8) : QColor(0xf2, 0xf2, 0xf2));
            p.setPen(QColor(0x90, 0x90, 0x90));
            p.drawRect(strip);
            p.drawText(strip.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignTop, band.name);
            for (const Memo &memo : band.memos)
                paintObject(p, band, memo);
        }
    }

    void paintObject(QPainter &p, const Band &band, const Memo &memo) const
    {
        QRectF r = objectRect(band, memo);
        const bool current = memo.name.compare(m_model.selected(), Qt::CaseInsensitive) == 0;
        // A drag is shown by changing a local rectangle; the model hears of it at release. With a
        // delta of (8, 4) a 50 by 20 object is painted 8 to the right and 4 lower when moved, or
        // as 58 by 24 when resized.
        if (current && m_dragging)
            r = m_resizing ? r.adjusted(0, 0, m_delta.x(), m_delta.y()) : r.translated(m_delta);
        if (memo.fill.isValid())
            p.fillRect(r, memo.fill);
        p.setPen(QPen(current ? QColor(0x20, 0x60, 0xd0) : QColor(0x60, 0x60, 0x60), 1,
                      current ? Qt::SolidLine : Qt::DotLine));
        // A line is the diagonal of its rectangle, so height 0 makes it horizontal and width 0
        // vertical.
        if (memo.kind == ObjectKind::Line)
            p.drawLine(r.topLeft(), r.bottomRight());
        else
            p.drawRect(r);
        if (memo.kind == ObjectKind::Text || memo.kind == ObjectKind::Barcode) {
            QFont font(memo.font.family);
            // QFont takes only point sizes above zero, so a size of zero is painted at 1.
            font.setPointSizeF(std::max(1.0, memo.font.size));
            font.setBold(memo.font.bold);
            font.setItalic(memo.font.italic);
            p.setFont(font);
            p.setPen(memo.font.color);
            // The clip ends with restore(); left in place it would cut the objects painted next.
            p.save();
            p.setClipRect(r);
            p.drawText(r.adjusted(2, 0, -2, 0), int(memo.alignment) | Qt::TextWordWrap,
                       memo.dataField.isEmpty() ? memo.text : memo.dataField);
            p.restore();
        }
        if (current)
            p.fillRect(QRectF(r.right() - kHandle, r.bottom() - kHandle, kHandle, kHandle), QColor(0x20, 0x60, 0xd0));
    }

    // The topmost object under the point; "" when none.
    QString objectAt(const QPointF &point) const
    {
        const Design &d = m_model.design();
        if (page >= d.pages.size())
            return {};
        const QList<Band> &bands = d.pages[page].bands;
        // Backwards means last painted first. The rectangle grows by 1 on each side, since a line
        // of height 0 would contain no point: 100 by 0 becomes 102 by 2.
        for (int b = int(bands.size()) - 1; b >= 0; --b)
            for (int i = int(bands[b].memos.size()) - 1; i >= 0; --i)
                if (objectRect(bands[b], bands[b].memos[i]).adjusted(-1, -1, 1, 1).contains(point))
                    return bands[b].memos[i].name;
        return {};
    }

    // Picks the band and the object under the cursor. Any button selects, but just the left one
    // starts a drag, and a press outside the objects selects the empty name.
    void mousePressEvent(QMouseEvent *event) override
    {
        setFocus();
        const QPointF at = event->position();
        currentBand = m_model.bandAt(page, at);
        m_model.select(objectAt(at));
        const Memo *memo = m_model.object(m_model.selected());
        m_dragging = memo && event->button() == Qt::LeftButton;
        if (m_dragging) {
            const ObjectPlace place = m_model.find(memo->name);
            const QRectF r = objectRect(m_model.design().pages[page].bands[place.band], *memo);
            // Decided once at the press and kept for the whole gesture, so the cursor may leave
            // the handle while resizing. The extra unit takes in the object's border.
            m_resizing = QRectF(r.right() - kHandle, r.bottom() - kHandle, kHandle + 1, kHandle + 1).contains(at);
            m_start = at;
            m_delta = {};
        }
        update();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_dragging)
            return;
        m_delta = event->position() - m_start;
        update();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!m_dragging)
            return;
        // Cleared before the canvas paints again; otherwise paintObject() would add m_delta to a
        // position that already includes it.
        m_dragging = false;
        const QPointF delta = event->position() - m_start;
        const QString name = m_model.selected();
        if (m_resizing)
            m_model.resizeObject(name, delta.x(), delta.y());
        else
            m_model.moveObject(name, delta.x(), delta.y());
        update();
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const QString name = m_model.selected();
        // With a grid of 4 an arrow moves the object by 4, and Shift with Right widens it by 4;
        // grid 0 falls back to steps of 1.
        const double step = m_model.grid() > 0 ? m_model.grid() : 1;
        double dx = 0, dy = 0;
        switch (event->key()) {
        case Qt::Key_Left: dx = -step; break;
        case Qt::Key_Right: dx = step; break;
        case Qt::Key_Up: dy = -step; break;
        case Qt::Key_Down: dy = step; break;
        case Qt::Key_Delete: m_model.removeObject(name); return;
        // Unused keys go to the base class, which ignores them so that they reach the parent;
        // Escape can still close the dialog this way.
        default: QWidget::keyPressEvent(event); return;
        }
        if (name.isEmpty())
            return;
        if (event->modifiers() & Qt::ShiftModifier)
            m_model.resizeObject(name, dx, dy);
        else
            m_model.moveObject(name, dx, dy);
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (insertAllowed && event->mimeData()->hasFormat(kInsertMime))
            event->acceptProposedAction();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        // Acceptance follows the cursor: where bandAt() finds no band the drop is refused, and
        // over a band it is taken again.
        if (insertAllowed && m_model.bandAt(page, event->position()) >= 0)
            event->acceptProposedAction();
        else
            event->ignore();
    }

    void dropEvent(QDropEvent *event) override
    {
        const int band = m_model.bandAt(page, event->position());
        if (!insertAllowed || band < 0)
            return;
        const QString insert = QString::fromUtf8(event->mimeData()->data(kInsertMime));
        if (m_model.insertText(page, band, event->position(), insert))
            event->acceptProposedAction();
    }

private:
    DesignModel &m_model;
    bool m_dragging = false;
    bool m_resizing = false;
    QPointF m_start;
    // Offset from m_start in canvas pixels, which equal report units, so no scaling is needed when
    // it is applied to an object.
    QPointF m_delta;
};

// A modal form of labelled fields with OK and Cancel; true when accepted.
bool editForm(QWidget *parent, const QString &title, const QList<QPair<QString, QWidget *>> &fields)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *form = new QFormLayout(&dialog);
    for (const auto &[label, field] : fields)
        form->addRow(label, field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted;
}

QDoubleSpinBox *spin(double value, double min, double max)
{
    auto *box = new QDoubleSpinBox;
    // The range must come before the value: a fresh QDoubleSpinBox ends at 99.99, so a width of
    // 120 set first would be cut to 99.99.
    box->setRange(min, max);
    box->setDecimals(2);
    box->setValue(value);
    return box;
}

QCheckBox *check(bool value)
{
    auto *box = new QCheckBox;
    box->setChecked(value);
    return box;
}

QLineEdit *line(const QString &value)
{
    return new QLineEdit(value);
}

// Flags of an object and of its font the property editor shows as check boxes.
const struct
{
    const char *label;
    // Member pointers let one loop read and write the flags: memo.*flag is the bool of that row. A
    // new check box needs just a new row here.
    bool Memo::*flag;
} kObjectFlags[] = {
    {"Zawijanie", &Memo::wordWrap}, {"Rozciąganie", &Memo::stretch}, {"Przycinanie", &Memo::clipped},
    {"Wyrażenia", &Memo::expressions}, {"Widoczny", &Memo::visible},
};
// fontFlags is filled in this order, and box i is later matched with row i, as objectFlags is with
// the table above.
const struct
{
    const char *label;
    bool Font::*flag;
} kFontFlags[] = {
    {"Pogrubienie", &Font::bold}, {"Kursywa", &Font::italic}, {"Podkreślenie", &Font::underline},
};
// Rows are in the order of the alignment list, whose index serves directly as the row number in
// showProperties() and applyProperties().
const struct
{
    const char *title;
    Qt::Alignment align;
} kAlignments[] = {
    {"do lewej", Qt::AlignLeft}, {"do środka", Qt::AlignHCenter}, {"do prawej", Qt::AlignRight},
    {"wyjustuj", Qt::AlignJustify},
};

} // namespace

// Holds the dialog's state and its widgets. The widgets belong to their Qt parents and the
// pointers are just for access; the model and the trial report are owned here and go before the
// widgets do.
struct ReportDesigner::Private
{
    ReportDesigner *q;
    Report &report;
    DesignModel model;
    DesignerRestrictions restrictions;
    // Toolbar actions by object name. refresh() and setRestrictions() look names up with at(),
    // which throws on an unknown one.
    std::map<QString, QAction *> commands;
    std::map<QString, DesignerCommand> guarded;
    Canvas *canvas = nullptr;
    DataTree *tree = nullptr;
    QListWidget *problems = nullptr;
    ReportPreview *preview = nullptr;
    QTabWidget *tabs = nullptr;
    QComboBox *pages = nullptr;
    // Result of the last trial run; the preview is given its address, so it must live as long as
    // the preview uses it.
    PreparedReport trial;

    // Property editor of the current object.
    QLineEdit *name = nullptr;
    QPlainTextEdit *text = nullptr;
    QDoubleSpinBox *left = nullptr;
    QDoubleSpinBox *top = nullptr;
    QDoubleSpinBox *width = nullptr;
    QDoubleSpinBox *height = nullptr;
    QComboBox *formatKind = nullptr;
    QLineEdit *format = nullptr;
    QLineEdit *fontName = nullptr;
    QDoubleSpinBox *fontSize = nullptr;
    QComboBox *alignment = nullptr;
    QComboBox *barcodeType = nullptr;
    std::vector<QCheckBox *> objectFlags;
    std::vector<QCheckBox *> fontFlags;
    QWidget *properties = nullptr;

    Private(ReportDesigner *owner, Report &r) : q(owner), report(r), model(r.design()) {}

    // Creates a toolbar action and records it under id, so id must be unique or the earlier action
    // can't be found any more. With a guard, setRestrictions() can disable the action; without one
    // it is left alone.
    QAction *add(QToolBar *bar, const char *id, const QString &title, std::function<void()> run,
                 std::optional<DesignerCommand> guard = std::nullopt, const QKeySequence &keys = {})
    {
        auto *action = bar->addAction(title);
        action->setObjectName(QLatin1String(id));
        action->setShortcut(keys);
        QObject::connect(action, &QAction::triggered, q, [run = std::move(run)] { run(); });
        commands[action->objectName()] = action;
        if (guard)
            guarded[action->objectName()] = *guard;
        return action;
    }

    int page() const { return canvas->page; }

    void build();
    void buildCommands(QToolBar *bar);
    QWidget *buildProperties();
    void fillTree();
    void refresh();
    void showProperties();
    void applyProperties();
    void insertObject(ObjectKind kind);
    void editPage();
    void editBand();
    void editOptions();
    void editVariables();
    void editData();
    void openFile();
    void saveFile();
};

// Builds the widgets, then the commands, then connects the model, and fills everything last.
// refresh() needs that order: it uses the page list, the canvas, the property fields and the undo
// and redo actions.
void ReportDesigner::Private::build()
{
    q->setWindowTitle(QStringLiteral("Projektant szablonu"));
    q->resize(1200, 800);
    auto *layout = new QVBoxLayout(q);
    auto *bar = new QToolBar(q);
    bar->setObjectName(QStringLiteral("tbProjektant"));
    layout->addWidget(bar);
    auto *split = new QSplitter(q);
    layout->addWidget(split, 1);

    tree = new DataTree(split);
    tree->setObjectName(QStringLiteral("tvDane"));
    tree->setHeaderLabel(QStringLiteral("Dane"));
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragOnly);

    tabs = new QTabWidget(split);
    auto *designPane = new QWidget;
    auto *designLayout = new QVBoxLayout(designPane);
    pages = new QComboBox;
    pages->setObjectName(QStringLiteral("cbStrona"));
    designLayout->addWidget(pages);
    auto *scroll = new QScrollArea;
    canvas = new Canvas(model, scroll);
    scroll->setWidget(canvas);
    designLayout->addWidget(scroll, 1);
    tabs->addTab(designPane, QStringLiteral("Projekt"));
    preview = new ReportPreview;
    tabs->addTab(preview, QStringLiteral("Podgląd"));

    auto *side = new QSplitter(Qt::Vertical, split);
    side->addWidget(buildProperties());
    problems = new QListWidget;
    problems->setObjectName(QStringLiteral("lbProblemy"));
    side->addWidget(problems);
    split->setStretchFactor(1, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    QObject::connect(buttons, &QDialogButtonBox::accepted, q, [this] {
        // The report gets the design before accept() closes the dialog, so a caller waiting for
        // the result finds it in place. Cancel skips this step and the report keeps its design.
        q->applyToReport();
        q->accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, q, &QDialog::reject);
    layout->addWidget(buttons);

    buildCommands(bar);
    QObject::connect(pages, &QComboBox::currentIndexChanged, q, [this](int index) {
        // An emptied list reports index -1, which max() turns into page 0.
        canvas->page = std::max(0, index);
        canvas->refit();
    });
    QObject::connect(&model, &DesignModel::changed, q, [this] { refresh(); });
    QObject::connect(&model, &DesignModel::selectionChanged, q, [this] { showProperties(); });
    fillTree();
    refresh();
}

void ReportDesigner::Private::buildCommands(QToolBar *bar)
{
    using C = DesignerCommand;
    add(bar, "actNowyRaport", QStringLiteral("Nowy"), [this] {
        Design fresh;
        // The new design keeps the chosen datasets, while variables and options start from their
        // defaults.
        fresh.dataSets = model.design().dataSets;
        fresh.pages.append(DesignDefaults::page());
        model.reset(fresh);
    }, C::NewReport);
    add(bar, "actOtworz", QStringLiteral("Otwórz…"), [this] { openFile(); }, C::OpenReport);
    add(bar, "actZapisz", QStringLiteral("Zapisz jako plik…"), [this] { saveFile(); }, C::SaveReport);
    add(bar, "actPodglad", QStringLiteral("Podgląd"), [this] {
        q->runTrial();
        tabs->setCurrentWidget(preview);
    }, C::PreviewReport);
    bar->addSeparator();
    add(bar, "actNowaStrona", QStringLiteral("Nowa strona"), [this] { model.addPage(); }, C::NewPage);
    add(bar, "actUsunStrone", QStringLiteral("Usuń stronę"), [this] { model.removePage(page()); }, C::DeletePage);
    add(bar, "actOpcjeStrony", QStringLiteral("Opcje strony…"), [this] { editPage(); }, C::PageOptions);
    add(bar, "actZmienne", QStringLiteral("Zmienne…"), [this] { editVariables(); }, C::EditVariables);
    add(bar, "actOpcjeRaportu", QStringLiteral("Opcje raportu…"), [this] { editOptions(); }, C::ReportOptions);
    add(bar, "actDaneRaportu", QStringLiteral("Dane raportu…"), [this] { editData(); }, C::ReportData);
    bar->addSeparator();
    static const struct { const char *id; const char *title; ObjectKind kind; } inserts[] = {
        {"actWstawTekst", "Tekst", ObjectKind::Text},
        {"actWstawObraz", "Obraz", ObjectKind::Picture},
        {"actWstawLinie", "Linia", ObjectKind::Line},
        {"actWstawProstokat", "Prostokąt", ObjectKind::Rectangle},
        {"actWstawKod", "Kod kreskowy", ObjectKind::Barcode},
    };
    for (const auto &insert : inserts)
        add(bar, insert.id, QString::fromUtf8(insert.title), [this, kind = insert.kind] { insertObject(kind); },
            C::InsertObjects);
    auto *bandMenu = new QMenu(q);
    static const struct { const char *title; BandKind kind; } bandKinds[] = {
        {"Tytuł raportu", BandKind::ReportTitle}, {"Nagłówek strony", BandKind::PageHeader},
        {"Nagłówek kolumn", BandKind::ColumnHeader}, {"Nagłówek danych", BandKind::Header},
        {"Dane główne", BandKind::MasterData}, {"Dane szczegółowe", BandKind::DetailData},
        {"Stopka danych", BandKind::Footer}, {"Nagłówek grupy", BandKind::GroupHeader},
        {"Stopka grupy", BandKind::GroupFooter}, {"Podsumowanie", BandKind::Summary},
        {"Stopka strony", BandKind::PageFooter},
    };
    for (const auto &kind : bandKinds)
        QObject::connect(bandMenu->addAction(QString::fromUtf8(kind.title)), &QAction::triggered, q,
                         [this, k = kind.kind] { model.addBand(page(), k); });
    // Its own handler does nothing; the menu entries add the bands. Guarding this action closes
    // the way to the whole menu.
    add(bar, "actDodajPasmo", QStringLiteral("Pasmo"), [] {}, C::InsertObjects)->setMenu(bandMenu);
    add(bar, "actWlasciwosciPasma", QStringLiteral("Właściwości pasma…"), [this] { editBand(); });
    add(bar, "actUsunPasmo", QStringLiteral("Usuń pasmo"), [this] { model.removeBand(page(), canvas->currentBand); });
    bar->addSeparator();
    add(bar, "actCofnij", QStringLiteral("Cofnij"), [this] { model.undo(); }, std::nullopt, QKeySequence::Undo);
    add(bar, "actPonow", QStringLiteral("Ponów"), [this] { model.redo(); }, std::nullopt, QKeySequence::Redo);
    add(bar, "actKopiuj", QStringLiteral("Kopiuj"), [this] { model.copy(); }, std::nullopt, QKeySequence::Copy);
    add(bar, "actWklej", QStringLiteral("Wklej"), [this] { model.paste(); }, std::nullopt, QKeySequence::Paste);
    // No shortcut is set here: the canvas handles the Delete key itself, so pressing it in a text
    // field edits the text and leaves the object alone.
    add(bar, "actUsun", QStringLiteral("Usuń"), [this] { model.removeObject(model.selected()); });
    add(bar, "actSprawdz", QStringLiteral("Sprawdź"), [this] { q->runTrial(); });
}

// Builds the form that showProperties() fills and applyProperties() reads. Typing changes nothing
// in the model until the Zastosuj button is clicked.
QWidget *ReportDesigner::Private::buildProperties()
{
    properties = new QWidget;
    properties->setObjectName(QStringLiteral("paWlasciwosci"));
    auto *form = new QFormLayout(properties);
    name = new QLineEdit;
    name->setObjectName(QStringLiteral("edNazwa"));
    text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("edWyrazenie"));
    left = spin(0, -100000, 100000);
    top = spin(0, -100000, 100000);
    width = spin(0, 0, 100000);
    height = spin(0, 0, 100000);
    formatKind = new QComboBox;
    formatKind->setObjectName(QStringLiteral("cbRodzajFormatu"));
    // The order must follow the numbers of FormatKind, because the list index is cast straight to
    // and from it.
    formatKind->addItems({QStringLiteral("brak"), QStringLiteral("liczba"), QStringLiteral("data i czas")});
    format = new QLineEdit;
    format->setObjectName(QStringLiteral("edFormat"));
    auto *apply = new QPushButton(QStringLiteral("Zastosuj"));
    apply->setObjectName(QStringLiteral("btZastosuj"));
    form->addRow(QStringLiteral("Nazwa"), name);
    form->addRow(QStringLiteral("Tekst"), text);
    form->addRow(QStringLiteral("Lewa"), left);
    form->addRow(QStringLiteral("Góra"), top);
    form->addRow(QStringLiteral("Szerokość"), width);
    form->addRow(QStringLiteral("Wysokość"), height);
    form->addRow(QStringLiteral("Format"), formatKind);
    form->addRow(QStringLiteral("Wzór formatu"), format);
    fontName = new QLineEdit;
    fontName->setObjectName(QStringLiteral("edCzcionka"));
    fontSize = spin(10, 0.5, 1000);
    fontSize->setObjectName(QStringLiteral("edRozmiar"));
    form->addRow(QStringLiteral("Czcionka"), fontName);
    form->addRow(QStringLiteral("Rozmiar"), fontSize);
    alignment = new QComboBox;
    for (const auto &a : kAlignments)
        alignment->addItem(QString::fromUtf8(a.title));
    form->addRow(QStringLiteral("Wyrównanie"), alignment);
    barcodeType = new QComboBox;
    barcodeType->addItems(barcodeTypes());
    form->addRow(QStringLiteral("Rodzaj kodu"), barcodeType);
    for (const auto &f : kFontFlags) {
        fontFlags.push_back(new QCheckBox(QString::fromUtf8(f.label)));
        form->addRow(fontFlags.back());
    }
    for (const auto &f : kObjectFlags) {
        objectFlags.push_back(new QCheckBox(QString::fromUtf8(f.label)));
        form->addRow(objectFlags.back());
    }
    form->addRow(apply);
    QObject::connect(apply, &QPushButton::clicked, q, [this] { applyProperties(); });
    return properties;
}

// Rebuilds the tree from the report's datasets and the design's variables. Leaf items hold the
// insert text that a drag carries; parent items hold none.
void ReportDesigner::Private::fillTree()
{
    tree->clear();
    for (const QString &data : report.dataNames()) {
        auto *set = new QTreeWidgetItem(tree, {data});
        for (const QString &alias : report.data(data)->visibleAliases()) {
            auto *field = new QTreeWidgetItem(set, {alias});
            // Dataset Faktury with field Kwota gives [Faktury."Kwota"]. Both values go in one
            // arg() call, so a percent sign with a digit in a name isn't taken for a placeholder.
            field->setData(0, Qt::UserRole, QStringLiteral("[%1.\"%2\"]").arg(data, alias));
        }
    }
    auto *variables = new QTreeWidgetItem(tree, {QStringLiteral("Zmienne")});
    std::map<QString, QTreeWidgetItem *> categories;
    for (const Variable &v : model.design().variables) {
        // A reference to the map's own slot: a new category starts as null, gets its node below,
        // and later variables of that category find it there.
        QTreeWidgetItem *&category = categories[v.category];
        if (!category)
            category = new QTreeWidgetItem(variables, {v.category});
        new QTreeWidgetItem(category, {v.name});
        category->child(category->childCount() - 1)->setData(0, Qt::UserRole, QStringLiteral("[%1]").arg(v.name));
    }
}

void ReportDesigner::Private::refresh()
{
    // Without the block, clear() would report index -1 and the connected lambda would set
    // canvas->page to 0, losing the shown page on each change.
    const QSignalBlocker block(pages);
    pages->clear();
    for (const Page &p : model.design().pages)
        pages->addItem(p.name.isEmpty() ? QStringLiteral("Strona") : p.name);
    pages->setCurrentIndex(std::min(canvas->page, int(pages->count()) - 1));
    canvas->refit();
    // These two actions have no guard, so enabling them here can't lift a restriction.
    commands.at(QStringLiteral("actCofnij"))->setEnabled(model.canUndo());
    commands.at(QStringLiteral("actPonow"))->setEnabled(model.canRedo());
    showProperties();
}

void ReportDesigner::Private::showProperties()
{
    const Memo *memo = model.object(model.selected());
    properties->setEnabled(memo);
    // With nothing selected a default Memo fills the disabled form, so the text and number fields
    // don't keep the previous object's values.
    const Memo shown = memo ? *memo : Memo();
    name->setText(shown.name);
    text->setPlainText(shown.text);
    left->setValue(shown.left);
    top->setValue(shown.top);
    width->setValue(shown.width);
    height->setValue(shown.height);
    formatKind->setCurrentIndex(int(shown.format.kind));
    format->setText(shown.format.pattern);
    fontName->setText(shown.font.family);
    fontSize->setValue(shown.font.size);
    // Left is the fallback when no horizontal flag is set. Vertical bits match no row: AlignRight
    // with AlignVCenter ends at index 2.
    alignment->setCurrentIndex(0);
    for (int i = 0; i < int(std::size(kAlignments)); ++i)
        if (shown.alignment & kAlignments[i].align)
            alignment->setCurrentIndex(i);
    barcodeType->setCurrentText(shown.barcodeType);
    barcodeType->setEnabled(shown.kind == ObjectKind::Barcode);
    for (size_t i = 0; i < fontFlags.size(); ++i)
        fontFlags[i]->setChecked(shown.font.*kFontFlags[i].flag);
    for (size_t i = 0; i < objectFlags.size(); ++i)
        objectFlags[i]->setChecked(shown.*kObjectFlags[i].flag);
    canvas->update();
}

// Reads the whole form before calling the model, because a changed signal runs showProperties()
// and would overwrite fields not yet read.
void ReportDesigner::Private::applyProperties()
{
    const Memo *memo = model.object(model.selected());
    if (!memo)
        return;
    // A copy keeps the parts the form doesn't show, such as fill and dataField.
    Memo changed = *memo;
    changed.name = name->text().trimmed();
    changed.text = text->toPlainText();
    changed.left = left->value();
    changed.top = top->value();
    changed.width = width->value();
    changed.height = height->value();
    changed.format = {FormatKind(formatKind->currentIndex()), format->text()};
    changed.font.family = fontName->text().trimmed();
    changed.font.size = fontSize->value();
    // The list gives the horizontal part and the vertical bits are carried over. AlignRight with
    // AlignBottom and the first entry chosen gives AlignLeft with AlignBottom.
    changed.alignment = (memo->alignment & Qt::AlignVertical_Mask) | kAlignments[alignment->currentIndex()].align;
    // For other kinds the list is disabled and may still show an earlier object's type, so it is
    // not read.
    if (memo->kind == ObjectKind::Barcode)
        changed.barcodeType = barcodeType->currentText();
    for (size_t i = 0; i < fontFlags.size(); ++i)
        changed.font.*kFontFlags[i].flag = fontFlags[i]->isChecked();
    for (size_t i = 0; i < objectFlags.size(); ++i)
        changed.*kObjectFlags[i].flag = objectFlags[i]->isChecked();
    // The old name finds the object, so a rename takes the same call. The warning needs both a
    // refusal and a real difference, so applying an unedited form stays silent. After a success
    // memo isn't read again, because && stops first.
    if (!model.setObject(memo->name, changed) && changed != *memo)
        QMessageBox::warning(q, q->windowTitle(), QStringLiteral("Nazwa „%1” jest już używana.").arg(changed.name));
}

void ReportDesigner::Private::insertObject(ObjectKind kind)
{
    const Design &d = model.design();
    if (page() >= d.pages.size() || d.pages[page()].bands.isEmpty())
        return;
    const int band = canvas->currentBand >= 0 ? canvas->currentBand : 0;
    Memo memo;
    memo.kind = kind;
    // A line starts 100 wide and 0 high, so it is horizontal. Other kinds start 120 wide and 20
    // high, or as high as a lower band: a band of 12 gives 12.
    memo.width = kind == ObjectKind::Line ? 100 : 120;
    memo.height = kind == ObjectKind::Line ? 0 : std::min(20.0, d.pages[page()].bands[band].height);
    memo.font = DesignDefaults::font();
    if (kind == ObjectKind::Barcode)
        memo.barcodeType = QStringLiteral("Code128");
    model.insertObject(page(), band, memo);
}

void ReportDesigner::Private::editPage()
{
    if (page() >= model.design().pages.size())
        return;
    // Works on a copy, so Cancel leaves the model as it was, and the page's bands stay in the
    // value.
    Page value = model.design().pages[page()];
    auto *paper = new QComboBox;
    for (const auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        paper->addItem(QPageSize::key(id), QVariant::fromValue(int(id)));
    paper->setCurrentText(QPageSize::key(value.pageSize.id()));
    auto *orientation = new QComboBox;
    orientation->addItems({QStringLiteral("pionowa"), QStringLiteral("pozioma")});
    orientation->setCurrentIndex(value.orientation == QPageLayout::Landscape ? 1 : 0);
    const QMarginsF m = value.margins;
    QDoubleSpinBox *margins[] = {spin(m.left(), 0, 500), spin(m.top(), 0, 500), spin(m.right(), 0, 500),
                                 spin(m.bottom(), 0, 500)};
    if (!editForm(q, QStringLiteral("Opcje strony"),
                  {{QStringLiteral("Papier"), paper}, {QStringLiteral("Orientacja"), orientation},
                   {QStringLiteral("Margines lewy [mm]"), margins[0]}, {QStringLiteral("Margines górny [mm]"), margins[1]},
                   {QStringLiteral("Margines prawy [mm]"), margins[2]},
                   {QStringLiteral("Margines dolny [mm]"), margins[3]}}))
        return;
    value.pageSize = QPageSize(QPageSize::PageSizeId(paper->currentData().toInt()));
    value.orientation = orientation->currentIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    value.margins = QMarginsF(margins[0]->value(), margins[1]->value(), margins[2]->value(), margins[3]->value());
    model.setPage(page(), value);
}

void ReportDesigner::Private::editBand()
{
    const Design &d = model.design();
    const int b = canvas->currentBand;
    // currentBand comes from an earlier press and may be -1 or lie past the bands of the page now
    // shown, so it is checked against that page.
    if (page() >= d.pages.size() || b < 0 || b >= d.pages[page()].bands.size())
        return;
    // The copy also carries what the form leaves out, such as the band's objects and its top.
    Band value = d.pages[page()].bands[b];
    auto *bandName = line(value.name);
    auto *bandHeight = spin(value.height, 0, 100000);
    auto *dataSet = new QComboBox;
    dataSet->addItems(QStringList{QString()} + report.dataNames());
    dataSet->setCurrentText(value.dataName);
    auto *headerOf = line(value.headerOf);
    auto *footerOf = line(value.footerOf);
    auto *condition = line(value.condition);
    auto *outline = line(value.outlineText);
    auto *drillDown = check(value.drillDown);
    auto *stretch = check(value.stretch);
    auto *keepTogether = check(value.keepTogether);
    auto *startNewPage = check(value.startNewPage);
    auto *visible = check(value.visible);
    if (!editForm(q, QStringLiteral("Właściwości pasma"),
                  {{QStringLiteral("Nazwa"), bandName}, {QStringLiteral("Wysokość"), bandHeight},
                   {QStringLiteral("Dane"), dataSet}, {QStringLiteral("Nagłówek pasma"), headerOf},
                   {QStringLiteral("Stopka pasma"), footerOf}, {QStringLiteral("Warunek grupy"), condition},
                   {QStringLiteral("Tekst konspektu"), outline}, {QStringLiteral("Rozwijanie"), drillDown},
                   {QStringLiteral("Rozciąganie"), stretch}, {QStringLiteral("Razem na stronie"), keepTogether},
                   {QStringLiteral("Od nowej strony"), startNewPage}, {QStringLiteral("Widoczne"), visible}}))
        return;
    value.name = bandName->text().trimmed();
    value.height = bandHeight->value();
    value.dataName = dataSet->currentText();
    value.headerOf = headerOf->text().trimmed();
    value.footerOf = footerOf->text().trimmed();
    value.condition = condition->text();
    value.outlineText = outline->text();
    value.drillDown = drillDown->isChecked();
    value.stretch = stretch->isChecked();
    value.keepTogether = keepTogether->isChecked();
    value.startNewPage = startNewPage->isChecked();
    value.visible = visible->isChecked();
    model.setBand(page(), b, value);
}

void ReportDesigner::Private::editOptions()
{
    ReportOptions value = model.design().options;
    auto *description = line(value.description);
    auto *twoPass = check(value.twoPass);
    auto *copies = new QSpinBox;
    // The range is set first and clamps the stored value, so a count of 0 shows as 1.
    copies->setRange(1, 999);
    copies->setValue(value.copies);
    if (!editForm(q, QStringLiteral("Opcje raportu"),
                  {{QStringLiteral("Opis"), description}, {QStringLiteral("Dwa przebiegi"), twoPass},
                   {QStringLiteral("Liczba kopii"), copies}}))
        return;
    value.description = description->text();
    value.twoPass = twoPass->isChecked();
    value.copies = copies->value();
    model.setOptions(value);
}

void ReportDesigner::Private::editVariables()
{
    // One "category;name" a line.
    QStringList lines;
    for (const Variable &v : model.design().variables)
        lines << v.category + QLatin1Char(';') + v.name;
    auto *edit = new QPlainTextEdit(lines.join(QLatin1Char('\n')));
    if (!editForm(q, QStringLiteral("Zmienne"), {{QStringLiteral("Kategoria;nazwa"), edit}}))
        return;
    QList<Variable> variables;
    for (const QString &l : edit->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Everything after the first semicolon is the name: A;B;C gives category A and name B;C. A
        // line with no semicolon has an empty name and is skipped, and ;Suma gives a variable
        // without a category.
        const QString category = l.section(QLatin1Char(';'), 0, 0).trimmed();
        const QString variable = l.section(QLatin1Char(';'), 1).trimmed();
        if (!variable.isEmpty())
            variables.append({category, variable});
    }
    model.setVariables(variables);
    // The tree isn't part of refresh(), so the edited variables appear there through this call.
    fillTree();
}

void ReportDesigner::Private::editData()
{
    // The datasets the template reads, from those the form gives.
    QList<QPair<QString, QWidget *>> fields;
    std::vector<QCheckBox *> boxes;
    for (const QString &data : report.dataNames()) {
        boxes.push_back(check(model.design().dataSets.contains(data)));
        fields.append({data, boxes.back()});
    }
    if (!editForm(q, QStringLiteral("Dane raportu"), fields))
        return;
    QStringList chosen;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            chosen << fields[int(i)].first;
    model.setDataSets(chosen);
}

void ReportDesigner::Private::openFile()
{
    const QString path = QFileDialog::getOpenFileName(q, QStringLiteral("Otwórz szablon"), {},
                                                      QStringLiteral("Szablony (*.xml)"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    // Parsed into a local design first, so a template that can't be read leaves the current one
    // untouched.
    Design read;
    QString error;
    // Reading stops one byte past kTemplateMaxBytes, so a huge file isn't loaded whole, yet the
    // data handed over is still longer than the limit.
    if (!readTemplate(file.read(kTemplateMaxBytes + 1), read, error)) {
        QMessageBox::warning(q, q->windowTitle(), error);
        return;
    }
    model.reset(read);
}

void ReportDesigner::Private::saveFile()
{
    const QString path = QFileDialog::getSaveFileName(q, QStringLiteral("Zapisz szablon"), {},
                                                      QStringLiteral("Szablony (*.xml)"));
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target at commit(). A failure in any
    // of the three steps leaves an existing template as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeTemplate(model.design())) < 0 || !file.commit())
        QMessageBox::warning(q, q->windowTitle(), QStringLiteral("Nie można zapisać pliku %1.").arg(path));
}

// Creating Private and building the widgets are two steps: d is already set when build() runs, so
// handlers that call methods of q can rely on it.
ReportDesigner::ReportDesigner(Report &report, QWidget *parent)
    : QDialog(parent), d(std::make_unique<Private>(this, report))
{
    setObjectName(QStringLiteral("ReportDesigner"));
    d->build();
}

ReportDesigner::~ReportDesigner()
{
    // Private, with the trial report in it, is destroyed as a member, while the preview widget
    // lives until the QDialog base deletes its children. Dropping the pointer here keeps the
    // preview from holding a report that is gone.
    d->preview->setReport(nullptr);
}

// A set bit forbids the command. A later call starts afresh: the guarded actions are enabled or
// disabled again from the new set.
void ReportDesigner::setRestrictions(const DesignerRestrictions &restrictions)
{
    d->restrictions = restrictions;
    for (const auto &[id, command] : d->guarded)
        d->commands.at(id)->setEnabled(!restrictions.test(size_t(command)));
    // Drops from the tree don't pass through an action, so the canvas gets the same rule as a
    // flag.
    d->canvas->insertAllowed = !restrictions.test(size_t(DesignerCommand::InsertObjects));
}

DesignModel &ReportDesigner::model() const
{
    return d->model;
}

// Unknown names give null, so callers must check.
QAction *ReportDesigner::command(const QString &name) const
{
    const auto it = d->commands.find(name);
    return it == d->commands.end() ? nullptr : it->second;
}

QWidget *ReportDesigner::canvas() const
{
    return d->canvas;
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

void ReportDesigner::runTrial()
{
    // The report runs the design in its place, then gets its own design back.
    Design kept = d->report.design();
    d->report.design() = d->model.design();
    d->trial = d->report.prepare();
    // Taken before the design is put back, so the list belongs to the trial run.
    const QStringList problems = d->report.problems();
    d->report.design() = std::move(kept);
    d->problems->clear();
    d->problems->addItems(problems);
    // The trial object is overwritten in place and keeps its address, so the preview is told after
    // each run that there is a new result.
    d->preview->setReport(&d->trial);
}

void ReportDesigner::applyToReport()
{
    d->report.design() = d->model.design();
}

} // namespace vyn::report
