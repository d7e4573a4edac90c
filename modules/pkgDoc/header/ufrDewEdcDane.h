// SPDX-License-Identifier: GPL-3.0-or-later
// The document header form's tables and small helpers shared by its units.
#pragma once

#include "Identifiers.h"
#include "uAppLog.h"
#include "uLog.h"

#include <QString>

namespace dewedc {

inline const QString kZeroDewEdc = QStringLiteral("0");

inline QString tekstMapy(const TAppMapa &m, const char *klucz)
{
    return AppLog::vynValue(&m, QLatin1String(klucz));
}

enum class Filtr { Brak, Cenniki, Magazyny };

// One look-up: its control, the default key (a system constant's name or a literal), the list
// source (the view or the table of the identifier), the shown field, the filter and the order.
struct Zrodlo
{
    const char *nazwa;
    const char *stala;   // a system constant giving the default key; the literal `klucz` when empty
    const char *klucz;
    bool widok;
    int identyfikator;
    const char *pole;
    Filtr filtr;
    const char *kolejnosc;
};

// clang-format off
inline constexpr Zrodlo kZrodla[] = {
    {"edFk_Knt", "KNT_NIEOKRESLONY", "", true, IDX("MI_KNT"), "KOD", Filtr::Brak, ""},
    {"edFk_Knt2", "KNT_NIEOKRESLONY", "", false, IDX("MI_KNT"), "KOD", Filtr::Brak, ""},
    {"edFk_Wlt", "WLT_PODSTAWOWA", "", false, IDX("MI_WLT"), "KOD", Filtr::Brak, ""},
    {"edFk_Dew_Korygowany", "", "0", false, IDX("MI_DEW"), "KOD", Filtr::Brak, ""},
    {"edFk_Dew_Adr", "", "0", false, IDX("MI_ADR"), "NAZWA", Filtr::Brak, ""},
    {"edFk_Dew_Prc", "", "0", false, IDX("MI_PRC"), "KOD", Filtr::Brak, ""},
    {"cbFk_Cnn_", "", "0", true, IDX("MI_CNN"), "KOD", Filtr::Cenniki, ""},
    {"cbFk_Wlt", "", "0", false, IDX("MI_WLT"), "KOD", Filtr::Brak, ""},
    {"cbFk_Tkr", "TKR_SYSTEMOWY", "", false, IDX("MI_TKR"), "KOD", Filtr::Brak, ""},
    {"cbFk_Szp", "", "1", false, IDX("MI_SZP"), "KOD", Filtr::Brak, "KOLEJNOSC"},
    {"cbFk_Mgz", "MGZ_GLOWNY", "", false, IDX("MI_MGZ"), "KOD", Filtr::Magazyny, ""},
    {"cbFk_Trs", "TRS_ND", "", false, IDX("MI_TRS"), "KOD", Filtr::Brak, ""},
};
// clang-format on

inline const Zrodlo *zrodlo(const char *nazwa)
{
    for (const Zrodlo &z : kZrodla)
        if (qstrcmp(z.nazwa, nazwa) == 0)
            return &z;
    return nullptr;
}

// The contractor's settlement amounts with their currency labels, and the two status texts.
struct Kwota
{
    const char *pole;
    const char *tytul;
    const char *waluta;
};

inline constexpr Kwota kKwoty[] = {
    {"meKnt_Max_Kredyt", "Maks. kredyt", "lclWaluta"},
    {"meNaleznosci", "Należności", "lclWaluta2"},
    {"meNaleznosci_Po_Terminie", "Należności po terminie", "lclWaluta3"},
    {"meSaldo", "Saldo", "lclWaluta4"},
};


}   // namespace dewedc
