-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of failure reports (39), service orders (40) and the employees' work list (47)
  with the bindings of their data sets, and a default template of each, so that a new database
  prints them. The work list's rows go by employee whatever a template's order.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (39, 'ZGLOSZENIE', 'Zgłoszenie naprawy/przeglądu', 1, 1, 'dsZgloszenia');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (40, 'ZLECENIE_SERWISOWE', 'Zlecenie serwisowe', 1, 1, 'dsSerwis');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (47, 'CZYNNOSCI_PRACOWNIKOW', 'Czynności do wykonania', 1, 1, 'dsCzynnosci');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zgłoszenie', 'Zgłoszenie naprawy lub przeglądu', 39, 1, 1, NULL,
FILE_TEXT('templates/maintenance/failure_report.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zlecenie serwisowe', 'Zlecenie z czynnościami, wykonawcami, częściami i kosztami', 40, 1, 1, NULL,
FILE_TEXT('templates/maintenance/service_order.xml'));

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Czynności do wykonania', 'Czynności pracowników, każdy od nowej strony', 47, 1, 1, NULL,
FILE_TEXT('templates/maintenance/work_list.xml'));

COMMIT;
