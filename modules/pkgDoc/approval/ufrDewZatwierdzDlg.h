// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewZatwierdzDlg (DI_DEW_ZATWIERDZ): the dialog the approval of a document shows before the
// document is approved (" · ZATWIERDZENIE DOKUMENTU · "). It shows the document and its dates and,
// for kinds that take part in settlements or finance, the payment: the method, the due date, the
// amount due, the payment taken now, the register that receives it, the payment date and the open
// cash report covering that date. The values map brings FK_DEW and ZALICZKA; confirmed, it is
// replaced by the values of the bound fields (FK_SZP left out when no method is chosen). The dates
// are checked against each other and against today on "Zatwierdź".

#include "uxfrDialog.h"

#include <QDate>
#include <utility>
#include <vector>

class QPushButton;
class QToolButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class TfrDewZatwierdzDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrDewZatwierdzDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDewZatwierdzDlg() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    int SprawdzPoprawnosc() override;
    // Throws when a stored value of the document cannot be read (after an ERROR line and a message).
    void AfterCreate() override;

    // Recomputes the dependent controls of one section: 1 the open cash report, 2 the default
    // register, 3 the due date, 4 the alert and the confirmation.
    void ControlsDep(int sekcja);
    // The date the due date is counted from.
    QDate DataWyst() const;

    void cbFk_SzpChangeId();
    void cbFk_RbnChangeId();
    void dtData_WplatyChange();
    void dtData_WystawieniaPropertiesChange();
    void dtDokument_Data_WystawieniaPropertiesChange();
    void dtTermin_ZaplatyPropertiesChange();
    void meZaliczkaExit();
    void imgAlertClick();
    void btRbnLstClick();

    // The hint of the alert image.
    static QString TekstAlertu();

    vyn::widgets::ButtonEdit *edFk_Dkm = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Szp = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Rbn = nullptr;
    vyn::widgets::LabelEdit *laFk_Rkb = nullptr;
    vyn::widgets::DateEdit *dtData_Wystawienia = nullptr;
    vyn::widgets::DateEdit *dtData_Zatwierdzenia = nullptr;
    vyn::widgets::DateEdit *dtTermin_Zaplaty = nullptr;
    vyn::widgets::DateEdit *dtData_Wplaty = nullptr;
    vyn::widgets::DateEdit *dtDokument_Data_Wystawienia = nullptr;
    vyn::widgets::CalcEdit *meZaliczka = nullptr;
    vyn::widgets::CalcEdit *meWartosc = nullptr;
    QWidget *lclTermin_Zaplaty = nullptr;
    QWidget *lliWaluta1 = nullptr;
    QWidget *lliWaluta2 = nullptr;
    QToolButton *imgAlert = nullptr;
    QPushButton *btRbnLst = nullptr;
    vyn::widgets::LayoutGroup *lcgSprzedaz = nullptr;
    vyn::widgets::LayoutGroup *lcgZaliczka = nullptr;

private:
    void zbudujUklad();
    void ustawDokument();
    void ustawPlatnosc();
    // The due date the document brings (its header's, or the contractor's term) over the method's.
    void ustawTerminDokumentu(const QDate &naglowka);
    // The contractor's days to pay; 0 when the document names none.
    int dniKontrahenta() const;
    QString rodzaju(const char *kolumna) const;
    QString dokumentu(const char *kolumna) const;
    QString metody(const char *kolumna) const;
    bool wybierzRejestr(int id);
    // Whether the logged-in user is a cashier (a missing value counts as one).
    bool kasjer() const;
    void rejestrKasjera();
    // The date editors and their change handlers.
    std::vector<std::pair<vyn::widgets::DateEdit *, void (TfrDewZatwierdzDlg::*)()>> obslugiDat() const;
    void ustawDate(vyn::widgets::DateEdit *edytor, const QDate &data);
    // Where a date check refuses: the sale date when it is enabled, else the issue date.
    void naDate();
    void odmowa(const QString &tekst);
    double doZaplaty() const;

    TvynEditId2 *m_rodzaj = nullptr;
    TvynEditId2 *m_dokument = nullptr;
    TvynComboBoxId2 *m_sposob = nullptr;
    TvynComboBoxId2 *m_rejestr = nullptr;
    vyn::widgets::LayoutItem *m_dataSprzedazy = nullptr;
    vyn::widgets::LayoutItem *m_zaliczka = nullptr;
    vyn::widgets::LayoutItem *m_wartosc = nullptr;
    bool m_platnosc = true;   // the payment part is shown
};
