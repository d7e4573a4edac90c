// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts as GoogleTest prints them in a failure: quoted, readable. One definition for every test
// support header, so that test programs whose sources compile as one unit see it once.

#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
