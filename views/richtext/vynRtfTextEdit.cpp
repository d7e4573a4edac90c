// SPDX-License-Identifier: GPL-3.0-or-later
#include "vynRtfTextEdit.h"

#include "MessageBox.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextImages.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QUrl>

namespace vyn::views {

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRtfMimeWin = QStringLiteral("application/rtf");

QByteArray rtfOf(const QMimeData *data)
{
    for (const QString &type : {kRtfMime, kRtfMimeWin, QStringLiteral("text/richtext")})
        if (data->hasFormat(type))
            return data->data(type);
    return {};
}

}   // namespace

QSizeF EditBoxObject::intrinsicSize(QTextDocument *, int, const QTextFormat &)
{
    return {140, 20};
}

void EditBoxObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format)
{
    painter->save();
    painter->fillRect(rect, Qt::white);
    painter->setPen(QColor(0x7a, 0x7a, 0x7a));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->setPen(Qt::black);
    painter->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      format.stringProperty(kEditBoxText));
    painter->restore();
}

RtfTextEdit::RtfTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(kTextWidth);
    setAcceptRichText(true);
    auto *boxes = new EditBoxObject(this);
    document()->documentLayout()->registerHandler(kEditBoxObject, boxes);
}

void RtfTextEdit::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    setLineWrapColumnOrWidth(kTextWidth);
}

bool RtfTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return !rtfOf(source).isEmpty() || source->hasHtml() || source->hasText() || source->hasImage()
        || source->hasUrls();
}

void RtfTextEdit::insertFromMimeData(const QMimeData *source)
{
    wstawDane(source);
}

bool RtfTextEdit::wstawDane(const QMimeData *data, bool jakoTekst)
{
    if (isReadOnly() || !data)
        return false;
    QTextCursor cursor = textCursor();
    if (jakoTekst) {
        if (!data->hasText())
            return false;
        cursor.insertText(data->text());
    } else if (data->hasHtml()) {
        QTextDocument scratch;
        scratch.setHtml(data->html());
        cursor.insertFragment(QTextDocumentFragment(&scratch));
        vyn::richtext::copyImages(&scratch, document());
    } else if (const QByteArray rtf = rtfOf(data); !rtf.isEmpty()) {
        QString powod;
        if (!vyn::richtext::insertRtf(rtf, cursor, &powod) && !powod.isEmpty()) {
            vyn::rtl::showMessage(QStringLiteral("Nie można wkleić tekstu: %1.").arg(powod));
            return false;
        }
    } else if (data->hasImage()) {
        vyn::richtext::insertImage(cursor, qvariant_cast<QImage>(data->imageData()));
    } else if (data->hasUrls()) {
        // Files: pictures go in as pictures, other files as their addresses; other addresses as links.
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile()) {
                const QImage image(url.toLocalFile());
                if (!image.isNull()) {
                    vyn::richtext::insertImage(cursor, image);
                    continue;
                }
            }
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(url.toString());
            link.setForeground(QColor(0, 0, 255));
            link.setFontUnderline(true);
            cursor.insertText(url.isLocalFile() ? QFileInfo(url.toLocalFile()).fileName() : url.toString(), link);
            cursor.insertText(QStringLiteral(" "), QTextCharFormat());
        }
    } else if (data->hasText()) {
        cursor.insertText(data->text());
    } else {
        return false;
    }
    setTextCursor(cursor);
    return true;
}

QMimeData *RtfTextEdit::daneZaznaczenia() const
{
    return createMimeDataFromSelection();
}

QMimeData *RtfTextEdit::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    const QTextDocumentFragment fragment = textCursor().selection();
    QTextDocument selection;
    QTextCursor(&selection).insertFragment(fragment);
    vyn::richtext::copyImages(document(), &selection);
    data->setHtml(vyn::richtext::toHtmlWithImages(&selection));
    data->setText(fragment.toPlainText());
    data->setData(kRtfMime, vyn::richtext::writeRtf(&selection));
    // A picture selected alone also goes as an image.
    const QString tekst = fragment.toPlainText();
    if (tekst.size() == 1 && tekst.front() == QChar::ObjectReplacementCharacter) {
        QTextCursor obraz(document());
        obraz.setPosition(textCursor().selectionStart() + 1);
        if (obraz.charFormat().isImageFormat())
            data->setImageData(vyn::richtext::documentImage(document(), obraz.charFormat().toImageFormat().name()));
    }
    return data;
}

void RtfTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // Read-only documents follow a link on a click, edited ones on Ctrl+click (a plain click places the caret).
    if (event->button() != Qt::LeftButton || textCursor().hasSelection()
        || (!isReadOnly() && !(event->modifiers() & Qt::ControlModifier)))
        return;
    const QString target = anchorAt(event->position().toPoint());
    if (!target.isEmpty())
        Q_EMIT linkKlikniety(target);
}

bool RtfTextEdit::adresPrzedKursoremNaLink()
{
    QTextCursor kursor = textCursor();
    if (kursor.hasSelection())
        return false;
    const QTextBlock blok = kursor.block();
    const QString przed = blok.text().left(kursor.positionInBlock());
    static const QRegularExpression adres(QStringLiteral("(?:https?://|mailto:|www\\.)\\S+$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch dopasowanie = adres.match(przed);
    if (!dopasowanie.hasMatch()
        || (dopasowanie.capturedStart() > 0 && !przed.at(dopasowanie.capturedStart() - 1).isSpace())
        || QStringLiteral(",;.:!?)").contains(przed.back()) || kursor.charFormat().isAnchor())
        return false;   // punctuation after an address, or an address that is a link already
    QString cel = dopasowanie.captured();
    if (cel.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        cel.prepend(QLatin1String("http://"));
    QTextCursor link(document());
    link.setPosition(blok.position() + int(dopasowanie.capturedStart()));
    link.setPosition(kursor.position(), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(cel);
    format.setForeground(QColor(0, 0, 255));
    format.setFontUnderline(true);
    link.mergeCharFormat(format);
    // What follows is plain text again.
    QTextCharFormat zwykly = currentCharFormat();
    zwykly.setAnchor(false);
    zwykly.setAnchorHref(QString());
    zwykly.clearForeground();
    zwykly.setFontUnderline(false);
    setCurrentCharFormat(zwykly);
    return true;
}

void RtfTextEdit::keyPressEvent(QKeyEvent *event)
{
    const int klawisz = event->key();
    const bool nowyAkapit = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    const bool granica = klawisz == Qt::Key_Tab || klawisz == Qt::Key_Space || event->text() == QLatin1String(",")
        || event->text() == QLatin1String(";");
    if (isReadOnly() || !(nowyAkapit || granica) || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)
        || !adresPrzedKursoremNaLink()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // The character that ended the address is plain text already.
    const QTextCharFormat zwykly = currentCharFormat();
    if (nowyAkapit) {
        QTextEdit::keyPressEvent(event);
        setCurrentCharFormat(zwykly);
        return;
    }
    QTextCursor kursor = textCursor();
    kursor.insertText(klawisz == Qt::Key_Tab ? QStringLiteral("\t") : event->text(), zwykly);
    setTextCursor(kursor);
    event->accept();
}

}   // namespace vyn::views
