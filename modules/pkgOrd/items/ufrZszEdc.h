// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZszEdc (MI_ZSZ): the order item editor. The product of the group (through a family and an
// element where the group has families), its recipe, for definable groups the raw material of every
// category slot of the recipe (some slots following another), the set the item joins, the quantity
// and the customer's notes for production. Confirming never saves the record: the ordered product
// (the variant identified from the template, the slots and the formula variables, for definable
// groups) is added to the order through LogZsz slot 0, after the variables dialog and, with a price
// list, the item dialog. With "_@DODAJ" the form stays open for the next item.
//
// The slots, the identification of the variant and the value estimate are in ufrZszEdcSloty.cpp.

#include "Currency.h"
#include "uxfrEdycja.h"

#include <array>
#include <memory>

class QLabel;
class QShowEvent;
class QPushButton;
class QRadioButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LabelEdit;
class LayoutGroup;
class LayoutItem;
class MemoEdit;
}   // namespace vyn::widgets

class TfrZszEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    static constexpr int kSloty = 10;

    TfrZszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZszEdc() override;

    void Refresh() override;
    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;

    // 1 product, 3 family, 4 element, 5 set option; any other number is told as an error.
    void ControlsDep(int sekcja);
    void RefreshPrdCombo();
    void RefreshPrdComboRel();
    int IlePrdDostepnych();
    int DodajDoZamowienia(TMapa *numeracja);
    // The ordered variant's product id through LogPeg slot 0; 0 or less when it failed.
    int IdentyfikujProdukt(const TMapa &zmienne);
    void RozmiescKontrolki();
    void ZerujWartosci();
    void cbKpr1PropertiesChange(QObject *sender);
    void btSzacujClick();
    void FormShow();

    // Slot n (1 to 10); none outside.
    vyn::widgets::LayoutItem *KprLayoutItemControl(int n) const;
    vyn::widgets::LayoutItem *LciLabelControl(int n) const;
    vyn::widgets::ComboBoxEdit *KprComboControl(int n) const;
    vyn::widgets::ButtonEdit *GcnEditControl(int n) const;
    vyn::widgets::LayoutItem *GcnLayoutItem(int n) const;
    vyn::widgets::LayoutItem *ImageTDZControl(int n) const;
    // The slot's value at the last estimate and its quantity of the recipe.
    vyn::rtl::Currency WartoscSlotu(int n) const;
    double IloscSlotu(int n) const;
    int LinkSlotu(int n) const;

    vyn::widgets::ButtonEdit *edFk_Dew = nullptr;
    vyn::widgets::LabelEdit *laFk_Prd = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Prd = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::ComboBoxEdit *cbNumer_Kompletu = nullptr;
    std::array<vyn::widgets::ComboBoxEdit *, kSloty> cbKpr{};
    vyn::widgets::MemoEdit *meUwagi_Do_Produkcji = nullptr;
    vyn::widgets::CalcEdit *meCena_Sprzedazy = nullptr;
    vyn::widgets::ButtonEdit *edFk_Gpr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Peg = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Rdz = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Rel = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Rcp = nullptr;
    std::array<vyn::widgets::ButtonEdit *, kSloty> edFk_Gcn{};
    std::array<QLabel *, kSloty> imgTDZ{};
    vyn::widgets::CheckBoxEdit *ckTylkoDlaOdbiorcy = nullptr;
    QRadioButton *rbKomplet_Nowy = nullptr;
    QRadioButton *rbKomplet_Dodaj = nullptr;
    QPushButton *btSzacuj = nullptr;
    QLabel *laFk_Svt = nullptr;
    QLabel *laGrupyCenowe = nullptr;
    vyn::widgets::CalcEdit *meRabat = nullptr;
    vyn::widgets::LayoutItem *lclJm = nullptr;
    vyn::widgets::LayoutGroup *lcMainGroup1 = nullptr;
    vyn::widgets::LayoutGroup *lcgSzczegoly = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Slot
    {
        double ilosc = 0;
        vyn::rtl::Currency wartosc;
        int link = 0;
        TvynEditId2 *grupa = nullptr;   // the price-group picker when the component uses price groups
    };

    void przejmijKlucze();
    void zbudujNaglowek();
    void zbudujSzczegoly();
    void zbudujSloty();
    bool flaga(const char *kolumna) const;
    QString zamowienie(const QString &kolumna) const;
    int cennik() const;
    // The recipient of the order (the undefined contractor for none) and the box that narrows to it.
    void ustawOdbiorce(const QString &knt);
    QString warunekElementow() const;
    // The recipient's row of the product picked (with the product's unit symbol).
    TMapa wierszProduktu() const;
    void ustawFiltrProduktow(bool rodziny);
    TMapa warunkiProduktow(bool rodziny, bool zCheckboxem) const;
    void informacja(const QString &tekst) const;
    int ileReceptur() const;
    void resetDlaNastepnej(int wynik);
    QString numerKompletu() const;
    // The steps of Zatwierdz after the ordered product is known.
    int dodajZamowiony(bool &resetuj);
    void ustawObrazek(int n);
    QString surowiec(int n, const QString &kolumna) const;
    bool slotWidoczny(int n) const;
    bool wierszWidoczny(const QString &nazwa) const;
    void ukryjSzczegoly();

    bool m_pokazany = false;
    bool m_brakSurowca = false;
    bool m_grupyCenowe = false;
    int m_odbiorca = 0;
    QString m_terminRealizacji;
    std::array<Slot, kSloty> m_sloty{};
    std::array<vyn::widgets::LayoutItem *, kSloty> m_lciKpr{};
    std::array<vyn::widgets::LayoutItem *, kSloty> m_lciTdz{};
    std::array<vyn::widgets::LayoutItem *, kSloty> m_lciGcn{};
    std::array<TvynComboBoxId2 *, kSloty> m_kpr{};
    std::array<std::unique_ptr<TvynEditId2>, kSloty> m_gcn;
    vyn::widgets::LayoutItem *m_lciProdukt = nullptr;
    vyn::widgets::LayoutItem *m_lciProdukt2 = nullptr;
    vyn::widgets::LayoutItem *m_lciProduktCheck = nullptr;
    vyn::widgets::LayoutItem *m_lciProduktCheck2 = nullptr;
    vyn::widgets::LayoutItem *m_lciSzacuj1 = nullptr;
    vyn::widgets::LayoutItem *m_lciSzacuj2 = nullptr;
    // Bound (owned by the binding set).
    TvynEditId2 *m_dokument = nullptr;
    TvynComboBoxId2 *m_produkt = nullptr;
    // Unbound, the form's own.
    std::unique_ptr<TvynEditId2> m_grupa;
    std::unique_ptr<TvynEditId2> m_wariant;
    std::unique_ptr<TvynEditId2> m_produktLookup;
    std::unique_ptr<TvynComboBoxId2> m_rodzina;
    std::unique_ptr<TvynComboBoxId2> m_element;
    std::unique_ptr<TvynComboBoxId2> m_receptura;
};
