-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of the employees' prints, 2 the identity label, 18 the settlement of a period and
  7 the production list by employee, with the data sets their templates sort and a default template
  each: the built-in layouts of the print forms, so that a new database prints them.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (2, 'IDENTYFIKATOR_PRACOWNIKA', 'Identyfikator pracownika', 1, 1, 'dsPracownik');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (18, 'ROZLICZENIE_PRACOWNIKOW', 'Rozliczenie pracowników', 1, 1, 'dsPracownicy', 'dsProdukcja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (7, 'LISTA_PRODUKCYJNA_PRACOWNIKOW', 'Lista produkcyjna dla pracowników', 1, 1, 'dsListaProdukcyjna');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Identyfikator pracownika', 'Etykieta 100 x 50 mm z kodem kreskowym identyfikatora',
        2, 1, 1, NULL, FILE_TEXT('templates/employees/employee_label.xml'));
INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Rozliczenie pracowników', 'Strona na pracownika: zakończona produkcja okresu',
        18, 1, 1, NULL, FILE_TEXT('templates/employees/employee_settlement.xml'));
INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Lista produkcyjna', 'Lista produkcyjna zlecenia, strona na pracownika',
        7, 1, 1, NULL, FILE_TEXT('templates/employees/employee_production_list.xml'));

COMMIT;
