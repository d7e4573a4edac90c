// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRbfKorEdc: the edit form of one quantity-correction line of an issue, " · KOREKTA ILOŚCI · ".
// It is filled from the correction view (MI_RBFKOR) and saves into the issue line through the
// issue-line logic: ILOSC and ILOSC_JM only. A return enters the returned quantity; a further
// issue (kind "4") shows the quantities before and after and saves their difference, refused
// unless after exceeds before. Where the product is stock-kept and the document reserves in full,
// the quantity may not exceed the free stock plus what the line already holds.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrRbfKorEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRbfKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRbfKorEdc() override;

    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    // Exactly ILOSC and ILOSC_JM (ILOSC × M ÷ L of the line's factors, 0 counting as 1).
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::LabelEdit *laJm_Bazowa_Kod = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    vyn::widgets::CalcEdit *meCena_Waluta = nullptr;
    vyn::widgets::CalcEdit *meCena_Zakupu = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Przyjeta = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Dostepna = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Licznik = nullptr;
    vyn::widgets::CalcEdit *meJm_Przelicznik_Mianownik = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dpz_ = nullptr;
    vyn::widgets::CalcEdit *edIloscPrzed = nullptr;
    vyn::widgets::CalcEdit *edIloscPoKorekcie = nullptr;
    QLabel *laJm2 = nullptr;
    QLabel *laJm3 = nullptr;
    QLabel *laJm4 = nullptr;
    QLabel *laJm5 = nullptr;
    QLabel *laJm6 = nullptr;
    QLabel *laWlt_Kod = nullptr;

private:
    bool dalszeWydanie() const;
    // after − before of a further issue.
    double roznica() const;

    TvynEditId2 *m_dokument = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_pozycja = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
};
