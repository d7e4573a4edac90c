// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynVersion: a four-part version number major.minor.release.build, a small value type.

#include "vyncore16_export.h"

#include <QString>

class VYNCORE16_EXPORT TvynVersion
{
public:
    TvynVersion() = default;
    // Negative parts become 0.
    TvynVersion(int major, int minor, int release, int build);
    // Parts split at "." (blanks also end a part, a part may be quoted); missing or invalid parts give 0,
    // parts beyond the fourth are ignored, a negative number stays negative.
    explicit TvynVersion(const QString &text);

    QString AsString() const;
    void AsInteger(int &major, int &minor, int &release, int &build) const;
    bool IsEmpty() const;

    int GetMajor() const { return Major; }
    int GetMinor() const { return Minor; }
    int GetRelease() const { return Release; }
    int GetBuild() const { return Build; }
    // Stored unchanged (no clamping).
    void SetMajor(int value) { Major = value; }
    void SetMinor(int value) { Minor = value; }
    void SetRelease(int value) { Release = value; }
    void SetBuild(int value) { Build = value; }

    bool operator<(const TvynVersion &other) const;
    bool operator==(const TvynVersion &other) const;
    bool operator!=(const TvynVersion &other) const { return !(*this == other); }
    bool operator>(const TvynVersion &other) const { return !(*this < other) && !(*this == other); }
    bool operator<=(const TvynVersion &other) const { return *this < other || *this == other; }
    bool operator>=(const TvynVersion &other) const { return *this == other || *this > other; }

private:
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
};
