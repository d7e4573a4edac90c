// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of raw materials in workers' hands: TfmPrzrLst (MI_PRZR), the hand-outs, consumptions and
// returns, of one opening of the hand-out dialog ("TEMP_ID") or of one worker and item at the terminal
// ("ZUZYCIE_TERMINAL"); TfmRzwPrcLst (MI_RZWPRC), the stock reservations assigned to workers. Both take
// a drop of the materials list of an order's items ("DRAG_PRACOWNICY_REZERWACJE_ZPRPZ") for the worker
// chosen in their filter bar ("PRC_COMBO" "1" shows it).

#include "uxfmLista.h"

#include <memory>

class QLabel;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}

// The worker combo of the filter bar ("Pracownik"): active workers that are no system rows, a blank
// first position.
class TPracownikListy
{
public:
    explicit TPracownikListy(TxfmLista &lista);
    ~TPracownikListy();
    // Bound to the workers table; no worker chosen.
    void Przygotuj();
    // The filter bar visible exactly with "PRC_COMBO" "1".
    void Pokaz(TxfmLista &lista);
    int Id() const;
    TvynComboBoxId2 *Combo() const { return m_combo.get(); }
    vyn::widgets::ComboBoxEdit *cbFk_Prc = nullptr;

private:
    std::unique_ptr<TvynComboBoxId2> m_combo;
};

class TfmPrzrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPrzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrzrLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    // The list's "TEMP_ID" on the new record, then the logic's Dodaj.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    // The dragged components handed to the chosen worker; "Nie wybrano pracownika." without one.
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

    TPracownikListy Pracownik{*this};
};

class TfmRzwPrcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRzwPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzwPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRzwPrcLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    // The dragged components' reservations assigned to the chosen worker.
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;

    TPracownikListy Pracownik{*this};
};
