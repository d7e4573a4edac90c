-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Lines recorded on data collectors and brought into the database (DOKUMENTY_KOLEKTOR).

  - A row inserted without ID takes it from G_DKL_ID; FK_DEW, FK_PRD and FK_MGZ_DOCELOWY hold NULL
    for "none" (0 written is stored as NULL, as the import leaves them).
  - TYP_OPERACJI: "DOWOLNE_PRZYJECIE" a free receipt, "DOWOLNE_WYDANIE" a free issue, "MM" a
    transfer to FK_MGZ_DOCELOWY / LOKALIZACJA_DOCELOWA, "WYDANIE" an issue against a customer
    order (FK_DEW). A row is taken once ILOSC_WYKORZYSTANA reaches ILOSC; 0 makes it usable again.
  - LOKALIZACJA and PARTIA are the location's and batch's text codes as the collector sent them.
*/

CREATE TABLE DOKUMENTY_KOLEKTOR (
    ID                              INTEGER NOT NULL,
    FK_DEW                          INTEGER,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_JM                        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    FK_PRD                          INTEGER,
    PRD_KOD_KRESKOWY                VARCHAR(35),
    FK_UZT                          INTEGER NOT NULL,
    LOKALIZACJA                     VARCHAR(35),
    PARTIA                          VARCHAR(50),
    TYP_OPERACJI                    VARCHAR(35),
    PRD_KOD                         VARCHAR(35),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    ILOSC_WYKORZYSTANA              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    DATA_WPISU                      TIMESTAMP,
    FK_MGZ_DOCELOWY                 INTEGER,
    LOKALIZACJA_DOCELOWA            VARCHAR(35),
    GUID                            VARCHAR(40),
    NAZWA                           VARCHAR(100),
    CONSTRAINT PK_DOKUMENTY_KOLEKTOR PRIMARY KEY (ID),
    CONSTRAINT FK_DKL_MGZ FOREIGN KEY (FK_MGZ) REFERENCES MAGAZYNY (ID),
    CONSTRAINT FK_DKL_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID),
    CONSTRAINT FK_DKL_MGZ_DOCELOWY FOREIGN KEY (FK_MGZ_DOCELOWY) REFERENCES MAGAZYNY (ID)
);

CREATE SEQUENCE G_DKL_ID;
CREATE INDEX IX_DOKUMENTY_KOLEKTOR_FK_DEW ON DOKUMENTY_KOLEKTOR (FK_DEW);
CREATE INDEX IX_DKL_MGZ_TYP ON DOKUMENTY_KOLEKTOR (FK_MGZ, TYP_OPERACJI);
CREATE INDEX IX_DKL_GUID ON DOKUMENTY_KOLEKTOR (GUID);

SET TERM ^ ;

CREATE TRIGGER T_DOKUMENTY_KOLEKTOR_BIU FOR DOKUMENTY_KOLEKTOR BEFORE INSERT OR UPDATE
AS
BEGIN
    IF (INSERTING AND NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_DKL_ID;
    IF (NEW.FK_DEW = 0) THEN
        NEW.FK_DEW = NULL;
    IF (NEW.FK_PRD = 0) THEN
        NEW.FK_PRD = NULL;
    IF (NEW.FK_MGZ_DOCELOWY = 0) THEN
        NEW.FK_MGZ_DOCELOWY = NULL;
END^

SET TERM ; ^

COMMIT;
