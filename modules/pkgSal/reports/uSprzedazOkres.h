// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two period sales reports share: their conditions and query from the print's parameters
// (DATA_OD, DATA_DO and, for the product report, FK_GPU), their report variables, the built-in
// layout from a description of its groups and columns, and the outer group's expand flag.


#include "uxfrFRWydrukBazowyPrn.h"

#include <QString>

namespace vyn::report {
struct Design;
}

namespace SprzedazOkres {

// One column of a group's captions and of the data row.
struct Kolumna
{
    const char *naglowek;   // caption, "\n" between its lines
    const char *pole;       // report name of the row's column
    double szerokosc;
    const char *format;   // number format, null for text
};

// The sums of a footer: the report names of the quantity, purchase value, sales value and profit.
struct Sumy
{
    const char *ilosc;
    const char *zakup;
    const char *sprzedaz;
    const char *zysk;
};

struct OpisUkladu
{
    const char *nazwa;             // the report's name
    const char *grupaZewnetrzna;   // report name of the outer group's key
    const char *grupaWewnetrzna;   // of the inner group's key
    QString naglowekZewnetrzny;    // the outer header's text
    QString naglowekWewnetrzny;    // the inner header's text beside its captions
    const Kolumna *kolumny;
    int liczbaKolumn;
    Sumy sumy;
    const char *stopkaWewnetrzna;     // "RAZEM NABYWCA:"
    const char *stopkaZewnetrzna;     // "RAZEM ASORTYMENT:"
    const char *formatIlosciStopek;   // quantity format of the group footers, null for the general one
};

// A report: its layout, its view and order, whether the warehouse group applies, its report names
// and, when not every column of the view is read, its own statement, and columns looked up per key
// in the program (FbQuery::setLookup).
struct Raport
{
    OpisUkladu uklad;
    const char *widok;
    const char *kolejnosc;
    bool zGrupa;
    const char *aliasy;
    // "%1" the WHERE text, "%2" the view, "%3" the order (none with `porzadek`); null: every column of
    // the view in the order.
    const char *zapytanie;
    const char *kluczWyszukania;   // the key's column, null for no lookup
    const char *wyszukanie;        // the key and the looked-up columns, one row per key
    // The columns the rows are sorted by in the program (FbQuery::setOrder), "," between them; null:
    // the database sorts them by `kolejnosc`.
    const char *porzadek;
};

// The data set the layouts read: the base's main one.
inline constexpr const char *kZbior = "dsMain";

// The WHERE text of the conditions: approved documents, the warehouse group when `grupa` is a
// whole number other than 0 (empty for the contractor report), turnover documents only without the
// right UPR_SPR_WSZ, the sale-date bounds given; written against the view of MI_DPZSPRRAP.
QString Warunki(const QString &dataOd, const QString &dataDo, const QString &grupa);
// "Za okres: " + od + "  -  " + do + " ".
QString Okres(const QString &dataOd, const QString &dataDo);
// The layout of the description (two-pass, portrait).
vyn::report::Design Uklad(const OpisUkladu &opis);

}   // namespace SprzedazOkres

// What both report forms do: the built-in layout and report names at construction; AfterCreate
// (the base's is not run) sets the variables and the query from the parameters, opens it and shows
// the report; expanding or collapsing all changes the outer group only.
class TfrSprzedazOkresBazowyPrn : public TxfrFRWydrukBazowyPrn
{
public:
    TfrSprzedazOkresBazowyPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                              TAppMapa *parametry, TAppMapa *zmienne, const SprzedazOkres::Raport &raport);

    void AfterCreate() override;
    void ExpandCollapseAll(const QAction *sender) override;
    void Rozwinwszystko1Click();
    void Zwinwszystko1Click();

private:
    // Sets or clears the outer group's expand-at-start flag and shows the report again.
    void rozwin(bool rozwin);

    const SprzedazOkres::Raport &m_raport;
};
