// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmFnnLst: the financial operations (MI_FNN, V_FINANSE) of the chosen register and report, with
// the report's balance. It starts on the user's register and default report; "Tylko otwarte" keeps
// to open reports. "Wpłata" and "Wypłata" add a receipt or a disbursement in the chosen register;
// the toolbar prints the slip of the operation or the chosen report and imports a bank statement
// into it. FK_KNT, FK_WLT and KIERUNEK of the parameters restrict the list for its life.

#include "uxfmLista.h"

#include <memory>

class QLabel;
class QMenu;
class TLog;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmFnnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmFnnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmFnnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmFnnLst() override;

    void AfterCreate() override;
    void Refresh(int id) override;
    void DodajWarunki() override;
    void RefreshRecord(int id, TAppMapa *conditions) override;
    void AddRecord(TAppMapa *values = nullptr, TAppMapa *params = nullptr) override;
    void EditRecord(TAppMapa *values = nullptr, TAppMapa *params = nullptr) override;
    void RamkiZalezne() override;

    void sbDodajClick();
    void sbDodajKpClick();
    void sbDrukujClick();
    void mniDrukujduplikat1Click();
    void sbImportClick();
    void sbTylkoOtwarteClick();
    void cbRejestrPropertiesChange();
    void cbRaportPropertiesChange();

    // The chosen report's balance in laSaldo; hidden without a report.
    void PokazSaldo();
    // The user's default report of the register, else "WSZYSTKIE".
    void UstawRaportDomyslnyUzt(const QString &rejestr);

    int Rejestr() const;
    int Raport() const;

    vyn::widgets::ComboBoxEdit *cbRejestr = nullptr;
    vyn::widgets::ComboBoxEdit *cbRaport = nullptr;
    QToolButton *sbDodajKp = nullptr;
    QToolButton *sbImport = nullptr;
    QToolButton *sbTylkoOtwarte = nullptr;
    QLabel *laRejestr = nullptr;
    QLabel *laSaldo = nullptr;
    QMenu *pmDrukujRaport = nullptr;
    QAction *mniDrukujduplikat1 = nullptr;
    QWidget *tsRozrachunki = nullptr;

private:
    void zbuduj();
    void sumujZnak();
    void kluczeRaportow();
    void odswiezWybor();
    bool wWyborze(int id) const;
    TLog *logika() const;
    void wypelnijRaporty(int wybrany);
    void drukuj(const char *wydruk, int id, const char *dane);

    std::unique_ptr<TvynComboBoxId2> m_rejestr;
    std::unique_ptr<TvynComboBoxId2> m_raport;
    bool m_odswiezaj = true;
};
