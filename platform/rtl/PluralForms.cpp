// SPDX-License-Identifier: GPL-3.0-or-later
#include "PluralForms.h"

#include <array>

namespace vyn::rtl {

namespace {

// Fits Polish nouns to their counts. pluralForm() picks one of three forms by number, and
// agreeCountNoun() finds the last word of a text, looks it up among the forms in kNouns and
// replaces it with the form for n. Nouns missing from that table are left alone.
struct Noun
{
    const char16_t *one;
    const char16_t *few;
    const char16_t *many;
};

// The nouns that counts of the program use, in their three forms.
constexpr std::array kNouns{
    Noun{u"pozycja", u"pozycje", u"pozycji"},
    Noun{u"rekord", u"rekordy", u"rekordów"},
    Noun{u"dokument", u"dokumenty", u"dokumentów"},
    Noun{u"element", u"elementy", u"elementów"},
    Noun{u"plik", u"pliki", u"plików"},
    Noun{u"karta", u"karty", u"kart"},
};

}   // namespace

QString pluralForm(qint64 n, const QString &one, const QString &few, const QString &many)
{
    const qint64 a = n < 0 ? -n : n;
    if (a == 1)
        return one;
    const qint64 jednosci = a % 10;
    const qint64 setki = a % 100;
    // Here setki is the last two digits: 22 gives few, while 112 leaves 12 and gives many, as does
    // 21, which ends in 1.
    return jednosci >= 2 && jednosci <= 4 && (setki < 12 || setki > 14) ? few : many;
}

QString agreeCountNoun(const QString &text, qint64 n)
{
    // Trailing punctuation is skipped and kept: "5 rekord." with n = 5 becomes "5 rekordów.".
    qsizetype end = text.size();
    while (end > 0 && !text[end - 1].isLetter())
        --end;
    qsizetype start = end;
    while (start > 0 && text[start - 1].isLetter())
        --start;
    qsizetype before = start;
    while (before > 0 && text[before - 1].isSpace())
        --before;
    // Only a noun that follows its number: "Pozycji: 3" is a caption, not a count.
    if (start == end || before == 0 || !text[before - 1].isDigit())
        return text;
    const QStringView word = QStringView(text).mid(start, end - start);
    for (const Noun &noun : kNouns) {
        const QString forms[] = {QString::fromUtf16(noun.one), QString::fromUtf16(noun.few),
                                 QString::fromUtf16(noun.many)};
        // Any of the three forms is recognised, so the text may arrive with whichever one it was
        // written with. The count comes from n, not from the digits in the text.
        for (const QString &form : forms) {
            if (word.compare(form, Qt::CaseInsensitive) != 0)
                continue;
            QString chosen = pluralForm(n, forms[0], forms[1], forms[2]);
            if (word.front().isUpper())
                chosen[0] = chosen[0].toUpper();
            return text.left(start) + chosen + text.mid(end);
        }
    }
    return text;
}

}   // namespace vyn::rtl
