// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRtfEditor: a frame that edits one rich-text document and treats every "<<" name ">>" in it as a
// template variable: lists the variables, replaces them by values (also from the letter variables
// of the database), inserts new ones through the variable button and removes them from the panel.
// Documents travel in streams as Qt rich text (HTML, UTF-8, pictures inside); RTF, text and ODT are
// opened and saved as files and exchanged through the clipboard.
//
// Hosts show `paZmienne` and `tbZmienna` when they want them, set `IdPsm` for the letter road of the
// variable button, and lock a preview with DisableEdit.

#include "pkgXViews_export.h"
#include "uvynFrame.h"

#include <QHash>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFontComboBox;
class QIODevice;
class QTableWidget;
class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QToolBar;
class QToolButton;
class QMenuBar;
namespace rtfeditor {
struct OpisAkcji;
}
namespace vyn::views {
class RtfTextEdit;
}

class PKGXVIEWS_EXPORT TfmRtfEditor : public TvynFrame
{
    Q_OBJECT

public:
    explicit TfmRtfEditor(QWidget *owner = nullptr);
    ~TfmRtfEditor() override;

    // ---- Documents ----
    // Clears the editor and reads the whole stream from its start (Qt rich text; RTF is read too).
    // A stream that holds no readable document leaves the editor empty, says so and logs it.
    void SetDocStream(QIODevice *stream);
    // Writes the whole document from the stream's start, puts the position back to 0 and answers the
    // stream's size. Hosts hand in an empty stream: it is not shortened.
    qint64 GetDocStream(QIODevice *stream);
    QString GetText() const;
    void DisableEdit();
    void EnableEdit();
    // The whole document to the default printer at once, with 20 mm margins.
    void Print();

    // ---- Template variables ----
    int GetVariablesList(QStringList &list) const;
    int GetDistinctVariablesList(QStringList &list) const;
    int VariablesCount() const;
    void SetVariable(const QString &name, const QString &value);
    void DeleteVariable(const QString &name);
    int SetVariablesFromDb(int idPsm);
    void RefreshVariablesList();
    QString GetSelVariableName() const;

    // ---- Edit boxes inside documents (inline objects; nothing in the system uses them) ----
    void InsertControl(const QString &name, const QString &text);
    int GetNumOfControls() const;
    int GetNumOfEmptyControls() const;
    // The text of the edit box at the document position; empty for anything else.
    QString GetTextControl(int position) const;
    void ReplaceControls();
    // Turns the edit boxes of the document into text of the given style (0: the default format).
    void ControlsToText(QTextDocument *document, int &style);
    void InsertTextItem(QTextDocument *document, int position, int style, const QString &text, bool pageBreak,
                        bool newLine, bool newParagraph);
    // Text converted for the editor keeps every character.
    static QString ConvertStringToItemText(const QString &text, bool unicode, int codePage);

    // ---- Replaceable outside effects (tests record them) ----
    // Prints the document with the page layout; true when it went to the printer.
    using PrintFunction =
        std::function<bool(const QTextDocument &document, const QPageLayout &layout, const QString &title)>;
    static PrintFunction setPrintFunction(PrintFunction function);
    // Refreshes an open list frame (of AppIF->OpenLists) after the letter road added record id.
    using ListRefreshFunction = std::function<void(int identifier, int id)>;
    static ListRefreshFunction setListRefreshFunction(ListRefreshFunction function);

    // File operations of the File menu; the format follows the extension (.html/.htm, .rtf, .txt, .odt).
    bool OpenFile(const QString &path);
    bool SaveFile(const QString &path);
    QString FileName() const;

    // ---- Members hosts use ----
    int IdPsm = 0;
    QWidget *paZmienne = nullptr;
    QToolButton *tbZmienna = nullptr;
    QTextEdit *RichViewEdit1 = nullptr;
    QWidget *CoolBar1 = nullptr;
    QWidget *RVRuler1 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QTableWidget *grZmienne = nullptr;
    QToolButton *sbUsun = nullptr;
    QFontComboBox *cmbFont = nullptr;
    QComboBox *cmbFontSize = nullptr;

    // The action of the object name (e.g. "rvActionFontBold1"), null when there is none.
    QAction *action(const QString &name) const;

    // Event handlers, reachable for hosts and tests.
    void tbZmiennaClick();
    void sbUsunClick();
    void cmbFontClick();
    void cmbFontSizeClick();
    void RichViewEdit1CurTextStyleChanged();
    // A click on a link: only http, https and mailto addresses are followed (through the shell-open function).
    void RichViewEdit1Jump(const QString &target);

private:
    void zastapZmienne(const QHash<QString, QString> &wartosci);
    void budujPanelZmiennych();
    void budujAkcje();
    // The parts of budujAkcje's table of actions, one per menu section.
    std::vector<rtfeditor::OpisAkcji> akcjePliku(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeEdycji(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeTekstu(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeAkapitu(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeListy(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeWstawiania(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeTabeli(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeRozne(vyn::views::RtfTextEdit *e);
    std::vector<rtfeditor::OpisAkcji> akcjeKierunku(vyn::views::RtfTextEdit *e);
    void budujPaski();
    void budujMenu();
    void wstawZmienna(const QString &nazwa);
    void wypelnijRozmiary(const QString &rodzina);
    void zastosujFormat(const QTextCharFormat &format);
    // Clears the editor and says the document cannot be read: `powod` (Polish) or an unknown format.
    void pokazBladDokumentu(const QString &szczegoly, const QString &powod = QString());

    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};
