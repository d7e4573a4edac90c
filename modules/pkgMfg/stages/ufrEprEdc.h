// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEprEdc: the details of a production stage (MI_EPR), filled from the stage view. The note, the
// machine and the work centre are edited; a finished stage asks before either changes. The work
// centres offered are those of the operation's work-centre type; the machine list opened from the
// form shows the machines of the work centre in the combo.

#include "uxfrEdycja.h"

class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrEprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrEprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEprEdc() override;

    void PrzypiszKontrolki() override;
    // Remembers the stored work centre, then shows the order item's product.
    void BeforeShow() override;
    // Exactly the seven values the stage logic saves; no machine is NULL.
    void WczytajWartosci(TMapa *wartosci) override;

    void cbFk_Gprd1PropertiesChange();
    void edFk_Msz1PropertiesButtonClick(int przycisk);

    vyn::widgets::LabelEdit *laFk_Zprpz = nullptr;
    vyn::widgets::LabelEdit *laZakonczony = nullptr;
    vyn::widgets::LabelEdit *laGpc_Id = nullptr;
    vyn::widgets::TextEdit *edOtc_Kod = nullptr;
    vyn::widgets::TextEdit *edEpr_Kod = nullptr;
    vyn::widgets::TextEdit *edProdukt = nullptr;
    vyn::widgets::TextEdit *edStatus = nullptr;
    vyn::widgets::MemoEdit *meNotatka = nullptr;
    vyn::widgets::CalcEdit *meStawka = nullptr;
    vyn::widgets::CalcEdit *meCzas = nullptr;
    vyn::widgets::CalcEdit *meNorma = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Zakonczona = nullptr;
    vyn::widgets::ButtonEdit *edFk_Msz = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Gpd = nullptr;
    vyn::widgets::ButtonEdit *edPracownik = nullptr;
    TvynEditId2 *Maszyna = nullptr;
    TvynComboBoxId2 *Gniazdo = nullptr;

private:
    bool zakonczony() const;
    int m_gniazdo = 0;
    bool m_przywracanie = false;
};
