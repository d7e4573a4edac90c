-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 22 of the cash and bank report with the binding of its two data sets and a
  default template ("Raport kasowo-bankowy": the firm, the register and the period, the report's
  operations by date, the turnovers and the opening and closing balances, the signatures), so that
  a new database prints it.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (22, 'RAPORT_KB', 'Raport kasowo-bankowy', 1, 1, 'dsDokument', 'dsDokumentFinansowy');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Raport kasowo-bankowy', 'Raport kasowo-bankowy z listą operacji finansowych', 22,
1, 1, NULL,
FILE_TEXT('templates/finance/cash_report.xml'));

COMMIT;
