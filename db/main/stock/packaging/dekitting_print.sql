-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 45 of the de-kitting report with the binding of its two data sets and a default
  template, the built-in report of the print form ("RAPORT Z DEKOMPLETACJI": per document its
  number, de-kitting date, product and quantity, below it the products and batch numbers its linked
  receipt made), so that a new database prints it.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (45, 'RAPORT_DEKOMPLETACJI', 'Raport z dekompletacji', 1, 1, 'dsDekompletacja', 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Raport z dekompletacji', 'Dokumenty dekompletacji z partiami przyjęcia', 45, 1, 1,
NULL,
FILE_TEXT('templates/stock/dekitting_report.xml'));

COMMIT;
