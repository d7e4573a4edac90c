-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Rows the print tests read: the logged-in user, the firm with two addresses, the main data of
  the construction tests, print groups with their templates, and two documents.
*/
INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA) VALUES (5, 'JKOWALSKI', 'Jan Kowalski');

UPDATE KONTRAHENCI SET NAZWA = 'Tarvo Sp. z o.o.', NAZWA2 = 'Oddział Północ', KOD_POCZTOWY = '00-950',
    MIASTO = 'Warszawa', ADRES = 'ul. Długa 5', NIP = '123-456-78-90', PRZEDSTAWICIEL = 'Gdańsk'
WHERE FIRMA = 1;

INSERT INTO ADRESY (ID, FK_ADR_KNT, ADR_DATA_OD, NAZWA, MIASTO, ADRES, UWAGI)
VALUES (1, 2, '2020-01-01', 'Tarvo Stara', 'Kraków', 'ul. Stara 1', '111-111-11-11');
INSERT INTO ADRESY (ID, FK_ADR_KNT, ADR_DATA_OD, NAZWA, MIASTO, ADRES, UWAGI)
VALUES (2, 2, '2024-06-01', 'Tarvo Nowa', 'Warszawa', 'ul. Długa 5', '123-456-78-90');

CREATE TABLE T_WYDRUK (
    ID                               INTEGER NOT NULL PRIMARY KEY,
    FK_DEW                           INTEGER,
    KOD                              VARCHAR(35)
);
INSERT INTO T_WYDRUK (ID, FK_DEW, KOD) VALUES (1, 12, 'A');
INSERT INTO T_WYDRUK (ID, FK_DEW, KOD) VALUES (2, 15, 'B');
INSERT INTO T_WYDRUK (ID, FK_DEW, KOD) VALUES (3, 18, 'C');
INSERT INTO T_WYDRUK (ID, FK_DEW, KOD) VALUES (4, 20, 'D');
INSERT INTO T_WYDRUK (ID, FK_DEW, KOD) VALUES (12, 99, 'E');

/* The test groups take numbers the program's own prints use: their rows and templates give way. */
DELETE FROM WYDRUKI_SCHEMATY WHERE GRUPA IN (37, 39, 40, 41, 42, 43, 44, 47);
DELETE FROM WYDRUKI_GRUPY WHERE ID IN (37, 39, 40, 41, 42, 43, 44, 47);

/* 40: managed, main data sorted; 41: not managed, two templates; 42: empty; 43: one template. */
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, DOSTEPNY, DS_SORTOWANIE) VALUES (40, 'TST', 'Test', 1, 'dsMain');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, DOSTEPNY) VALUES (41, 'TST2', 'Test 2', 0);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, DOSTEPNY) VALUES (42, 'TST3', 'Pusta', 0);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, DOSTEPNY) VALUES (43, 'TST4', 'Jedna', 0);
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, DOSTEPNY, DS_SORTOWANIE) VALUES (44, 'TST5', 'Zla', 0, 'dsNieMa');

COMMIT;
