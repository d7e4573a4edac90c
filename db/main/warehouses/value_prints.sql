-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of the two period prints of a warehouse with their data-set binding and a
  default template each, so that a new database prints them:
    - 11, the warehouse value in a period: the opening value before the period, the lines by
      document with each document's sum, the sum of the period and the closing value (the opening
      value plus the sum of the period); the report's kind and period printed by the template;
    - 42, receipts against purchase invoices: the print form's built-in layout (title, warehouse,
      the framed heading cells, one framed row per receipt, the two signature lines).
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (11, 'WARTOSC_MAGAZYNU_OKRES', 'Podsumowanie wartości magazynu', 1, 1, 'dsDokumenty');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (42, 'ROZNICE_PZ_FZ', 'Raport różnic wartości dokumentów PZ i FZ', 1, 1, 'dsDokumenty');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Podsumowanie wartości magazynu', 'Dokumenty magazynu w okresie z saldem', 11, 1, 1,
NULL,
FILE_TEXT('templates/warehouses/value_summary.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Raport różnic PZ i FZ', 'Przyjęcia zatwierdzone obok faktur zakupu', 42, 1, 1,
NULL,
FILE_TEXT('templates/warehouses/receipt_invoice_differences.xml'));

COMMIT;
