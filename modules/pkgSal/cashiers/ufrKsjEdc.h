// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKsjEdc: the edit form of one point-of-sale cashier (KASJERZY, MI_KSJ): login, full name, the
// password twice and the inactive flag; the user the cashier belongs to (FK_UZT) in a hidden label,
// filled by the cashiers list of the user's form. A new cashier always sets a password; an existing
// one changes it only when "Zmień hasło" is ticked, else the stored digest stays. The confirm button
// is enabled only while both password fields hold the same text; only the salted digest is saved.

#include "uxfrEdycja.h"

class QCheckBox;

namespace vyn::widgets {
class CheckBoxEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKsjEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKsjEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKsjEdc() override;

    // A password another active cashier has is refused ("Podane hasło jest już używane przez
    // innego kasjera."), the form staying open; otherwise the base save.
    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // Ticked: both password fields enabled and emptied; not ticked: both disabled.
    void UstawHaslo();
    void ckHasloClick();
    void edHasloPropertiesChange();

    vyn::widgets::LabelEdit *laFk_Uzt = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::TextEdit *edHaslo = nullptr;
    vyn::widgets::TextEdit *edHaslo2 = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    QCheckBox *ckHaslo = nullptr;
};
