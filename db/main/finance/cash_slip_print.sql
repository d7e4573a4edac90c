-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 20 of the cash receipt and disbursement slips with the binding of its data set and
  a default template ("Dowód wpłaty/wypłaty": the document's name and code, the place and date, the
  cashier and the contractor, the title, the amount and its words, the notes, the four signatures),
  so that a new database prints it.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (20, 'KP_KW', 'Dowód wpłaty/wypłaty', 1, 1, 'dsDokument', NULL);

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Dowód wpłaty/wypłaty', 'Dowód wpłaty (KP) lub wypłaty (KW) operacji finansowej', 20,
1, 1, NULL,
FILE_TEXT('templates/finance/cash_slip.xml'));

COMMIT;
