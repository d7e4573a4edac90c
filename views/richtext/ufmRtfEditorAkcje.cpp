// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the rich-text editor frame: one table of actions, the toolbars and the menus
// built from it, and the check states that follow the text at the caret.

#include "ufmRtfEditor.h"
#include "ufmRtfEditorWewn.h"
#include "vynRtfTextEdit.h"

#include "TextImages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <algorithm>
#include <functional>
#include <iterator>

using vyn::views::RtfTextEdit;

namespace rtfeditor {

// Builds the editor's commands and the toolbars and menus that show them. The akcje... methods
// return rows of OpisAkcji; budujAkcje turns each row into a QAction, files it by name in d->akcje
// and adds it to the frame. budujPaski and budujMenu only place those same objects, so budujAkcje
// has to run before them. A triggered action runs its row's handler against RichViewEdit1, often
// through the small helpers for characters, paragraphs and cells. After that, odswiezStanAkcji
// reads the formats at the caret again and sets check marks and enabled states. The Kategoria
// value stays on each action as a property, which groups the menus and marks the table commands.
enum class Kategoria { Plik, Edycja, Tekst, Akapit, Lista, Wstaw, Tabela, Rozne, Kierunek };

// One row of the action table. The rows below are brace-initialised by position, so the order of
// the fields is part of the contract: a field added in the middle shifts the values of every row.
struct OpisAkcji
{
    // Becomes the object name and the key in d->akcje, so it has to be unique: a second row with
    // the same name would replace the first one in the lookup. It is read as Latin-1, while tekst
    // and glif are read as UTF-8.
    const char *nazwa;
    Kategoria kategoria;
    const char *tekst;
    // Shortcut in portable text form, such as "Ctrl+N". An empty string means none; a null pointer
    // is not allowed, because budujAkcje reads the first character without a test.
    const char *skrot;
    const char *glif;   // the toolbar picture: a few letters, or "#n" for a style picture
    // Makes the action checkable. A row with true also needs an entry in odswiezStanAkcji if its
    // mark is to follow the text at the caret.
    bool przelacznik;
    // Runs on every trigger and captures the editor pointer by value. It works on the cursor and
    // formats of that moment and does not look at the check state of the action.
    std::function<void()> wykonaj;
};

}   // namespace rtfeditor

using rtfeditor::Kategoria;
using rtfeditor::OpisAkcji;

namespace {

// A toolbar picture drawn from a few letters, so that every command has one without an icon theme.
QIcon ikonaZLiter(const QString &litery, const QFont &bazowa)
{
    // A new pixmap has undefined contents, so it is made transparent before anything is drawn. Its
    // 20 by 20 pixels match the icon size that budujPaski gives its toolbars.
    QPixmap obraz(20, 20);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = bazowa;
    // One or two characters are drawn 12 pixels high, three or more only 8 pixels, so that longer
    // labels still fit the 20 pixel square.
    f.setPixelSize(litery.size() > 2 ? 8 : 12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(obraz.rect(), Qt::AlignCenter, litery);
    return QIcon(obraz);
}

// Null when the caret stands outside a table. The table handlers test this first, since a shortcut
// or a direct trigger can reach them without passing through a menu.
QTextTable *tabelaRtfEditorAkcje(QTextEdit *e)
{
    return e->textCursor().currentTable();
}

// The cells the selection covers (the caret's cell without a selection): first row, rows, first column, columns.
struct Obszar
{
    // The order of the fields matters: obszar fills them by position with row, row span, column
    // and column span. The defaults describe no area at all, so loops over wierszy and kolumn run
    // zero times.
    int wiersz = -1, wierszy = 0, kolumna = -1, kolumn = 0;
};

// Gives the table commands one notion of "current cells", whether the user selected a block of
// cells or only placed the caret. Outside a table the default area comes back, with index -1 and
// count 0.
Obszar obszar(QTextEdit *e)
{
    Obszar o;
    QTextTable *t = tabelaRtfEditorAkcje(e);
    if (!t)
        return o;
    const QTextCursor c = e->textCursor();
    // A complex selection is one that covers two or more table cells. Text selected inside a
    // single cell does not count and falls to the other branch, which takes the whole cell.
    if (c.hasComplexSelection()) {
        c.selectedTableCells(&o.wiersz, &o.wierszy, &o.kolumna, &o.kolumn);
    } else {
        // The spans are used instead of 1, so that a merged cell counts with all it covers. With
        // the caret in a cell that starts at row 1, column 0 and spans two rows, the area is rows
        // 1 to 2, and deleting rows removes both.
        const QTextTableCell komorka = t->cellAt(c);
        o = {komorka.row(), komorka.rowSpan(), komorka.column(), komorka.columnSpan()};
    }
    return o;
}

// Applies f to the format of each cell in the current area and writes the result back. The functor
// gets a copy of the cell's existing format, so properties it does not touch keep their values.
// Without a table nothing happens.
template <typename F>
void dlaKomorek(QTextEdit *e, F f)
{
    QTextTable *t = tabelaRtfEditorAkcje(e);
    const Obszar o = obszar(e);
    if (!t)
        return;
    for (int r = o.wiersz; r < o.wiersz + o.wierszy; ++r)
        for (int k = o.kolumna; k < o.kolumna + o.kolumn; ++k) {
            QTextTableCell komorka = t->cellAt(r, k);
            // cellAt answers the same merged cell for every position it covers, while its row()
            // and column() name only its top left corner. A cell spanning rows 1 to 2 and columns
            // 0 to 1 is met four times but changed once, at (1, 0); otherwise f would run on it
            // repeatedly.
            if (komorka.row() == r && komorka.column() == k) {
                QTextTableCellFormat format = komorka.format().toTableCellFormat();
                f(format);
                komorka.setFormat(format);
            }
        }
}

// Sets the width of the chosen edges in the current cells; edges whose flag is false stay as they
// are. A width of 0 takes the chosen edges away, which is how the "no borders" command uses it.
void ustawKrawedzie(QTextEdit *e, bool lewa, bool prawa, bool gorna, bool dolna, double grubosc)
{
    dlaKomorek(e, [&](QTextTableCellFormat &f) {
        if (lewa)
            f.setLeftBorder(grubosc);
        if (prawa)
            f.setRightBorder(grubosc);
        if (gorna)
            f.setTopBorder(grubosc);
        if (dolna)
            f.setBottomBorder(grubosc);
        // A width alone needs a line style to be drawn with, so a solid style goes with each edge
        // that gets one. For width 0 the style is left untouched, since nothing is drawn.
        if (grubosc > 0) {
            if (lewa)
                f.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            if (prawa)
                f.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            if (gorna)
                f.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            if (dolna)
                f.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        }
    });
    // Collapsed borders make neighbouring cells share one line and let the edges set on a cell
    // take precedence over the grid of the table. This is a property of the whole table, so it is
    // set once, outside the loop over cells.
    if (QTextTable *t = tabelaRtfEditorAkcje(e)) {
        QTextTableFormat format = t->format();
        format.setBorderCollapse(true);
        t->setFormat(format);
    }
}

// The common road for paragraph commands. f edits a copy of the block format at the cursor's
// position, and that complete format is then set on the blocks the selection touches, or on the
// caret's block without a selection. With several paragraphs selected they all receive this one
// format.
void zmienAkapit(QTextEdit *e, const std::function<void(QTextBlockFormat &)> &f)
{
    QTextCursor c = e->textCursor();
    QTextBlockFormat format = c.blockFormat();
    f(format);
    c.setBlockFormat(format);
}

// The common road for character commands that derive the new value from the current one, such as
// toggles and size steps. The value is worked out once from the format at the caret, so a
// selection with mixed formatting ends up uniform in the changed property.
void zmienZnaki(QTextEdit *e, const std::function<void(QTextCharFormat &)> &f)
{
    QTextCharFormat format;
    const QTextCharFormat biezacy = e->currentCharFormat();
    format = biezacy;
    f(format);
    // Only what changed is merged, so that the other properties of the selection stay.
    QTextCharFormat zmiana;
    // The comparison runs over the properties present after f, so f has to set values rather than
    // clear them: a removed property would not show up here. Switching italics off works because
    // setFontItalic(false) stores an explicit false that differs from the earlier true.
    const auto wlasciwosci = format.properties();
    for (auto it = wlasciwosci.cbegin(); it != wlasciwosci.cend(); ++it)
        if (biezacy.property(it.key()) != it.value())
            zmiana.setProperty(it.key(), it.value());
    // With a selection the change goes into the selected text; without one it becomes the format
    // of the text typed next.
    e->mergeCurrentCharFormat(zmiana);
}

// Works as a switch: if the caret's list already has this style, the selected paragraphs leave it,
// otherwise a list of this style is created. A numbered list therefore becomes a bulleted one in
// one step when bullets are asked for.
void przelaczListe(QTextEdit *e, QTextListFormat::Style styl)
{
    QTextCursor c = e->textCursor();
    if (QTextList *lista = c.currentList(); lista && lista->format().style() == styl) {
        // Released: the paragraphs leave the list.
        const QTextBlock pierwszy = e->document()->findBlock(c.selectionStart());
        // The end block is fixed before the loop because the loop walks with next() and has to
        // handle the last paragraph before it stops. When nothing is selected both ends are the
        // caret's block and the loop runs once.
        const QTextBlock ostatni = e->document()->findBlock(c.selectionEnd());
        for (QTextBlock b = pierwszy; b.isValid(); b = b.next()) {
            if (b.textList())
                b.textList()->remove(b);
            QTextCursor k(b);
            QTextBlockFormat f = k.blockFormat();
            // Removing a block from a list gives the list's indentation to the block itself.
            // Setting the indent to 0 brings the paragraph back to the margin; without this it
            // would stay shifted.
            f.setIndent(0);
            k.setBlockFormat(f);
            if (b == ostatni)
                break;
        }
        return;
    }
    QTextListFormat format;
    format.setStyle(styl);
    c.createList(format);
}

// Text that is already all upper case becomes lower case, everything else becomes upper case:
// "Abc" gives "ABC", and the next call gives "abc". Text without letters, such as "123", passes
// through unchanged.
QString zmienWielkosc(const QString &tekst)
{
    return tekst == tekst.toUpper() ? tekst.toLower() : tekst.toUpper();
}

// Steps along Qt's standard sizes, which are listed in ascending order, so the first hit in the
// search direction is the nearest one. From 12 the next larger size is 14; a size between two
// entries, such as 11.5, moves to 12 or to 11.
int nastepnyRozmiar(double obecny, bool wiekszy)
{
    const QList<int> rozmiary = QFontDatabase::standardSizes();
    if (wiekszy) {
        for (int r : rozmiary)
            if (r > obecny)
                return r;
        // Above the largest standard size there is no list to follow, so the size grows by 2
        // points each time: 72 becomes 74.
        return int(obecny) + 2;
    }
    for (auto it = rozmiary.crbegin(); it != rozmiary.crend(); ++it)
        if (*it < obecny)
            return *it;
    // Below the smallest standard size it shrinks by 1 point, and never under 1: 6 becomes 5, and
    // 1 stays 1.
    return std::max(1, int(obecny) - 1);
}

// Colour chosen while the tool button that invoked the action stays pressed.
QColor wybierzKolor(QAction *akcja, const QColor &poczatkowy, const QString &tytul)
{
    // Stays null for an action that sits in no toolbar, such as the document colour or fill
    // commands; the dialog then opens without a button being pressed.
    QToolButton *przycisk = nullptr;
    for (QObject *o : akcja->associatedObjects())
        if (auto *pasek = qobject_cast<QToolBar *>(o))
            przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(akcja));
    if (przycisk)
        przycisk->setDown(true);
    // The dialog blocks until the user is done. On cancel it returns an invalid colour, which
    // callers have to test with isValid() before they change anything.
    const QColor kolor = QColorDialog::getColor(poczatkowy, QApplication::activeWindow(), tytul);
    if (przycisk)
        przycisk->setDown(false);
    return kolor;
}

// One filter for opening, saving, exporting and inserting files. Groups are separated by two
// semicolons, and the first one covers all the formats together.
const QString kFiltrPlikow = QStringLiteral("Dokumenty (*.html *.htm *.rtf *.odt *.txt);;HTML (*.html *.htm);;RTF "
                                            "(*.rtf);;OpenDocument (*.odt);;Tekst (*.txt)");

}   // namespace

