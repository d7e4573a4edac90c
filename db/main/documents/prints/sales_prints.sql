-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of the sales side with the bindings of their data sets: 13 sales documents,
  14 receipts ("PA", "DET"), 15 corrections, 25 advance invoices and 26 final invoices, each with
  its default template (the kind's name and number, seller and buyer, the lines with their batches,
  the VAT table, the total in words and the original/copy mark; the correction with the corrected
  document's lines, the advance invoice with its order and earlier advances, the final invoice with
  the settled advances and the reduced VAT), and 4 and 5, the sales reports by product and by
  contractor, which print their built-in layouts and carry no template.
*/

INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
        DS_SORTOWANIE_DETAIL2)
VALUES (4, 'RAPORT_SPRZEDAZY_ASORTYMENT', 'Raport sprzedaży według asortymentu', 1, 1, 'dsMain', NULL, NULL);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
        DS_SORTOWANIE_DETAIL2)
VALUES (5, 'RAPORT_SPRZEDAZY_KONTRAHENT', 'Raport sprzedaży według kontrahentów', 1, 1, 'dsMain', NULL, NULL);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
        DS_SORTOWANIE_DETAIL2)
VALUES (13, 'DOKUMENT_SPRZEDAZY', 'Dokument sprzedaży', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja', 'dsPartie');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
        DS_SORTOWANIE_DETAIL2)
VALUES (14, 'PARAGON', 'Paragon', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja', 'dsPartie');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
        DS_SORTOWANIE_DETAIL2)
VALUES (15, 'KOREKTA_SPRZEDAZY', 'Korekta dokumentu sprzedaży', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja',
        'dsPartie');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
        DS_SORTOWANIE_DETAIL2)
VALUES (25, 'FAKTURA_ZALICZKOWA', 'Faktura zaliczkowa', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja', NULL);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
        DS_SORTOWANIE_DETAIL2)
VALUES (26, 'FAKTURA_KONCOWA', 'Faktura końcowa', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja', 'dsPartie');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL,
        SORTOWANIE_DETAIL2, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Dokument sprzedaży', 'Dokument sprzedaży z pozycjami, partiami i tabelą VAT', 13, 1,
        1, NULL, 'LP', 'LP', FILE_TEXT('templates/documents/sales_document.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL,
        SORTOWANIE_DETAIL2, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Paragon', 'Paragon z pozycjami, partiami i tabelą VAT', 14, 1, 1, NULL, 'LP', 'LP',
        FILE_TEXT('templates/documents/sales_document.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL,
        SORTOWANIE_DETAIL2, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Korekta', 'Korekta z pozycjami przed korektą i po niej', 15, 1, 1, NULL, 'LP', 'LP',
        FILE_TEXT('templates/documents/correction.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL,
        SORTOWANIE_DETAIL2, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Faktura zaliczkowa', 'Faktura zaliczkowa z zamówieniem i wcześniejszymi zaliczkami',
        25, 1, 1, NULL, 'LP', NULL, FILE_TEXT('templates/documents/advance_invoice.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL,
        SORTOWANIE_DETAIL2, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Faktura końcowa', 'Faktura końcowa z rozliczonymi zaliczkami', 26, 1, 1, NULL, 'LP',
        'LP', FILE_TEXT('templates/documents/final_invoice.xml'));

COMMIT;
