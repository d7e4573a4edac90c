// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynKwotaSlownie.h"

#include "Convert.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString kLiczba = QStringLiteral("LICZBA");
const QString kJezyk = QStringLiteral("JEZYK");

bool wZakresie(qint64 v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The number as a 32-bit integer: whole numbers of any type, or a text of one.
std::optional<int> liczba(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return v.toInt();
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        bool ok = false;
        const qint64 w = v.toLongLong(&ok);
        return ok && wZakresie(w) ? std::optional<int>(int(w)) : std::nullopt;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        return std::isfinite(d) && d == std::trunc(d) && wZakresie(qint64(d)) ? std::optional<int>(int(d))
                                                                              : std::nullopt;
    }
    default: {
        int w = 0;
        return vyn::rtl::TryStrToInt(vyn::rtl::VarToStr(v).trimmed(), w) ? std::optional<int>(w) : std::nullopt;
    }
    }
}

}   // namespace

TvynKwotaSlownie::TvynKwotaSlownie() : TvynAction(QStringLiteral("KWOTA_SLOWNIE"))
{}

TvynKwotaSlownie::~TvynKwotaSlownie() = default;

QVariant TvynKwotaSlownie::Action(TvynParametry *p)
{
    if (!p)
        return 0;
    const std::optional<int> n = p->Exs(kLiczba) ? liczba(p->Val()) : std::optional<int>(0);
    if (!n) {
        ::IF->Log->Error(QStringLiteral("KWOTA_SLOWNIE: LICZBA nie jest liczbą całkowitą: ")
                         + vyn::rtl::VarToStr(p->Val(kLiczba)));
        return 0;
    }
    const bool polski = !p->Exs(kJezyk) || vyn::rtl::VarToStr(p->Val()) == QLatin1String("PL");
    p->InsOvr(QStringLiteral("RESULT"), polski ? LogCommon::KwotaSlownie(*n) : LogCommon::KwotaSlownieAng(*n));
    return 1;
}
