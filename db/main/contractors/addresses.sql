-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Addresses of contractors (ADRESY), any number per contractor, deleted with it. AKTYWNY, DOMYSLNY
  and DOSTAWA are 0/1 flags; a document's delivery address is one of its contractor's active
  delivery addresses. The firm's own address valid on a day is its row with the greatest
  ADR_DATA_OD not later than the day (the greater ID on a tie); UWAGI of those rows holds the
  firm's tax number. Created ahead of the contractor module, which keeps the addresses; the
  database brings none. A document header names its delivery address in FK_DEW_ADR (NULL: none).
  FK_ADR_KNT 0 stands for an address of no contractor, so it carries no foreign key: a trigger
  deletes a contractor's addresses with it. A row inserted without a key takes one from G_ADR_ID.
*/

CREATE TABLE ADRESY (
    ID              INTEGER NOT NULL,
    FK_ADR_KNT      INTEGER NOT NULL,
    UZT_ID          INTEGER DEFAULT 0 NOT NULL,
    NAZWA           VARCHAR(100),
    NAZWA2          VARCHAR(100),
    KOD_POCZTOWY    VARCHAR(10),
    MIASTO          VARCHAR(50),
    ADRES           VARCHAR(50),
    KRAJ            VARCHAR(50),
    TEL             VARCHAR(50),
    AKTYWNY         INTEGER DEFAULT 1 NOT NULL,
    DOMYSLNY        INTEGER DEFAULT 0 NOT NULL,
    DOSTAWA         INTEGER DEFAULT 0 NOT NULL,
    UWAGI           VARCHAR(500),
    ADR_DATA_OD     DATE,
    CONSTRAINT PK_ADRESY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_ADR_ID;

ALTER TABLE DOKUMENTY_EWIDENCJA
    ADD CONSTRAINT FK_DEW_ADR FOREIGN KEY (FK_DEW_ADR) REFERENCES ADRESY (ID);

CREATE INDEX IX_ADRESY_FK_ADR_KNT_DATA ON ADRESY (FK_ADR_KNT, ADR_DATA_OD);

SET TERM ^ ;

CREATE TRIGGER T_ADRESY_BI FOR ADRESY BEFORE INSERT POSITION 0 AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_ADR_ID;
    IF (NEW.FK_ADR_KNT IS NULL) THEN
        NEW.FK_ADR_KNT = 0;
END^

/* A contractor's addresses go with it. */
CREATE TRIGGER T_KONTRAHENCI_AD_ADRESY FOR KONTRAHENCI AFTER DELETE POSITION 0 AS
BEGIN
    DELETE FROM ADRESY WHERE FK_ADR_KNT = OLD.ID;
END^

SET TERM ; ^

COMMIT;
