-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 9 of the waybill print with the binding of its two data sets and a default
  template, the built-in report of the print form ("LIST PRZEWOZOWY": the firm, the waybill's number
  and date, below them the load list with its recipients and products), so that a new database
  prints a waybill.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (9, 'LIST_PRZEWOZOWY', 'List przewozowy', 1, 1, 'dsLpe', 'dsLprPz');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'List przewozowy', 'List przewozowy ze specyfikacją i odbiorcami', 9, 1, 1,
NULL,
FILE_TEXT('templates/transport/waybill.xml'));

COMMIT;
