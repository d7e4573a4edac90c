// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKalendarzRodzaje.h"

#include <array>

namespace kalendarz {

namespace {

// Turns a calendar kind text into its table row and builds the SELECT text that kind loads.
// RodzajKalendarza finds the row, then Zapytanie switches on its enum and passes the filter to
// serwis or pracy where the text depends on it. No state is kept between calls, and filter keys
// enter the SQL as integers only.
const std::array<TRodzaj, 6> kRodzaje = {{
    {"", Rodzaj::Brak, "", false},
    {"PRC", Rodzaj::Prc, "V_KND_PRC", false},
    {"SRW", Rodzaj::Srw, "V_SERWIS_KALENDARZ", false},
    {"ZPR", Rodzaj::Zpr, "V_ZPR_KALENDARZ", false},
    {"ECZ", Rodzaj::Ecz, "V_ECZ_KALENDARZ", true},
    {nullptr, Rodzaj::Inny, "", false},
}};

QString serwis(const TFiltr &f)
{
    const QString warunek =
        f.wariant == u"SERWIS" ? QStringLiteral(" FK_MSZ_PRT IS NOT NULL ") : QStringLiteral(" FK_MSZ_PRT IS NULL ");
    if (f.maszyna < 1)
        return QStringLiteral(" select * from V_SERWIS_KALENDARZ WHERE ") + warunek;
    const QString klucz = QString::number(f.maszyna);
    // The brackets around the OR are needed: AND binds tighter, so without them the variant
    // condition would not apply to the related machines.
    if (f.powiazane)
        return QStringLiteral("SELECT * FROM V_SERWIS_KALENDARZ VS ")
            + QStringLiteral(" WHERE ( VS.MSZ_ID IN ( SELECT MPW.FK_MPW_MSZ_POWIAZANA FROM MASZYNY_POWIAZANIA MPW "
                             "WHERE MPW.FK_MPW_MSZ = ")
            + klucz + QStringLiteral(" ) ") + QStringLiteral(" OR VS.MSZ_ID = ") + klucz + QStringLiteral(") AND ")
            + warunek;
    return QStringLiteral(" SELECT * FROM V_SERWIS_KALENDARZ WHERE MSZ_ID = ") + klucz + QStringLiteral(" AND ")
        + warunek;
}

// Keys go into the text as integers only: anything else reads as no key.
QString calkowita(const QString &tekst)
{
    // For example " 12 " gives "12" and "007" gives "7", while "12a" gives an empty text.
    bool ok = false;
    const qlonglong k = tekst.trimmed().toLongLong(&ok);
    return ok ? QString::number(k) : QString();
}

std::optional<QString> pracy(const TFiltr &f)
{
    const QString pracownik = calkowita(f.pracownik);
    // The raw text is tested, not the parsed key: "abc" stays in employee mode with key 0 instead
    // of falling through to the template days.
    if (!f.pracownik.trimmed().isEmpty()) {
        const QString szablon = calkowita(f.szablonPracownika);
        const QString osoba = pracownik.isEmpty() ? QStringLiteral("0") : pracownik;
        if (!szablon.isEmpty())
            return QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_KPS = ") + szablon + QStringLiteral(" OR FK_PRC = ")
                + osoba;
        return QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_PRC = ") + osoba;
    }
    if (f.tekstSzablonu.isEmpty())
        return std::nullopt;
    // A non-empty picker text with id 0 stands for all templates, so the template condition is
    // left out.
    if (f.szablon > 0)
        return QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_PRC IS NULL AND FK_KPS = ")
            + QString::number(f.szablon);
    return QStringLiteral("SELECT * FROM V_KND_PRC WHERE FK_PRC IS NULL");
}

}   // namespace

const TRodzaj &RodzajKalendarza(const QString &typ)
{
    // The row with the null typ has to stay last: the loop skips it and back() returns it for
    // unknown texts. Matching is case-sensitive, so "prc" ends there too.
    for (const TRodzaj &r : kRodzaje)
        if (r.typ && typ == QLatin1String(r.typ))
            return r;
    return kRodzaje.back();
}

std::optional<QString> Zapytanie(const TRodzaj &rodzaj, const TFiltr &filtr)
{
    switch (rodzaj.rodzaj) {
    case Rodzaj::Srw: return serwis(filtr);
    case Rodzaj::Zpr: return QStringLiteral(" select * from V_ZPR_KALENDARZ ");
    case Rodzaj::Ecz: return QStringLiteral(" select * from V_ECZ_KALENDARZ ");
    case Rodzaj::Prc: return pracy(filtr);
    case Rodzaj::Brak:
    case Rodzaj::Inny: break;
    }
    return std::nullopt;
}

}   // namespace kalendarz
