// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppData (global AppData): values of the running program: a date and nine text maps, numbered
// 0 to 8 in this order: Systemowe (STALE_SYSTEMOWE row 1), Uzytkownik (the logged-in user's row
// with "UPRAWNIENIA"), Firma (the own company), Magazyn (the current warehouse), Stanowisko (this
// workstation's row), Waluta (the base currency), Sesja (BAZA, KMP_ID, UZT_ID, LGW_ID),
// Ustawienia (USTAWIENIA row 1) and Wartosci (free values, among them "ID" of the current login).

#include "pkgAppBase_export.h"
#include "uAppDataMapy.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <map>

class PKGAPPBASE_EXPORT TAppData
{
public:
    using TMapa = std::map<QString, QString>;
    static constexpr int iLICZBA_MAP = 9;

    TAppData() = default;
    TAppData(const TAppData &) = delete;
    TAppData &operator=(const TAppData &) = delete;

    // Map i (0..8); null, after an ERROR line, for any other number.
    TMapa *Mapa(int i);

    TMapa &Systemowe() { return m_mapy[mapy::kSystemowe]; }
    TMapa &Uzytkownik() { return m_mapy[mapy::kUzytkownik]; }
    TMapa &Firma() { return m_mapy[mapy::kFirma]; }
    TMapa &Magazyn() { return m_mapy[mapy::kMagazyn]; }
    TMapa &Stanowisko() { return m_mapy[mapy::kStanowisko]; }
    TMapa &Waluta() { return m_mapy[mapy::kWaluta]; }
    TMapa &Sesja() { return m_mapy[mapy::kSesja]; }
    TMapa &Ustawienia() { return m_mapy[mapy::kUstawienia]; }
    TMapa &Wartosci() { return m_mapy[mapy::kWartosci]; }

    // The value under the key in map i; the empty text when the map or the key is missing.
    QString Val(int i, const QString &klucz) const;

    QDateTime Data;

private:
    std::array<TMapa, iLICZBA_MAP> m_mapy;
};
