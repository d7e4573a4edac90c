// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZszZmienneDlg (DI_ZSZ_ZMIENNE): the values of the formula variables a recipe uses ("ZMIENNE",
// one name a line, for the recipe "RCP_ID"), into "ZM1_WARTOSC".."ZM10_WARTOSC" of the value map. A
// variable whose usage matrix has intervals for the recipe is chosen among their symbols, any other
// is a number above zero; variables the recipe does not use come back empty.

#include "uxfrDialog.h"

#include <QStringList>
#include <array>
#include <map>

namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
class LayoutItem;
}   // namespace vyn::widgets

class TfrZszZmienneDlg : public TxfrDialog
{
    Q_OBJECT
public:
    static constexpr int kZmiennych = 10;

    TfrZszZmienneDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZszZmienneDlg() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    // "N (D) = " or "N = " of variable n's configured name and description.
    static QString CaptionZmiennej(int n);
    // Shows variable n (named `nazwa`) as a choice among its recipe's interval symbols or as a number.
    void UstawDlaZmiennejKontrolke(int n, const QString &nazwa, vyn::widgets::ComboBoxEdit *lista,
                                   vyn::widgets::LayoutItem *pozycjaListy, vyn::widgets::LayoutItem *pozycjaLiczby);

    vyn::widgets::CalcEdit *PoleLiczby(int n) const { return m_liczby[size_t(n - 1)]; }
    vyn::widgets::ComboBoxEdit *PoleListy(int n) const { return m_listy[size_t(n - 1)]; }

private:
    QStringList nazwyZmiennych() const;

    std::array<vyn::widgets::CalcEdit *, kZmiennych> m_liczby{};
    std::array<vyn::widgets::ComboBoxEdit *, kZmiennych> m_listy{};
    QStringList m_nazwy;
    std::map<int, vyn::widgets::ComboBoxEdit *> m_zakresy;
};
