// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrUztEdc: the user editor (UZYTKOWNICY, MI_UZT), run by LogUzt inside the user's own transaction.
// Header: login, inactive, administrator and cashier; tabs "Szczegóły" (name, e-mail, the password
// twice), "Ustawienia" (start warehouse, series, cash register, printer, display periods),
// "Uprawnienia" (the rights tree, only for holders of UPR_ADM_UZT), "Kasjerzy" (the user's cashier
// records, only in the ZUNO variant and for a cashier) and "Poczta" (the user's own SMTP account
// and its test through the e-mail logic).
//
// The password is stored as AppLog::SkrotHasla of the typed text, only when "Zmień hasło" / "Ustaw
// hasło" is ticked; the confirm button is enabled only while both password fields are equal. The
// SMTP password is enciphered under SMTP_PASS_KEY and written only when its "Zmień hasło" is ticked.
// VYN, ADMINISTRATOR and KASJER are shown, never written.
//
// The rights tree reads V_UZYTKOWNICY_UPRAWNIENIA of the edited user in the users' transaction; a
// node's state image is 0 not granted, 1 granted, 2 partly granted (StanWezla). A click on the image
// toggles the node's own flag through LogUzt slot 1 with the shown state; administrators and maker
// accounts keep UPR_ADM_UZT whatever is clicked.

#include "uxfrEdycja.h"

#include <memory>

class QCheckBox;
class QPushButton;
class TvynComboBoxId2;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class ImageList;
class LayoutGroup;
class TextEdit;
class TreeList;
class TreeListNode;
}   // namespace vyn::widgets

class TfrUztEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrUztEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrUztEdc() override;

    void RamkiZalezne() override;
    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    // The enabling rules: 1 the tab "Kasjerzy", 2 the user's SMTP login, 3 the user's SMTP server,
    // 4 the printer of a new row.
    void ControlsDep(int sekcja);
    void UstawHaslo();
    void UstawHasloSmtp();
    // The node's state: 0 not granted, 1 granted (a node with children: all of them), 2 partly.
    int StanWezla(const vyn::widgets::TreeListNode *wezel) const;
    // Administrators and maker accounts keep the right to administer users.
    void UpdateUprUzt(int uzytkownik);
    // The SMTP settings map of the test: the user's own values where ticked, else the global ones.
    void GetSmtpSettingsFromControls(TMapa *ustawienia) const;
    void WypelnijComboDrukarkaDomyslna();

    // ---- event handlers ----
    void ckHasloClick();
    void ckHasloSmtpClick();
    void ckKasjerClick();
    void ckUzytkownik_LokalnyClick();
    void ckSerwer_LokalnyClick();
    void edHasloPropertiesChange();
    // A click on the node's state image.
    void dbtlUprawnieniaClick(vyn::widgets::TreeListNode *wezel);
    void btTestClick();
    void btWiadomoscTestowaClick();

    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edEmail = nullptr;
    vyn::widgets::TextEdit *edHaslo = nullptr;
    vyn::widgets::TextEdit *edHaslo2 = nullptr;
    vyn::widgets::TextEdit *edSmtp_Password = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    vyn::widgets::CheckBoxEdit *ckAdministrator = nullptr;
    vyn::widgets::CheckBoxEdit *ckKasjer = nullptr;
    vyn::widgets::CheckBoxEdit *ckVyn = nullptr;
    vyn::widgets::CheckBoxEdit *ckSerwer_Lokalny = nullptr;
    vyn::widgets::CheckBoxEdit *ckUzytkownik_Lokalny = nullptr;
    vyn::widgets::ComboBoxEdit *cbDrukarka_Domyslna = nullptr;
    QCheckBox *ckHaslo = nullptr;
    QCheckBox *ckHasloSmtp = nullptr;
    QPushButton *btTest = nullptr;
    QPushButton *btWiadomoscTestowa = nullptr;
    vyn::widgets::TreeList *dbtlUprawnienia = nullptr;
    std::unique_ptr<vyn::fb::FbQuery> iqUztUpr;

private:
    void zbudujNaglowek();
    QWidget *zbudujSzczegoly();
    QWidget *zbudujUstawienia();
    QWidget *zbudujUprawnienia();
    QWidget *zbudujPoczte();
    void zbudujUkryte();
    void odswiezStany();
    int uprawnienie(const vyn::widgets::TreeListNode *wezel, const char *kolumna) const;
    void zmienPrawo(int uprawnienieId, const QString &aktywne, int stan);
    void testujSmtp(int slot);
    QString tekst(const char *kolumna) const;
    bool zaznaczone(const char *kolumna) const;

    std::unique_ptr<vyn::rtl::DataSource> dsUztUpr;
    std::unique_ptr<vyn::widgets::ImageList> ilUztUpr;
};
