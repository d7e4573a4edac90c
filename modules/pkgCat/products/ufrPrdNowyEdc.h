// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrdNowyEdc: the new-product wizard (MI_PRDNW). A product is described by its code and name
// and five numbered choices: its type (raw material or goods, product, service), its production
// group or category (with a family and an element that can build the code and the name), its
// warehouse group and stock keeping, its base unit and its features. Each choice switches other
// parts on or off (the numbered sections of ControlsDep); confirming saves one product row
// through the product logic.

#include "uxfrEdycja.h"

#include <map>
#include <memory>

class QAbstractButton;
class QRadioButton;
class TvynComboBoxId2;
class TvynEditId2;

class TfrPrdNowyEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrdNowyEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrdNowyEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    void Ustawienia();
    void ControlsDep(int sekcja);

    // Handlers of the type buttons, the boxes, the pickers and the "Dodaj" buttons.
    void rbSurowiecClick();
    void rbProduktClick();
    void rbUslugaClick();
    void ckProdukt_KoncowyClick();
    void ckUslugaClick();
    void edKodExit();
    void btKod_NazwaClick();
    void btRdzDodajClick();
    void btRelDodajClick();
    void btJm_DodajClick();
    void cxButtonEdit1PropertiesButtonClick(int przycisk);

    QWidget *Kontrolka(const QString &pole) const;
    TvynComboBoxId2 *Lista(const QString &pole) const;
    TvynEditId2 *Wybor(const QString &pole) const;
    QRadioButton *rbSurowiec = nullptr;
    QRadioButton *rbProdukt = nullptr;
    QRadioButton *rbUsluga = nullptr;
    QAbstractButton *btKod_Nazwa = nullptr;
    QAbstractButton *btRdzDodaj = nullptr;
    QAbstractButton *btRelDodaj = nullptr;
    QAbstractButton *btJm_Dodaj = nullptr;
    // Whether the item or group shows (itself and its groups not hidden).
    bool Widoczny(const QString &element) const;

    static const QString BrakRodzin;

private:
    struct Edytory;
    void zbudujUklad();
    void ustawZrodla();
    bool zaznaczony(const char *pole) const;
    void zaznacz(const char *pole, bool stan);
    void wlacz(const char *element, bool stan);
    void pokaz(const char *element, bool stan);
    bool produkt() const;
    bool usluga() const;
    bool innaKategoria() const;
    int liczbaPozycji(const char *pole) const;
    QString wartoscGrupy(const char *kolumna) const;
    void typZPrzyciskow();
    void dodaj(int identyfikator, const char *pole, TMapa wartosci);

    std::unique_ptr<Edytory> m_edytory;
    bool m_czesc = false;
    bool m_rodziny = false;
};
