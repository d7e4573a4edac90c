// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZsz: the logic of order items, stored at MI_ZSZ: a customer-order line (MI_DPZ) with its
// production detail (ZAMOWIENIA_SZCZEGOLY). An item is added through the database (slot 0, called by
// the item editor), replaced rather than changed in place (Edytuj), moved to another order, valued
// by its recipe, given its quantity to produce, imported from a spreadsheet, and its recipe's formulas
// evaluated: variable values asked, material usage and value computed (uOrdSloty.h).

#include "uLog.h"

class LogZsz : public TLog
{
public:
    static constexpr int iILOSC_ZA_DUZA = -201;
    static constexpr int iILOSC_UJEMNA = -202;
    static constexpr int iBRAK_RECEPTURY = -203;

    LogZsz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The quantity to produce ("ILOSC_DO_PRODUKCJI", at most "ILOSC", not negative) moved into
    // "ZSZ_ILOSC_DO_PRODUKCJI" unless that is given; a deletion is accepted at once.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The item editor; ordinary goods (the group "GPR_ND") go to the issue-line logic.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The item replaced by the one the editor adds: its serial numbers moved to it, the old item
    // deleted and its position given to the new line, all in one unit (the surrounding transaction's
    // savepoint, or a transaction of the object's own). The new item's key, or the failure (nothing
    // of the replacement stays then).
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The editor on the source item; its confirmation adds a new item with serial numbers.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Every command on an item is a change of its order: the order edit right.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;
    // The records and procedures the object, its editor and slot 0 use.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // Whether an edit is replacing an item (slot 0 then generates no serial numbers).
    bool EdycjaPozycji() const { return m_edycjaPozycji; }

    // The variable names of the recipe's formulas (components using their formula), one per line.
    QString PobierzZmienneReceptury(int receptura) const;
    // The value of every configured variable the formula names, from the source's "ZMn_WARTOSC"
    // (a usage-matrix quantity in place of an interval symbol), into `wynik`; its size.
    int UstawZmienaWartosc(const QString &wzor, const TAppMapa &zrodlo, TAppMapa &wynik) const;
    // The usage-matrix quantity for "ZMIENNA", "FK_SRC" and "PRZEDZIAL" of the map, when there is one.
    bool ZwrocZuzycjeDlaPrzedzialuJesliIstnieje(const TAppMapa &mapa, QString &ilosc) const;

private:
    int DodajPozycje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Rezerwuj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Przepnij(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SzacujWartosc(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UstawIloscDoProdukcji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ImportExcel(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PobierzWartosciZmiennych(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int AktualizujZuzycieZeWzoru(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SzacujWartoscZeWzoru(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZmienneDlaReceptury(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    class ZmienneWzoru;

    // The edit opener of MI_ZSZ; -1 (told) when none is registered.
    int edytor(bool edycja, int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    // The replacement's steps after the editor added item `nowa` in place of `id`.
    int zastap(int id, int nowa, QWidget *owner);
    // The list of item k's serial numbers, in the transaction NSR_ZSZ works in.
    void listaNumerow(int k, QWidget *owner) const;
    // Asks whether to go on when the target's recipient is not offered the item's product.
    bool odbiorcaPrzyjmie(const TAppMapa &pozycja, int cel) const;

    bool m_edycjaPozycji = false;
};
