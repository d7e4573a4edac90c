// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRcp: the recipes (RECEPTURY, MI_RCP). A recipe exists only for an end product that is its own
// base product, or for a technology alone. A new recipe is an empty row inserted first and then
// edited in the form, a copy is made by the database's copy procedure and then edited; both run in a
// transaction of their own (unless the caller holds one), so that a cancelled form leaves no recipe
// nor any of its components, norms or waste behind. Other modules use the numbered hooks.

#include "uBomSloty.h"
#include "uLog.h"

#include <functional>

class LogRcp : public TLog
{
public:
    // The hooks, by slot (an interface: other modules call them by number).
    static constexpr int sUstawDomyslna = 0;
    static constexpr int sIleRazyGrupa = 1;
    static constexpr int sIleGrup = 2;
    static constexpr int sPokazListeReceptur = sloty::rcp::kPokazListeReceptur;
    static constexpr int sDodajReceptureZListy = 4;
    static constexpr int sPrzypiszProdukt = sloty::rcp::kPrzypiszProdukt;

    LogRcp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A positive quantity (-304), at least one component (-305), a code unique among the recipes
    // of the same product or among those without one (-306); always 1 for a deletion.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The row with only the given columns: its new key, or the insert's refusal.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // The product's checks, the technology (the group's only one, or chosen), then the empty row
    // edited in the form: the form's result, 0 for a cancelled choice, or the refusal.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The copy made by the database (its technology chosen unless given), edited with an empty code.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The records a recipe's work writes: recipes, components, norms, waste, usage data and the
    // three procedures.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // 1 when a recipe may be made for the product row, else -301 or -302 after the message.
    int Walidacja(const TAppMapa &produkt);
    // Whether the recipe has a product and a technology.
    bool SprawdzStatusReceptury(int id);

    int UstawDomyslna(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int IleRazyGrupa(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int IleGrup(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PokazListeReceptur(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DodajReceptureZListy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The listed recipes bound to an existing product, each checked as its save checks it.
    int PrzypiszProdukt(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // The work in a transaction of its own unless params "BRAK_TRANSAKCJI" is other than "0"; then,
    // when the work ends below 1, the row it made (`nowy`) is deleted by key.
    int wTransakcji(const TAppMapa *params, const std::function<int(int &nowy)> &praca);
    // The edit form of MI_RCP on the recipe, in edit mode.
    int formularz(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    // The technology list of the group in choose mode, opened on `pozycja` when given: the key.
    int wybierzTechnologie(const QString &grupa, const QString &pozycja, QWidget *owner);
    // The group components of the recipe (of the category when given), -105 for a missing recipe.
    int grupySkladnikow(int id, const QString &kategoria);
};
