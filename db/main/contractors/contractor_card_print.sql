-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group 12 of the contractor card with the data sets its templates sort (the contractors
  and their bank accounts), and its default template: the print form's built-in layout, so that a
  new database prints the card (the page header, the contact and additional blocks, the framed
  table of the contractor's bank accounts), one card a page.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (12, 'KARTA_KONTRAHENTA', 'Karta kontrahenta', 1, 1, 'dsKontrahenci', 'dsRbk');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Karta kontrahenta', 'Dane kontrahenta z listą jego rachunków bankowych', 12, 1, 1,
        NULL, FILE_TEXT('templates/contractors/contractor_card.xml'));

COMMIT;
