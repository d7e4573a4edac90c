// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the rich-text editor frame: the format follows the extension.

#include "ufmRtfEditor.h"
#include "ufmRtfEditorWewn.h"

#include "Cp1250.h"
#include "OdtReader.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextImages.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextDocumentWriter>
#include <QTextEdit>

namespace {

enum class Format { Html, Rtf, Tekst, Odt, Nieznany };

Format formatPliku(const QString &sciezka)
{
    const QString rozszerzenie = QFileInfo(sciezka).suffix().toLower();
    if (rozszerzenie == QLatin1String("html") || rozszerzenie == QLatin1String("htm"))
        return Format::Html;
    if (rozszerzenie == QLatin1String("rtf"))
        return Format::Rtf;
    if (rozszerzenie == QLatin1String("txt"))
        return Format::Tekst;
    if (rozszerzenie == QLatin1String("odt"))
        return Format::Odt;
    return Format::Nieznany;
}

void zglosRtfEditorPliki(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("TfmRtfEditor: ") + tekst);
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnBlad);
}

}   // namespace

QString TfmRtfEditor::FileName() const
{
    return d->plik;
}

bool TfmRtfEditor::OpenFile(const QString &path)
{
    const Format format = formatPliku(path);
    QFile plik(path);
    if (format == Format::Nieznany) {
        zglosRtfEditorPliki(
            QStringLiteral("Nie można otworzyć pliku %1: nieobsługiwany format.").arg(QFileInfo(path).fileName()));
        return false;
    }
    if (format == Format::Odt || format == Format::Rtf) {
        // Read aside: a file refused leaves the editor as it was.
        QTextDocument odczytany;
        QString powod;
        const bool odczytano = format == Format::Odt ? vyn::richtext::readOdt(path, &odczytany, &powod)
                                                     : plik.open(QIODevice::ReadOnly)
                && (vyn::richtext::readRtf(plik.readAll(), &odczytany, &powod) || powod.isEmpty());
        if (!odczytano) {
            zglosRtfEditorPliki(powod.isEmpty() ? QStringLiteral("Nie można otworzyć pliku %1.").arg(path)
                                                : QStringLiteral("Nie można otworzyć pliku %1: %2.").arg(path, powod));
            return false;
        }
        RichViewEdit1->clear();
        QTextCursor(RichViewEdit1->document()).insertFragment(QTextDocumentFragment(&odczytany));
        vyn::richtext::copyImages(&odczytany, RichViewEdit1->document());
        d->plik = path;
        if (!paZmienne->isHidden())
            RefreshVariablesList();
        return true;
    }
    if (!plik.open(QIODevice::ReadOnly)) {
        zglosRtfEditorPliki(QStringLiteral("Nie można otworzyć pliku %1.").arg(path));
        return false;
    }
    const QByteArray dane = plik.readAll();
    QTextDocument *dokument = RichViewEdit1->document();
    RichViewEdit1->clear();
    switch (format) {
    case Format::Html:
        dokument->setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + QLatin1Char('/')));
        dokument->setHtml(vyn::rtl::decodeText(dane));
        break;
    default: dokument->setPlainText(vyn::rtl::decodeText(dane)); break;
    }
    d->plik = path;
    if (!paZmienne->isHidden())
        RefreshVariablesList();
    return true;
}

bool TfmRtfEditor::SaveFile(const QString &path)
{
    const Format format = formatPliku(path);
    const QTextDocument *dokument = RichViewEdit1->document();
    bool ok = false;
    if (format == Format::Odt) {
        QTextDocumentWriter pisarz(path, "odf");
        ok = pisarz.write(dokument);
    } else if (format != Format::Nieznany) {
        QByteArray dane;
        if (format == Format::Html)
            dane = vyn::richtext::toHtmlWithImages(dokument).toUtf8();
        else if (format == Format::Rtf)
            dane = vyn::richtext::writeRtf(dokument);
        else
            dane = dokument->toPlainText().toUtf8();
        QSaveFile plik(path);
        ok = plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size() && plik.commit();
    }
    if (!ok) {
        zglosRtfEditorPliki(QStringLiteral("Nie można zapisać pliku %1.").arg(path));
        return false;
    }
    d->plik = path;   // the print title follows the file's name
    return true;
}
