// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrNsr3Dlg (DI_NSR3): production registration by scanning serial numbers. Each code read (Enter in
// edKod) becomes a row of the history tblNsr; every tick of tmr1 (1000 ms) collects the result of the
// code processed last and processes the next one (TProdukcjaZadanie, on the main thread within the
// tick, handing its result over through the AppData keys of TxfrKolejkaKodow), so rows are handled
// in scanning order, one per tick, and no job outlives the dialog. A code that reads as 0 closes the
// dialog when its turn comes; with WYLOGOWANIE_AUTOMATYCZNE "1" the first success closes it with 1.
// Parameters PRC_ID, GPD_ID, KMP_ID, WSC_ID, TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA, _@WIDTH, _@HEIGHT.

#include "uxfrDialog.h"

#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;
class TxfrKolejkaKodow;

class TfrNsr3Dlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrNsr3Dlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrNsr3Dlg() override;

    void AfterCreate() override;
    void PrzypiszKontrolki() override;

    // One collection and one start.
    void tmr1Timer();
    void AddRecord(const QString &kod);
    void UpdateKomunikat(int wiersz, const QString &tekst);
    QString GetNumerSeryjny(int wiersz) const;
    QString GetKomunikat(int wiersz) const;
    int GetRecordCount() const;

    QLineEdit *edKod = nullptr;
    QTableWidget *tblNsr = nullptr;
    QLabel *lclRazem = nullptr;
    QLabel *lclBledy = nullptr;
    QTimer *tmr1 = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void zbudujUklad();
    void zbierz();
    void uruchom();
    void WylogowanieAutomatyczne();

    std::unique_ptr<TxfrKolejkaKodow> m_kolejka;
    bool m_zamkniety = false;
};

// The job of one scanned code: the item identified by its serial number, its current stage finished
// for the worker, a label printed as the workstation asks; its result handed over for the row ITEM.
namespace TProdukcjaZadanie {
void Wykonaj(std::map<QString, QString> params, QWidget *owner);
}
