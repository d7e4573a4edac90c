// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZtwDokDlg (DI_SZBSPR): five large buttons that print an approved document at once through the
// register's print (slot 5): the set ("ORYGINAŁ" and the contractor's number of "KOPIA" prints),
// the original alone, one copy, a preview, or sending it by e-mail (slot 12). The values map
// brings FK_DEW; TYLKO_WYDRUKI other than 0 hides the sending. The dialog never confirms: it
// answers 0 after "Zamknij".

#include "uxfrDialog.h"

class QToolButton;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
}

class TfrZtwDokDlg : public TxfrDialog
{
    Q_OBJECT
public:
    static constexpr int iSZEROKOSC = 560;

    TfrZtwDokDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZtwDokDlg() override;

    void PrzypiszKontrolki() override;
    // The one-print mode of the workstation, the contractor's copy count (1 without a contractor
    // or a number), the title with the document's code.
    void AfterCreate() override;

    void btDrukujClick();
    void btDrkOrgClick();
    void btKopiaClick();
    void btPodgladClick();
    void btWyslijClick();

    int Kopie() const { return m_kopie; }
    bool JedenWydruk() const { return m_jedenWydruk; }

    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    QToolButton *btDrukuj = nullptr;
    QToolButton *btDrkOrg = nullptr;
    QToolButton *btKopia = nullptr;
    QToolButton *btPodglad = nullptr;
    QToolButton *btWyslij = nullptr;

private:
    int dokument() const;
    // One print of the document with the parameters and the shared result map.
    void drukuj(TMapa &params);

    bool m_jedenWydruk = false;
    int m_kopie = 1;
    TvynEditId2 *m_dokument = nullptr;   // owned by the bound controls
    TMapa m_wynik;
};
