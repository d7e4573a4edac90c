-- SPDX-License-Identifier: GPL-3.0-or-later
-- Tables of the base list frame tests: a master TEST_M (rows the tests write) and a detail TEST_D
-- (filled for the benchmark by sql_bench), their views, and the list's rows as products of the real
-- product groups (FK_M the group).

CREATE SEQUENCE G_TEST_ID;

CREATE TABLE TEST_M (
    ID         INTEGER NOT NULL PRIMARY KEY,
    KOD        VARCHAR(35),
    NAZWA      VARCHAR(100),
    SYSTEMOWY  INTEGER DEFAULT 0 NOT NULL,
    VYN_KOLOR  INTEGER,
    FK_ETK     INTEGER,
    WARTOSC    NUMERIC(15, 2),
    DATA       DATE,
    FK_M       INTEGER
);

CREATE TABLE TEST_D (
    ID         INTEGER NOT NULL PRIMARY KEY,
    KOD        VARCHAR(35),
    NAZWA      VARCHAR(100),
    SYSTEMOWY  INTEGER DEFAULT 0 NOT NULL,
    VYN_KOLOR  INTEGER,
    FK_ETK     INTEGER,
    WARTOSC    NUMERIC(15, 2),
    DATA       DATE,
    FK_M       INTEGER
);

CREATE TABLE T_LB_ETYKIETY (
    ID            INTEGER NOT NULL PRIMARY KEY,
    MI            INTEGER NOT NULL,
    VYN_ETYKIETA  VARCHAR(40)
);

CREATE VIEW V_TEST_M AS
SELECT ID, KOD, NAZWA, SYSTEMOWY, VYN_KOLOR, FK_ETK, WARTOSC, DATA, FK_M FROM TEST_M;

/* A count view that tells itself apart: its rows but the first (lowest key) of V_TEST_M. */
CREATE VIEW V_TEST_M_LICZBA AS
SELECT ID, KOD, SYSTEMOWY FROM TEST_M WHERE ID > (SELECT MIN(ID) FROM TEST_M);

CREATE VIEW V_TEST_D AS
SELECT ID, KOD, NAZWA, SYSTEMOWY, VYN_KOLOR, FK_ETK, WARTOSC, DATA, FK_M FROM TEST_D;

/* The products of the groups: the list's rows by their group. */
CREATE VIEW T_LB_PRODUKTY AS
SELECT ID, FK_M AS FK_GPU FROM TEST_M;

ALTER SEQUENCE G_TEST_ID RESTART WITH 100000;

COMMIT;
