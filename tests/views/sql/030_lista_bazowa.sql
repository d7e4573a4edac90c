-- SPDX-License-Identifier: GPL-3.0-or-later
-- Tables of the base list frame tests: a master TEST_M (rows the tests write) and a detail TEST_D
-- (filled for the benchmark by sql_bench), their views, product groups as a tree and a procedure of
-- the shape of the group-list procedure (the group's own id and its descendants' ids).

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

CREATE TABLE T_LB_GRUPY (
    ID         INTEGER NOT NULL PRIMARY KEY,
    KOD        VARCHAR(35),
    FK_GPU     INTEGER NOT NULL,
    SYSTEMOWY  INTEGER DEFAULT 0 NOT NULL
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

CREATE VIEW V_T_GPU_DRZEWO AS
SELECT ID, KOD, FK_GPU, SYSTEMOWY FROM T_LB_GRUPY;

/* The products of the groups: the list's rows by their group. */
CREATE VIEW T_LB_PRODUKTY AS
SELECT ID, FK_M AS FK_GPU FROM TEST_M;

SET TERM ^ ;

/* The group and every group below it, as "id,id,..."; a negative group fails with -1. */
CREATE PROCEDURE T_P_GPRUZ_IDS (PI_GPRUZ_ID INTEGER)
RETURNS (PO_WYNIK INTEGER, PO_WYNIK_IDS BLOB SUB_TYPE TEXT)
AS
DECLARE VARIABLE I INTEGER;
BEGIN
    IF (PI_GPRUZ_ID < 0) THEN
    BEGIN
        PO_WYNIK = -1;
        EXIT;
    END
    PO_WYNIK_IDS = '';
    FOR WITH RECURSIVE G AS (
        SELECT ID FROM T_LB_GRUPY WHERE ID = :PI_GPRUZ_ID
        UNION ALL
        SELECT T.ID FROM T_LB_GRUPY T JOIN G ON T.FK_GPU = G.ID)
        SELECT ID FROM G INTO :I DO
        PO_WYNIK_IDS = PO_WYNIK_IDS || IIF(PO_WYNIK_IDS = '', '', ',') || I;
    PO_WYNIK = 1;
END^

SET TERM ; ^

ALTER SEQUENCE G_TEST_ID RESTART WITH 100000;

COMMIT;
