#include "Convert.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cctype>
#include <cmath>
#include <limits>

namespace vyn::rtl {

namespace {
constexpr QChar kDecimalSeparator = u',';
}

QString TrimLeft(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).unicode() <= 32)
        ++i;
    return text.mid(i);
}

QString TrimRight(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).unicode() <= 32)
        --n;
    return text.left(n);
}

QString Trim(const QString &text)
{
    return TrimRight(TrimLeft(text));
}

QVariant NullVariant()
{
    return QVariant::fromValue(nullptr);
}

bool VarIsNull(const QVariant &value)
{
    return value.isValid() && value.typeId() == QMetaType::Nullptr;
}

bool VarIsEmpty(const QVariant &value)
{
    return !value.isValid();
}

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // Delphi writes the exponent as E+NN / E-NN without leading zero padding beyond two digits.
        QString mantissa = text.left(e);
        int exponent = text.mid(e + 1).toInt();
        text = mantissa + u'E' + (exponent < 0 ? u'-' : u'+')
            + QString::number(std::abs(exponent)).rightJustified(2, u'0');
    }
    text.replace(u'.', kDecimalSeparator);
    return text;
}

QString VarToStr(const QVariant &value)
{
    if (!value.isValid() || VarIsNull(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default:
        return value.toString();
    }
}

bool TryStrToInt(const QString &text, int &value)
{
    QString t = TrimLeft(text);
    if (t.isEmpty() || t.back().unicode() <= 32)
        return false;
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(u'$')) {
        base = 16;
        t = t.mid(1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        const bool ok = base == 10 ? c.isDigit() && c.unicode() < 128 : std::isxdigit(c.unicode() < 128 ? c.unicode() : 0);
        if (!ok)
            return false;
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong signedValue = negative ? -v : v;
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return false;
    value = int(signedValue);
    return true;
}

int StrToIntDef(const QString &text, int def)
{
    int value = 0;
    return TryStrToInt(text, value) ? value : def;
}

} // namespace vyn::rtl
