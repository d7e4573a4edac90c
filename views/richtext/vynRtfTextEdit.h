// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing control of the rich-text editor frame: a QTextEdit whose text is 784 px wide, that
// takes HTML, RTF, text, images, addresses and files on paste and drop, puts HTML, RTF and text on
// the clipboard, draws the inline edit boxes and reports clicks on links.

#include <QTextEdit>
#include <QTextObjectInterface>

namespace vyn::views {

// The inline edit box: an object of the document with a name and a text.
constexpr int kEditBoxObject = QTextFormat::UserObject + 1;
constexpr int kEditBoxName = QTextFormat::UserProperty + 1;
constexpr int kEditBoxText = QTextFormat::UserProperty + 2;

class EditBoxObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;
};

class RtfTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    static constexpr int kTextWidth = 784;

    explicit RtfTextEdit(QWidget *parent = nullptr);

    // Inserts the data as a paste or drop would; false when it holds nothing the editor takes.
    bool wstawDane(const QMimeData *data, bool jakoTekst = false);
    QMimeData *daneZaznaczenia() const;

    // The address just before the caret becomes a link; true when there was one.
    bool adresPrzedKursoremNaLink();

Q_SIGNALS:
    void linkKlikniety(const QString &adres);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Enter, Tab, space, "," and ";" after an address turn it into a link; the text after it is plain.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

}   // namespace vyn::views
