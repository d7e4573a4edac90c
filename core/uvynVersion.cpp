// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynVersion.h"

#include "Convert.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace {

constexpr QChar kKropka = u'.';
constexpr QChar kCudzyslow = u'"';

bool jestBialy(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// A quoted part starting at text[i] (the opening quote): runs to the closing quote, a doubled quote
// stands for one; without a closing quote it runs to the end. Leaves i after the part.
QString czytajCytat(const QString &text, qsizetype &i)
{
    QString part;
    ++i;
    while (i < text.size()) {
        const QChar c = text.at(i++);
        if (c == kCudzyslow) {
            if (i < text.size() && text.at(i) == kCudzyslow) {
                part += kCudzyslow;
                ++i;
                continue;
            }
            break;
        }
        part += c;
    }
    return part;
}

// Splits a text into parts at "." under the delimited-text rules of a non-strict string list:
// blanks around parts are skipped and a blank also ends a part, "..": an empty part, a final ".":
// an empty last part. A NUL character ends the text.
QStringList podzielNaCzesci(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    QStringList parts;
    qsizetype i = 0;
    const auto pominBiale = [&] {
        while (i < text.size() && jestBialy(text.at(i)))
            ++i;
    };
    pominBiale();
    while (i < text.size()) {
        if (text.at(i) == kCudzyslow) {
            parts << czytajCytat(text, i);
        } else {
            const qsizetype start = i;
            while (i < text.size() && text.at(i).unicode() > 32 && text.at(i) != kKropka)
                ++i;
            parts << text.mid(start, i - start);
        }
        pominBiale();
        if (i < text.size() && text.at(i) == kKropka) {
            if (i + 1 == text.size())
                parts << QString();
            ++i;
            pominBiale();
        }
    }
    return parts;
}

}   // namespace

TvynVersion::TvynVersion(int major, int minor, int release, int build)
    : Major(std::max(major, 0)),
      Minor(std::max(minor, 0)),
      Release(std::max(release, 0)),
      Build(std::max(build, 0))
{}

TvynVersion::TvynVersion(const QString &text)
{
    QStringList parts = podzielNaCzesci(text);
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    Major = vyn::rtl::StrToIntDef(parts.at(0), 0);
    Minor = vyn::rtl::StrToIntDef(parts.at(1), 0);
    Release = vyn::rtl::StrToIntDef(parts.at(2), 0);
    Build = vyn::rtl::StrToIntDef(parts.at(3), 0);
}

QString TvynVersion::AsString() const
{
    return QString::number(Major) + kKropka + QString::number(Minor) + kKropka + QString::number(Release) + kKropka
        + QString::number(Build);
}

void TvynVersion::AsInteger(int &major, int &minor, int &release, int &build) const
{
    major = Major;
    minor = Minor;
    release = Release;
    build = Build;
}

bool TvynVersion::IsEmpty() const
{
    return Major == 0 && Minor == 0 && Release == 0 && Build == 0;
}

bool TvynVersion::operator<(const TvynVersion &other) const
{
    return std::tie(Major, Minor, Release, Build) < std::tie(other.Major, other.Minor, other.Release, other.Build);
}

bool TvynVersion::operator==(const TvynVersion &other) const
{
    return std::tie(Major, Minor, Release, Build) == std::tie(other.Major, other.Minor, other.Release, other.Build);
}
