// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of raw materials in workers' hands. TfrSurowcePracownikowDlg puts the materials of the
// order items of "ID_ZPRPZ_LST" (left, MI_ZPRPZSUR, the drag source) beside a workers' list (right):
// TfrPrzrDlg (DI_PRZR) the hand-outs made under the dialog's own temporary id, TfrRzwPrcDlg
// (DI_RZWPRC) the reservations assigned to workers; both 700 high, binding nothing, the drops doing
// the work. TfrPrzrTrmDlg (DI_PRZR_TRM) shows the terminal's worker ("PRC_ID") and item ("FK_ZPRPZ")
// rows of the hand-outs list, without its title and buttons; a row change or double click does nothing.

#include "uxfrDialog.h"

#include <QPointer>

class TxfmListaBazowa;

namespace vyn::widgets {
class LayoutItem;
}

class TfrSurowcePracownikowDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrSurowcePracownikowDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSurowcePracownikowDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    TxfmListaBazowa *Lewa() const { return m_lewa; }
    TxfmListaBazowa *Prawa() const { return m_prawa; }

    vyn::widgets::LayoutItem *lciLeft = nullptr;
    vyn::widgets::LayoutItem *lciRight = nullptr;

protected:
    // The right list's identifier and its parameters beyond the shared ones.
    virtual int PrawaLista() const = 0;
    virtual TMapa ParametryPrawej() = 0;

private:
    TMapa m_parametryLewej;
    TMapa m_parametryPrawej;
    QPointer<TxfmListaBazowa> m_lewa;
    QPointer<TxfmListaBazowa> m_prawa;
};

class TfrPrzrDlg : public TfrSurowcePracownikowDlg
{
    Q_OBJECT
public:
    using TfrSurowcePracownikowDlg::TfrSurowcePracownikowDlg;
    // The temporary id drawn for this opening.
    QString TempId() const { return m_tempId; }

protected:
    int PrawaLista() const override;
    TMapa ParametryPrawej() override;

private:
    QString m_tempId;
};

class TfrRzwPrcDlg : public TfrSurowcePracownikowDlg
{
    Q_OBJECT
public:
    using TfrSurowcePracownikowDlg::TfrSurowcePracownikowDlg;

protected:
    int PrawaLista() const override;
    TMapa ParametryPrawej() override;
};

class TfrPrzrTrmDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrPrzrTrmDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrzrTrmDlg() override;

    void AfterCreate() override;
    TxfmListaBazowa *Lista() const { return m_lista; }

    vyn::widgets::LayoutItem *lciGrid = nullptr;

private:
    TMapa m_parametryListy;
    QPointer<TxfmListaBazowa> m_lista;
};