// Null for a name that no row of the table defines, and for every name until budujAkcje has filled
// the map. Several callers in this unit use the result without a test, so a renamed action has to
// be renamed in the toolbar and context menu lists too.
QAction *TfmRtfEditor::Prywatne::akcja(const char *nazwa) const
{
    const auto it = akcje.find(QString::fromLatin1(nazwa));
    return it == akcje.end() ? nullptr : it->second;
}

QAction *TfmRtfEditor::action(const QString &name) const
{
    const auto it = d->akcje.find(name);
    return it == d->akcje.end() ? nullptr : it->second;
}

// File
std::vector<OpisAkcji> TfmRtfEditor::akcjePliku(RtfTextEdit *e)
{
    // Prints with the page layout kept in d->uklad, handed to the printer before the dialog opens
    // so that the dialog starts from it. Changes made in the print dialog hold for that one job;
    // only the page setup command writes back to d->uklad.
    auto druk = [this, e](bool zDialogiem) {
        QPrinter drukarka(QPrinter::HighResolution);
        drukarka.setPageLayout(d->uklad);
        if (zDialogiem) {
            QPrintDialog dialog(&drukarka, this);
            if (dialog.exec() != QDialog::Accepted)
                return;
        }
        e->document()->print(&drukarka);
    };
    // Shared by Save as, Export and the first Save of a new document, which differ only in the
    // title of the file dialog. An empty path ends it without saving.
    auto zapiszJako = [this](const QString &tytul) {
        const QString sciezka = rtfeditor::wybierzPlik(true, tytul, kFiltrPlikow);
        if (!sciezka.isEmpty())
            SaveFile(sciezka);
    };
    using K = Kategoria;
    return {
        {"rvActionNew1", K::Plik, "&Nowy", "Ctrl+N", "#new", false,
         [this, e] {
             e->clear();
             // Forgetting the path makes the next Save ask for a name; otherwise an emptied
             // document would be written over the file opened before.
             d->plik.clear();
         }},
        {"rvActionOpen1", K::Plik, "&Otwórz...", "Ctrl+O", "#open", false,
         [this] {
             const QString sciezka = rtfeditor::wybierzPlik(false, QStringLiteral("Otwórz"), kFiltrPlikow);
             if (!sciezka.isEmpty())
                 OpenFile(sciezka);
         }},
        {"rvActionSave1", K::Plik, "&Zapisz", "Ctrl+S", "#save", false,
         [this, zapiszJako] {
             // A document without a path takes the Save as road, so the same command serves new
             // and opened documents.
             if (d->plik.isEmpty())
                 zapiszJako(QStringLiteral("Zapisz jako"));
             else
                 SaveFile(d->plik);
         }},
        {"rvActionSaveAs1", K::Plik, "Zapisz &jako...", "", "", false,
         [zapiszJako] { zapiszJako(QStringLiteral("Zapisz jako")); }},
        {"rvActionExport1", K::Plik, "&Eksportuj...", "", "", false,
         [zapiszJako] { zapiszJako(QStringLiteral("Eksportuj")); }},
        {"rvActionPrintPreview1", K::Plik, "Podgląd &wydruku", "", "Pv", false,
         [this, e] {
             QPrinter drukarka(QPrinter::HighResolution);
             drukarka.setPageLayout(d->uklad);
             QPrintPreviewDialog podglad(&drukarka, this);
             // The preview does not hold pages of its own: it asks for them by this signal, also
             // again after the user changes the page settings in it. The connection has to exist
             // before exec(), or the preview would stay blank.
             connect(&podglad, &QPrintPreviewDialog::paintRequested, e, [e](QPrinter *p) { e->document()->print(p); });
             podglad.exec();
         }},
        {"rvActionPrint1", K::Plik, "&Drukuj...", "Ctrl+P", "", false, [druk] { druk(true); }},
        {"rvActionQuickPrint1", K::Plik, "Drukuj &szybko", "", "#print", false, [this] { Print(); }},
        {"rvActionPageSetup1", K::Plik, "Ustawienia &strony...", "", "", false,
         [this] {
             // This printer object only carries the layout into the dialog and back out. Nothing
             // is printed, and on cancel d->uklad keeps its former value.
             QPrinter drukarka;
             drukarka.setPageLayout(d->uklad);
             QPageSetupDialog dialog(&drukarka, this);
             if (dialog.exec() == QDialog::Accepted)
                 d->uklad = drukarka.pageLayout();
         }},
    };
}

