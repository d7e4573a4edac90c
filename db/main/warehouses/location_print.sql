-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of the locations of a document's lines (32) with the bindings of its data sets,
  and its default template: a picking list of the document's lines in the warehouse's order of
  locations, so that a new database prints it.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (32, 'LOKALIZACJE_DOKUMENTU', 'Lokalizacje pozycji dokumentu', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Lista kompletacyjna', 'Pozycje dokumentu w kolejności lokalizacji magazynu', 32, 1, 1, NULL,
'LKL_KOLEJNOSC, LKL_KOD, PRD_KOD',
FILE_TEXT('templates/warehouses/picking_list.xml'));

COMMIT;
