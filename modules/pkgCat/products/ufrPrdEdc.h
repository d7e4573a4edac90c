// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrdEdc: the product card (MI_PRD). A header (code, kind, unit, stock and inactive flags), the
// name and seventeen tabs of bound fields and dependent lists; the fields, their look-ups and the
// lists are tables of the source. Showing decides the product's kind and applies the rules of the
// kinds, flags, settings and rights (numbered sections of ControlsDep). Leaving the minimum margin,
// the base purchase price, the sale VAT rate or the price group writes those columns at once.

#include "uxfrEdycja.h"

#include <map>
#include <memory>

class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class CheckBoxEdit;
}

class TfrPrdEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    enum class Rodzaj { Produkt, Usluga, Czesc, Opakowanie, Surowiec };

    TfrPrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrdEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    void Ustawienia();
    void ControlsDep(int sekcja);
    void ZapiszZmiany();
    void PrzeliczCenySprzedazy();
    // Handlers of the pickers' buttons and of "Przelicz ceny".
    void edFk_KprPropertiesButtonClick(int przycisk);
    void edFk_WkgPropertiesButtonClick(int przycisk);
    void btObliczCenyClick();

    Rodzaj RodzajProduktu() const { return m_rodzaj; }
    static QString TekstRodzaju(Rodzaj rodzaj);
    // The kind by the four flags, the first ticked winning.
    static Rodzaj RodzajZFlag(bool koncowy, bool usluga, bool czesc, bool opakowanie);

    // The bound editor of a column (null when none), and its look-ups.
    QWidget *Kontrolka(const QString &pole) const;
    TvynEditId2 *Wybor(const QString &pole) const;
    TvynComboBoxId2 *Lista(const QString &pole) const;
    // The production tab set (over "Produkcja"), made when showing finds that tab visible.
    TvynZakladki *ZakladkiProdukcji() const { return m_produkcja.get(); }
    // Whether the layout item or group of that name shows (its tab there, itself and its groups
    // not hidden), the current tab or not.
    bool Widoczny(const QString &element) const;
    bool ListaGrupCenowych() const { return m_listaGrupCenowych; }

    static const QString PytanieOPrzeliczenie;

private:
    struct Edytory;
    void zbudujUklad();
    void ustawZrodla();
    bool zaznaczony(const QString &pole) const;
    void zaznacz(const QString &pole, bool stan);
    void wlacz(const QString &pole, bool stan);
    bool widoczny(const char *element) const;
    void pokaz(const char *element, bool stan);
    // Rules of showing by their steps.
    void regulyRodzaju();
    void regulyZakladek(bool produkcyjny);
    void regulyCen();
    void ustawGrupyCenowe(const QString &warunek);
    void rejestrujPoPokazaniu(const char *element);
    bool czescWParametrach() const;
    void wybierz(const QString &pole, int identyfikator, TMapa params);
    int sprawdzKategorie() const;

    std::unique_ptr<Edytory> m_edytory;
    std::unique_ptr<TvynZakladki> m_produkcja;
    Rodzaj m_rodzaj = Rodzaj::Surowiec;
    bool m_listaGrupCenowych = false;
};
