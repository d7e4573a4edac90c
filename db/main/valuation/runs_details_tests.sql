-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The issue valuation's tables and the test lines of checks run in the database:
    - WYCENA_ROZCHODU: one valuation run over DATA_OD..DATA_DO; ZAMKNIETA 1 once the engine has
      closed the run (the latest DATA_DO of closed runs is the last valued day) and FK_LGW the
      login that runs it;
    - ROZCHODY_SZCZEGOLY: what an issue line (FK_DPZ) took from a receipt line
      (FK_DPZ_ZRODLO_PRZYCHODU); ALGORYTM as the product's ALGORYTM_WYCENY (db/README.md);
    - TESTY: the output lines of the consistency tests and of the valuation's simulation, each for
      the login that ran it (FK_LGW, filled by the procedures from the connection's LGW_ID);
    - V_TESTY: the lines with their document, product and warehouse;
    - V_TESTY_WYCENA_ROZCHODU: the simulation's lines (TEST_ID beginning "WYCENA") with their
      document line.
*/

CREATE TABLE WYCENA_ROZCHODU (
    ID                              INTEGER NOT NULL,
    DATA_OD                         DATE,
    DATA_DO                         DATE,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    DATA_WYCENY                     DATE,
    LICZBA_WYCENIONYCH_POZYCJI      INTEGER DEFAULT 0 NOT NULL,
    EKSPORT                         INTEGER DEFAULT 0 NOT NULL,
    ZAMKNIETA                       INTEGER DEFAULT 0 NOT NULL,
    FK_LGW                          INTEGER,
    CONSTRAINT PK_WYCENA_ROZCHODU PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WRZ_ID;

CREATE INDEX IX_WYCENA_ROZCHODU_DATA_DO ON WYCENA_ROZCHODU (ZAMKNIETA, DATA_DO);

CREATE TABLE ROZCHODY_SZCZEGOLY (
    ID                              INTEGER NOT NULL,
    FK_DPZ                          INTEGER NOT NULL,
    RD_FK_DEW                       INTEGER NOT NULL,
    RD_FK_PRD                       INTEGER NOT NULL,
    RD_FK_MGZ                       INTEGER NOT NULL,
    FK_DPZ_ZRODLO_PRZYCHODU         INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    RD_DATA_EWIDENCJI               DATE,
    RD_CENA_ZAKUPU                  NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ALGORYTM                        INTEGER NOT NULL,
    NIESTANOWY                      INTEGER DEFAULT 0 NOT NULL,
    ZWROCONO                        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ROZCHODY_SZCZEGOLY PRIMARY KEY (ID),
    CONSTRAINT FK_RSZ_DPZ FOREIGN KEY (FK_DPZ) REFERENCES DOKUMENTY_POZYCJE (ID) ON DELETE CASCADE,
    CONSTRAINT FK_RSZ_DPZ_ZRODLO_PRZYCHODU FOREIGN KEY (FK_DPZ_ZRODLO_PRZYCHODU)
        REFERENCES DOKUMENTY_POZYCJE (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_RSZ_ID;

CREATE TABLE TESTY (
    ID                              INTEGER NOT NULL,
    TEST_ID                         VARCHAR(100) NOT NULL,
    DATA                            DATE DEFAULT CURRENT_DATE,
    CZAS                            TIME DEFAULT CURRENT_TIME,
    CO_KOD                          VARCHAR(35) NOT NULL,
    CO_ID                           INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) NOT NULL,
    CENA                            NUMERIC(18,4) NOT NULL,
    OPIS                            VARCHAR(1000),
    FK_LGW                          INTEGER,
    DEW_ID                          INTEGER,
    DPZ_ID                          INTEGER,
    PRD_ID                          INTEGER,
    DEW_DATA_EWIDENCJI              DATE,
    DEW_KOD                         VARCHAR(35),
    PRD_KOD                         VARCHAR(35),
    PRT_ID                          INTEGER,
    MGZ_ID                          INTEGER,
    MGZ_KOD                         VARCHAR(35),
    CONSTRAINT PK_TESTY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_TST_ID;

CREATE INDEX IX_TESTY_FK_LGW ON TESTY (FK_LGW);

SET TERM ^ ;

CREATE TRIGGER T_TESTY_BI FOR TESTY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_TST_ID;
END^

SET TERM ; ^

/* The 18 columns of the consistency-test list, then FK_LGW, by which the list keeps its login's lines. */
CREATE VIEW V_TESTY (ID, TEST_ID, OPIS, ROZNICA_ILOSCI, ROZNICA_KWOTY_CENY, DEW_ID, DEW_KOD, DEW_DATA_EWIDENCJI,
        DEW_KOREKTA, PRD_ID, PRD_KOD, PRD_OPIS, PRD_KONTROLUJ_STAN, PRD_USULUGA, PRD_PRODUKT, MGZ_ID,
        MGZ_SYGNATURA, MGZ_KOD, FK_LGW) AS
SELECT T.ID, T.TEST_ID, T.OPIS, T.ILOSC, T.CENA, T.DEW_ID, COALESCE(D.KOD, T.DEW_KOD),
       COALESCE(D.DATA_EWIDENCJI, T.DEW_DATA_EWIDENCJI), D.KOREKTA, T.PRD_ID, COALESCE(P.KOD, T.PRD_KOD), P.OPIS,
       P.KONTROLUJ_STAN, P.USLUGA, P.PRODUKT_KONCOWY, T.MGZ_ID, M.SYGNATURA, COALESCE(M.KOD, T.MGZ_KOD), T.FK_LGW
FROM TESTY T
LEFT JOIN DOKUMENTY_EWIDENCJA D ON D.ID = T.DEW_ID
LEFT JOIN PRODUKTY P ON P.ID = T.PRD_ID
LEFT JOIN MAGAZYNY M ON M.ID = T.MGZ_ID;

/* The valuation simulation's lines with their document line (DPZ_ID, or CO_ID of a "DPZ" line). */
CREATE VIEW V_TESTY_WYCENA_ROZCHODU (ID, TEST_ID, DATA, CZAS, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW, DEW_KOD,
        DATA_EWIDENCJI, LP, PRD_KOD, PRD_NAZWA) AS
SELECT T.ID, T.TEST_ID, T.DATA, T.CZAS, T.CO_KOD, T.CO_ID, T.ILOSC, T.CENA, T.OPIS, T.FK_LGW,
       COALESCE(D.KOD, ''), D.DATA_EWIDENCJI, COALESCE(L.LP, 0), COALESCE(P.KOD, ''), P.NAZWA
FROM TESTY T
LEFT JOIN DOKUMENTY_POZYCJE L ON L.ID = COALESCE(T.DPZ_ID, IIF(T.CO_KOD = 'DPZ', T.CO_ID, NULL))
LEFT JOIN DOKUMENTY_EWIDENCJA D ON D.ID = L.FK_DEW
LEFT JOIN PRODUKTY P ON P.ID = L.FK_PRD
WHERE T.TEST_ID STARTING WITH 'WYCENA';

COMMIT;
