// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrFrmEdc: the company data (the firm's stamp), the row of KONTRAHENCI with FIRMA 1 and SYSTEMOWY 1,
// opened for MI_FRM with the logic index of MI_KNT and saved through the contractors' logic in edit
// mode. Its tab "Dane identyfikacyjne" holds the name and address; the bank-account tab the firm's
// accounts (the dependent list of MI_RBN), except in the ZUNO variant. A save also writes FIRMA 1,
// SYSTEMOWY 1, KRAJ_STATUS 0 and the current main warehouse (MGZ_GLOWNY); the tax identifier is never
// written.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class LayoutGroup;
}

class TfrFrmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrFrmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrFrmEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::LayoutGroup *lcgFirma = nullptr;
};
