// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDpz: the logic of document items (MI_DPZ, table DOKUMENTY_POZYCJE), the lines of warehouse and
// trade documents. It checks an item before it is saved (discount, quantity, zero price, the quantity
// of a line reserved in several rows) and before it is deleted (only lines of a draft, never of a
// correcting document), opens the item form as a copy with "KLONUJ" = "1", and moves the reservation
// and item records into its transactions. Slots 0-7 are the item operations other windows and
// plug-ins call by position; each is filled once its operation is built.
//
// RABAT holds the discount negated: a 10 % discount is -10.

#include "uLogPrawaDokumentow.h"

class QVariant;
class TvynParametry;

class LogDpz : public TLogPozycjiDokumentu
{
public:
    static constexpr int iBRAK_NA_MAGAZYNIE = -201;
    static constexpr int iDOKUMENT_NIE_DRAFT = -210;
    static constexpr int iRABAT = -211;
    static constexpr int iCENA_ZEROWA = -212;
    static constexpr int iILOSC = -213;
    static constexpr int iZWOLNIJ_REZERWACJE = -215;
    static constexpr int iKOREKTA = -217;

    // The operation slots in their order; a name whose operation is not built yet keeps its slot empty.
    static constexpr int iLICZBA_SLOTOW = 8;
    static const char *const NazwySlotow[iLICZBA_SLOTOW];

    LogDpz();

    QString NewPKValue() override;
    // The text of codes -201 to -221; the empty text for any other.
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Delete: -210 unless the header is a draft, -217 for an item of a correcting kind (GRUPA, KIERUNEK
    // and KOREKTA "1"). Save: -210 for a line of an approved document (its stock is posted: only the
    // return to draft changes it), RABAT of -100 or less (or no number) -211, ILOSC of 0 or less (or no
    // number) -213, a zero price -212 or the question (0 on "Nie") unless the header has no price list,
    // and for a change of an item reserved in two or more rows a quantity below the reserved sum -215.
    // A quantity lowered below the single reservation row of the item lowers that row to it, on the
    // back-end of the reservations (the transaction's inside Transakcja). An LP of the null marker
    // leaves the values when the checks pass: the database numbers the line.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The item form of a copy of item id: "KLONUJ" = "1" unless the parameters hold "KLONUJ" already.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Reservations (table and view), document batches, the reserving procedure, the items (table and
    // view) and the reserved sums of issue lines, in that order; a record not built yet is skipped.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The header of a new document through the document logic (MI_DEW), of "FK_DKM" or of a kind the
    // user chooses: the new document's key, 0 when no kind was chosen (uDpzDokumenty.cpp).
    int GenerujDokument(TAppMapa *params, QWidget *owner);

private:
    // The item operations at their slots, each group in a file of its own: reservations
    // (uDpzRezerwacje.cpp), the issue and generated documents (uDpzWydanie.cpp, uDpzDokumenty.cpp),
    // the realisation mark and the edit of an approved receipt line (uDpzRealizacja.cpp).
    int RezerwacjaAsortymentu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int WydajAsortyment(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The issue and the transfer receipt by barcode reader (reader/uDpzCzytnik.cpp).
    int WydajCzytnikiem(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PrzyjmijCzytnikiem(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int GenerujDokumentAuto(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RezerwacjaPozycjiWydania(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZmienStatusRealizacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int EdycjaPozycjiPrzyjecia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The named function "Dpz_Zwolnij_Rezerwacje": the reservations of item "DPZ.ID" released.
    QVariant ZwolnijRezerwacje(TvynParametry *parametry);

    // Whether the stored line (edycja) or the document the values name is approved.
    bool zatwierdzony(const QString &pk, const TAppMapa *wartosci, bool edycja) const;
    int sprawdzUsuniecie(const TAppMapa *wartosci);
    int sprawdzCene(const TAppMapa *wartosci, QString &pole);
    int sprawdzRezerwacje(const QString &pk, const TAppMapa *wartosci);
};
