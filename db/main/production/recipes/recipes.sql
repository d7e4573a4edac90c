-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Recipes (RECEPTURY), their components (SKLADNIKI_RECEPTURY) and time norms (NORMY_CZASOWE), with
  the built-in recipe that STALE_SYSTEMOWE names (RCP_SYSTEMOWY, 1, of the built-in technology,
  without a product).

  - A row inserted without ID takes it from its table's generator (G_RCP_ID, G_SRC_ID, G_NCZ_ID).
  - A recipe accepts the recipes plug-in's first insert (key, technology, product when known, user):
    KOD is empty, ILOSC_PRODUKTU 1, NOWY 1, the flags and the first serial number 0. FK_PRD and a
    component's FK_TOP hold NULL for "none"; the component's kinds, raw material, group and the
    component it follows hold 0 for "none" and carry no key.
  - One default recipe per product: a recipe whose DOMYSLNA becomes 1 clears it on the product's
    other recipes in the same statement (T_RECEPTURY_AIU).
  - NORMA follows GODZINA, MINUTA and SEKUNDA whenever a norm is saved (T_NORMY_CZASOWE_BIU): a time
    unit's factor PRZELICZNIK_LICZNIK / PRZELICZNIK_MIANOWNIK is read as its length in seconds (a
    minute 60 / 1, an hour 3600 / 1), and the norm is the time in those units.
  - A recipe names its technology and product (neither is deleted while a recipe names it);
    components and norms are deleted with their recipe; a norm goes with its stage, while a stage
    that a component names is not deleted.
  - The production tables (production/orders/orders.sql): an item's recipe is kept while an item names it, the
    waste of a recipe goes with it, and a consumption row loses only the reference when its component
    goes.
*/

