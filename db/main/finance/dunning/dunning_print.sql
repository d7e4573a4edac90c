-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of dunning documents, 21 the interest note and 23 the payment reminder, with
  the binding of their two data sets and one default template each (the firm, the contractor, the
  document's kind and number, its positions, the amount due in figures and in words, a signature
  place), so that a new database prints both kinds.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (21, 'NOTA_ODSETKOWA', 'Nota odsetkowa', 1, 1, 'dsDokument', 'dsSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (23, 'WEZWANIE_DO_ZAPLATY', 'Wezwanie do zapłaty', 1, 1, 'dsDokument', 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Nota odsetkowa', 'Nota odsetkowa z pozycjami i kwotą słownie', 21, 1, 1, NULL,
FILE_TEXT('templates/finance/dunning.xml'));
INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Wezwanie do zapłaty', 'Wezwanie do zapłaty z pozycjami i kwotą słownie', 23, 1, 1,
NULL, FILE_TEXT('templates/finance/dunning.xml'));

COMMIT;
