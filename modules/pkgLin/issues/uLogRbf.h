// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRbf: the logic of issue and sale lines (MI_RBF, table ROZCHODY_BUFOR), the lines of an issue or
// sales document while it is written. It checks a line before it is saved (discount, quantity, a
// zero price on a document with a price list, a returned quantity), adds lines from the stock list,
// for a fixed product, as document items, by a typed code or barcode and for a product chosen in a
// list (slot 1), edits a line with a review of its batch reservations in one transaction of its
// own, and takes a line out by zeroing its quantity and releasing its reservations.

#include "uLogPrawaDokumentow.h"

class LogRbf : public TLogPozycjiDokumentu
{
public:
    static constexpr int iRABAT = -201;
    static constexpr int iCENA = -202;
    static constexpr int iILOSC = -203;
    static constexpr int iBRAK_KODU = -204;
    static constexpr int iNIE_ZNALEZIONO = -205;
    static constexpr int iWIELE = -206;
    static constexpr int iBRAK_STANU = -207;
    static constexpr int iZ_CECHAMI = -208;
    static constexpr int iBRAK_MAGAZYNU = -209;
    static constexpr int iZWROT = -903;

    // The published operation slots; only slot 1 is filled.
    enum Slot { sDodajDoSpecyfikacji = 1 };

    LogRbf();

    QString NewPKValue() override;
    // The texts of -201 to -209, -901 and -903; the empty text for any other code.
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Discount at or below -100 (or not a number) -201; quantity at or below 0 (or not a number)
    // -203; a zero price on a document with a price list -202 or the question (0 on "Nie"); a line
    // of a return (link kind 5) above what is left to return -903. Deleting passes unchecked.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // Saves the values at once as a new line (NOWY = 1), unchecked.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // Mode 0 of "TRYB_WYSZUKIWANIA": the stock list (or the fixed "FK_PRD" once), each product
    // through the edit form, or as a document item when "FK_GPR" is GPR_ND; other modes the add by
    // code. -105 when the document is not found.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The edit form and the review of the line's reservations in one transaction.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // ILOSC of the line and RZW_ILOSC of its reservations to 0, in one transaction.
    int Usun(const QString &pk, TAppMapa *params) override;
    // The lines, reservations, batches of documents, document items, reserved sums and the two
    // reservation procedures.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The add by code of "KOD_WYSZUKIWANY" in the warehouse "FK_MGZ" at the price list "FK_CNN":
    // the line saved with its price, unit and rate, then edited, and deleted again when the form is
    // cancelled. The line's key, 0 in mode 0, or the code shown.
    int DodajAsortymentDoSpecyfikacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wartosci);

private:
    int DodajDoSpecyfikacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wartosci);

    int sprawdzCene(const TAppMapa *wartosci, QString &pole);
    int sprawdzZwrot(const QString &pk, const TAppMapa *wartosci);
    // The stock list's parameters of mode 0 for the document.
    void parametryListy(TAppMapa &p, const TAppMapa &naglowek) const;
    // The document item of the product and its batch reservation (the item deleted again when the
    // reservation list is closed below 1).
    int dodajPozycje(TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    // The line's reservations after it was added: the reservation list or the automatic one.
    int rezerwacjePoDodaniu(int linia, QWidget *owner);
    int przegladRezerwacji(const QString &klucz, int linia, QWidget *owner);
};
