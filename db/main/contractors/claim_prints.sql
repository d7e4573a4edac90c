-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of complaint reports (43) and of their service receipts (44) with the data sets
  their templates sort, and one default template each, the print forms' built-in layouts, so that a
  new database prints both: the report with the contractor, the contact person and its receipts; the
  receipt with its product, cost, responsible employee and the three analysis texts.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (43, 'ZGLOSZENIE_REKLAMACYJNE', 'Zgłoszenie reklamacyjne', 1, 1, 'dsZgloszenia', NULL);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (44, 'REWERS_ZGLOSZENIOWY', 'Rewers zgłoszeniowy', 1, 1, 'dsRewers', NULL);

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zgłoszenie reklamacyjne', 'Zgłoszenie z danymi zgłaszającego i listą rewersów', 43,
        1, 1, NULL, FILE_TEXT('templates/contractors/complaint_report.xml'));
INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Rewers zgłoszeniowy', 'Rewers z produktem, kosztem i wnioskami po analizie', 44, 1,
        1, NULL, FILE_TEXT('templates/contractors/service_receipt.xml'));

COMMIT;
