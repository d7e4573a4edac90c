// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWrzDlg: the valuation period dialog, DI_WRZ. It asks for a period and serves four callers by
// parameter: valuation (FUNKCJA "WYCENA_ROZCHODU", which also runs the valuation day by day through
// LogWrz, with its progress), simulation (SYMULACJA "1"), cancelling (ANULOWANIE_WYCENY "1": one
// day, no checks) and export (EKSPORT "1": its end date kept). The values map gets DATA_OD, DATA_DO
// and WYCENA_ROZCHODU_CENY_ZEROWE; the result is the last check's, 0 when left with "Anuluj".

#include "uxfrDialog.h"

#include <QDate>

class QProgressBar;
namespace vyn::widgets {
class CheckBoxEdit;
class DateEdit;
class LayoutItem;
}   // namespace vyn::widgets

class TfrWrzDlg : public TxfrDialog
{
    Q_OBJECT

public:
    TfrWrzDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrWrzDlg() override;

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    // The valuation run; its result (> 0 closes the window).
    int Wycen();
    // The progress caption, the bar's range 0..max and position; pending window messages processed.
    void OnProgress(const QString &tekst, int max, int pozycja);
    // The last day the run closes: the end, or yesterday when the end is not over yet, once the user
    // agreed to the close; invalid (told) when nothing of the period is over or the user declined.
    QDate KoniecZamkniecia(const QDate &start, const QDate &koniec);
    // The progress caption back to "Stan", the bar hidden: no run is going.
    void BezPrzebiegu();
    // The latest DATA_EWIDENCJI of an approved document of groups 0 and 1; invalid when none.
    QDate NajmlodszyDokument();

    vyn::widgets::DateEdit *dtData_Od = nullptr;
    vyn::widgets::DateEdit *dtData_Do = nullptr;
    vyn::widgets::CheckBoxEdit *ckAkceptujCenyZerowe = nullptr;
    QProgressBar *pbWycena = nullptr;
    vyn::widgets::LayoutItem *lciDataOd = nullptr;
    vyn::widgets::LayoutItem *lciDataDo = nullptr;
    vyn::widgets::LayoutItem *lciAkceptujCenyZerowe = nullptr;
    vyn::widgets::LayoutItem *lcipbWycena = nullptr;

private:
    QString parametr(const char *klucz, const char *domyslna) const;
    // Runs operation k of LogWrz with the parameters; the result map's value under `wynik` in *wynikOut.
    int operacja(int k, TMapa parametry, TMapa *wynik = nullptr);
};
