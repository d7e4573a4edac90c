#pragma once
// Delphi-compatible conversions between texts, numbers, dates and variants,
// under the program's regional settings (Polish: decimal ",", date "yyyy-MM-dd").

#include "vynrtl_export.h"

#include <QString>
#include <QVariant>

namespace vyn::rtl {

// Removes leading and trailing characters with code 32 or less.
VYNRTL_EXPORT QString Trim(const QString &text);
VYNRTL_EXPORT QString TrimLeft(const QString &text);
VYNRTL_EXPORT QString TrimRight(const QString &text);

// Text of a variant: unassigned and null give "", numbers use the regional decimal separator.
VYNRTL_EXPORT QString VarToStr(const QVariant &value);

// The variant that means NULL, and the tests for unassigned / null.
VYNRTL_EXPORT QVariant NullVariant();
VYNRTL_EXPORT bool VarIsNull(const QVariant &value);
VYNRTL_EXPORT bool VarIsEmpty(const QVariant &value);

// Integer conversion as Delphi's StrToIntDef: optional blanks before a sign, decimal or "$"/"0x" hex.
VYNRTL_EXPORT int StrToIntDef(const QString &text, int def);
VYNRTL_EXPORT bool TryStrToInt(const QString &text, int &value);

// Float to text as Delphi's FloatToStr (general format, 15 significant digits).
VYNRTL_EXPORT QString FloatToStr(double value);

} // namespace vyn::rtl
