-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of product labels (17) with the binding of its data set, and its default
  template, so that a new database prints labels: one 100 x 50 mm label per product with its
  code, its name and the barcode of its KOD_KRESKOWY.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (17, 'ETYKIETY_ASORTYMENTU', 'Etykiety asortymentu', 1, 1, 'dsProdukty');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'SYSTEMOWY', 'Etykieta 100 x 50 mm z kodem, nazwą i kodem kreskowym', 17, 1, 1,
NULL,
FILE_TEXT('templates/catalog/product_label.xml'));

COMMIT;
