// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrBazaDlg (DI_BAZA): where a workstation's database lies (this computer or a server), the
// Firebird user and password and the configuration folder. It edits the caller's values map only;
// the connection test opens the database and then its "bin_" companion once each and always
// closes them.

#include "uxfrDialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace vyn::widgets {
class TextEdit;
}   // namespace vyn::widgets

class TfrBazaDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrBazaDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrBazaDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void WczytajWartosci(TMapa *wartosci) override;
    int SprawdzPoprawnosc() override;

    void ControlsDep(int sekcja);
    void btFileClick();
    void btFileCfgClick();
    void btTestClick();
    void TestujPolaczenie(const QString &sciezka, const QString &serwer, const QString &haslo,
                          const QString &uzytkownik);

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edLokalizacja = nullptr;
    vyn::widgets::TextEdit *edLokalizacjaZdalnie = nullptr;
    vyn::widgets::TextEdit *edIP = nullptr;
    vyn::widgets::TextEdit *edSciezka = nullptr;
    vyn::widgets::TextEdit *edUser = nullptr;
    vyn::widgets::TextEdit *edPass = nullptr;
    QRadioButton *rbLokalnie = nullptr;
    QRadioButton *rbZdalnie = nullptr;
    QPushButton *btFile = nullptr;
    QPushButton *btFileCfg = nullptr;
    QPushButton *btTest = nullptr;
    QLabel *imBlad = nullptr;
    QLabel *imSukces = nullptr;
    QLabel *laInfo = nullptr;

private:
    void zbudujUklad();
};
