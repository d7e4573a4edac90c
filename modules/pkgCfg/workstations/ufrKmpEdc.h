// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKmpEdc: the workstation editor (KOMPUTERY, MI_KMP). Header "Kod"; tabs "Szczegóły" (name,
// description, type, default printer, paper copies, the hidden backup settings), "Stanowisko
// handlowe" (fiscal printer with its connection test, quick sale, cash register) shown for the
// trade type only, and "Stanowisko produkcyjne" (the terminal's settings) for the production type
// only. Boxes of a hidden tab are cleared when the type changes.
//
// The two label-printing boxes are not bound: DRUKUJ_AUTOMATYCZNIE (0 none, 1 the last stage, 2 the
// current stage) is read from a hidden label and written from the boxes. Every save writes
// UZT_ID 0 and a NULL work centre for "WSZYSTKIE".

#include "uxfrEdycja.h"

class QLabel;
class QPushButton;
class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LabelEdit;
class LayoutGroup;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKmpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKmpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKmpEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    // The dependency rules between the controls, sections 1 to 10.
    void ControlsDep(int sekcja);
    // For a database on a server: the note beside the backup folder, the folder beside the database
    // file proposed for a new workstation.
    void UstawKatalogKopii();

    // ---- event handlers ----
    void rgTyp_StanowiskaClick();
    void ckDrukarka_FiskalnaClick();
    void ckAutoodswiezanieClick();
    void ckLogowanie_PracownikaClick();
    void ckDrukuj_Automatycznie_BiezacyClick();
    void ckDrukuj_Automatycznie_OstatniClick();
    void ckZablokuj_Zmiane_GpdClick();
    void ckCzytnik_AutomatycznieClick();
    void ckZgodnosc_PracownikaClick();
    void ckZgodnosc_GniazdaClick();
    void btFileCfgClick();
    void sbTestuj_PolaczenieClick();

    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;
    vyn::widgets::LayoutGroup *lcgPolaczenie = nullptr;   // "Parametry połączenia"
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edSciezka_Kopii_Zapasowych = nullptr;
    // Beside the folder for a database on a server: the folder is one of the server's disk.
    QLabel *laKatalogSerwera = nullptr;
    vyn::widgets::RadioGroupEdit *rgTyp_Stanowiska = nullptr;
    vyn::widgets::RadioGroupEdit *rgTryb_Zmiany_Etapu = nullptr;
    vyn::widgets::RadioGroupEdit *rgKopie_Automatyczne = nullptr;
    vyn::widgets::ComboBoxEdit *cbDrukarka_Domyslna = nullptr;
    vyn::widgets::ComboBoxEdit *cbPort_Name = nullptr;
    vyn::widgets::ComboBoxEdit *cbBaud_Rate = nullptr;
    vyn::widgets::CalcEdit *meAutoodswiezanie = nullptr;
    vyn::widgets::LabelEdit *laDrukuj_Automatycznie = nullptr;
    vyn::widgets::CheckBoxEdit *ckDrukarka_Fiskalna = nullptr;
    vyn::widgets::CheckBoxEdit *ckSprzedaz = nullptr;
    vyn::widgets::CheckBoxEdit *ckAutoodswiezanie = nullptr;
    vyn::widgets::CheckBoxEdit *ckLogowanie_Pracownika = nullptr;
    vyn::widgets::CheckBoxEdit *ckCzytnik_Po_Zalogowaniu = nullptr;
    vyn::widgets::CheckBoxEdit *ckCzytnik_Automatycznie = nullptr;
    vyn::widgets::CheckBoxEdit *ckWylogowanie_Automatyczne = nullptr;
    vyn::widgets::CheckBoxEdit *ckZablokuj_Zmiane_Gpr = nullptr;
    vyn::widgets::CheckBoxEdit *ckZablokuj_Zmiane_Gpd = nullptr;
    vyn::widgets::CheckBoxEdit *ckZgodnosc_Gniazda_Bez_Logowania = nullptr;
    vyn::widgets::CheckBoxEdit *ckZgodnosc_Pracownika = nullptr;
    vyn::widgets::CheckBoxEdit *ckZgodnosc_Gniazda = nullptr;
    vyn::widgets::CheckBoxEdit *ckNiezgodnosc_Grupy = nullptr;
    vyn::widgets::CheckBoxEdit *ckDrukuj_Automatycznie_Biezacy = nullptr;
    vyn::widgets::CheckBoxEdit *ckDrukuj_Automatycznie_Ostatni = nullptr;
    QPushButton *sbTestuj_Polaczenie = nullptr;
    QPushButton *btFileCfg = nullptr;
    TvynComboBoxId2 *cbFk_Rbn = nullptr;
    TvynComboBoxId2 *cbFk_Kmp_Wsc = nullptr;
    TvynComboBoxId2 *cbFk_Gpr = nullptr;
    TvynComboBoxId2 *cbFk_Gpd = nullptr;

private:
    vyn::widgets::LayoutGroup *zbudujSzczegoly();
    vyn::widgets::LayoutGroup *zbudujHandlowe();
    vyn::widgets::LayoutGroup *zbudujProdukcyjne();
    void polacz();
    void ustawZrodla();
    bool zakladkaWidoczna(const QString &nazwa) const;
};
