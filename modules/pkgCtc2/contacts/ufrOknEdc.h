// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOknEdc: the edit form of one contact person (MI_OKN). The contractor is offered for change only
// when the caller asks (LIST_BTN_VISIBLE "TRUE"); the recipient flags are shown to holders of
// UPR_CRM_PCZ; the web password to administrators only. A new record (a clone included) starts with
// an empty, enabled password; an edit changes it only after "Zmień hasło". A typed password is stored
// as its MD5 digest text, which the outside web service checks; an empty one as none.

#include "uxfrEdycja.h"

class QCheckBox;
class QPushButton;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class LayoutGroup;
class LayoutItem;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrOknEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOknEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOknEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // Section 1: the password field enabled (and emptied) exactly while "Zmień hasło" is ticked.
    void ControlsDep(int sekcja);
    void edFk_KntPropertiesButtonClick();
    void btIdClick();
    void ckZmien_HasloClick();

    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::TextEdit *edImie = nullptr;
    vyn::widgets::TextEdit *edEmail_Domyslny = nullptr;
    vyn::widgets::TextEdit *edOkn_Haslo = nullptr;
    QCheckBox *ckZmien_Haslo = nullptr;
    QPushButton *btId = nullptr;
    vyn::widgets::LayoutItem *lciZmien_Haslo = nullptr;
    vyn::widgets::LayoutGroup *lcgLumen = nullptr;
    vyn::widgets::LayoutGroup *lcgPocztaElektroniczna = nullptr;

private:
    QWidget *pole(const char *nazwa) const;

    std::map<QString, QWidget *> m_pola;   // the bound editors by control name
    TvynEditId2 *m_kontrahent = nullptr;   // owned by the form's bindings
};
