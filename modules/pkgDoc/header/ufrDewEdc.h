// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewEdc: the edit form of one document header over the document header base. Its controls,
// their bindings and their look-up lists are two data tables; the layout is built in code with the
// groups and items found by name. The save goes through the register's logic object, which
// validates and numbers the row in its own transaction.

#include "ufrDokumentyEdc.h"

#include <map>
#include <memory>

class QPushButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class CheckBoxEdit;
class DateEdit;
class LayoutGroup;
class MemoEdit;
class TextEditBase;
}   // namespace vyn::widgets

class TfrDewEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrDewEdc(int idx, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDewEdc() override;

    void PrzypiszKontrolki() override;
    // The tab set; the settlements list of the contractor for a user with the right.
    void RamkiZalezne() override;
    void BeforeShow() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void UstawKontrolki() override;
    // Warns before saving with a price list other than the source issue document's; 0 when declined.
    int Zatwierdz() override;

    // One dependency step between controls (1-21, 0 the start sequence); other codes do nothing.
    void ControlsDep(int krok);

    // The exchange rate: fetches the rate of the last business day before the document's date and
    // shows the warning when the rate fields differ from it; with apply set, takes it in first.
    void UstawKurs(bool zastosuj);
    // The rate request for that date into wynik (PO_KURS, PO_DATA_KURSU, PO_NUMER_TABELI); its result.
    int PobierzKurs(const QDate *data, TMapa *wynik);
    // KURS, DATA and NUMER_TABELI of a rate record into the rate fields.
    void AktualizujKurs(const TMapa *kurs);
    void cbFk_TkrPropertiesChange();
    void btKursClick();
    void btPokazKursyClick();
    void dtData_WystawieniaPropertiesEditValueChanged();
    void dtDokument_Data_WystawieniaPropertiesEditValueChanged();
    void dtTermin_ZaplatyPropertiesChange();

    // The contractors: button 0 chooses in the list window; the change sets the Intrastat tab.
    void edFk_KntPropertiesButtonClick(int przycisk);
    void edFk_KntPropertiesChange();
    void edFk_Knt2PropertiesButtonClick(int przycisk);
    void edFk_Dew_KorygowanyPropertiesChange();
    // The completion date from the production calendar's choice.
    void btKalendarzClick();

    // The delivery address and the employee: button 0 chooses in the list window, 1 clears.
    void edFk_Dew_AdrPropertiesButtonClick(int przycisk);
    void edFk_Dew_PrcPropertiesButtonClick(int przycisk);

    // The control of a binding or picker by its component name (null when there is none).
    QWidget *Kontrolka(const QString &nazwa) const;
    TvynEditId2 *Wybor(const QString &nazwa) const;
    TvynComboBoxId2 *Lista(const QString &nazwa) const;
    // The layout group or item of that name.
    QWidget *Element(const QString &nazwa) const;
    bool Widoczny(const QString &nazwa) const;
    // Shows (and expands) or hides a group or item; captions one; enables one.
    void Pokaz(const QString &nazwa, bool widoczny);
    void Tytul(const QString &nazwa, const QString &tytul);
    void Wlacz(const QString &nazwa, bool wlaczony);
    // A column of the stored header; empty for a new document.
    QString Naglowek(const QString &kolumna) const;

    vyn::widgets::MemoEdit *meUwagi2 = nullptr;
    vyn::widgets::LayoutGroup *lcgTabs = nullptr;
    vyn::widgets::CheckBoxEdit *ckKnt2 = nullptr;
    vyn::widgets::CheckBoxEdit *ckWaluta = nullptr;
    QPushButton *btKurs = nullptr;
    QPushButton *btPokazKursy = nullptr;
    QPushButton *btKalendarz = nullptr;
    vyn::widgets::TextEditBase *edDew_Korygowany_Data_Wystawienia = nullptr;

private:
    void zbudujUklad();
    // A document only read ("_@PODGLAD") shows its lines in a tab of their own, "Pozycje".
    void pozycjePodgladu();
    void ustawZrodla();
    QString magazynZrodlowy() const;
    QString filtrCennikow() const;
    QString rodzaj(const QString &kolumna) const;
    vyn::widgets::TextEditBase *Tekst(const QString &nazwa) const;
    QString Kontrahent(const char *kolumna) const;
    void krokDaneKontrahenta();
    void krokDrugiZaPierwszym();
    void krokPrzelacznikZDanych();
    void krokPrzelacznikDoKontrolek();
    void krokCennik();
    void krokWalutaCennika();
    void walutaZaCennikiem();
    void krokDaneDrugiego();
    void krokWalutaDokumentu();
    void krokWalutaObca();
    void krokListaWalut();
    void krokSposobZaplaty();
    void krokKursEdytowalny();
    void krokDataSprzedazy();
    void krokTerminZaplaty();
    void krokTrasa();
    void krokTydzien();
    void krokKodTransakcji();
    void krokKursEuro();
    void krokNieaktywny();
    void ustawPodmioty(bool blokada);
    void polaczPrzekazania();
    bool dostawaPoDrugim() const;
    void zbudujAlert(vyn::widgets::LayoutGroup *alert);
    void polaczZdarzenia();
    vyn::widgets::DateEdit *Data(const QString &nazwa) const;
    QString walutaKursu() const;
    QDate dataDokumentu() const;
    void przyjmijKurs(int id);
    void wyczyscAdres();
    void sprawdzKurs();
    bool kursUstalony();
    int zapytajOKurs(int typ, const QDate &data, const QString &waluta, TMapa *wynik, bool cicho = false);
    void zbudujRozrachunki(vyn::widgets::LayoutGroup *zakladka);
    void krokRozrachunki();
    void kolorTekstu(const char *nazwa, bool ostrzezenie);
    // Button 0 of a contractor picker: the list window's new choice taken; false when none.
    bool wybierzKontrahenta(int przycisk, const QString &pole);
    void ustawDrugaDate(const QString &kod, const QString &grupa, const QString &kierunek);

    std::map<QString, QWidget *> m_kontrolki;
    std::map<QString, TvynEditId2 *> m_wybory;
    std::map<QString, TvynComboBoxId2 *> m_listy;
    std::unique_ptr<TvynComboBoxId2> m_waluta;   // cbFk_Wlt: bound to no column
    bool m_wKursie = false;                      // a rate check runs: the fields it sets check nothing
    bool m_bezKursu = false;                     // the last rate check found no rate for the day
};