// Edit
std::vector<OpisAkcji> TfmRtfEditor::akcjeEdycji(RtfTextEdit *e)
{
    using K = Kategoria;
    return {
        {"rvActionCut1", K::Edycja, "Wy&tnij", "Ctrl+X", "✂", false, [e] { e->cut(); }},
        {"rvActionCopy1", K::Edycja, "&Kopiuj", "Ctrl+C", "Ko", false, [e] { e->copy(); }},
        {"rvActionPaste1", K::Edycja, "&Wklej", "Ctrl+V", "Wk", false, [e] { e->paste(); }},
        {"rvActionPasteAsText1", K::Edycja, "Wklej jako &tekst", "Ctrl+Shift+V", "", false,
         [e] { e->wstawDane(QApplication::clipboard()->mimeData(), true); }},
        {"rvActionPasteSpecial1", K::Edycja, "Wklej &specjalnie...", "", "", false,
         [e] {
             const QMimeData *dane = QApplication::clipboard()->mimeData();
             if (!dane)
                 return;
             // Pairs the label shown in the list with the clipboard type behind it. The user's
             // choice comes back as the label, which is later matched to find the type.
             struct Wariant
             {
                 QString opis;
                 QString typ;
             };
             // The order here is the order of the list, and the first type present on the
             // clipboard is preselected. Plain text stands last, so richer formats are offered
             // before it.
             const Wariant warianty[] = {{QStringLiteral("Tekst sformatowany (HTML)"), QStringLiteral("text/html")},
                                         {QStringLiteral("Tekst sformatowany (RTF)"), QStringLiteral("text/rtf")},
                                         {QStringLiteral("Obraz"), QStringLiteral("application/x-qt-image")},
                                         {QStringLiteral("Tekst"), QStringLiteral("text/plain")}};
             QStringList opisy;
             for (const Wariant &w : warianty)
                 if (dane->hasFormat(w.typ) || (w.typ.endsWith(QLatin1String("image")) && dane->hasImage()))
                     opisy << w.opis;
             bool ok = false;
             const QString wybor = QInputDialog::getItem(e, QStringLiteral("Wklej specjalnie"),
                                                         QStringLiteral("Wklej jako:"), opisy, 0, false, &ok);
             if (!ok)
                 return;
             // A fresh container with just the chosen format. If the whole clipboard were passed
             // on, the editor would see all its formats again and the user's choice would have no
             // effect.
             QMimeData jeden;
             for (const Wariant &w : warianty)
                 if (w.opis == wybor) {
                     // An image is handed over as a decoded image object through setImageData, not
                     // as raw bytes, because on the clipboard it may have no data under this type
                     // name.
                     if (w.typ.endsWith(QLatin1String("image")))
                         jeden.setImageData(dane->imageData());
                     else
                         jeden.setData(w.typ, dane->data(w.typ));
                 }
             // The flag is true only for the plain text entry, the same value that "paste as text"
             // passes.
             e->wstawDane(&jeden, wybor == QLatin1String("Tekst"));
         }},
        {"rvActionSelectAll1", K::Edycja, "Zaznacz w&szystko", "Ctrl+A", "", false, [e] { e->selectAll(); }},
        {"rvActionUndo1", K::Edycja, "&Cofnij", "Ctrl+Z", "#undo", false, [e] { e->undo(); }},
        {"rvActionRedo1", K::Edycja, "&Ponów", "Ctrl+Y", "#redo", false, [e] { e->redo(); }},
        {"rvActionFind1", K::Edycja, "&Znajdź...", "Ctrl+F", "#find", false,
         [this, e] {
             bool ok = false;
             const QString tekst = QInputDialog::getText(e, QStringLiteral("Znajdź"), QStringLiteral("Szukany tekst:"),
                                                         QLineEdit::Normal, d->szukany, &ok);
             if (ok && !tekst.isEmpty()) {
                 // Remembered before the search, even if the text is not found, so that F3 repeats
                 // it and the next dialog opens with it. The search runs forward from the caret.
                 d->szukany = tekst;
                 if (!e->find(tekst))
                     QApplication::beep();
             }
         }},
        {"rvActionFindNext1", K::Edycja, "Znajdź &następny", "F3", "", false,
         [this, e] {
             if (d->szukany.isEmpty())
                 return;
             // Searches on from the caret and, if that fails, once more from the start of the
             // document. With a single match that is already selected, the first search fails and
             // the second finds the same place again; the beep sounds only when both fail.
             if (!e->find(d->szukany)) {
                 e->moveCursor(QTextCursor::Start);
                 if (!e->find(d->szukany))
                     QApplication::beep();
             }
         }},
        {"rvActionReplace1", K::Edycja, "Za&mień...", "Ctrl+H", "Zm", false,
         [this, e] {
             bool ok = false;
             const QString co = QInputDialog::getText(e, QStringLiteral("Zamień"), QStringLiteral("Szukany tekst:"),
                                                      QLineEdit::Normal, d->szukany, &ok);
             if (!ok || co.isEmpty())
                 return;
             const QString naCo = QInputDialog::getText(e, QStringLiteral("Zamień"), QStringLiteral("Zamień na:"),
                                                        QLineEdit::Normal, QString(), &ok);
             // Only cancelling stops the replacement. An empty text is a valid answer and deletes
             // every match.
             if (!ok)
                 return;
             d->szukany = co;
             QTextCursor c(e->document());
             // The edit block joins all the replacements into one undo step, so a single undo
             // brings back the whole former text.
             c.beginEditBlock();
             // Each search starts behind the text just inserted, so a replacement that contains
             // the searched text is not matched again. Replacing "kot" by "kotek" therefore ends
             // after one pass instead of growing the same word forever.
             for (QTextCursor t = e->document()->find(co); !t.isNull(); t = e->document()->find(co, t))
                 t.insertText(naCo);
             c.endEditBlock();
         }},
        {"rvActionCharCase1", K::Edycja, "Zmień &wielkość liter", "Shift+F3", "", false,
         [e] {
             QTextCursor c = e->textCursor();
             if (c.hasSelection()) {
                 // The ends are noted first because inserting the new text drops the selection.
                 // Selecting the range again lets repeated use of the command switch the same
                 // words back and forth.
                 const int a = c.selectionStart(), b = c.selectionEnd();
                 c.insertText(zmienWielkosc(c.selectedText()));
                 c.setPosition(a);
                 c.setPosition(b, QTextCursor::KeepAnchor);
                 e->setTextCursor(c);
             }
         }},
    };
}

