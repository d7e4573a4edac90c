-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Technological operations (OPERACJA_TECHNOLOGICZNA), activities (CZYNNOSCI) and work-centre types
  (TYPY_GNIAZD), with the built-in type, operation and work centre that STALE_SYSTEMOWE names
  (TGN_SYSTEMOWY, OTC_SYSTEMOWY, GPD_SYSTEMOWY, each 1).

  - A row inserted without ID takes it from its table's generator (G_OTC_ID, G_CZN_ID, G_TGN_ID).
  - OPERACJA_TECHNOLOGICZNA.KOD is unique; the codes of types, work centres and activities are
    kept unique by their logic classes. Flags a writer leaves out are 0, the norm coefficient 1.
  - An operation names its type (a type in use is not deleted); an activity may name an operation and
    keeps its row, without it, when the operation goes; a type's default machine is cleared when the
    machine goes. The key of a type's employee group is added in production/technology/work_centre_type_keys.sql
    (the employees' table comes later).
  - GNIAZDA_PRODUKCYJNE.FK_TGN refers to its type: a work centre inserted without it, or with 0,
    gets the built-in type (T_GNIAZDA_PRODUKCYJNE_BI).
  - The built-in work centre is of the built-in type, in the production warehouse MGZ_PRODUKCYJNY
    with the unspecified employee PRC_NIEOKRESLONY (both 1; the employees' table comes later and its
    row 1 is its own built-in row).
*/

CREATE TABLE TYPY_GNIAZD (
    ID                              INTEGER NOT NULL,
    FK_GPC                          INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    FK_TGN_MSZ                      INTEGER,
    CONSTRAINT PK_TYPY_GNIAZD PRIMARY KEY (ID)
);

CREATE SEQUENCE G_TGN_ID;

CREATE TABLE OPERACJA_TECHNOLOGICZNA (
    ID                              INTEGER NOT NULL,
    FK_TGN                          INTEGER NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    TYP                             INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    OPIS                            VARCHAR(1000),
    AKTUALIZACJA_NORM               INTEGER DEFAULT 0 NOT NULL,
    WSP_AKTUALIZACJI_NORM           NUMERIC(18,4) DEFAULT 1 NOT NULL,
    CONSTRAINT PK_OPERACJA_TECHNOLOGICZNA PRIMARY KEY (ID),
    CONSTRAINT UQ_OPERACJA_TECHNOLOGICZNA_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_OTC_ID;

CREATE TABLE CZYNNOSCI (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    FK_CZN_OTC                      INTEGER,
    CONSTRAINT PK_CZYNNOSCI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_CZN_ID;

ALTER TABLE TYPY_GNIAZD
    ADD CONSTRAINT FK_TGN_MSZ FOREIGN KEY (FK_TGN_MSZ) REFERENCES MASZYNY (ID) ON DELETE SET NULL;
ALTER TABLE OPERACJA_TECHNOLOGICZNA
    ADD CONSTRAINT FK_OTC_TGN FOREIGN KEY (FK_TGN) REFERENCES TYPY_GNIAZD (ID);
ALTER TABLE CZYNNOSCI
    ADD CONSTRAINT FK_CZN_OTC FOREIGN KEY (FK_CZN_OTC) REFERENCES OPERACJA_TECHNOLOGICZNA (ID) ON DELETE SET NULL;

ALTER TABLE GNIAZDA_PRODUKCYJNE
    ADD CONSTRAINT FK_GPRD_TGN FOREIGN KEY (FK_TGN) REFERENCES TYPY_GNIAZD (ID);

/* The operation and activity of a production stage and its quantity registrations (341). */
ALTER TABLE ETAPY_PRODUKCJI
    ADD CONSTRAINT FK_EPR_OTC FOREIGN KEY (FK_OTC) REFERENCES OPERACJA_TECHNOLOGICZNA (ID);
ALTER TABLE ETAPY_ILOSCI
    ADD CONSTRAINT FK_EIL_CZN FOREIGN KEY (FK_EIL_CZN) REFERENCES CZYNNOSCI (ID);


SET TERM ^ ;

CREATE TRIGGER T_TYPY_GNIAZD_BI FOR TYPY_GNIAZD
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_TGN_ID;
END^

CREATE TRIGGER T_OPERACJA_TECHNOLOGICZNA_BI FOR OPERACJA_TECHNOLOGICZNA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_OTC_ID;
END^

CREATE TRIGGER T_CZYNNOSCI_BI FOR CZYNNOSCI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_CZN_ID;
END^

CREATE TRIGGER T_GNIAZDA_PRODUKCYJNE_BI FOR GNIAZDA_PRODUKCYJNE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_GPRD_ID;
    IF (COALESCE(NEW.FK_TGN, 0) = 0) THEN
        NEW.FK_TGN = (SELECT TGN_SYSTEMOWY FROM STALE_SYSTEMOWE WHERE ID = 1);
END^

SET TERM ; ^

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD, OPIS, UZT_ID, SYSTEMOWY)
VALUES (1, 1, 'SYSTEMOWY', 'Typ gniazda systemowy', 0, 1);
INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, SYSTEMOWY, KOD, NAZWA, TYP, UZT_ID)
VALUES (1, 1, 1, 'SYSTEMOWA', 'Operacja systemowa', 0, 0);
INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, OPIS, FK_TGN, FK_MGZ, UZT_ID, DOMYSLNE, SYSTEMOWY, FK_PRC_DOMYSLNY)
VALUES (1, 'SYSTEMOWE', 'Gniazdo produkcyjne systemowe', 1, 1, 0, 1, 1, 1);

ALTER SEQUENCE G_TGN_ID RESTART WITH 1;
ALTER SEQUENCE G_OTC_ID RESTART WITH 1;
ALTER SEQUENCE G_GPRD_ID RESTART WITH 1;

COMMIT;
