-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Usage matrices: their definitions (MACIERZE_DEFINICJE), symbols (MACIERZE_PRZEDZIALY) and data
  (MACIERZE_DANE), the quantity of a recipe component for one symbol.

  - A row inserted without ID takes it from its table's generator (G_MDF_ID, G_MPZ_ID, G_MDN_ID).
    MACIERZE_DANE.ID is required and, as its record says, not unique alone: the primary key is
    (ID, FK_MDN_SRC, FK_MDN_MPZ), a deviation of db/PENDING.md.
  - Required columns no form writes: FK_MDF_EWD and MDF_RODZAJ empty, the bounds of a symbol 0,
    MDN_ZUZYCIE_RODZAJ 0 and the quantity 0. A symbol added without MPZ_KOLEJNOSC (or with 0) takes
    the next place in its definition (T_MACIERZE_PRZEDZIALY_BI).
  - Symbols are deleted with their definition; data go with their component, while a symbol that
    has data is not deleted (nor, therefore, its definition).
*/

CREATE TABLE MACIERZE_DEFINICJE (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    FK_MDF_EWD                      VARCHAR(35) DEFAULT '' NOT NULL,
    MDF_RODZAJ                      VARCHAR(35) DEFAULT '' NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    ZMIENNA                         VARCHAR(35),
    CONSTRAINT PK_MACIERZE_DEFINICJE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_MDF_ID;

CREATE TABLE MACIERZE_PRZEDZIALY (
    ID                              INTEGER NOT NULL,
    FK_MPZ_MDF                      INTEGER NOT NULL,
    MPZ_PRZEDZIAL_OD                NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MPZ_PRZEDZIAL_DO                NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MPZ_PRZEDZIAL                   VARCHAR(35),
    MPZ_PRZEDZIAL_NAZWA             VARCHAR(1000),
    MPZ_KOLEJNOSC                   INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_MACIERZE_PRZEDZIALY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_MPZ_ID;

CREATE TABLE MACIERZE_DANE (
    ID                              INTEGER NOT NULL,
    FK_MDN_MPZ                      INTEGER NOT NULL,
    FK_MDN_SRC                      INTEGER NOT NULL,
    MDN_ZUZYCIE_RODZAJ              INTEGER DEFAULT 0 NOT NULL,
    MDN_ZUZYCIE_ILOSC               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MDN_WZOR                        VARCHAR(200),
    ZMIENNA                         VARCHAR(35) NOT NULL,
    CONSTRAINT PK_MACIERZE_DANE PRIMARY KEY (ID, FK_MDN_SRC, FK_MDN_MPZ)
);

CREATE SEQUENCE G_MDN_ID;

ALTER TABLE MACIERZE_PRZEDZIALY
    ADD CONSTRAINT FK_MPZ_MDF FOREIGN KEY (FK_MPZ_MDF) REFERENCES MACIERZE_DEFINICJE (ID) ON DELETE CASCADE;
ALTER TABLE MACIERZE_DANE
    ADD CONSTRAINT FK_MDN_MPZ FOREIGN KEY (FK_MDN_MPZ) REFERENCES MACIERZE_PRZEDZIALY (ID),
    ADD CONSTRAINT FK_MDN_SRC FOREIGN KEY (FK_MDN_SRC) REFERENCES SKLADNIKI_RECEPTURY (ID) ON DELETE CASCADE;

SET TERM ^ ;

CREATE TRIGGER T_MACIERZE_DEFINICJE_BI FOR MACIERZE_DEFINICJE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_MDF_ID;
END^

CREATE TRIGGER T_MACIERZE_PRZEDZIALY_BI FOR MACIERZE_PRZEDZIALY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_MPZ_ID;
    IF (COALESCE(NEW.MPZ_KOLEJNOSC, 0) <= 0) THEN
        NEW.MPZ_KOLEJNOSC = (SELECT COALESCE(MAX(MPZ_KOLEJNOSC), 0) + 1 FROM MACIERZE_PRZEDZIALY
                             WHERE FK_MPZ_MDF = NEW.FK_MPZ_MDF);
END^

CREATE TRIGGER T_MACIERZE_DANE_BI FOR MACIERZE_DANE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_MDN_ID;
END^

SET TERM ; ^

COMMIT;
