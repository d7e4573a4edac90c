// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail address and tax identifier (NIP) checks.
#include "uTarvoIF.h"

#include <array>
#include <string_view>

namespace tarvo {

namespace {

// Printable ASCII without the space; every other character, any letter outside ASCII included, is bad.
bool zlyZnak(QChar c)
{
    return c.unicode() < 33 || c.unicode() > 126;
}

bool specjalny(QChar c)
{
    static constexpr std::u16string_view specjalne = u"()<>@,;:\\\"[]";
    return specjalne.find(c.unicode()) != std::u16string_view::npos;
}

// Walks a quoted string whose opening quote is at i; on success i is on the closing quote.
bool cudzyslow(const QString &adres, qsizetype &i)
{
    for (++i; i < adres.size(); ++i) {
        QChar c = adres[i];
        if (c == u'"')
            return true;
        if (c == u'\\') {
            if (++i >= adres.size())
                return false;
            c = adres[i];
            if (c == u' ')
                continue;
        }
        if (zlyZnak(c))
            return false;
    }
    return false;
}

// Walks the local part from the start; on success i is on the at sign (or at the end of the text).
bool czescLokalna(const QString &adres, qsizetype &i)
{
    for (i = 0; i < adres.size(); ++i) {
        const QChar c = adres[i];
        if (c == u'@')
            return true;
        if (c == u'"' && (i == 0 || adres[i - 1] == u'.')) {
            if (!cudzyslow(adres, i) || i + 1 >= adres.size())
                return false;
            const QChar po = adres[i + 1];
            if (po == u'@') {
                ++i;
                return true;
            }
            if (po != u'.')
                return false;
            ++i;   // the dot; the walk goes on after it
            continue;
        }
        if (zlyZnak(c) || specjalny(c))
            return false;
    }
    return true;
}

bool domena(QStringView domena)
{
    if (domena.isEmpty())
        return false;
    int kropki = 0;
    for (qsizetype i = 0; i < domena.size(); ++i) {
        const QChar c = domena[i];
        if (c == u'.') {
            if (i == 0 || domena[i - 1] == u'.')
                return false;
            ++kropki;
        } else if (zlyZnak(c) || specjalny(c)) {
            return false;
        }
    }
    return kropki > 0;
}

}   // namespace

bool EmailPoprawny(const QString &adres)
{
    qsizetype at = 0;
    if (!czescLokalna(adres, at) || at >= adres.size())
        return false;
    if (at == 0 || adres[at - 1] == u'.')
        return false;
    return domena(QStringView(adres).mid(at + 1));
}

bool NipPoprawny(const QString &nip)
{
    static constexpr std::array<int, 9> wagi = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    QString cyfry = nip;
    cyfry.remove(u'-');
    if (cyfry.size() != 10)
        return false;
    for (const QChar c : cyfry)
        if (c < u'0' || c > u'9')
            return false;
    int suma = 0;
    for (std::size_t i = 0; i < wagi.size(); ++i)
        suma += wagi[i] * (cyfry[qsizetype(i)].unicode() - u'0');
    return suma % 11 == cyfry[9].unicode() - u'0';
}

}   // namespace tarvo