// Text
std::vector<OpisAkcji> TfmRtfEditor::akcjeTekstu(RtfTextEdit *e)
{
    // Serves both the text colour and the background colour. The action name is passed along so
    // that wybierzKolor can find and press the matching toolbar button; tlo selects which brush is
    // read and which one is changed.
    auto kolorZnakow = [this, e](const char *nazwa, bool tlo) {
        const QTextCharFormat f = e->currentCharFormat();
        const QColor kolor = wybierzKolor(d->akcja(nazwa), tlo ? f.background().color() : f.foreground().color(),
                                          tlo ? QStringLiteral("Kolor tła tekstu") : QStringLiteral("Kolor tekstu"));
        if (!kolor.isValid())
            return;
        // Holds only the one chosen brush, so merging it leaves fonts and the other colour of the
        // selected text alone.
        QTextCharFormat zmiana;
        if (tlo)
            zmiana.setBackground(kolor);
        else
            zmiana.setForeground(kolor);
        e->mergeCurrentCharFormat(zmiana);
    };
    using K = Kategoria;
    // Qt has already flipped the mark of a checkable action when its handler runs. The handlers
    // ignore this and toggle by the format at the caret; odswiezStanAkcji then sets the mark to
    // what the text really has.
    return {
        {"rvActionFonts1", K::Tekst, "&Czcionka...", "", "", false,
         [e] {
             bool ok = false;
             const QFont f = QFontDialog::getFont(&ok, e->currentFont(), e, QStringLiteral("Czcionka"));
             if (ok) {
                 QTextCharFormat zmiana;
                 // Only the properties that the chosen font explicitly sets are taken over, so the
                 // rest of the character format is not overwritten with defaults.
                 zmiana.setFont(f, QTextCharFormat::FontPropertiesSpecifiedOnly);
                 e->mergeCurrentCharFormat(zmiana);
             }
         }},
        {"rvActionFontEx1", K::Tekst, "Czcionka &zaawansowana...", "", "", false,
         [this] { action(QStringLiteral("rvActionFonts1"))->trigger(); }},
        {"rvActionFontBold1", K::Tekst, "Pogru&bienie", "Ctrl+B", "B", true,
         [e] {
             zmienZnaki(e, [](QTextCharFormat &f) {
                 // Anything from DemiBold (600) up counts as bold and goes to Normal (400);
                 // lighter weights go to Bold (700). The check mark in odswiezStanAkcji uses the
                 // same limit, and both have to change together.
                 f.setFontWeight(f.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
             });
         }},
        {"rvActionFontItalic1", K::Tekst, "&Kursywa", "Ctrl+I", "I", true,
         [e] { zmienZnaki(e, [](QTextCharFormat &f) { f.setFontItalic(!f.fontItalic()); }); }},
        {"rvActionFontUnderline1", K::Tekst, "&Podkreślenie", "Ctrl+U", "U", true,
         [e] { zmienZnaki(e, [](QTextCharFormat &f) { f.setFontUnderline(!f.fontUnderline()); }); }},
        {"rvActionFontStrikeout1", K::Tekst, "Prze&kreślenie", "", "S", true,
         [e] { zmienZnaki(e, [](QTextCharFormat &f) { f.setFontStrikeOut(!f.fontStrikeOut()); }); }},
        {"rvActionFontGrow1", K::Tekst, "Po&większ czcionkę", "", "", false,
         [e] {
             zmienZnaki(e, [e](QTextCharFormat &f) {
                 // The size is read from the editor's current font, not from f: a format without
                 // an explicit size answers 0 for its point size, and the step would start from
                 // there.
                 f.setFontPointSize(nastepnyRozmiar(e->currentFont().pointSizeF(), true));
             });
         }},
        {"rvActionFontShrink1", K::Tekst, "Po&mniejsz czcionkę", "", "", false,
         [e] {
             zmienZnaki(e, [e](QTextCharFormat &f) {
                 f.setFontPointSize(nastepnyRozmiar(e->currentFont().pointSizeF(), false));
             });
         }},
        {"rvActionFontGrowOnePoint1", K::Tekst, "Powiększ o 1 punkt", "", "A+", false,
         [e] { zmienZnaki(e, [e](QTextCharFormat &f) { f.setFontPointSize(e->currentFont().pointSizeF() + 1); }); }},
        {"rvActionFontShrinkOnePoint1", K::Tekst, "Pomniejsz o 1 punkt", "", "A-", false,
         [e] {
             zmienZnaki(
                 e, [e](QTextCharFormat &f) { f.setFontPointSize(std::max(1.0, e->currentFont().pointSizeF() - 1)); });
         }},
        {"rvActionFontAllCaps1", K::Tekst, "&Wersaliki", "", "AA", true,
         [e] {
             zmienZnaki(e, [](QTextCharFormat &f) {
                 // Changes only how the letters are drawn; the characters in the document stay as
                 // typed. The letter case command in the edit section, by contrast, rewrites the
                 // text itself.
                 f.setFontCapitalization(f.fontCapitalization() == QFont::AllUppercase ? QFont::MixedCase
                                                                                       : QFont::AllUppercase);
             });
         }},
        {"rvActionFontOverline1", K::Tekst, "&Nadkreślenie", "", "O", true,
         [e] { zmienZnaki(e, [](QTextCharFormat &f) { f.setFontOverline(!f.fontOverline()); }); }},
        {"rvActionFontColor1", K::Tekst, "Kolor &tekstu...", "", "A", false,
         [kolorZnakow] { kolorZnakow("rvActionFontColor1", false); }},
        {"rvActionFontBackColor1", K::Tekst, "Kolor tła te&kstu...", "", "ab", false,
         [kolorZnakow] { kolorZnakow("rvActionFontBackColor1", true); }},
        {"rvActionSubscript1", K::Tekst, "Indeks &dolny", "", "x2", true,
         [e] {
             zmienZnaki(e, [](QTextCharFormat &f) {
                 // Subscript and superscript share one property, the vertical alignment, so
                 // setting one replaces the other and a second use returns to normal.
                 f.setVerticalAlignment(f.verticalAlignment() == QTextCharFormat::AlignSubScript
                                            ? QTextCharFormat::AlignNormal
                                            : QTextCharFormat::AlignSubScript);
             });
         }},
        {"rvActionSuperscript1", K::Tekst, "Indeks &górny", "", "x²", true,
         [e] {
             zmienZnaki(e, [](QTextCharFormat &f) {
                 f.setVerticalAlignment(f.verticalAlignment() == QTextCharFormat::AlignSuperScript
                                            ? QTextCharFormat::AlignNormal
                                            : QTextCharFormat::AlignSuperScript);
             });
         }},
    };
}

// Paragraph
std::vector<OpisAkcji> TfmRtfEditor::akcjeAkapitu(RtfTextEdit *e)
{
    auto wyrownaj = [e](Qt::Alignment a) { zmienAkapit(e, [a](QTextBlockFormat &f) { f.setAlignment(a); }); };
    // The value is a percentage of the normal line height, so 150 means one and a half lines.
    // Single spacing set here is stored as proportional 100, which is why odswiezStanAkcji accepts
    // that form beside the default single height.
    auto interlinia = [e](int procent) {
        zmienAkapit(e,
                    [procent](QTextBlockFormat &f) { f.setLineHeight(procent, QTextBlockFormat::ProportionalHeight); });
    };
    using K = Kategoria;
    // The indent commands move the left margin in steps of 20 and stop at 200 and at 0: from 190
    // an increase gives 200, from 10 a decrease gives 0. The line wrap command flips the
    // non-breakable property, so its mark is shown when that property is off.
    return {
        {"rvActionParagraph1", K::Akapit, "&Akapit...", "", "", false, [e] { rtfeditor::dialogAkapitu(e); }},
        {"rvActionIndentInc1", K::Akapit, "Zwiększ &wcięcie", "", "→|", false,
         [e] { zmienAkapit(e, [](QTextBlockFormat &f) { f.setLeftMargin(std::min(200.0, f.leftMargin() + 20)); }); }},
        {"rvActionIndentDec1", K::Akapit, "Zmniejsz w&cięcie", "", "|←", false,
         [e] { zmienAkapit(e, [](QTextBlockFormat &f) { f.setLeftMargin(std::max(0.0, f.leftMargin() - 20)); }); }},
        {"rvActionWordWrap1", K::Akapit, "&Zawijanie wierszy", "", "", true,
         [e] { zmienAkapit(e, [](QTextBlockFormat &f) { f.setNonBreakableLines(!f.nonBreakableLines()); }); }},
        {"rvActionAlignLeft1", K::Akapit, "Wyrównaj do &lewej", "", "≡L", true,
         [wyrownaj] { wyrownaj(Qt::AlignLeft); }},
        {"rvActionAlignCenter", K::Akapit, "&Wyśrodkuj", "", "≡C", true, [wyrownaj] { wyrownaj(Qt::AlignHCenter); }},
        {"rvActionAlignRight1", K::Akapit, "Wyrównaj do &prawej", "", "≡P", true,
         [wyrownaj] { wyrownaj(Qt::AlignRight); }},
        {"rvActionAlignJustify1", K::Akapit, "Wy&justuj", "", "≡J", true, [wyrownaj] { wyrownaj(Qt::AlignJustify); }},
        {"rvActionParaColor1", K::Akapit, "Kolor tła &akapitu...", "", "¶", false,
         [this, e] {
             const QColor kolor =
                 wybierzKolor(d->akcja("rvActionParaColor1"), e->textCursor().blockFormat().background().color(),
                              QStringLiteral("Kolor tła akapitu"));
             if (kolor.isValid())
                 zmienAkapit(e, [kolor](QTextBlockFormat &f) { f.setBackground(kolor); });
         }},
        {"rvActionLineSpacing1001", K::Akapit, "Interlinia pojedyncza", "", "", true,
         [interlinia] { interlinia(100); }},
        {"rvActionLineSpacing1501", K::Akapit, "Interlinia 1,5 wiersza", "", "", true,
         [interlinia] { interlinia(150); }},
        {"rvActionLineSpacing2001", K::Akapit, "Interlinia podwójna", "", "", true, [interlinia] { interlinia(200); }},
    };
}

// List
std::vector<OpisAkcji> TfmRtfEditor::akcjeListy(RtfTextEdit *e)
{
    using K = Kategoria;
    return {
        {"rvActionParaList1", K::Lista, "&Punktory i numeracja...", "", "", false,
         [e] {
             // Matched by position with the array below, so both lists need the same length and
             // the same order. The first entry stands for "no list".
             const QStringList style = {
                 QStringLiteral("Brak"),      QStringLiteral("Punktor •"),  QStringLiteral("Punktor ○"),
                 QStringLiteral("Punktor ■"), QStringLiteral("1, 2, 3"),    QStringLiteral("a, b, c"),
                 QStringLiteral("A, B, C"),   QStringLiteral("i, ii, iii"), QStringLiteral("I, II, III")};
             static const QTextListFormat::Style odpowiednik[] = {
                 QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc,       QTextListFormat::ListCircle,
                 QTextListFormat::ListSquare,         QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha,
                 QTextListFormat::ListUpperAlpha,     QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
             bool ok = false;
             const QString wybor = QInputDialog::getItem(e, QStringLiteral("Punktory i numeracja"),
                                                         QStringLiteral("Styl:"), style, 0, false, &ok);
             if (!ok)
                 return;
             // The list box is not editable, so the answer is one of the offered texts and indexOf
             // finds it.
             const QTextListFormat::Style styl = odpowiednik[style.indexOf(wybor)];
             if (styl == QTextListFormat::ListStyleUndefined) {
                 // Passing the list's own style makes przelaczListe take its releasing branch,
                 // whatever that style is. Outside a list there is nothing to release.
                 if (QTextList *lista = e->textCursor().currentList())
                     przelaczListe(e, lista->format().style());
             } else {
                 QTextListFormat f;
                 f.setStyle(styl);
                 // The list is created directly rather than through przelaczListe, since choosing
                 // the style a list already has would otherwise dissolve it.
                 e->textCursor().createList(f);
             }
         }},
        {"rvActionParaBullets1", K::Lista, "P&unktory", "", "•≡", true,
         [e] { przelaczListe(e, QTextListFormat::ListDisc); }},
        {"rvActionParaNumbering1", K::Lista, "&Numeracja", "", "1≡", true,
         [e] { przelaczListe(e, QTextListFormat::ListDecimal); }},
    };
}

// Insert
std::vector<OpisAkcji> TfmRtfEditor::akcjeWstawiania(RtfTextEdit *e)
{
    using K = Kategoria;
    return {
        {"rvActionInsertFile1", K::Wstaw, "&Plik...", "", "", false,
         [e] {
             const QString sciezka = rtfeditor::wybierzPlik(false, QStringLiteral("Wstaw plik"), kFiltrPlikow);
             if (sciezka.isEmpty())
                 return;
             // A temporary editor reads the file, so this command accepts the same formats as
             // opening a document. If the file cannot be opened, the current document stays
             // unchanged.
             TfmRtfEditor pomocniczy;
             if (!pomocniczy.OpenFile(sciezka))
                 return;
             QTextCursor c = e->textCursor();
             c.insertFragment(QTextDocumentFragment(pomocniczy.RichViewEdit1->document()));
             // The fragment refers to pictures by name, while their data belong to the document
             // they were loaded in. They are copied here while the temporary editor still exists;
             // it goes away when the handler ends.
             vyn::richtext::copyImages(pomocniczy.RichViewEdit1->document(), e->document());
         }},
        {"rvActionInsertPicture1", K::Wstaw, "&Obraz...", "", "#image", false,
         [e] {
             const QString sciezka = rtfeditor::wybierzPlik(false, QStringLiteral("Wstaw obraz"),
                                                            QStringLiteral("Obrazy (*.bmp *.png *.jpg *.jpeg *.gif)"));
             // A cancelled dialog and an unreadable file both end here as a null image, so one
             // test covers the two cases.
             const QImage obraz(sciezka);
             if (!obraz.isNull()) {
                 QTextCursor c = e->textCursor();
                 vyn::richtext::insertImage(c, obraz);
             }
         }},
        {"rvActionInsertHLine1", K::Wstaw, "&Linia pozioma", "", "—", false,
         [e] { e->textCursor().insertHtml(QStringLiteral("<hr/>")); }},
        {"rvActionInsertHyperlink1", K::Wstaw, "&Hiperłącze...", "", "@", false,
         [e] {
             bool ok = false;
             // Starts with the address of the link at the caret, which makes the same command
             // usable for editing an existing link. Blanks around the address are cut, and an
             // answer of blanks alone counts as empty.
             const QString adres = QInputDialog::getText(e, QStringLiteral("Hiperłącze"), QStringLiteral("Adres:"),
                                                         QLineEdit::Normal, e->currentCharFormat().anchorHref(), &ok)
                                       .trimmed();
             if (!ok || adres.isEmpty())
                 return;
             QTextCharFormat link;
             link.setAnchor(true);
             link.setAnchorHref(adres);
             link.setForeground(QColor(0, 0, 255));
             link.setFontUnderline(true);
             QTextCursor c = e->textCursor();
             // Selected text keeps its wording and its other formatting and only gains the link
             // properties. Without a selection the address itself is inserted as the visible text.
             if (c.hasSelection())
                 c.mergeCharFormat(link);
             else
                 c.insertText(adres, link);
         }},
        {"rvActionInsertSymbol1", K::Wstaw, "&Symbol...", "", "Ω", false,
         [e] {
             static const QStringList symbole = {
                 QStringLiteral("§"), QStringLiteral("©"), QStringLiteral("®"), QStringLiteral("™"),
                 QStringLiteral("€"), QStringLiteral("°"), QStringLiteral("±"), QStringLiteral("×"),
                 QStringLiteral("÷"), QStringLiteral("…"), QStringLiteral("–"), QStringLiteral("—"),
                 QStringLiteral("„"), QStringLiteral("”"), QStringLiteral("«"), QStringLiteral("»"),
                 QStringLiteral("•"), QStringLiteral("µ"), QStringLiteral("²"), QStringLiteral("³"),
                 QStringLiteral("½"), QStringLiteral("¼"), QStringLiteral("→"), QStringLiteral("←"),
                 QStringLiteral("✓")};
             bool ok = false;
             // The list is editable, so besides the offered signs the user can type any other
             // text, and it is inserted as given.
             const QString znak = QInputDialog::getItem(e, QStringLiteral("Symbol"), QStringLiteral("Wstaw znak:"),
                                                        symbole, 0, true, &ok);
             if (ok && !znak.isEmpty())
                 e->textCursor().insertText(znak);
         }},
    };
}

// Table
std::vector<OpisAkcji> TfmRtfEditor::akcjeTabeli(RtfTextEdit *e)
{
    // ponizej chooses the side of the current area and pytaj whether the user is asked for the
    // number of rows; without the question one row is added.
    auto wstawWiersze = [e](bool ponizej, bool pytaj) {
        QTextTable *t = tabelaRtfEditorAkcje(e);
        if (!t)
            return;
        int ile = 1;
        if (pytaj) {
            bool ok = false;
            ile = QInputDialog::getInt(e, QStringLiteral("Wstaw wiersze"), QStringLiteral("Liczba wierszy:"), 1, 1, 100,
                                       1, &ok);
            if (!ok)
                return;
        }
        const Obszar o = obszar(e);
        // With rows 1 and 2 selected, wiersz is 1 and wierszy is 2: "above" inserts at 1, "below"
        // at 3, right after the last selected row. In the last row the index equals the row count,
        // which appends at the end.
        t->insertRows(ponizej ? o.wiersz + o.wierszy : o.wiersz, ile);
    };
    auto wstawKolumne = [e](bool prawa) {
        if (QTextTable *t = tabelaRtfEditorAkcje(e)) {
            const Obszar o = obszar(e);
            t->insertColumns(prawa ? o.kolumna + o.kolumn : o.kolumna, 1);
        }
    };
    // Each flag limits its direction to the current area; a false flag extends the selection over
    // the whole table in that direction. The four combinations give the table, the rows, the
    // columns and the cell.
    auto zaznacz = [e](bool wiersze, bool kolumny) {
        QTextTable *t = tabelaRtfEditorAkcje(e);
        if (!t)
            return;
        const Obszar o = obszar(e);
        // In a table of 3 rows and 4 columns with the caret at (1, 2), selecting rows gives r0 =
        // r1 = 1 and k0 = 0, k1 = 3. The upper ends are inclusive, hence the -1.
        const int r0 = wiersze ? o.wiersz : 0, r1 = wiersze ? o.wiersz + o.wierszy - 1 : t->rows() - 1;
        const int k0 = kolumny ? o.kolumna : 0, k1 = kolumny ? o.kolumna + o.kolumn - 1 : t->columns() - 1;
        // The anchor goes into the first cell and the position into the last one; Qt then treats
        // the range as a block of cells, which obszar reads back. If both are the same cell, its
        // contents are selected.
        QTextCursor c = t->cellAt(r0, k0).firstCursorPosition();
        c.setPosition(t->cellAt(r1, k1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    };
    auto wyrownajKomorki = [e](QTextCharFormat::VerticalAlignment a) {
        dlaKomorek(e, [a](QTextTableCellFormat &f) { f.setVerticalAlignment(a); });
    };
    using K = Kategoria;
    return {
        {"rvActionInsertTable1", K::Tabela, "Wstaw &tabelę...", "", "▦", false,
         [e] {
             bool ok = false;
             const int wiersze = QInputDialog::getInt(e, QStringLiteral("Wstaw tabelę"),
                                                      QStringLiteral("Liczba wierszy:"), 2, 1, 500, 1, &ok);
             if (!ok)
                 return;
             const int kolumny = QInputDialog::getInt(e, QStringLiteral("Wstaw tabelę"),
                                                      QStringLiteral("Liczba kolumn:"), 2, 1, 63, 1, &ok);
             // The table is inserted only after both questions have been answered, so cancelling
             // the second one leaves the document as it was.
             if (ok)
                 rtfeditor::wstawTabele(e, wiersze, kolumny);
         }},
        {"rvActionTableInsertRowsAbove1", K::Tabela, "Wstaw wiersz &powyżej", "", "+↑", false,
         [wstawWiersze] { wstawWiersze(false, false); }},
        {"rvActionTableInsertRowsBelow1", K::Tabela, "Wstaw wiersze po&niżej...", "", "+↓", false,
         [wstawWiersze] { wstawWiersze(true, true); }},
        {"rvActionTableInsertColLeft1", K::Tabela, "Wstaw kolumnę z &lewej", "", "+←", false,
         [wstawKolumne] { wstawKolumne(false); }},
        {"rvActionTableInsertColRight1", K::Tabela, "Wstaw kolumnę z p&rawej", "", "+→", false,
         [wstawKolumne] { wstawKolumne(true); }},
        {"rvActionTableDeleteRows1", K::Tabela, "Usuń &wiersze", "", "-W", false,
         [e] {
             if (QTextTable *t = tabelaRtfEditorAkcje(e)) {
                 const Obszar o = obszar(e);
                 t->removeRows(o.wiersz, o.wierszy);
             }
         }},
        {"rvActionTableDeleteCols1", K::Tabela, "Usuń &kolumny", "", "-K", false,
         [e] {
             if (QTextTable *t = tabelaRtfEditorAkcje(e)) {
                 const Obszar o = obszar(e);
                 t->removeColumns(o.kolumna, o.kolumn);
             }
         }},
        {"rvActionTableDeleteTable1", K::Tabela, "Usuń &tabelę", "", "-T", false,
         [e] {
             // Removing all the rows removes the table itself, not only its contents.
             if (QTextTable *t = tabelaRtfEditorAkcje(e))
                 t->removeRows(0, t->rows());
         }},
        {"rvActionTableMergeCells1", K::Tabela, "&Scal komórki", "", "⊞", false,
         [e] {
             if (QTextTable *t = tabelaRtfEditorAkcje(e))
                 t->mergeCells(e->textCursor());
         }},
        {"rvActionTableSplitCells1", K::Tabela, "&Podziel komórki", "", "⊟", false,
         [e] {
             if (QTextTable *t = tabelaRtfEditorAkcje(e)) {
                 const QTextTableCell k = t->cellAt(e->textCursor());
                 // Sizes of 1 and 1 bring a merged cell back to single cells. A cell that spans
                 // nothing has nothing to split.
                 t->splitCell(k.row(), k.column(), 1, 1);
             }
         }},
        {"rvActionTableSelectTable1", K::Tabela, "Zaznacz ta&belę", "Alt+Clear", "", false,
         [zaznacz] { zaznacz(false, false); }},
        {"rvActionTableSelectRows1", K::Tabela, "Zaznacz w&iersze", "", "", false, [zaznacz] { zaznacz(true, false); }},
        {"rvActionTableSelectCols1", K::Tabela, "Zaznacz k&olumny", "", "", false, [zaznacz] { zaznacz(false, true); }},
        {"rvActionTableSelectCell1", K::Tabela, "Zaznacz &komórkę", "", "", false, [zaznacz] { zaznacz(true, true); }},
        {"rvActionTableCellVAlignTop1", K::Tabela, "Do &góry komórki", "", "⊤", false,
         [wyrownajKomorki] { wyrownajKomorki(QTextCharFormat::AlignTop); }},
        {"rvActionTableCellVAlignMiddle1", K::Tabela, "Do ś&rodka komórki", "", "⊝", false,
         [wyrownajKomorki] { wyrownajKomorki(QTextCharFormat::AlignMiddle); }},
        {"rvActionTableCellVAlignBottom1", K::Tabela, "Do &dołu komórki", "", "⊥", false,
         [wyrownajKomorki] { wyrownajKomorki(QTextCharFormat::AlignBottom); }},
        {"rvActionTableCellVAlignDefault1", K::Tabela, "Wyrównanie &domyślne", "", "", false,
         [wyrownajKomorki] { wyrownajKomorki(QTextCharFormat::AlignNormal); }},
        {"rvActionTableProperties1", K::Tabela, "Właściwości &tabeli...", "", "", false,
         [e] {
             QTextTable *t = tabelaRtfEditorAkcje(e);
             if (!t)
                 return;
             bool ok = false;
             // Both answers are collected first and the format is written once at the end, so
             // cancelling either question leaves the table untouched.
             QTextTableFormat f = t->format();
             const double grubosc =
                 QInputDialog::getDouble(e, QStringLiteral("Właściwości tabeli"),
                                         QStringLiteral("Grubość obramowania (px):"), f.border(), 0, 20, 1, &ok);
             if (!ok)
                 return;
             const double odstep =
                 QInputDialog::getDouble(e, QStringLiteral("Właściwości tabeli"),
                                         QStringLiteral("Margines komórek (px):"), f.cellPadding(), 0, 50, 1, &ok);
             if (!ok)
                 return;
             f.setBorder(grubosc);
             f.setCellPadding(odstep);
             t->setFormat(f);
         }},
        {"rvActionTableCellLeftBorder1", K::Tabela, "Krawędź &lewa", "", "▏", false,
         [e] { ustawKrawedzie(e, true, false, false, false, 1); }},
        {"rvActionTableCellRightBorder1", K::Tabela, "Krawędź &prawa", "", "▕", false,
         [e] { ustawKrawedzie(e, false, true, false, false, 1); }},
        {"rvActionTableCellTopBorder1", K::Tabela, "Krawędź &górna", "", "▔", false,
         [e] { ustawKrawedzie(e, false, false, true, false, 1); }},
        {"rvActionTableCellBottomBorder1", K::Tabela, "Krawędź &dolna", "", "▁", false,
         [e] { ustawKrawedzie(e, false, false, false, true, 1); }},
        {"rvActionTableCellAllBorders1", K::Tabela, "&Wszystkie krawędzie", "", "□", false,
         [e] { ustawKrawedzie(e, true, true, true, true, 1); }},
        {"rvActionTableCellNoBorders1", K::Tabela, "&Bez krawędzi", "", "⬚", false,
         [e] { ustawKrawedzie(e, true, true, true, true, 0); }},
    };
}

// Miscellaneous
std::vector<OpisAkcji> TfmRtfEditor::akcjeRozne(RtfTextEdit *e)
{
    using K = Kategoria;
    return {
        {"rvActionColor1", K::Rozne, "Kolor &tła...", "", "", false,
         [this, e] {
             // The background of the whole document is the background of its root frame. The
             // format is read, changed and set back as a whole, so margins and other frame
             // properties stay.
             QTextFrameFormat f = e->document()->rootFrame()->frameFormat();
             const QColor kolor =
                 wybierzKolor(d->akcja("rvActionColor1"), f.background().color(), QStringLiteral("Kolor tła"));
             if (kolor.isValid()) {
                 f.setBackground(kolor);
                 e->document()->rootFrame()->setFrameFormat(f);
             }
         }},
        {"rvActionFillColor1", K::Rozne, "&Wypełnienie...", "", "", false,
         [this, e] {
             const QColor kolor =
                 wybierzKolor(d->akcja("rvActionFillColor1"), Qt::white, QStringLiteral("Wypełnienie"));
             if (!kolor.isValid())
                 return;
             // Inside a table the colour fills the current cells, elsewhere the current
             // paragraphs.
             if (tabelaRtfEditorAkcje(e))
                 dlaKomorek(e, [kolor](QTextTableCellFormat &f) { f.setBackground(kolor); });
             else
                 zmienAkapit(e, [kolor](QTextBlockFormat &f) { f.setBackground(kolor); });
         }},
        {"rvActionInsertPageBreak1", K::Rozne, "Wstaw podział &strony", "Ctrl+Return", "", false,
         [e] {
             QTextCursor c = e->textCursor();
             QTextBlockFormat f = c.blockFormat();
             // The break is a property of the paragraph, not a character in the text: the block is
             // split at the caret and the new one always starts on a new page. To remove it, the
             // caret has to stand in the paragraph that follows the break.
             f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
             c.insertBlock(f);
             e->setTextCursor(c);
         }},
        {"rvActionRemovePageBreak1", K::Rozne, "&Usuń podział strony", "", "", false,
         [e] { zmienAkapit(e, [](QTextBlockFormat &f) { f.setPageBreakPolicy(QTextFormat::PageBreak_Auto); }); }},
        {"rvActionItemProperties1", K::Rozne, "Właściwości &obiektu...", "Alt+Return", "", false,
         [e] {
             QTextCursor c = e->textCursor();
             if (!c.hasSelection())
                 c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
             if (!c.charFormat().isImageFormat())
                 return;
             QTextImageFormat f = c.charFormat().toImageFormat();
             bool ok = false;
             const int szerokosc =
                 QInputDialog::getInt(e, QStringLiteral("Właściwości obrazu"), QStringLiteral("Szerokość (px):"),
                                      int(f.width()), 1, 5000, 1, &ok);
             if (!ok)
                 return;
             // Keeps the proportions and has to run before the width is set, because it divides by
             // the old one. A picture of 200 by 100 widened to 400 gets the height 100 * 400 / 200
             // = 200. If no width was recorded, only the new width is set.
             if (f.width() > 0)
                 f.setHeight(f.height() * szerokosc / f.width());
             f.setWidth(szerokosc);
             c.setCharFormat(f);
         }},
        {"rvActionShowSpecialCharacters1", K::Rozne, "Znaki &niedrukowane", "", "¶", true,
         [e] {
             QTextOption opcje = e->document()->defaultTextOption();
             // Exclusive or flips both flags at once: spaces with tabs, and line with paragraph
             // marks. This setting belongs to the document's display options and is not a change
             // of its text.
             opcje.setFlags(opcje.flags()
                            ^ (QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators));
             e->document()->setDefaultTextOption(opcje);
         }},
        {"rvActionVAlign1", K::Rozne, "Wyrównanie &pionowe obiektu...", "", "", false,
         [e] {
             QTextCursor c = e->textCursor();
             if (!c.hasSelection())
                 c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
             if (!c.charFormat().isImageFormat())
                 return;
             const QStringList wybory = {QStringLiteral("Linia bazowa"), QStringLiteral("Góra"),
                                         QStringLiteral("Środek"), QStringLiteral("Dół")};
             // Matched by position with the labels above; both have to keep the same order.
             static const QTextCharFormat::VerticalAlignment odpowiednik[] = {
                 QTextCharFormat::AlignBaseline, QTextCharFormat::AlignTop, QTextCharFormat::AlignMiddle,
                 QTextCharFormat::AlignBottom};
             bool ok = false;
             const QString wybor = QInputDialog::getItem(e, QStringLiteral("Wyrównanie pionowe"),
                                                         QStringLiteral("Położenie:"), wybory, 0, false, &ok);
             if (!ok)
                 return;
             QTextCharFormat f = c.charFormat();
             f.setVerticalAlignment(odpowiednik[wybory.indexOf(wybor)]);
             c.setCharFormat(f);
         }},
        {"rvActionRemoveHyperlinks1", K::Rozne, "Usuń &hiperłącza", "", "", false,
         [e] {
             QTextCursor c = e->textCursor();
             // A caret inside a link is not enough: the command works on the selected text only.
             if (!c.hasSelection())
                 return;
             QTextCharFormat f;
             f.setAnchor(false);
             f.setAnchorHref(QString());
             f.setFontUnderline(false);
             f.clearForeground();
             c.mergeCharFormat(f);
         }},
    };
}

// Writing direction
std::vector<OpisAkcji> TfmRtfEditor::akcjeKierunku(RtfTextEdit *e)
{
    using K = Kategoria;
    return {
        {"rvActionParaRTL1", K::Kierunek, "Akapit od &prawej do lewej", "", "", false,
         [e] { zmienAkapit(e, [](QTextBlockFormat &f) { f.setLayoutDirection(Qt::RightToLeft); }); }},
        {"rvActionParaLTR1", K::Kierunek, "Akapit od &lewej do prawej", "", "", false,
         [e] { zmienAkapit(e, [](QTextBlockFormat &f) { f.setLayoutDirection(Qt::LeftToRight); }); }},
    };
}

// Fills d->akcje, connects the handlers and prepares the context menu. It needs an existing
// RichViewEdit1, because the handlers capture that pointer for their whole life.
void TfmRtfEditor::budujAkcje()
{
    // The cast is not checked at run time: RichViewEdit1 is declared as QTextEdit but has to hold
    // an RtfTextEdit, whose wstawDane the paste commands call.
    auto *e = static_cast<RtfTextEdit *>(RichViewEdit1);
    std::vector<OpisAkcji> opisy;
    // The order of the parts, and of the rows in each, becomes the order of the frame's actions,
    // and budujMenu lists its entries in that order.
    for (const auto czesc : {&TfmRtfEditor::akcjePliku, &TfmRtfEditor::akcjeEdycji, &TfmRtfEditor::akcjeTekstu,
                             &TfmRtfEditor::akcjeAkapitu, &TfmRtfEditor::akcjeListy, &TfmRtfEditor::akcjeWstawiania,
                             &TfmRtfEditor::akcjeTabeli, &TfmRtfEditor::akcjeRozne, &TfmRtfEditor::akcjeKierunku}) {
        std::vector<OpisAkcji> opisyCzesci = (this->*czesc)(e);
        std::move(opisyCzesci.begin(), opisyCzesci.end(), std::back_inserter(opisy));
    }

    // Action groups are exclusive by default, so checking one alignment or one line spacing
    // unchecks the others in its group.
    auto *grupaWyrownania = new QActionGroup(this);
    auto *grupaInterlinii = new QActionGroup(this);
    for (const OpisAkcji &opis : opisy) {
        auto *a = new QAction(QString::fromUtf8(opis.tekst), this);
        a->setObjectName(QString::fromLatin1(opis.nazwa));
        if (*opis.skrot) {
            a->setShortcut(QKeySequence(QString::fromLatin1(opis.skrot)));
            // Shortcuts work only while the focus is in this frame or one of its children, so two
            // editors in one window do not compete for the same keys.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        const QString glif = QString::fromUtf8(opis.glif);
        static const std::map<QString, QStyle::StandardPixmap> obrazy = {
            {QStringLiteral("#new"), QStyle::SP_FileIcon},
            {QStringLiteral("#open"), QStyle::SP_DialogOpenButton},
            {QStringLiteral("#save"), QStyle::SP_DialogSaveButton},
            {QStringLiteral("#undo"), QStyle::SP_ArrowBack},
            {QStringLiteral("#redo"), QStyle::SP_ArrowForward},
            {QStringLiteral("#find"), QStyle::SP_FileDialogContentsView},
            {QStringLiteral("#image"), QStyle::SP_DesktopIcon},
            {QStringLiteral("#print"), QStyle::SP_ComputerIcon},
        };
        // A glyph found in the map gets a picture of the current style, any other text is drawn as
        // letters, and an empty one leaves the action without an icon.
        if (const auto it = obrazy.find(glif); it != obrazy.end())
            a->setIcon(style()->standardIcon(it->second));
        else if (!glif.isEmpty())
            a->setIcon(ikonaZLiter(glif, font()));
        a->setCheckable(opis.przelacznik);
        // Stored as an int so that it can be compared later without the table, which exists only
        // while this method runs. budujMenu and odswiezStanAkcji both read it.
        a->setProperty("kategoria", int(opis.kategoria));
        // A copy is captured because opisy is destroyed when this method returns, while the
        // connection lives on with the action.
        const auto wykonaj = opis.wykonaj;
        connect(a, &QAction::triggered, this, [this, wykonaj] {
            wykonaj();
            // Refreshed after the handler, since a change of format need not move the caret and
            // then cursorPositionChanged would not report it. setChecked does not emit triggered,
            // so the refresh cannot start a handler again.
            d->odswiezStanAkcji(RichViewEdit1);
        });
        // Adding the action to the frame gives its shortcut a widget to work in, also for commands
        // shown in no toolbar, and puts it into the actions() list that budujMenu reads.
        addAction(a);
        if (QByteArray(opis.nazwa).startsWith("rvActionAlign"))
            grupaWyrownania->addAction(a);
        if (QByteArray(opis.nazwa).startsWith("rvActionLineSpacing"))
            grupaInterlinii->addAction(a);
        d->akcje[a->objectName()] = a;
    }
    d->akcja("rvActionColor1")
        ->setToolTip(QStringLiteral("Kolor tła|Zmienia ustawienia koloru tła dokumentu").section(u'|', 0, 0));
    d->akcja("rvActionColor1")->setStatusTip(QStringLiteral("Zmienia ustawienia koloru tła dokumentu"));

    // Switches off the built-in menu of the text field and sends a signal instead, which is
    // answered by the handler below.
    RichViewEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    d->RVAPopupMenu1 = new QMenu(this);
    d->RVAPopupMenu1->setObjectName(QStringLiteral("RVAPopupMenu1"));
    connect(RichViewEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint &punkt) {
        QMenu *menu = d->RVAPopupMenu1;
        // The menu is built anew each time to suit what lies at the caret. clear() does not delete
        // the commands, because they belong to the frame and not to the menu; only the separators
        // made here go.
        menu->clear();
        for (const char *nazwa : {"rvActionCut1", "rvActionCopy1", "rvActionPaste1", "rvActionPasteAsText1"})
            menu->addAction(d->akcja(nazwa));
        menu->addSeparator();
        for (const char *nazwa : {"rvActionFonts1", "rvActionParaList1", "rvActionInsertHyperlink1"})
            menu->addAction(d->akcja(nazwa));
        if (!RichViewEdit1->currentCharFormat().anchorHref().isEmpty())
            menu->addAction(d->akcja("rvActionRemoveHyperlinks1"));
        if (RichViewEdit1->textCursor().charFormat().isImageFormat())
            menu->addAction(d->akcja("rvActionItemProperties1"));
        if (tabelaRtfEditorAkcje(RichViewEdit1)) {
            menu->addSeparator();
            for (const char *nazwa :
                 {"rvActionTableInsertRowsAbove1", "rvActionTableInsertRowsBelow1", "rvActionTableInsertColLeft1",
                  "rvActionTableInsertColRight1", "rvActionTableDeleteRows1", "rvActionTableDeleteCols1",
                  "rvActionTableMergeCells1", "rvActionTableSplitCells1", "rvActionTableProperties1"})
                menu->addAction(d->akcja(nazwa));
        }
        // The position arrives in coordinates of the viewport, not of the whole text field, so the
        // viewport has to do the mapping.
        menu->popup(RichViewEdit1->viewport()->mapToGlobal(punkt));
    });
    connect(RichViewEdit1, &QTextEdit::cursorPositionChanged, this, [this] { d->odswiezStanAkcji(RichViewEdit1); });
}

// Shared by the table dialog and the size grid on the toolbar. Both counts have to be at least 1,
// which the two callers ensure through their ranges.
void rtfeditor::wstawTabele(QTextEdit *edytor, int wiersze, int kolumny)
{
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    // The width is a share of the available space, so the table fills the line and follows a
    // change of the page width.
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    edytor->textCursor().insertTable(wiersze, kolumny, format);
}

// Edits the paragraph at the cursor as one format: the fields start from its values, and only OK
// writes them back, to all the paragraphs the selection touches. Cancel leaves the document
// unchanged.
void rtfeditor::dialogAkapitu(QTextEdit *edytor)
{
    QTextCursor kursor = edytor->textCursor();
    QTextBlockFormat format = kursor.blockFormat();
    QDialog dialog(edytor);
    dialog.setWindowTitle(QStringLiteral("Akapit"));
    auto *uklad = new QFormLayout(&dialog);
    auto *wyrownanie = new QComboBox(&dialog);
    wyrownanie->addItems({QStringLiteral("Do lewej"), QStringLiteral("Do środka"), QStringLiteral("Do prawej"),
                          QStringLiteral("Wyjustowany")});
    static const Qt::Alignment wyrownania[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // If none of the four matches, as with an alignment that was never set, the box stays at its
    // first entry, "to the left".
    for (int i = 0; i < 4; ++i)
        if ((format.alignment() & Qt::AlignHorizontal_Mask) == wyrownania[i])
            wyrownanie->setCurrentIndex(i);
    uklad->addRow(QStringLiteral("Wyrównanie:"), wyrownanie);
    // Ties a label to the getter and setter of one block property, so that the same table fills
    // the fields and later reads them. A new numeric property needs just one more row.
    struct Pole
    {
        const char *etykieta;
        qreal (QTextBlockFormat::*czytaj)() const;
        void (QTextBlockFormat::*ustaw)(qreal);
        QDoubleSpinBox *pole = nullptr;
    };
    Pole pola[] = {
        {"Wcięcie z lewej (px):", &QTextBlockFormat::leftMargin, &QTextBlockFormat::setLeftMargin},
        {"Wcięcie z prawej (px):", &QTextBlockFormat::rightMargin, &QTextBlockFormat::setRightMargin},
        {"Pierwszy wiersz (px):", &QTextBlockFormat::textIndent, &QTextBlockFormat::setTextIndent},
        {"Odstęp przed (px):", &QTextBlockFormat::topMargin, &QTextBlockFormat::setTopMargin},
        {"Odstęp po (px):", &QTextBlockFormat::bottomMargin, &QTextBlockFormat::setBottomMargin},
    };
    for (Pole &p : pola) {
        p.pole = new QDoubleSpinBox(&dialog);
        // Negative values are allowed, for instance for a first line that hangs out to the left.
        // The range is set before the value because the spin box cuts values to its range, which
        // by default starts at 0.
        p.pole->setRange(-500, 500);
        p.pole->setValue((format.*p.czytaj)());
        uklad->addRow(QString::fromUtf8(p.etykieta), p.pole);
    }
    auto *przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    uklad->addRow(przyciski);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The box reports -1 when nothing is selected; max turns that into the first entry and keeps
    // the index inside the array.
    format.setAlignment(wyrownania[std::max(0, wyrownanie->currentIndex())]);
    for (const Pole &p : pola)
        (format.*p.ustaw)(p.pole->value());
    kursor.setBlockFormat(format);
}

// Brings check marks and enabled states in line with the text at the caret. It is called after
// every command and on every move of the caret, so it only reads the document and never changes
// it.
void TfmRtfEditor::Prywatne::odswiezStanAkcji(QTextEdit *e)
{
    // Before budujAkcje has filled the map there is nothing to update.
    if (akcje.empty())
        return;
    const QTextCharFormat z = e->currentCharFormat();
    const QTextBlockFormat a = e->textCursor().blockFormat();
    const QTextList *lista = e->textCursor().currentList();
    // The mask drops the vertical bits, so that the comparisons below see only the horizontal
    // part. An empty result means no explicit alignment and is shown as left.
    const Qt::Alignment w = a.alignment() & Qt::AlignHorizontal_Mask;
    // Each toggle with the condition under which it is shown as pressed. The conditions have to
    // match what the handlers set. For a line height such as 130 percent none of the three spacing
    // entries is marked.
    const std::pair<const char *, bool> stany[] = {
        {"rvActionFontBold1", z.fontWeight() >= QFont::DemiBold},
        {"rvActionFontItalic1", z.fontItalic()},
        {"rvActionFontUnderline1", z.fontUnderline()},
        {"rvActionFontStrikeout1", z.fontStrikeOut()},
        {"rvActionFontOverline1", z.fontOverline()},
        {"rvActionFontAllCaps1", z.fontCapitalization() == QFont::AllUppercase},
        {"rvActionSubscript1", z.verticalAlignment() == QTextCharFormat::AlignSubScript},
        {"rvActionSuperscript1", z.verticalAlignment() == QTextCharFormat::AlignSuperScript},
        {"rvActionAlignLeft1", w == Qt::AlignLeft || w == Qt::AlignLeading || !w},
        {"rvActionAlignCenter", w == Qt::AlignHCenter},
        {"rvActionAlignRight1", w == Qt::AlignRight},
        {"rvActionAlignJustify1", w == Qt::AlignJustify},
        {"rvActionParaBullets1", lista && lista->format().style() == QTextListFormat::ListDisc},
        {"rvActionParaNumbering1", lista && lista->format().style() == QTextListFormat::ListDecimal},
        {"rvActionWordWrap1", !a.nonBreakableLines()},
        {"rvActionLineSpacing1001",
         a.lineHeightType() == QTextBlockFormat::SingleHeight
             || (a.lineHeightType() == QTextBlockFormat::ProportionalHeight && a.lineHeight() == 100)},
        {"rvActionLineSpacing1501",
         a.lineHeightType() == QTextBlockFormat::ProportionalHeight && a.lineHeight() == 150},
        {"rvActionLineSpacing2001",
         a.lineHeightType() == QTextBlockFormat::ProportionalHeight && a.lineHeight() == 200},
    };
    for (const auto &[nazwa, stan] : stany)
        if (QAction *akcja = this->akcja(nazwa))
            akcja->setChecked(stan);
    const bool wTabeli = e->textCursor().currentTable() != nullptr;
    // All the table commands are enabled only while the caret is in a table. Inserting a table is
    // left out, as it has to work outside one.
    for (const auto &[nazwa, akcja] : akcje)
        if (akcja->property("kategoria").toInt() == int(Kategoria::Tabela)
            && nazwa != QLatin1String("rvActionInsertTable1"))
            akcja->setEnabled(wTabeli);
}

// Creates the toolbars inside CoolBar1 and sets the members cmbFont, cmbFontSize and tbZmienna,
// which are null until then. The commands are looked up by name, so budujAkcje has to come first.
void TfmRtfEditor::budujPaski()
{
    // Builds one toolbar from a list of action names, in which "|" stands for a separator. Every
    // other entry has to be a name from the action table.
    auto pasek = [this](const char *nazwa, const char *tytul, std::initializer_list<const char *> akcje) {
        auto *p = new QToolBar(QString::fromLatin1(tytul), CoolBar1);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setIconSize(QSize(20, 20));
        p->setMovable(false);
        for (const char *a : akcje) {
            if (QByteArrayView(a) == "|")
                p->addSeparator();
            else
                p->addAction(d->akcja(a));
        }
        return p;
    };
    QToolBar *glowny = pasek("ToolBar1", "Main",
                             {"rvActionNew1",
                              "rvActionOpen1",
                              "rvActionSave1",
                              "|",
                              "rvActionPrintPreview1",
                              "rvActionQuickPrint1",
                              "|",
                              "rvActionFind1",
                              "rvActionReplace1",
                              "|",
                              "rvActionCut1",
                              "rvActionCopy1",
                              "rvActionPaste1",
                              "|",
                              "rvActionUndo1",
                              "rvActionRedo1",
                              "|",
                              "rvActionInsertPicture1",
                              "rvActionInsertTable1",
                              "rvActionInsertHyperlink1",
                              "|",
                              "rvActionShowSpecialCharacters1"});
    glowny->widgetForAction(d->akcja("rvActionNew1"))->setVisible(false);
    // Hiding the action, not just its button, keeps it out of the File menu as well, though
    // budujMenu adds it there. It stays in d->akcje and can still be found by name.
    d->akcja("rvActionNew1")->setVisible(false);
    // The insert-table button drops down a grid of table sizes.
    if (auto *przycisk = qobject_cast<QToolButton *>(glowny->widgetForAction(d->akcja("rvActionInsertTable1")))) {
        przycisk->setObjectName(QStringLiteral("ToolButton12"));
        auto *pmFakeDropDown = new QMenu(przycisk);
        pmFakeDropDown->setObjectName(QStringLiteral("pmFakeDropDown"));
        auto *siatka = new QTableWidget(6, 8);
        siatka->horizontalHeader()->setVisible(false);
        siatka->verticalHeader()->setVisible(false);
        siatka->horizontalHeader()->setDefaultSectionSize(18);
        siatka->verticalHeader()->setDefaultSectionSize(18);
        // Eight columns and six rows of 18 pixels plus 2 give 146 by 110, so the whole grid is
        // visible without scrolling.
        siatka->setFixedSize(8 * 18 + 2, 6 * 18 + 2);
        siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // A menu holds actions only; this wrapper lets the grid stand in it as an entry and takes
        // ownership of the grid widget.
        auto *element = new QWidgetAction(pmFakeDropDown);
        element->setDefaultWidget(siatka);
        pmFakeDropDown->addAction(element);
        connect(siatka, &QTableWidget::cellClicked, this, [this, pmFakeDropDown](int r, int k) {
            // A click inside the embedded grid does not trigger a menu entry, so the menu has to
            // be closed by hand. Cell numbers start at 0: clicking (2, 3) inserts a table of 3
            // rows and 4 columns.
            pmFakeDropDown->close();
            rtfeditor::wstawTabele(RichViewEdit1, r + 1, k + 1);
        });
        przycisk->setMenu(pmFakeDropDown);
        // Only the arrow opens the grid; the button itself still runs its action and asks for the
        // size in dialogs.
        przycisk->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QToolBar *formatowanie = pasek("ToolBar2", "Formatting",
                                   {"rvActionFontBold1",
                                    "rvActionFontItalic1",
                                    "rvActionFontUnderline1",
                                    "rvActionFontStrikeout1",
                                    "rvActionFontOverline1",
                                    "|",
                                    "rvActionFontGrowOnePoint1",
                                    "rvActionFontShrinkOnePoint1",
                                    "|",
                                    "rvActionFontColor1",
                                    "rvActionFontBackColor1",
                                    "|",
                                    "rvActionAlignLeft1",
                                    "rvActionAlignCenter",
                                    "rvActionAlignRight1",
                                    "rvActionAlignJustify1",
                                    "|",
                                    "rvActionParaBullets1",
                                    "rvActionParaNumbering1",
                                    "|",
                                    "rvActionIndentDec1",
                                    "rvActionIndentInc1",
                                    "|",
                                    "rvActionParaColor1"});
    // The buttons were created by the toolbar when the actions were added, so they can be named
    // only afterwards, through widgetForAction.
    const std::pair<const char *, const char *> przyciskiKolorow[] = {{"rvActionFontColor1", "ToolButton36"},
                                                                      {"rvActionFontBackColor1", "ToolButton38"},
                                                                      {"rvActionParaColor1", "ToolButton39"}};
    for (const auto &[akcja, nazwa] : przyciskiKolorow)
        formatowanie->widgetForAction(d->akcja(akcja))->setObjectName(QString::fromLatin1(nazwa));

    auto *czcionki = new QToolBar(QStringLiteral("Font"), CoolBar1);
    czcionki->setObjectName(QStringLiteral("ToolBar5"));
    czcionki->setMovable(false);
    auto *pola = new QWidget(czcionki);
    auto *polaUklad = new QHBoxLayout(pola);
    polaUklad->setContentsMargins(2, 0, 2, 0);
    cmbFont = new QFontComboBox(pola);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setFixedWidth(145);
    cmbFont->setMaxVisibleItems(20);
    cmbFont->setEditable(true);
    cmbFont->setCompleter(nullptr);   // no automatic completion
    // Text typed into the field is used but not added to the list.
    cmbFont->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize = new QComboBox(pola);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setFixedWidth(62);
    cmbFontSize->setMaxVisibleItems(20);
    cmbFontSize->setEditable(true);
    cmbFontSize->setCompleter(nullptr);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    tbZmienna = new QToolButton(pola);
    tbZmienna->setObjectName(QStringLiteral("tbZmienna"));
    tbZmienna->setText(QStringLiteral("<<zmienna>>"));
    tbZmienna->setToolTip(QStringLiteral("Wstaw zmienną"));
    tbZmienna->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbZmienna->setAutoRaise(true);
    // Clicking the button leaves the keyboard focus in the text, where the variable is to go.
    tbZmienna->setFocusPolicy(Qt::NoFocus);
    // An explicit hide also holds when the toolbar around it is shown, so the button appears only
    // after a host makes it visible.
    tbZmienna->setVisible(false);
    polaUklad->addWidget(cmbFont);
    polaUklad->addWidget(cmbFontSize);
    polaUklad->addWidget(tbZmienna);
    czcionki->addWidget(pola);
    connect(tbZmienna, &QToolButton::clicked, this, [this] { tbZmiennaClick(); });
    // activated reports a choice by the user and not an index set from code, so updating the boxes
    // to match the text does not run the handlers through this signal.
    connect(cmbFont, &QComboBox::activated, this, [this] { cmbFontClick(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this] { cmbFontSizeClick(); });
    // Typed values take this second road: the line edit reports them on Enter or when the focus
    // leaves the field.
    connect(cmbFont->lineEdit(), &QLineEdit::editingFinished, this, [this] { cmbFontClick(); });
    connect(cmbFontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { cmbFontSizeClick(); });

    QToolBar *tabele =
        pasek("ToolBar3", "Table",
              {"rvActionTableInsertRowsAbove1", "rvActionTableInsertRowsBelow1", "rvActionTableInsertColLeft1",
               "rvActionTableInsertColRight1", "rvActionTableDeleteRows1", "rvActionTableDeleteCols1",
               "rvActionTableDeleteTable1", "|", "rvActionTableMergeCells1", "rvActionTableSplitCells1", "|",
               "rvActionTableCellVAlignTop1", "rvActionTableCellVAlignMiddle1", "rvActionTableCellVAlignBottom1"});
    QToolBar *krawedzie =
        pasek("ToolBar4", "Cell Borders",
              {"rvActionTableCellLeftBorder1", "rvActionTableCellRightBorder1", "rvActionTableCellTopBorder1",
               "rvActionTableCellBottomBorder1", "rvActionTableCellAllBorders1", "rvActionTableCellNoBorders1"});

    // Two rows: the main and font bars above, the formatting, table and border bars below. The
    // stretch at the end of each row keeps the bars at the left side.
    auto *uklad = new QVBoxLayout(CoolBar1);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *rzad1 = new QHBoxLayout;
    rzad1->addWidget(glowny);
    rzad1->addWidget(czcionki);
    rzad1->addStretch(1);
    auto *rzad2 = new QHBoxLayout;
    rzad2->addWidget(formatowanie);
    rzad2->addWidget(tabele);
    rzad2->addWidget(krawedzie);
    rzad2->addStretch(1);
    uklad->addLayout(rzad1);
    uklad->addLayout(rzad2);
}

// Groups the actions of the frame into the menus of MainMenu1. It adds the same QAction objects
// that the toolbars use, so check marks, enabled states and shortcuts agree everywhere.
void TfmRtfEditor::budujMenu()
{
    struct Pozycja
    {
        const char *tytul;
        std::initializer_list<Kategoria> kategorie;
    };
    // Each category appears exactly once here. A new value of Kategoria has to be added to one of
    // these rows, or its actions would be missing from the menus.
    const Pozycja pozycje[] = {
        {"&File", {Kategoria::Plik}},
        {"&Edit", {Kategoria::Edycja}},
        {"&Font", {Kategoria::Tekst}},
        {"&Paragraph", {Kategoria::Akapit, Kategoria::Lista}},
        {"F&ormat", {Kategoria::Rozne, Kategoria::Kierunek}},
        {"&Insert", {Kategoria::Wstaw}},
        {"&Table", {Kategoria::Tabela}},
    };
    // actions() keeps the order in which budujAkcje added them, which is the order of the table
    // and so of the menu entries.
    QList<QAction *> wKolejnosci = actions();
    for (const Pozycja &p : pozycje) {
        QMenu *menu = MainMenu1->addMenu(QString::fromLatin1(p.tytul));
        for (Kategoria k : p.kategorie) {
            // The separator goes only between two categories in one menu, as in "Paragraph", where
            // the list commands follow the paragraph commands. The first category finds the menu
            // still empty and gets none.
            if (!menu->isEmpty())
                menu->addSeparator();
            for (QAction *a : std::as_const(wKolejnosci))
                if (a->property("kategoria").toInt() == int(k))
                    menu->addAction(a);
        }
        // Only the File row passes this test, so the closing entry is added to that menu alone.
        if (p.kategorie.size() == 1 && *p.kategorie.begin() == Kategoria::Plik) {
            menu->addSeparator();
            menu->addAction(QStringLiteral("Zakończ"))->setObjectName(QStringLiteral("Exit"));   // carries no command
        }
    }
}
