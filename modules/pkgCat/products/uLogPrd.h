// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrd: the logic of products (the assortment), stored at the logic-object position of MI_PRD.
// Every product added, edited, edited in bulk, cloned or deleted passes through it; other modules
// call its operation slots by position:
//     0 IloscPomocniczychJm, 1 CenaSprzedazy, 2 CenyZakupu, 3 KlonujProdukt, 4 StanProduktu,
//     5 Kompletacja, 6 Dekompletacja, 7 CenaEwidencyjna; 8 to 29 stay empty.
// Adding and cloning run the new-product wizard and the product card in one transaction of a
// dedicated back-end (the wizard's row included): a cancelled card leaves no product.

#include "uLog.h"

class LogPrd : public TLog
{
public:
    // The codes of ListaBledow.
    static constexpr int iOSTRZEZENIE = -201;
    static constexpr int iSKLADNIK_RECEPTURY = -202;
    static constexpr int iKLON_WARIANTU = -204;
    static constexpr int iNIE_DODATNIA = -205;
    static constexpr int iCECHY_WIELE = -206;
    static constexpr int iBRAK_UPRAWNIEN = -207;
    static constexpr int iBRAK_RECEPTURY = -208;
    static constexpr int iBRAK_WYCENY = -209;
    // The change statuses of the history rows of kitting and de-kitting.
    static constexpr int iSTATUS_KOMPLETACJA = 12;
    static constexpr int iSTATUS_DEKOMPLETACJA = 14;

    LogPrd();

    // ---- virtual operations, in TLog's order ----
    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    // The spare parts' rights for a part (CZESC "1" in the values, else in the stored row), the
    // assortment's otherwise.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    // ---- helpers ----
    // The spare-part insert: the parts warehouse as FK_MGZ, saved without validation or checks.
    int WstawRekordCzesci(TAppMapa *wartosci, TAppMapa *params);
    // The valuation rows of the product (from the source product for a clone): PO_WYNIK.
    int SposobWyceny(int produkt, int zrodlo);
    // The number of active recipes of the product.
    int IloscReceptur(const QString &produkt) const;

    // ---- operation slots ----
    int IloscPomocniczychJm(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int CenaSprzedazy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int CenyZakupu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int KlonujProdukt(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int StanProduktu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Kompletacja(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Dekompletacja(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int CenaEwidencyjna(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // The right of the operation for a spare part or another product: 1, or -207 shown.
    int prawo(bool czesc, const char *kodCzesci, const char *kodInny);
    // The wizard of MI_PRDNW (new, source key "0" or the clone's source).
    int wstawNowyRekord(const QString &zrodlo, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    // The edit opener of the identifier, called with MI_PRD's number; -1 without one.
    int formularz(int identyfikator, bool edycja, const QString &klucz, TAppMapa *params, TAppMapa *wartosci,
                  QWidget *owner);
    // The feature group's values after a confirmed card: the procedure's result, or wynik unchanged.
    int wartosciCechy(int wynik, int produkt, const TAppMapa *params);
    // A final product without an active recipe: the question, and the recipe logic's add.
    void zaproponujRecepture(int produkt, QWidget *owner);
    // The values of the clone's row handed to its card.
    void wartosciKlonu(int klon, bool czesc, TAppMapa *wartosci);
    int kompletacja(bool rozbior, TAppMapa *params, QWidget *owner, int id);
    void historiaKompletacji(bool rozbior, int id, const QString &kod, const TAppMapa &wartosci);
};
