-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  ZUZYCIE_SUROWCOW.RD_FK_PRD, the material of a consumption row (production/orders/orders.sql): the product
  of the row's document line (FK_DPZ above 0), else its recipe component's product
  (FK_PRD_SKLADNIK, 0 for none), else the component's default product; NULL when none names one.
  Kept here so that the MRP's views read it from the row instead of looking up a component for
  every row: the row's own trigger computes it on every write, and a line's insert, change of
  product or deletion and a component's change of products recompute the rows that name it.
  F_ZSR_MATERIAL gives the rule once.
  ZUZYCIE_SUROWCOW_PLAN holds, one row per consumption row, the columns the planning views read (item,
  material, document line, quantity): the wide rows (their notes) cost a reading of every consumption
  row several times the narrow ones. The consumption row's own trigger writes it, after RD_FK_PRD is set.
*/

CREATE TABLE ZUZYCIE_SUROWCOW_PLAN (
    ID                              INTEGER NOT NULL,
    FK_ZSR_ZPRPZ                    INTEGER,
    RD_FK_PRD                       INTEGER,
    FK_DPZ                          INTEGER NOT NULL,
    ILOSC_ZUZYTA                    NUMERIC(18,4) NOT NULL,
    CONSTRAINT PK_ZUZYCIE_SUROWCOW_PLAN PRIMARY KEY (ID)
);

SET TERM ^ ;

CREATE FUNCTION F_ZSR_MATERIAL (PI_FK_DPZ INTEGER, PI_FK_ZSR_SRC INTEGER) RETURNS INTEGER AS
BEGIN
    RETURN COALESCE(IIF(PI_FK_DPZ > 0, (SELECT D.FK_PRD FROM DOKUMENTY_POZYCJE D WHERE D.ID = :PI_FK_DPZ), NULL),
                    (SELECT COALESCE(NULLIF(C.FK_PRD_SKLADNIK, 0), C.FK_PRD_DOMYSLNY)
                     FROM SKLADNIKI_RECEPTURY C WHERE C.ID = :PI_FK_ZSR_SRC));
END^

CREATE TRIGGER T_ZUZYCIE_SUROWCOW_BIU_PRD FOR ZUZYCIE_SUROWCOW BEFORE INSERT OR UPDATE POSITION 10 AS
BEGIN
    NEW.RD_FK_PRD = F_ZSR_MATERIAL(NEW.FK_DPZ, NEW.FK_ZSR_SRC);
END^

CREATE TRIGGER T_ZUZYCIE_SUROWCOW_AIUD_PLAN FOR ZUZYCIE_SUROWCOW AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
BEGIN
    IF (DELETING OR (UPDATING AND NEW.ID <> OLD.ID)) THEN
        DELETE FROM ZUZYCIE_SUROWCOW_PLAN WHERE ID = OLD.ID;
    IF (INSERTING OR (UPDATING AND (NEW.ID <> OLD.ID OR NEW.FK_ZSR_ZPRPZ IS DISTINCT FROM OLD.FK_ZSR_ZPRPZ
                                    OR NEW.RD_FK_PRD IS DISTINCT FROM OLD.RD_FK_PRD OR NEW.FK_DPZ <> OLD.FK_DPZ
                                    OR NEW.ILOSC_ZUZYTA <> OLD.ILOSC_ZUZYTA))) THEN
        UPDATE OR INSERT INTO ZUZYCIE_SUROWCOW_PLAN (ID, FK_ZSR_ZPRPZ, RD_FK_PRD, FK_DPZ, ILOSC_ZUZYTA)
        VALUES (NEW.ID, NEW.FK_ZSR_ZPRPZ, NEW.RD_FK_PRD, NEW.FK_DPZ, NEW.ILOSC_ZUZYTA) MATCHING (ID);
END^

/* The rows that name a line are computed again when it is inserted (the line key is no foreign key:
   a row may name a line written later) or written with another product; a deleted line deletes the
   rows naming it (component_procedures.sql). */
CREATE TRIGGER T_DOKUMENTY_POZYCJE_AIUD_ZSR FOR DOKUMENTY_POZYCJE AFTER INSERT OR UPDATE OR DELETE POSITION 30 AS
BEGIN
    IF (INSERTING OR DELETING OR NEW.FK_PRD IS DISTINCT FROM OLD.FK_PRD) THEN
        UPDATE ZUZYCIE_SUROWCOW SET RD_FK_PRD = NULL
        WHERE FK_DPZ = IIF(DELETING, OLD.ID, NEW.ID) AND FK_DPZ > 0;
END^

/* A component's change of products; its deletion sets the rows' FK_ZSR_SRC to NULL (the key's
   ON DELETE SET NULL), which their own trigger follows. */
CREATE TRIGGER T_SKLADNIKI_RECEPTURY_AU_ZSR FOR SKLADNIKI_RECEPTURY AFTER UPDATE POSITION 30 AS
BEGIN
    IF (NEW.FK_PRD_SKLADNIK IS DISTINCT FROM OLD.FK_PRD_SKLADNIK
        OR NEW.FK_PRD_DOMYSLNY IS DISTINCT FROM OLD.FK_PRD_DOMYSLNY) THEN
        UPDATE ZUZYCIE_SUROWCOW SET RD_FK_PRD = NULL WHERE FK_ZSR_SRC = NEW.ID;
END^

SET TERM ; ^

/* Rows written before the triggers (none in a new database). */
UPDATE ZUZYCIE_SUROWCOW SET RD_FK_PRD = NULL;
INSERT INTO ZUZYCIE_SUROWCOW_PLAN (ID, FK_ZSR_ZPRPZ, RD_FK_PRD, FK_DPZ, ILOSC_ZUZYTA)
SELECT ID, FK_ZSR_ZPRPZ, RD_FK_PRD, FK_DPZ, ILOSC_ZUZYTA FROM ZUZYCIE_SUROWCOW;

COMMIT;
