// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEmlEdc: the message editor (MI_EML), opened by the e-mail logic in edit mode inside its
// transaction: the sender (filled by the logic, not editable), the recipients and attachments lists
// side by side (writing in the same transaction), the subject and the text. "Wyślij" saves and
// closes; the logic then sends. Closed any other way, it asks whether to keep the message: "Tak"
// saves it and marks it not to be sent (__DONT_SEND_MESSAGE), "Nie" saves nothing.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrEmlEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrEmlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEmlEdc() override;

    void RamkiZalezne() override;
    void Refresh() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
    void btZatwierdzClick() override;
    // The question of a form closed without "Wyślij"; false keeps the form open (a failed save).
    bool FormCloseQuery();
    void done(int kod) override;

    bool Niewyslana() const { return m_niewyslana; }

    vyn::widgets::TextEdit *edNazwa_Nadawcy = nullptr;
    vyn::widgets::TextEdit *edAdres_Nadawcy = nullptr;
    vyn::widgets::TextEdit *edTemat = nullptr;
    vyn::widgets::MemoEdit *edTresc = nullptr;
    vyn::widgets::TextEdit *edStatus = nullptr;
    vyn::widgets::TextEdit *laFk_Uzt = nullptr;

private:
    bool m_niewyslana = true;
};
