// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrdLst: the product list over V_PRODUKTY. Over the main list it adds the standing conditions
// its opener asks for through the parameters (substitutes, categories, parts, services, feature
// variants, the products of a document, ...), the active-only switch, the dependent tabs of a
// product, kitting and de-kitting, the label print, attaching a product as a feature and the
// one-window add and clone.

#include "uxfmLista.h"

class QCheckBox;
class QToolButton;

class TfmPrdLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrdLst() override;

    void AfterCreate() override;
    // The start filter of LIKE_FILTER on the loaded rows: code, barcode or name containing the text.
    void BeforeShow() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    // The dependent tabs shown by the user's rights.
    void Ustawienia();
    // The one-window add and clone instead of the print, kitting and attach commands.
    void UstawieniaDodawaniaJednymOknem();

    void sbDrukujClick();
    void btKompletujClick();
    void btDekompletujClick();
    void sbPodepnijClick();
    void sbDodajJednymOknemClick();
    void sbKlonujJednymOknemClick();
    void ckAktywnePropertiesChange();

    // ---- the form ----
    QCheckBox *ckAktywne = nullptr;
    QToolButton *btKompletuj = nullptr;
    QToolButton *btDekompletuj = nullptr;
    QToolButton *sbPodepnij = nullptr;
    QToolButton *sbDodajJednymOknem = nullptr;
    QToolButton *sbKlonujJednymOknem = nullptr;
    QWidget *tsCeny = nullptr;
    QWidget *tsCechy = nullptr;
    QWidget *tsSprzedaz = nullptr;
    QWidget *tsReceptury = nullptr;
    QWidget *tsEgzemplarze = nullptr;
    QWidget *tsZmn = nullptr;
    QWidget *tsWykorzystanie = nullptr;

private:
    void zbuduj();
    QToolButton *przycisk(const char *nazwa, const QString &tekst, const QString &podpowiedz);
    void warunekStaly(const QString &pole, int op, const QString &wartosc);
    void usunWarunkiStale(const QString &pole);
    void ukryjKompletacje();
    // The validated keys of the column of the table rows matching the conditions, "0" when none.
    static QString klucze(int identyfikator, const QString &kolumna, const TAppMapa &warunki);
    // Runs an operation of the product logic on the focused record (nothing without one).
    int operacjaProduktu(int k);
    void odswiezNa(int wynik);
};
