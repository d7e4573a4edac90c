// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's property editor of the current object: shows an object, gives back the
// object with the edits applied; "Zastosuj" calls the owner's apply function. Pages: general,
// text, frame and fill, data (binding, picture, barcode). Internal to vynreport.

#include <QByteArray>
#include <QColor>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace vyn::report {
class Report;
struct Memo;
}   // namespace vyn::report

namespace vyn::report::detail {

// A button showing a colour; a click picks another, its menu can clear it when "none" is allowed.
class ColorButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor USER true)

public:
    explicit ColorButton(bool allowNone, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

private:
    QColor m_color;
};

// The other object with the editor's changes of one object (before → after) that are not
// its own: size, format, font, alignment, rotation, frame, fill, flags, barcode and dataset.
Memo carried(const Memo &before, const Memo &after, const Memo &other);

class DesignProperties : public QWidget
{
public:
    DesignProperties(const Report &report, std::function<void()> apply, QWidget *parent = nullptr);

    // Shows the object (disabled and empty for none); bandData: the data of its band.
    void show(const Memo *memo, const QString &bandData = {});
    // The object with the editor's values.
    Memo edited(const Memo &memo) const;
    // Reads an image file as the object's picture; false with a message when it is none.
    bool loadPicture(const QString &path, QString &error);

private:
    QWidget *generalPage();
    QWidget *textPage();
    QWidget *framePage();
    QWidget *dataPage();
    void fillFields();
    void showPicture();
    // Enables the fields that apply to the object's kind.
    void enableForKind(int kind);

    const Report &m_report;
    QString m_bandData;
    QByteArray m_picture;
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QComboBox *m_formatKind = nullptr;
    QLineEdit *m_format = nullptr;
    QLineEdit *m_fontName = nullptr;
    QDoubleSpinBox *m_fontSize = nullptr;
    ColorButton *m_fontColor = nullptr;
    QComboBox *m_alignment = nullptr;
    QComboBox *m_vertical = nullptr;
    QSpinBox *m_rotation = nullptr;
    std::vector<QCheckBox *> m_frameLines;
    ColorButton *m_frameColor = nullptr;
    QDoubleSpinBox *m_frameWidth = nullptr;
    ColorButton *m_fill = nullptr;
    QComboBox *m_dataSet = nullptr;
    QComboBox *m_field = nullptr;
    QLabel *m_pictureInfo = nullptr;
    QWidget *m_pictureButtons = nullptr;
    QCheckBox *m_keepAspect = nullptr;
    QComboBox *m_barcodeType = nullptr;
    QCheckBox *m_barcodeText = nullptr;
    QDoubleSpinBox *m_barcodeRatio = nullptr;
    std::vector<QCheckBox *> m_objectFlags;
    std::vector<QCheckBox *> m_fontFlags;
    // Fields that apply to some kinds only, with the kinds as bits.
    std::vector<std::pair<QWidget *, int>> m_kindFields;
};

}   // namespace vyn::report::detail
