// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKnfZmEdc: the recipe variables of the company configuration (ZM1 … ZM10 with their
// descriptions, row 1 of KONFIGURACJA), opened by the recipes and technology plug-ins with the logic
// of MI_KNF. Its save asks LogKnf for the variable rules only (SPRAWDZ_POPRAWNOSC_WSZYSTKICH_VALUES
// "1", which never reaches the table), so only the twenty columns are written. Each row's hidden
// "Macierz" button opens the matrix definitions of its variable (MI_MDF).

#include "uxfrEdycja.h"

#include <array>

class QPushButton;

namespace vyn::widgets {
class TextEdit;
}

class TfrKnfZmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    static constexpr int iLICZBA_ZMIENNYCH = 10;

    TfrKnfZmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKnfZmEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;

    // The name typed in row 1 … 10; "" for another number.
    QString ZwrocNazweZmiennej(int wiersz) const;
    // The matrix definitions of the variable of the sending button's row.
    void btMacierzZM1Click();

    std::array<vyn::widgets::TextEdit *, iLICZBA_ZMIENNYCH> edZmienna{};
    std::array<vyn::widgets::TextEdit *, iLICZBA_ZMIENNYCH> edOpis{};
    std::array<QPushButton *, iLICZBA_ZMIENNYCH> btMacierz{};
};