CREATE TABLE RECEPTURY (
    ID                              INTEGER NOT NULL,
    FK_PRD                          INTEGER,
    KOD                             VARCHAR(35) DEFAULT '' NOT NULL,
    OPIS                            VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    DOMYSLNA                        INTEGER DEFAULT 0 NOT NULL,
    ILOSC_PRODUKTU                  NUMERIC(18,4) DEFAULT 1 NOT NULL,
    FK_TPR                          INTEGER NOT NULL,
    NOWY                            INTEGER DEFAULT 1 NOT NULL,
    NIEAKTYWNY                      INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    NSR_FORMAT                      VARCHAR(100),
    NSR_NUMER_POCZATKOWY            INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RECEPTURY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_RCP_ID;

CREATE TABLE SKLADNIKI_RECEPTURY (
    ID                              INTEGER NOT NULL,
    FK_RCP                          INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    OPIS                            VARCHAR(1000),
    KATEGORIA_PRD                   INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    PEG_KPR                         INTEGER DEFAULT 0 NOT NULL,
    GRUPY_CENOWE                    INTEGER DEFAULT 0 NOT NULL,
    UZUPELNIJ_AUTOMATYCZNIE         INTEGER DEFAULT 0 NOT NULL,
    FK_SRC_UZUPELNIJ                INTEGER DEFAULT 0 NOT NULL,
    FK_TOP                          INTEGER,
    FK_PRD_SKLADNIK                 INTEGER DEFAULT 0 NOT NULL,
    FK_KPR_SKLADNIK                 INTEGER DEFAULT 0 NOT NULL,
    GRUPY_CENOWE_ZASADY             INTEGER DEFAULT 0 NOT NULL,
    FK_PRD_DOMYSLNY                 INTEGER,
    OKRESLENIE_ILOSCI               INTEGER DEFAULT 0 NOT NULL,
    PRZEPISZ_PARTIE                 INTEGER DEFAULT 0 NOT NULL,
    WZOR                            VARCHAR(200),
    UZYJ_WZOR                       INTEGER DEFAULT 0 NOT NULL,
    UZYCIE_ZAMIENNIKA               INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_SKLADNIKI_RECEPTURY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_SRC_ID;

CREATE TABLE NORMY_CZASOWE (
    ID                              INTEGER NOT NULL,
    FK_RCP                          INTEGER NOT NULL,
    FK_TOP                          INTEGER NOT NULL,
    FK_CJM                          INTEGER NOT NULL,
    NORMA                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    TOLERANCJA                      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    STAWKA_ZA_AKORD                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_CZYNNOSCI                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    GODZINA                         INTEGER DEFAULT 0 NOT NULL,
    MINUTA                          INTEGER DEFAULT 0 NOT NULL,
    SEKUNDA                         INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_NORMY_CZASOWE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_NCZ_ID;

ALTER TABLE RECEPTURY
    ADD CONSTRAINT FK_RCP_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID),
    ADD CONSTRAINT FK_RCP_TPR FOREIGN KEY (FK_TPR) REFERENCES TECHNOLOGIA_PRODUKCJI (ID);
ALTER TABLE SKLADNIKI_RECEPTURY
    ADD CONSTRAINT FK_SRC_RCP FOREIGN KEY (FK_RCP) REFERENCES RECEPTURY (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_SRC_TOP FOREIGN KEY (FK_TOP) REFERENCES TECHNOLOGIE_OPERACJE (ID);
ALTER TABLE NORMY_CZASOWE
    ADD CONSTRAINT FK_NCZ_RCP FOREIGN KEY (FK_RCP) REFERENCES RECEPTURY (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_NCZ_TOP FOREIGN KEY (FK_TOP) REFERENCES TECHNOLOGIE_OPERACJE (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_NCZ_CJM FOREIGN KEY (FK_CJM) REFERENCES CZAS_JM (ID);

ALTER TABLE ZLECENIE_PRODUKCYJNE_POZYCJE
    ADD CONSTRAINT FK_ZPRPZ_RCP FOREIGN KEY (FK_ZPRPZ_RCP) REFERENCES RECEPTURY (ID);
ALTER TABLE ZUZYCIE_SUROWCOW
    ADD CONSTRAINT FK_ZSR_SRC FOREIGN KEY (FK_ZSR_SRC) REFERENCES SKLADNIKI_RECEPTURY (ID) ON DELETE SET NULL;
ALTER TABLE ODPADY
    ADD CONSTRAINT FK_ODP_RCP FOREIGN KEY (FK_ODP_RCP) REFERENCES RECEPTURY (ID) ON DELETE CASCADE;

-- The FK_ columns without a foreign key (whose constraint would carry the index).
CREATE INDEX IX_SRC_FK_SRC_UZUPELNIJ ON SKLADNIKI_RECEPTURY (FK_SRC_UZUPELNIJ);
CREATE INDEX IX_SRC_FK_PRD_SKLADNIK ON SKLADNIKI_RECEPTURY (FK_PRD_SKLADNIK);
CREATE INDEX IX_SRC_FK_KPR_SKLADNIK ON SKLADNIKI_RECEPTURY (FK_KPR_SKLADNIK);
CREATE INDEX IX_SRC_FK_PRD_DOMYSLNY ON SKLADNIKI_RECEPTURY (FK_PRD_DOMYSLNY);

SET TERM ^ ;

CREATE TRIGGER T_RECEPTURY_BI FOR RECEPTURY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_RCP_ID;
END^

CREATE TRIGGER T_RECEPTURY_AIU FOR RECEPTURY
ACTIVE AFTER INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (NEW.DOMYSLNA = 1 AND NEW.FK_PRD IS NOT NULL) THEN
        UPDATE RECEPTURY SET DOMYSLNA = 0
        WHERE FK_PRD = NEW.FK_PRD AND ID <> NEW.ID AND DOMYSLNA <> 0;
END^

CREATE TRIGGER T_SKLADNIKI_RECEPTURY_BI FOR SKLADNIKI_RECEPTURY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_SRC_ID;
END^

CREATE TRIGGER T_NORMY_CZASOWE_BIU FOR NORMY_CZASOWE
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
    DECLARE VARIABLE LICZNIK NUMERIC(15,4);
    DECLARE VARIABLE MIANOWNIK NUMERIC(15,4);
BEGIN
    IF (INSERTING AND NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_NCZ_ID;
    SELECT PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK FROM CZAS_JM WHERE ID = NEW.FK_CJM
    INTO :LICZNIK, :MIANOWNIK;
    IF (LICZNIK > 0) THEN
        NEW.NORMA = (COALESCE(NEW.GODZINA, 0) * 3600 + COALESCE(NEW.MINUTA, 0) * 60
                     + COALESCE(NEW.SEKUNDA, 0)) * MIANOWNIK / LICZNIK;
END^

SET TERM ; ^

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO RECEPTURY (ID, FK_PRD, KOD, OPIS, FK_TPR, NOWY, SYSTEMOWY)
VALUES (1, NULL, 'SYSTEMOWA', 'Receptura systemowa', 1, 0, 1);

ALTER SEQUENCE G_RCP_ID RESTART WITH 1;

COMMIT;
