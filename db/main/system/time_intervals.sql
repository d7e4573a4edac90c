-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The named date ranges offered by the period boxes of lists, pivots and analyses:
  PRZEDZIALY_CZASOWE. NUMER is the range number the date-range manager computes (0 no limit,
  1 to 19 the ranges), OPIS its name. The keys are fixed: key n + 1 holds number n, so key 1
  is "no limit" (the default of every UZYTKOWNICY.FK_PCZ_* column), key 2 "today" (the start
  of the pivots) and key 3 "the current week" (the default period of the maintenance lists).
*/

CREATE TABLE PRZEDZIALY_CZASOWE (
    ID                              INTEGER NOT NULL,
    OPIS                            VARCHAR(100),
    NUMER                           INTEGER NOT NULL,
    CONSTRAINT PK_PRZEDZIALY_CZASOWE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_PCZ_ID;

COMMIT;

INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (1, 0, 'Bez ograniczeń');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (2, 1, 'Dzisiaj');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (3, 2, 'Bieżący tydzień');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (4, 3, 'Bieżący miesiąc');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (5, 4, 'Bieżący rok');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (6, 5, 'Poprzedni tydzień');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (7, 6, 'Poprzedni i bieżący tydzień');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (8, 7, 'Poprzedni miesiąc');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (9, 8, 'Poprzedni i bieżący miesiąc');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (10, 9, 'Ostatnie 3 miesiące');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (11, 10, 'Ostatnie 6 miesięcy');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (12, 11, 'Ostatnie 9 miesięcy');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (13, 12, 'Poprzedni rok');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (14, 13, 'Ostatnie 7 dni');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (15, 14, 'Ostatnie 14 dni');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (16, 15, 'Ostatnie 30 dni');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (17, 16, 'Ostatnie 2 miesiące i bieżący');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (18, 17, 'Ostatnie 3 miesiące i bieżący');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (19, 18, 'Ostatnie 6 miesięcy i bieżący');
INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (20, 19, 'Ostatnie 9 miesięcy i bieżący');

ALTER SEQUENCE G_PCZ_ID RESTART WITH 20;

COMMIT;
