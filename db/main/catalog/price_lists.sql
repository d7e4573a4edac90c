-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Price lists (CENNIKI) with the built-in basic price list 1 in the base currency and the euro
  price list 2 (STALE_SYSTEMOWE.CNN_PODSTAWOWY, CNN_EURO); the sale price of a product on a
  price list (CENY), the evidence prices of a product (CENY_EWIDENCYJNE) and the amounts by
  which a feature of a product changes its price on a price list (MODYFIKATORY_CENNIKI).
  The currency keys and the views that show currency codes are added by 550. FK_TKR names an
  exchange-rate type (TYPY_KURSU, not created yet; STALE_SYSTEMOWE.TKR_SYSTEMOWY is 1).
  Prices carry six decimals, amounts, rates and percentages four. OFFSET is a reserved word:
  the column is created quoted, and the table layer quotes it in its statements.
  CENY.CENA is the net price in the base currency, CENA_WALUTA the price in the price list's
  currency, net or gross as the price list says; a product has one price per price list.
*/

CREATE TABLE CENNIKI (
    ID                              INTEGER NOT NULL,
    FK_WLT                          INTEGER DEFAULT 1 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    KOREKTA                         NUMERIC(18,4) DEFAULT 0 NOT NULL,
    BRUTTO                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    PODSTAWOWY                      INTEGER DEFAULT 0 NOT NULL,
    FK_TKR                          INTEGER DEFAULT 1 NOT NULL,
    DOMYSLNY                        INTEGER DEFAULT 0 NOT NULL,
    CENA_AKTUALIZOWANA              INTEGER DEFAULT 0 NOT NULL,
    ZAOKRAGLENIE                    NUMERIC(18,6) DEFAULT 0 NOT NULL,
    "OFFSET"                        NUMERIC(18,6) DEFAULT 0 NOT NULL,
    NIEAKTYWNY                      INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_CENNIKI PRIMARY KEY (ID),
    CONSTRAINT UQ_CENNIKI_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_CNN_ID;
CREATE INDEX IX_CENNIKI_FK_TKR ON CENNIKI (FK_TKR);

CREATE TABLE CENY (
    ID                              INTEGER NOT NULL,
    FK_CNN                          INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    CENA                            NUMERIC(18,6) DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    SPOSOB_ZMIANY_CENY              INTEGER DEFAULT 0 NOT NULL,
    KOREKTA                         NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CENA_AKTUALIZOWANA              INTEGER DEFAULT 0 NOT NULL,
    KWL_KURS                        NUMERIC(18,4) DEFAULT 1 NOT NULL,
    KWL_Z_DNIA                      DATE,
    CENA_WALUTA                     NUMERIC(18,6) DEFAULT 0 NOT NULL,
    ZAOKRAGLENIE                    NUMERIC(18,6) DEFAULT 0 NOT NULL,
    "OFFSET"                        NUMERIC(18,6) DEFAULT 0 NOT NULL,
    CENA_ZAOKRAGLONA                INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_CENY PRIMARY KEY (ID),
    CONSTRAINT UQ_CENY_CNN_PRD UNIQUE (FK_CNN, FK_PRD),
    CONSTRAINT FK_CEN_CNN FOREIGN KEY (FK_CNN) REFERENCES CENNIKI (ID) ON DELETE CASCADE,
    CONSTRAINT FK_CEN_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_CEN_ID;

CREATE TABLE CENY_EWIDENCYJNE (
    ID                              INTEGER NOT NULL,
    FK_CEW_PRD                      INTEGER NOT NULL,
    CENA_EWIDENCYJNA                NUMERIC(18,6) DEFAULT 0 NOT NULL,
    DATA_OBOWIAZYWANIA_OD           DATE,
    DATA_OBOWIAZYWANIA_DO           DATE,
    RODZAJ_CENY                     VARCHAR(3) NOT NULL,
    CONSTRAINT PK_CENY_EWIDENCYJNE PRIMARY KEY (ID),
    CONSTRAINT FK_CEW_PRD FOREIGN KEY (FK_CEW_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_CEW_ID;

CREATE TABLE MODYFIKATORY_CENNIKI (
    ID                              INTEGER NOT NULL,
    FK_PCC                          INTEGER NOT NULL,
    FK_CNN                          INTEGER NOT NULL,
    KWOTA                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_MODYFIKATORY_CENNIKI PRIMARY KEY (ID),
    CONSTRAINT FK_MCN_PCC FOREIGN KEY (FK_PCC) REFERENCES PRODUKTY_CECHY (ID) ON DELETE CASCADE,
    CONSTRAINT FK_MCN_CNN FOREIGN KEY (FK_CNN) REFERENCES CENNIKI (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_MCN_ID;

CREATE VIEW V_CENY_EWIDENCYJNE (ID, FK_CEW_PRD, CENA_EWIDENCYJNA, DATA_OBOWIAZYWANIA_OD,
        DATA_OBOWIAZYWANIA_DO, RODZAJ_CENY) AS
SELECT ID, FK_CEW_PRD, CENA_EWIDENCYJNA, DATA_OBOWIAZYWANIA_OD, DATA_OBOWIAZYWANIA_DO, RODZAJ_CENY
FROM CENY_EWIDENCYJNE;

SET TERM ^ ;

/*
  Gives the product PI_PRD_ID its valuation rows unless it has some already: a copy of the
  evidence prices of PI_PRD_ID_ZRODLO (a clone), or, without a source or when the source has
  none, one open-ended row of the product's own valuation method (PRODUKTY.SPOSOB_WYCENY 0
  "KWT", 1 "CEW", 2 "CZK") at its evidence price. An unknown product is left alone. The
  procedure returns nothing: its callers read only whether it ran.
*/
CREATE PROCEDURE P_PRD_CEW_DODAJ (
    PI_PRD_ID INTEGER,
    PI_PRD_ID_ZRODLO INTEGER)
AS
DECLARE VARIABLE V_SPOSOB INTEGER;
DECLARE VARIABLE V_CENA NUMERIC(18,6);
BEGIN
    SELECT SPOSOB_WYCENY, CENA_EWIDENCYJNA FROM PRODUKTY WHERE ID = :PI_PRD_ID INTO :V_SPOSOB, :V_CENA;
    IF (V_SPOSOB IS NULL OR EXISTS (SELECT 1 FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = :PI_PRD_ID)) THEN
        EXIT;

    IF (COALESCE(PI_PRD_ID_ZRODLO, 0) <> 0 AND PI_PRD_ID_ZRODLO <> PI_PRD_ID) THEN
        INSERT INTO CENY_EWIDENCYJNE (ID, FK_CEW_PRD, CENA_EWIDENCYJNA, DATA_OBOWIAZYWANIA_OD,
                DATA_OBOWIAZYWANIA_DO, RODZAJ_CENY)
        SELECT NEXT VALUE FOR G_CEW_ID, :PI_PRD_ID, CENA_EWIDENCYJNA, DATA_OBOWIAZYWANIA_OD,
               DATA_OBOWIAZYWANIA_DO, RODZAJ_CENY
        FROM CENY_EWIDENCYJNE
        WHERE FK_CEW_PRD = :PI_PRD_ID_ZRODLO
        ORDER BY ID;

    IF (NOT EXISTS (SELECT 1 FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = :PI_PRD_ID)) THEN
        INSERT INTO CENY_EWIDENCYJNE (ID, FK_CEW_PRD, CENA_EWIDENCYJNA, RODZAJ_CENY)
        VALUES (NEXT VALUE FOR G_CEW_ID, :PI_PRD_ID, :V_CENA,
                CASE :V_SPOSOB WHEN 1 THEN 'CEW' WHEN 2 THEN 'CZK' ELSE 'KWT' END);
END^

/*
  Every feature row of a product has one modifier per price list, at 0: made with the feature row
  and with each new price list (the windows of the modifiers only change their amounts); the keys
  of both tables delete them with either.
*/
CREATE TRIGGER T_PRODUKTY_CECHY_AI_MCN FOR PRODUKTY_CECHY AFTER INSERT POSITION 0
AS
BEGIN
    INSERT INTO MODYFIKATORY_CENNIKI (ID, FK_PCC, FK_CNN, KWOTA, UZT_ID)
    SELECT NEXT VALUE FOR G_MCN_ID, NEW.ID, C.ID, 0, NEW.UZT_ID
    FROM CENNIKI C;
END^

CREATE TRIGGER T_CENNIKI_AI_MCN FOR CENNIKI AFTER INSERT POSITION 0
AS
BEGIN
    INSERT INTO MODYFIKATORY_CENNIKI (ID, FK_PCC, FK_CNN, KWOTA, UZT_ID)
    SELECT NEXT VALUE FOR G_MCN_ID, P.ID, NEW.ID, 0, NEW.UZT_ID
    FROM PRODUKTY_CECHY P;
END^

SET TERM ; ^

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO CENNIKI (ID, FK_WLT, KOD, SYSTEMOWY, PODSTAWOWY, DOMYSLNY)
VALUES (1, 1, 'PODSTAWOWY', 1, 1, 1);
INSERT INTO CENNIKI (ID, FK_WLT, KOD, SYSTEMOWY)
VALUES (2, 2, 'EURO', 1);
ALTER SEQUENCE G_CNN_ID RESTART WITH 2;

COMMIT;
