-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of the object register card (37) with the bindings of its data sets, and its
  default template, so that a new database prints the card.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (37, 'REJESTR_OBIEKTU', 'Rejestr obiektu', 1, 1, 'dsMaszyny', 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Rejestr obiektu', 'Karta obiektu z jego cechami', 37, 1, 1, NULL,
FILE_TEXT('templates/maintenance/machine_register_card.xml'));

COMMIT;
