// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLwpEdc: the edit form of a meter reading. A new reading is typed as a quantity ("Wprowadź
// ilość") or as the meter's new state ("Wprowadź stan licznika", the default of a meter that is not
// resettable), which the form turns into the advance over the meter's current state when the user
// confirms. An existing reading is edited as its quantity. Contractor, product and service are
// optional picks stored as NULL when empty.

#include "uxfrEdycja.h"

#include <map>

class TvynEditId2;

class TfrLwpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrLwpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    void rgIloscStanPropertiesChange();
    void edFk_Lwp_KntPropertiesButtonClick(int przycisk);
    void edFk_Lwp_ZprpzPropertiesButtonClick(int przycisk);
    void edFk_Lwp_PrdPropertiesButtonClick(int przycisk);

    // Whether the typed value is the meter's new state.
    bool WprowadzanyStan() const;

private:
    void wybierz(const QString &pole, int przycisk);

    vyn::widgets::ButtonEdit *edFk_Lwp_Lcz = nullptr;
    vyn::widgets::CalcEdit *edStan = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::TimeEdit *dtCzas = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::LabelEdit *laFk_Lwp_Lws = nullptr;
    vyn::widgets::RadioGroupEdit *rgIloscStan = nullptr;
    std::map<QString, vyn::widgets::ButtonEdit *> m_przyciski;
    std::map<QString, TvynEditId2 *> m_wybory;
};
