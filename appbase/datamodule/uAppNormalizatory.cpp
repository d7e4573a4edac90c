// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppNormalizatory.h"

#include "Convert.h"
#include "Regional.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace {

// Corrects what users type or leave in quantity, amount and date editors. Ilosc and DataNiePusta
// take a finished value and return a replacement; the other three rewrite a Stan in place while
// its text is being edited. Those that parse a text first bring it to the regional decimal mark,
// and a character that breaks a length or precision limit is taken out by odrzucZnak, which also
// raises Sygnal. No state is kept between calls.
QChar separator()
{
    return vyn::rtl::regionalSettings().decimalSeparator;
}

// Both decimal marks as the regional one, blanks removed.
QString ujednolicony(QString t)
{
    const QChar sep = separator();
    t.replace(u',', sep).replace(u'.', sep);
    t.remove(u' ');
    return t;
}

// Removes the character left of the caret, puts the caret after the end and beeps.
void odrzucZnak(TAppNormalizatory::Stan &s, QString &t)
{
    const int pozycja = qBound(0, s.Kursor - 1, int(t.size()) - 1);
    if (!t.isEmpty())
        t.remove(pozycja, 1);
    s.Kursor = int(t.size());
    s.Sygnal = true;
}

double zaokraglij4(double v)
{
    return std::round(v * 10000.0) / 10000.0;   // halves away from zero
}

}   // namespace

QVariant TAppNormalizatory::Ilosc(const QVariant &wartosc)
{
    if (vyn::rtl::VarIsNull(wartosc) || vyn::rtl::VarIsEmpty(wartosc) || vyn::rtl::VarToStr(wartosc).isEmpty())
        return 0.0;
    bool ok = false;
    const double v = wartosc.toDouble(&ok);
    if (ok ? v < 0 : vyn::rtl::StrToFloatDef(vyn::rtl::VarToStr(wartosc), 0) < 0)
        return 0.0;
    return wartosc;
}

QVariant TAppNormalizatory::DataNiePusta(const QVariant &wartosc)
{
    if (vyn::rtl::VarIsNull(wartosc) || vyn::rtl::VarIsEmpty(wartosc))
        return QDateTime::currentDateTime();
    if (vyn::rtl::VarToStr(wartosc).isEmpty())
        return vyn::rtl::DateToStr(QDate::currentDate());
    return wartosc;
}

void TAppNormalizatory::IloscCalkowita(Stan &s)
{
    QString t = ujednolicony(s.Tekst);
    if (t == QLatin1String("-") || t.isEmpty())
        t = QStringLiteral("0");
    const double calkowita = std::trunc(vyn::rtl::StrToFloatDef(t, 0));
    // The minus sign counts towards the limit. With a limit of 3 and the caret at the end, "1234"
    // becomes "123" and the editor beeps.
    if (s.MaksDlugosc > 0 && QString::number(qint64(calkowita)).size() > s.MaksDlugosc)
        odrzucZnak(s, t);
    // Ties go to the even neighbour.
    s.Tekst = QString::number(qint64(std::nearbyint(vyn::rtl::StrToFloatDef(t, 0))));
    s.Kursor = qMin(s.Kursor, int(s.Tekst.size()));
}

void TAppNormalizatory::Ilosc4(Stan &s)
{
    if (s.Wartosc > 0 && s.Wartosc < 0.0001)
        s.Wartosc = 0;
    const QChar sep = separator();
    QString t = s.Tekst.isEmpty() ? QStringLiteral("0") + sep + QStringLiteral("0000") : s.Tekst;
    t = ujednolicony(t);
    // A text such as "12," is still being typed; reformatting it now would swallow the separator.
    if (t.endsWith(sep))
        return;
    const qsizetype punkt = t.indexOf(sep);
    // A final zero is left alone because FloatToStr would drop it, and 1,505 could then not be
    // typed.
    if (t.endsWith(u'0') && punkt >= 0) {
        if (t.size() - punkt - 1 > 4) {
            odrzucZnak(s, t);
            s.Tekst = t;
        }
        return;
    }
    if (punkt < 0) {
        if (s.MaksDlugosc > 0 && t.size() > s.MaksDlugosc) {
            odrzucZnak(s, t);
            s.Tekst = t;
        }
        return;
    }
    const double v = zaokraglij4(vyn::rtl::StrToFloatDef(t, 0));
    if (v > 0) {
        s.Tekst = vyn::rtl::FloatToStr(v);
        s.Kursor = qMin(s.Kursor, int(s.Tekst.size()));
    } else if (v == 0 && t.mid(punkt + 1, 4) == QLatin1String("0000")
               && vyn::rtl::StrToInt64Def(t.left(punkt), 0) <= 0) {
        s.Tekst = QStringLiteral("0") + sep + QStringLiteral("0000");
    }
}

void TAppNormalizatory::KwotaBezZnaku(Stan &s)
{
    if (!s.Fokus || !s.Tekst.contains(u'-'))
        return;
    // Just the signs left of the caret shift it: "-1-2" with the caret at 2 becomes "12" with the
    // caret at 1.
    const int przed = int(s.Tekst.left(s.Kursor).count(u'-'));
    s.Tekst.remove(u'-');
    s.Kursor = qMax(0, s.Kursor - przed);
}
