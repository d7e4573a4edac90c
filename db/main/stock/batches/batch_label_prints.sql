-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of batch labels, 46 from the deliveries of a product and 48 for the batches of a
  document (with the issued quantity), with the binding of their data set and a default template
  each, the built-in label of the print form (100 x 50 mm, the batch number as a Code 39 barcode
  and in bold under it), so that a new database prints them.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (46, 'ETYKIETY_PARTII', 'Etykiety partii', 1, 1, 'dsSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (48, 'ETYKIETY_PARTII_DOKUMENTU', 'Etykiety partii dokumentu', 1, 1, 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Etykieta partii', 'Numer partii z kodem kreskowym', 46, 1, 1, NULL,
FILE_TEXT('templates/stock/batch_label.xml'));

/* The document's group starts from the same label. */
INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
SELECT NEXT VALUE FOR G_WSC_ID, 'Etykieta partii dokumentu', OPIS, 48, 1, 1, NULL,
       REPLACE(SCHEMAT_XML, 'description="Etykieta partii"', 'description="Etykieta partii dokumentu"')
FROM WYDRUKI_SCHEMATY WHERE GRUPA = 46;

COMMIT;
