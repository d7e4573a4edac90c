-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Production technologies (TECHNOLOGIA_PRODUKCJI), their stages (TECHNOLOGIE_OPERACJE) and the
  precedence links between stages (OPERACJE_POWIAZANIA), with the built-in technology that
  STALE_SYSTEMOWE names (TPR_SYSTEMOWA, 1, for the not-applicable product group GPR_ND).

  - A row inserted without ID takes it from its table's generator (G_TPR_ID, G_TOP_ID, G_OPW_ID).
  - Required columns a writer leaves out: flags 0, the default batch size 1, the first serial
    number 0; a stage is required (WYMAGANA 1), registers work time (REJESTRUJ_CZAS_PRACY 1, as the
    stage form proposes for a new stage, which it completes from the row stored empty) and has one
    worker unless given.
  - A stage inserted without KOLEJNOSC (or with 0) takes the next position in its technology
    (T_TECHNOLOGIE_OPERACJE_BI).
  - A technology names its product group; a stage its technology and operation (an operation in
    use is not deleted); a link both its stages. Deleting a technology deletes its stages, and
    deleting a stage deletes its links. A stage's default machine is cleared when the machine goes.
  - A production stage (ETAPY_PRODUKCJI.FK_EPR_TOP, production/orders/orders.sql) keeps its own copy of the
    stage's settings and loses only the reference when the stage goes.
*/

CREATE TABLE TECHNOLOGIA_PRODUKCJI (
    ID                              INTEGER NOT NULL,
    FK_GPR                          INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    OPIS                            VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    NORMY_CZASOWE                   INTEGER DEFAULT 0 NOT NULL,
    DOMYSLNA_WIELKOSC_PARTII        NUMERIC(18,4) DEFAULT 1 NOT NULL,
    NSR_FORMAT                      VARCHAR(100),
    NSR_NUMER_POCZATKOWY            INTEGER DEFAULT 0 NOT NULL,
    PRODUKT_DEFINIOWALNY            INTEGER DEFAULT 0 NOT NULL,
    KOMPLETACJA                     INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_TECHNOLOGIA_PRODUKCJI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_TPR_ID;

CREATE TABLE TECHNOLOGIE_OPERACJE (
    ID                              INTEGER NOT NULL,
    FK_TPR                          INTEGER NOT NULL,
    FK_OTC                          INTEGER NOT NULL,
    WYMAGANA                        INTEGER DEFAULT 1 NOT NULL,
    KOLEJNOSC                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    PRZYDZIELANIE_PRACOWNIKOW       INTEGER DEFAULT 0 NOT NULL,
    ROZPOCZNIJ_AUTOMATYCZNIE        INTEGER DEFAULT 0 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    REZERWACJA_SUROWCOW             INTEGER DEFAULT 0 NOT NULL,
    KONTROLA_JAKOSCI                INTEGER DEFAULT 0 NOT NULL,
    ZAKONCZ_AUTOMATYCZNIE           INTEGER DEFAULT 0 NOT NULL,
    WYMAGANA_REZERWACJA             INTEGER DEFAULT 0 NOT NULL,
    ILOSC_DOMYSLNA                  NUMERIC(18,4) DEFAULT 0 NOT NULL,
    EDYCJA_ILOSCI                   INTEGER DEFAULT 0 NOT NULL,
    ILOSC_CZYNNOSCI                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    NUMER_OPERACJI                  VARCHAR(35),
    FK_TOP_MSZ                      INTEGER,
    OPIS                            VARCHAR(1000),
    LICZBA_PRACOWNIKOW              INTEGER DEFAULT 1 NOT NULL,
    REJESTRUJ_CZAS_PRACY            INTEGER DEFAULT 1 NOT NULL,
    NOWY                            INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_TECHNOLOGIE_OPERACJE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_TOP_ID;

CREATE TABLE OPERACJE_POWIAZANIA (
    ID                              INTEGER NOT NULL,
    FK_OPW_TOP                      INTEGER NOT NULL,
    FK_OPW_TOP_POPRZEDNIK           INTEGER NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_OPERACJE_POWIAZANIA PRIMARY KEY (ID)
);

CREATE SEQUENCE G_OPW_ID;

ALTER TABLE TECHNOLOGIA_PRODUKCJI
    ADD CONSTRAINT FK_TPR_GPR FOREIGN KEY (FK_GPR) REFERENCES GRUPA_PRODUKTOWA (ID);
ALTER TABLE TECHNOLOGIE_OPERACJE
    ADD CONSTRAINT FK_TOP_TPR FOREIGN KEY (FK_TPR) REFERENCES TECHNOLOGIA_PRODUKCJI (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_TOP_OTC FOREIGN KEY (FK_OTC) REFERENCES OPERACJA_TECHNOLOGICZNA (ID),
    ADD CONSTRAINT FK_TOP_MSZ FOREIGN KEY (FK_TOP_MSZ) REFERENCES MASZYNY (ID) ON DELETE SET NULL;
ALTER TABLE OPERACJE_POWIAZANIA
    ADD CONSTRAINT FK_OPW_TOP FOREIGN KEY (FK_OPW_TOP) REFERENCES TECHNOLOGIE_OPERACJE (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_OPW_TOP_POPRZEDNIK FOREIGN KEY (FK_OPW_TOP_POPRZEDNIK)
        REFERENCES TECHNOLOGIE_OPERACJE (ID) ON DELETE CASCADE;

ALTER TABLE ETAPY_PRODUKCJI
    ADD CONSTRAINT FK_EPR_TOP FOREIGN KEY (FK_EPR_TOP) REFERENCES TECHNOLOGIE_OPERACJE (ID) ON DELETE SET NULL;

SET TERM ^ ;

CREATE TRIGGER T_TECHNOLOGIA_PRODUKCJI_BI FOR TECHNOLOGIA_PRODUKCJI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_TPR_ID;
END^

CREATE TRIGGER T_TECHNOLOGIE_OPERACJE_BI FOR TECHNOLOGIE_OPERACJE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_TOP_ID;
    IF (COALESCE(NEW.KOLEJNOSC, 0) <= 0) THEN
        NEW.KOLEJNOSC = (SELECT COALESCE(MAX(KOLEJNOSC), 0) + 1 FROM TECHNOLOGIE_OPERACJE
                         WHERE FK_TPR = NEW.FK_TPR);
END^

CREATE TRIGGER T_OPERACJE_POWIAZANIA_BI FOR OPERACJE_POWIAZANIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_OPW_ID;
END^

SET TERM ; ^

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, NAZWA, SYSTEMOWY, UZT_ID)
VALUES (1, 1, 'SYSTEMOWA', 'Technologia systemowa', 1, 0);

ALTER SEQUENCE G_TPR_ID RESTART WITH 1;

COMMIT;
