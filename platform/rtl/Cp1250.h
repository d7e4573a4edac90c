// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1250, the code page of Polish Windows: the byte form of texts shared with outside
// programs and of texts that digests and ciphers work on.

#include "vynrtl_export.h"

#include <QByteArray>
#include <QString>

namespace vyn::rtl {

// What a character that Windows-1250 lacks becomes.
enum class Cp1250Fallback {
    QuestionMark,   // "?", one per character (also for characters outside the basic plane)
    BestFit,        // the letter without its accents when that is in the code page ("å" -> "a"), else "?"
};

VYNRTL_EXPORT QByteArray toCp1250(QStringView text, Cp1250Fallback fallback = Cp1250Fallback::QuestionMark);

// Every byte decodes; the five bytes the code page leaves undefined (81 83 88 90 98) become the
// control characters of the same number, so any byte string survives a round trip.
VYNRTL_EXPORT QString fromCp1250(QByteArrayView bytes);

// The text of a file that outside programs may have written: UTF-8 (with or without its BOM),
// UTF-16 with its BOM, else (not valid UTF-8) Windows-1250. A BOM is not part of the text.
VYNRTL_EXPORT QString decodeText(QByteArrayView bytes);

}   // namespace vyn::rtl
