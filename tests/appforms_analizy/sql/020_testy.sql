-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The consistency tests list's tests. Minimal stand-ins, under their real names, of objects that
  later parts of the schema create; remove each when its script arrives in db/main:
    TESTY, V_TESTY                 (the findings: the columns the list shows)
    P__TEST_STANY, P__TEST_PARTIE  (here each writes one finding, numbered by its run, for the
                                    calling login, which the test names in the session context
                                    variable LGW_ID)
*/

CREATE TABLE TESTY (
    ID                  INTEGER NOT NULL,
    TEST_ID             VARCHAR(35),
    OPIS                VARCHAR(1000),
    ROZNICA_ILOSCI      DOUBLE PRECISION,
    ROZNICA_KWOTY_CENY  DOUBLE PRECISION,
    DEW_ID              INTEGER,
    PRD_ID              INTEGER,
    MGZ_ID              INTEGER,
    FK_LGW              INTEGER,
    CONSTRAINT PK_TESTY PRIMARY KEY (ID)
);
CREATE SEQUENCE G_TST_ID;
CREATE SEQUENCE G_TST_PRZEBIEG;

CREATE VIEW V_TESTY (ID, TEST_ID, OPIS, ROZNICA_ILOSCI, ROZNICA_KWOTY_CENY, DEW_ID, DEW_KOD, DEW_DATA_EWIDENCJI,
                     DEW_KOREKTA, PRD_ID, PRD_KOD, PRD_OPIS, PRD_KONTROLUJ_STAN, PRD_USULUGA, PRD_PRODUKT, MGZ_ID,
                     MGZ_SYGNATURA, MGZ_KOD, FK_LGW) AS
    SELECT T.ID, T.TEST_ID, T.OPIS, T.ROZNICA_ILOSCI, T.ROZNICA_KWOTY_CENY, T.DEW_ID, CAST(NULL AS VARCHAR(35)),
           CAST(NULL AS DATE), CAST(NULL AS SMALLINT), T.PRD_ID, CAST(NULL AS VARCHAR(35)), CAST(NULL AS VARCHAR(100)),
           CAST(NULL AS SMALLINT), CAST(NULL AS SMALLINT), CAST(NULL AS SMALLINT), T.MGZ_ID, M.SYGNATURA, M.KOD, T.FK_LGW
    FROM TESTY T LEFT JOIN MAGAZYNY M ON M.ID = T.MGZ_ID;

SET TERM ^ ;
CREATE PROCEDURE P__TEST_STANY (PI_PRD_ID INTEGER, PI_MGZ_ID INTEGER, PI_NAPRAW INTEGER, PI_TEST_ILOSC INTEGER,
                                PI_TEST_REZERWACJI INTEGER, PI_TEST_ILOSC_ZABLOKOWANA INTEGER,
                                PI_TEST_ZAPOTRZEBOWANIA INTEGER)
AS
BEGIN
    INSERT INTO TESTY (ID, TEST_ID, OPIS, ROZNICA_ILOSCI, MGZ_ID, FK_LGW)
    VALUES (NEXT VALUE FOR G_TST_ID, 'STAN', 'Przebieg ' || NEXT VALUE FOR G_TST_PRZEBIEG
            || ' ' || :PI_NAPRAW || :PI_TEST_ILOSC || :PI_TEST_REZERWACJI || :PI_TEST_ILOSC_ZABLOKOWANA
            || :PI_TEST_ZAPOTRZEBOWANIA, 1.5, 2, RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID'));
END^

CREATE PROCEDURE P__TEST_PARTIE
AS
BEGIN
    INSERT INTO TESTY (ID, TEST_ID, OPIS, FK_LGW)
    VALUES (NEXT VALUE FOR G_TST_ID, 'PARTIA', 'Partia', RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID'));
END^
SET TERM ; ^
COMMIT;
