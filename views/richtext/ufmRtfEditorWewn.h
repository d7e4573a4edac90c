// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inner state of TfmRtfEditor, shared by its source files.

#include "ufmRtfEditor.h"

#include <QPageLayout>
#include <QString>
#include <map>

class QAction;
class QMenu;
class QTextEdit;

struct TfmRtfEditor::Prywatne
{
    bool Updating = false;   // the font boxes are being set from the text at the caret
    QString plik;            // the document's file, empty until opened or saved
    QString szukany;         // the text of the last search
    QPageLayout uklad;       // page and margins of printing
    std::map<QString, QAction *> akcje;
    QMenu *RVAPopupMenu1 = nullptr;

    QAction *akcja(const char *nazwa) const;
    void odswiezStanAkcji(QTextEdit *edytor);
};

namespace rtfeditor {

// The file dialog through the replaceable function.
QString wybierzPlik(bool zapis, const QString &tytul, const QString &filtr);
// A table of the editor's own look (1 px solid borders, full width) at the caret.
void wstawTabele(QTextEdit *edytor, int wiersze, int kolumny);
// The paragraph dialog: alignment, indents and spacing of the caret's paragraph.
void dialogAkapitu(QTextEdit *edytor);

}   // namespace rtfeditor
