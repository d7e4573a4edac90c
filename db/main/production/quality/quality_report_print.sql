-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 36 of the quality control report of a batch with its default template, the
  built-in report of the print form (title, the batch's receipt, product, status, control date,
  result and remarks, the return; one line per defect and per split batch; two signature places),
  so that a new database prints the report.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL,
    DS_SORTOWANIE_DETAIL2)
VALUES (36, 'KONTROLA_JAKOSCI', 'Raport kontroli jakości', 1, 1, 'dsDokumenty', 'dsSpecyfikacja', 'dsPartie');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Raport kontroli jakości',
'Raport kontroli jakości partii z wadami i partiami wydzielonymi', 36, 1, 1,
NULL,
FILE_TEXT('templates/production/quality_report.xml'));

COMMIT;
