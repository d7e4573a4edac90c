-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Sheet materials: the units sheet quantities are counted in (ARKUSZE_JM) and the kinds of sheet
  with their product, warehouse, unit, size and cutting parameters (RODZAJ_ARKUSZA).

  - A row inserted without ID takes it from its table's generator (G_AJM_ID, G_RAR_ID).
  - The code of a sheet kind is unique; two units may share one. A unit's conversion factor is
    1/1 unless given. A unit, product or warehouse that a kind names is not deleted.
  - The cut pieces of document lines (DOKUMENTY_FORMATKI, documents/headers/tables.sql) name their unit here. A
    document line's and a product's sheet kind (FK_RAR_, RD_FK_RAR_) hold 0 for none and carry no key;
    nor does a cut piece's stock sheet (FK_WMR), whose table the system does not describe.
  - The list of kinds (V_RODZAJ_ARKUSZA) gives the text of the structure: 0 none, 1 along the
    sheet's length, 2 across it.
*/

CREATE TABLE ARKUSZE_JM (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    PRZELICZNIK_LICZNIK             NUMERIC(18,4) DEFAULT 1 NOT NULL,
    PRZELICZNIK_MIANOWNIK           NUMERIC(18,4) DEFAULT 1 NOT NULL,
    BAZOWA                          INTEGER DEFAULT 0 NOT NULL,
    MAGAZYNOWANIA                   INTEGER DEFAULT 0 NOT NULL,
    MIEJSC_PO_PRZECINKU             INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ARKUSZE_JM PRIMARY KEY (ID)
);

CREATE SEQUENCE G_AJM_ID;

CREATE TABLE RODZAJ_ARKUSZA (
    ID                              INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    FK_MGZ                          INTEGER NOT NULL,
    FK_AJM                          INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    STRUKTURA                       INTEGER DEFAULT 0 NOT NULL,
    RZAZ                            NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MG                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MD                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ML                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MP                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MAX_DLUGOSC_CIECIA              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MAX_SZER_ODCIECIA               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MIN_SZER_ODCIECIA               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    KIERUNEK_CIECIA                 INTEGER DEFAULT 0 NOT NULL,
    ROZRYSY_WIELOKROTNE             INTEGER DEFAULT 0 NOT NULL,
    MAX_ODPAD                       NUMERIC(18,4) DEFAULT 0 NOT NULL,
    WYSOKOSC                        NUMERIC(18,4) DEFAULT 0 NOT NULL,
    SZEROKOSC                       NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RODZAJ_ARKUSZA PRIMARY KEY (ID),
    CONSTRAINT UQ_RODZAJ_ARKUSZA_KOD UNIQUE (KOD),
    CONSTRAINT FK_RAR_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID),
    CONSTRAINT FK_RAR_MGZ FOREIGN KEY (FK_MGZ) REFERENCES MAGAZYNY (ID),
    CONSTRAINT FK_RAR_AJM FOREIGN KEY (FK_AJM) REFERENCES ARKUSZE_JM (ID)
);

CREATE SEQUENCE G_RAR_ID;

ALTER TABLE DOKUMENTY_FORMATKI
    ADD CONSTRAINT FK_DFR2_AJM FOREIGN KEY (FK_AJM) REFERENCES ARKUSZE_JM (ID);

CREATE VIEW V_RODZAJ_ARKUSZA (ID, KOD, OPIS, STRUKTURA, STRUKTURA_TEXT, RZAZ, MG, MD, ML, MP) AS
SELECT R.ID, R.KOD, R.OPIS, R.STRUKTURA,
       CASE R.STRUKTURA WHEN 0 THEN 'Brak' WHEN 1 THEN 'Wzdłuż' WHEN 2 THEN 'W poprzek' END,
       R.RZAZ, R.MG, R.MD, R.ML, R.MP
FROM RODZAJ_ARKUSZA R;

SET TERM ^ ;

CREATE TRIGGER T_ARKUSZE_JM_BI FOR ARKUSZE_JM
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_AJM_ID;
END^

CREATE TRIGGER T_RODZAJ_ARKUSZA_BI FOR RODZAJ_ARKUSZA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_RAR_ID;
END^

SET TERM ; ^

COMMIT;
