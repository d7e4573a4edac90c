// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrdEdc_: the multi-record product edit (MI_PRD_). Thirty columns of the product, each with a
// change box "Zmień": only the ticked fields are written, with one value to every product of
// "_@PK_LIST" in one update. The hints NIEREJESTRUJ_NUMERY_PARTII and BLOKUJ_KJK lock the
// batch-number flag, the quality-control flag and the reservation mode.

#include "uxfrEdycja.h"

#include <memory>

class TvynComboBoxId2;
class TvynEditId2;

class TfrPrdEdc_ : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrdEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrdEdc_() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    void ControlsDep(int sekcja);
    void edFk_GpuPropertiesButtonClick(int przycisk);
    void edFk_WkgPropertiesButtonClick(int przycisk);

    QWidget *Kontrolka(const QString &pole) const;
    // The change box of a column.
    QWidget *Zmiana(const QString &pole) const;
    TvynEditId2 *Wybor(const QString &pole) const;
    QString Baner() const;

private:
    struct Edytory;
    void zbudujUklad();
    bool zaznaczony(const QString &pole, bool zmiana) const;
    void zaznacz(const QString &pole, bool zmiana, bool stan);
    void wlaczElement(const QString &pole, bool stan);
    int tryb() const;

    std::unique_ptr<Edytory> m_edytory;
};
