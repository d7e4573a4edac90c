// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPbf: the logic of receipt lines (MI_PBF, table PRZYCHODY_BUFOR), the lines of a receipt or
// purchase document while it is written. It checks a line before it is saved, adds lines from the
// stock list, from a typed code or barcode, from a chosen product (variant) and from an order, edits
// a line and enters its batches in one transaction of its own, deletes a line by zeroing its
// quantities (and its batches'), and starts and clears the spreadsheet import of lines. Slots 0-4
// are the operations other windows and plug-ins call by position.

#include "uLogPrawaDokumentow.h"


class LogPbf : public TLogPozycjiDokumentu
{
public:
    static constexpr int iZWROT_ZA_DUZY = -201;
    static constexpr int iILOSC = -203;
    static constexpr int iBRAK_KODU = -204;
    static constexpr int iNIE_ZNALEZIONO = -205;
    static constexpr int iWIELE = -206;
    static constexpr int iZ_CECHAMI = -208;
    static constexpr int iBRAK_MAGAZYNU = -209;

    // The operation slots in their order.
    enum Slot { sDorzucZamowienie, sImportujProdukty, sUsunZaimportowaneProdukty, sDodajDoSpecyfikacji, sListaPartii };

    LogPbf();

    QString NewPKValue() override;
    // The text of codes -201 to -209; the empty text for any other.
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A new ordinary line with ILOSC_JM of 0 or less -203 (ILOSC_JM named); a zero price on a document
    // of group 0 or 1 without zero prices allowed asks whether to allow them (0 on "Nie", CENA_ZAKUPU_JM
    // named; "Tak" allows them on the header); a return line above its issued quantity -201. A
    // correcting line of any kind skips the quantity check.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // Inserts a line of FK_PRD with the product's unit, purchase VAT rate and, for a product with
    // expiry dates, today's date; NOWY = 1. The new key, or the refusal.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // Mode 0 of "TRYB_WYSZUKIWANIA": the stock list of the document's warehouse, each chosen product
    // through the edit form; any other mode the search of "KOD_WYSZUKIWANY".
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The edit form and, for a product with batches on a document of group 0, the batch entry, in
    // one transaction: committed when both confirm.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Sets ILOSC and ILOSC_JM of the line and PRT_ILOSC of its batches to 0, in one transaction.
    int Usun(const QString &pk, TAppMapa *params) override;
    // The lines (table and view), the batches and the products.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The search of the typed code (params "KOD_WYSZUKIWANY", "FK_MGZ", "TRYB_WYSZUKIWANIA"; mode 2
    // the supplier's code, other modes barcode or product code): one product found gets a line,
    // shown in the edit form, and the line goes again when the form is cancelled. The line's key,
    // 0 in mode 0, or the code shown.
    int DodajAsortymentDoSpecyfikacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    int DorzucZamowienie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ImportujProdukty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UsunZaimportowaneProdukty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DodajDoSpecyfikacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ListaPartii(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    int sprawdzCene(const TAppMapa *wartosci, QString &pole);
    // The batch entry after the edit form r of the line, when the product keeps batches or expiry
    // dates and the document is of group 0; r otherwise.
    int partiePoEdycji(int r, const QString &produkt, const QString &linia, TAppMapa *params, QWidget *owner);
};
