-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 6 of the production order print with the binding of its two data sets and a
  default template, the built-in report of the print form (the order's number, dates and remarks,
  below them one framed line per item: set, product, recipient, components, current remarks and
  serial number), so that a new database prints an order.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (6, 'ZLECENIE_PRODUKCYJNE', 'Zlecenie produkcyjne', 1, 1, 'dsZpr', 'dsZprPz');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zlecenie produkcyjne', 'Zlecenie produkcyjne z jego pozycjami', 6, 1, 1,
NULL,
FILE_TEXT('templates/production/production_order.xml'));

COMMIT;
