-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 3 of the VAT register (sales or purchases of a period) with the binding of its
  data sets and a default template ("Rejestr VAT": the firm, the register's name and period, a line
  per rate row of each document with its net value and VAT, the totals of the period), so that a new
  database prints it.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (3, 'REJESTR_VAT', 'Rejestr VAT', 1, 1, 'dsDokumenty', NULL);

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Rejestr VAT', 'Rejestr sprzedaży lub zakupów VAT z sumami okresu', 3,
1, 1, NULL,
FILE_TEXT('templates/finance/vat_register.xml'));

COMMIT;
