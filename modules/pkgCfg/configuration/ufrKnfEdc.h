// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKnfEdc: the editor of the company configuration (row 1 of KONFIGURACJA, MI_KNF). A navigation
// bar on the left chooses one of 18 panels (the item's tag is the panel's number; panel 6 at start,
// one shown at a time, "EAM" only for holders of UPR_MSZ). Besides the bound settings it acts at once,
// whatever the form's OK or Cancel: the print logo is loaded ("Wczytaj") or removed ("Usuń"), the
// rates and norms of finished stages are updated ("Aktualizuj", LogKnf slot 3), and the SMTP
// settings, saved or not, are tested through the e-mail logic of MI_EML. The SMTP password is
// enciphered under SMTP_PASS_KEY and written only when "Zmień hasło" is ticked; the e-shop and
// on-line help passwords are shown deciphered and stored enciphered under the same key. The quick
// sale's panel also sets the retail customer's price list, through the contractors' logic.

#include "uxfrEdycja.h"

#include <map>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TvynComboBoxId2;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class EditorWidget;
class NavBar;
class TextEdit;
}   // namespace vyn::widgets

class TfrKnfEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKnfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKnfEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;
    // A refused variable name shows the panel of the variables with the failing name focused.
    int Zatwierdz() override;

    // The settings map of the SMTP account in the controls, saved or not.
    void GetSmtpSettingsFromControls(TMapa *ustawienia) const;

    // ---- event handlers ----
    void nbKnfLinkClick(int grupa, int pozycja);
    void ckPlj_AktywnyClick();
    void ckPlj_Karty_WymaganeClick();
    void ckOpakowaniaClick();
    void ckHasloSmtpClick();
    void btTestClick();
    void btWiadomoscTestowaClick();
    void btDodajClick();
    void btnUsunClick();
    void btAktualizujClick();
    void dtDataOdChange();
    void dtDataDoChange();

    // Shows the panel with that number and hides the others.
    void PokazPanel(int numer);
    // The number of the panel shown; its caption.
    int WidocznyPanel() const;
    QString PodpisPanelu(int numer) const;
    // The bound editor of the column.
    vyn::widgets::EditorWidget *Edytor(const QString &kolumna) const;
    // The stored logo's bytes as the form's query last read them.
    QByteArray Logo() const { return m_logo; }

    vyn::widgets::NavBar *nbKnf = nullptr;
    QWidget *grPlj = nullptr;   // the loyalty settings after "System lojalnościowy jest aktywny"
    QCheckBox *ckHasloSmtp = nullptr;
    QPushButton *btTest = nullptr;
    QPushButton *btWiadomoscTestowa = nullptr;
    QPushButton *btDodaj = nullptr;
    QPushButton *btnUsun = nullptr;
    QLabel *imLogo = nullptr;
    QCheckBox *ckStawki = nullptr;
    QCheckBox *ckStawkiAkord = nullptr;
    QCheckBox *ckNormy = nullptr;
    QDateEdit *dtDataOd = nullptr;
    QDateEdit *dtDataDo = nullptr;
    QButtonGroup *rgKryterium = nullptr;
    QPushButton *btAktualizuj = nullptr;
    QLabel *lbStatus = nullptr;
    TvynComboBoxId2 *Cennik = nullptr;   // owned by the form's bindings
    vyn::widgets::ComboBoxEdit *cbCennikDetaliczny = nullptr;

private:
    void zbudujUklad();
    QWidget *zbudujPanel(int numer);
    void zbudujPoczte(QWidget *panel);
    void zbudujDrukowanie(QWidget *panel);
    void zbudujAktualizacje(QWidget *panel);
    void zbudujCennikDetaliczny(QVBoxLayout *uklad);
    void czytajCennikDetaliczny();
    // The price list chosen, written when changed: 1 when nothing was to be written, else the write's.
    int zapiszCennikDetaliczny();
    void UstawHasloSmtp();
    void testujSmtp(int slot);
    void czytajLogo();
    bool zaznaczone(const char *kolumna) const;
    void zaznacz(const char *kolumna, bool tak);

    std::map<int, QWidget *> m_panele;
    std::map<QString, vyn::widgets::EditorWidget *> m_edytory;
    QByteArray m_logo;
    std::unique_ptr<TvynComboBoxId2> m_cennikDetaliczny;   // not bound to the configuration's row
    int m_cennikDetalicznyZapisany = 0;
};
