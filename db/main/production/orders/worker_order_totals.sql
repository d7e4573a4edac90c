-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The figures of each employee's assigned stages per production order, kept with the assignments so
  the workers' production list (V_PRACOWNICY_PRODUKCJA) reads one row per employee and order instead
  of summing every assignment when it opens.

  - PRZYDZIAL_PRACOWNIKOW_SUMY: one row per employee (FK_PRC) and order (FK_ZPR) of the assignments
    whose stage exists: ILOSC_PRODUKTOW the number of distinct items of those stages, NORMA_CZASOWA and
    STAWKA_ZA_AKORD the sums of their time norms and piece rates. No row when no such assignment is left.
  - P_PPS_PRZELICZ: the row of one employee and order computed again from the assignments (written,
    changed or removed).
  - T_PPR_SUMY: an assignment written, moved to another employee, order or stage, or deleted brings
    the rows of its old and new employee and order up to date; T_EPR_SUMY: a stage's item, time norm or
    piece rate changed brings those of its assignments' employees and orders up to date. Both run in the
    writer's transaction.
  - The rows of the assignments present when the table is made are filled by the same procedure.
*/

CREATE TABLE PRZYDZIAL_PRACOWNIKOW_SUMY (
    FK_PRC                          INTEGER NOT NULL,
    FK_ZPR                          INTEGER NOT NULL,
    ILOSC_PRODUKTOW                 BIGINT DEFAULT 0 NOT NULL,
    NORMA_CZASOWA                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    STAWKA_ZA_AKORD                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_PRZYDZIAL_PRACOWNIKOW_SUMY PRIMARY KEY (FK_PRC, FK_ZPR)
);

CREATE INDEX IX_PPR_FK_PPR_ZPR_PRC ON PRZYDZIAL_PRACOWNIKOW (FK_PPR_ZPR, FK_PPR_PRC);

COMMIT;

SET TERM ^ ;

CREATE PROCEDURE P_PPS_PRZELICZ (PI_PRC_ID INTEGER, PI_ZPR_ID INTEGER)
AS
    DECLARE ILOSC BIGINT;
    DECLARE NORMA NUMERIC(18,4);
    DECLARE STAWKA NUMERIC(18,4);
BEGIN
    IF (PI_PRC_ID IS NULL OR PI_ZPR_ID IS NULL) THEN
        EXIT;
    SELECT COUNT(DISTINCT E.FK_ZPRPZ), CAST(SUM(E.NORMA_CZASOWA) AS NUMERIC(18,4)),
           CAST(SUM(E.STAWKA_ZA_AKORD) AS NUMERIC(18,4))
    FROM PRZYDZIAL_PRACOWNIKOW A
    JOIN ETAPY_PRODUKCJI E ON E.ID = A.FK_PPR_EPR
    WHERE A.FK_PPR_ZPR = :PI_ZPR_ID AND A.FK_PPR_PRC = :PI_PRC_ID
    INTO :ILOSC, :NORMA, :STAWKA;
    IF (ILOSC = 0) THEN
        DELETE FROM PRZYDZIAL_PRACOWNIKOW_SUMY WHERE FK_PRC = :PI_PRC_ID AND FK_ZPR = :PI_ZPR_ID;
    ELSE
        UPDATE OR INSERT INTO PRZYDZIAL_PRACOWNIKOW_SUMY (FK_PRC, FK_ZPR, ILOSC_PRODUKTOW, NORMA_CZASOWA,
            STAWKA_ZA_AKORD)
        VALUES (:PI_PRC_ID, :PI_ZPR_ID, :ILOSC, :NORMA, :STAWKA)
        MATCHING (FK_PRC, FK_ZPR);
END^

CREATE TRIGGER T_PPR_SUMY FOR PRZYDZIAL_PRACOWNIKOW AFTER INSERT OR UPDATE OR DELETE POSITION 50 AS
BEGIN
    IF (UPDATING AND NEW.FK_PPR_PRC = OLD.FK_PPR_PRC AND NEW.FK_PPR_ZPR = OLD.FK_PPR_ZPR
        AND NEW.FK_PPR_EPR IS NOT DISTINCT FROM OLD.FK_PPR_EPR) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        EXECUTE PROCEDURE P_PPS_PRZELICZ(OLD.FK_PPR_PRC, OLD.FK_PPR_ZPR);
    IF (NOT DELETING AND (INSERTING OR NEW.FK_PPR_PRC <> OLD.FK_PPR_PRC OR NEW.FK_PPR_ZPR <> OLD.FK_PPR_ZPR)) THEN
        EXECUTE PROCEDURE P_PPS_PRZELICZ(NEW.FK_PPR_PRC, NEW.FK_PPR_ZPR);
END^

CREATE TRIGGER T_EPR_SUMY FOR ETAPY_PRODUKCJI AFTER UPDATE POSITION 50 AS
    DECLARE PRC INTEGER;
    DECLARE ZPR INTEGER;
BEGIN
    IF (NEW.FK_ZPRPZ = OLD.FK_ZPRPZ AND NEW.NORMA_CZASOWA = OLD.NORMA_CZASOWA
        AND NEW.STAWKA_ZA_AKORD = OLD.STAWKA_ZA_AKORD) THEN
        EXIT;
    FOR SELECT DISTINCT A.FK_PPR_PRC, A.FK_PPR_ZPR FROM PRZYDZIAL_PRACOWNIKOW A WHERE A.FK_PPR_EPR = NEW.ID
        INTO :PRC, :ZPR DO
        EXECUTE PROCEDURE P_PPS_PRZELICZ(:PRC, :ZPR);
END^

/* The rows of the assignments present when the table is made. */
EXECUTE BLOCK AS
    DECLARE PRC INTEGER;
    DECLARE ZPR INTEGER;
BEGIN
    FOR SELECT DISTINCT FK_PPR_PRC, FK_PPR_ZPR FROM PRZYDZIAL_PRACOWNIKOW INTO :PRC, :ZPR DO
        EXECUTE PROCEDURE P_PPS_PRZELICZ(:PRC, :ZPR);
END^

SET TERM ; ^

COMMIT;
