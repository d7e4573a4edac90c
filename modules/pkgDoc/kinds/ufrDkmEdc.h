// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDkmEdc: the edit form of a document kind (MI_DKM): signature and name over three tabs,
// "Szczegóły" (numbering, number format with its test, accounting), "Opcje" (contractors,
// reservations, prices, settlements, currency, production week, transport, correction kind) and
// "Obsługa dokumentów obcych". Which settings show and which may change follows the kind's group G,
// direction D (0 receipt, 1 issue) and code, read from hidden controls:
//     SetControls        what the kind shows (run once before showing)
//     ControlsDep(n)     the rules between controls: 4 foreign documents, 5 prices, 10 time-limited
//                        reservation, 11 the correction group
// "Test" shows the number the unsaved format gives (1234, today, the current warehouse, the default
// series) through the common numbering; nothing is saved. Saving writes NULL for no correction kind
// and no VAT register and leaves the stored prices mode of kinds whose prices the user cannot set.

#include "uxfrEdycja.h"

class QLabel;
class QPushButton;
class TvynComboBoxId2;

class TfrDkmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDkmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    // The base's filling; a stored code or signature longer than the three letters of a new kind
    // (built-in kinds such as "KWNT") is shown whole, so that saving never cuts it.
    void AfterCreate() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
    virtual void SetControls();

    void ControlsDep(int sekcja);
    // Whether the kind already has a correction kind (only then may it be changed).
    bool CzyMoznaEdytowacKorekte();
    void UstawGrupeKsiegowanie(bool ksiegowy);
    // Offers the correction kinds of the kind's group and direction.
    void WczytajKorektyDoComba();

    void btTestClick();
    void rgDokument_Obcy_StatusClick() { ControlsDep(4); }
    void rgCeny_SprzedazyClick() { ControlsDep(5); }
    void ckRezerwacja_TerminowaClick() { ControlsDep(10); }
    void ckDokumentKsiegowyPropertiesChange();

    // ---- header ----
    vyn::widgets::TextEdit *edSygnatura = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    // ---- "Szczegóły" ----
    vyn::widgets::RadioGroupEdit *rgNumeracja = nullptr;
    vyn::widgets::CheckBoxEdit *ckAutonumerowanie = nullptr;
    vyn::widgets::CheckBoxEdit *ckNumeracja_Magazynow_Oddzielna = nullptr;
    vyn::widgets::CheckBoxEdit *ckNumeracja_Serii_Oddzielna = nullptr;
    vyn::widgets::CalcEdit *meNumer_Poczatkowy = nullptr;
    vyn::widgets::TextEdit *edSeria_Domyslna = nullptr;
    vyn::widgets::TextEdit *edFormat = nullptr;
    vyn::widgets::TextEdit *edSeparator = nullptr;
    QPushButton *btTest = nullptr;
    QLabel *stxTest = nullptr;
    vyn::widgets::CheckBoxEdit *ckDokumentKsiegowy = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Rvt = nullptr;
    vyn::widgets::TextEdit *edDkm_Ksiegowosc = nullptr;
    // ---- "Opcje" ----
    vyn::widgets::CheckBoxEdit *ckKontrahent_Najpierw = nullptr;
    vyn::widgets::CheckBoxEdit *ckRezerwacja_Automatyczna = nullptr;
    vyn::widgets::CheckBoxEdit *ckRezerwacja_Czesciowa = nullptr;
    vyn::widgets::CheckBoxEdit *ckRezerwacja_Terminowa = nullptr;
    vyn::widgets::CalcEdit *meCzas_Trwania_Rezerwacji = nullptr;
    vyn::widgets::RadioGroupEdit *rgCeny_Sprzedazy = nullptr;
    vyn::widgets::CheckBoxEdit *ckRozrachunki = nullptr;
    vyn::widgets::CheckBoxEdit *ckFinanse = nullptr;
    vyn::widgets::CheckBoxEdit *ckDokument_Walutowy = nullptr;
    vyn::widgets::CheckBoxEdit *ckTydzien_Produkcyjny = nullptr;
    vyn::widgets::CheckBoxEdit *ckTransport = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Dkm = nullptr;
    // ---- "Obsługa dokumentów obcych" ----
    vyn::widgets::RadioGroupEdit *rgDokument_Obcy_Status = nullptr;
    vyn::widgets::TextEdit *edDokument_Obcy_Nazwa = nullptr;
    // ---- hidden ----
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::LabelEdit *laGrupa = nullptr;
    vyn::widgets::LabelEdit *laPodmiot_Status = nullptr;
    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    vyn::widgets::CheckBoxEdit *ckDokument_Rezerwujacy = nullptr;
    vyn::widgets::CheckBoxEdit *ckBrudnopis = nullptr;
    // ---- layout ----
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    vyn::widgets::LayoutGroup *lcgSzczegoly = nullptr;
    vyn::widgets::LayoutGroup *lcgOpcje = nullptr;
    vyn::widgets::LayoutGroup *lcgObce = nullptr;
    vyn::widgets::LayoutGroup *lcgKontrahenci = nullptr;
    vyn::widgets::LayoutGroup *lcgRezerwacje = nullptr;
    vyn::widgets::LayoutGroup *lcgTerminowa = nullptr;
    vyn::widgets::LayoutGroup *lcgCeny = nullptr;
    vyn::widgets::LayoutGroup *lcgKorekta = nullptr;

private:
    void zbudujSzczegoly();
    void zbudujOpcje();
    void zbudujObce();
    void zbudujUkryte();
    // The record the form was opened with: the kind edited, or the kind a clone comes from.
    QString klucz() const;
    int grupa() const;
    int rodzaj() const;
    QString wartosc(const char *kolumna) const;
    void pokaz(const char *nazwa, bool widoczny);
    void wlacz(const char *nazwa, bool wlaczony);

    TvynComboBoxId2 *m_korekta = nullptr;
    TvynComboBoxId2 *m_rejestr = nullptr;
};
