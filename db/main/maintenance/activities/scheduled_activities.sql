-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What scheduled activities (SERWIS_DZIALANIA) and the staff of an order (SERWIS_PRACOWNICY) need of
  the database beyond their tables (maintenance/service/service_failure_tables.sql):

  - an activity inserted with only its definition and order is complete: the key from G_SRWDZL_ID,
    the object from the order (FK_SRW_MSZ), the planned minutes from the definition (DZIALANIA.CZAS
    hours x 60, truncated to whole minutes) and the planned day from the order's planned date, each
    only when the insert leaves it out; result, main flag, status and meter reading default to 0.
    CZAS_PLANOWANY loses its column default so that a left-out value can be told from a given 0.
    The schedule's period (DATA_PLANOWANA from and to, in the order of the day) reads an index;
  - a staff row takes its key from G_SPC_ID and STATUS 0 when left out; a row of an activity that
    names no order takes the activity's order, so that staff assigned to an order's activity from a
    list shows in the order's staff and print;
  - P_SDZ_PRZYDZIEL_CZESCI plans on the order of an activity the parts of its definition
    (DZIALANIA_CZESCI; a part listed twice once, with the summed quantity), used quantity 0; a part
    the activity has already is not planned again, an activity of no order gets nothing. Answers 1,
    -911 for a missing activity.
  The date shift of activities reads the period units (finance/period_units.sql):
  maintenance/activities/scheduled_activity_dates.sql.
*/

ALTER TABLE SERWIS_DZIALANIA ALTER COLUMN CZAS_PLANOWANY DROP DEFAULT;
CREATE INDEX IX_SERWIS_DZIALANIA_DATA_PLAN ON SERWIS_DZIALANIA (DATA_PLANOWANA);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_SERWIS_DZIALANIA_BI FOR SERWIS_DZIALANIA
ACTIVE BEFORE INSERT POSITION 0
AS
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_DZIEN DATE;
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_SRWDZL_ID;
    IF (NEW.FK_SDZ_SRW IS NOT NULL AND (NEW.FK_SDZ_MSZ IS NULL OR NEW.DATA_PLANOWANA IS NULL)) THEN
    BEGIN
        SELECT FK_SRW_MSZ, CAST(DATA_PLANOWANA AS DATE) FROM SERWIS WHERE ID = NEW.FK_SDZ_SRW
        INTO :V_MSZ, :V_DZIEN;
        NEW.FK_SDZ_MSZ = COALESCE(NEW.FK_SDZ_MSZ, V_MSZ);
        NEW.DATA_PLANOWANA = COALESCE(NEW.DATA_PLANOWANA, V_DZIEN);
    END
    IF (NEW.CZAS_PLANOWANY IS NULL) THEN
        SELECT CAST(TRUNC(CZAS * 60) AS INTEGER) FROM DZIALANIA WHERE ID = NEW.FK_SDZ_DZL
        INTO NEW.CZAS_PLANOWANY;
    NEW.CZAS_PLANOWANY = COALESCE(NEW.CZAS_PLANOWANY, 0);
    NEW.WYKONANO = COALESCE(NEW.WYKONANO, 0);
    NEW.GLOWNE = COALESCE(NEW.GLOWNE, 0);
    NEW.REALIZACJA = COALESCE(NEW.REALIZACJA, 0);
    NEW.STAN_LICZNIKA = COALESCE(NEW.STAN_LICZNIKA, 0);
END^

CREATE TRIGGER T_SERWIS_PRACOWNICY_BIU FOR SERWIS_PRACOWNICY
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (INSERTING AND NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_SPC_ID;
    NEW.STATUS = COALESCE(NEW.STATUS, 0);
    NEW.FK_SPC_SDZ = COALESCE(NEW.FK_SPC_SDZ, 0);
    IF (NEW.FK_SPC_SRW IS NULL AND NEW.FK_SPC_SDZ > 0) THEN
        SELECT FK_SDZ_SRW FROM SERWIS_DZIALANIA WHERE ID = NEW.FK_SPC_SDZ INTO NEW.FK_SPC_SRW;
END^

CREATE PROCEDURE P_SDZ_PRZYDZIEL_CZESCI (
    PI_SDZ_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_JEST INTEGER;
DECLARE VARIABLE V_SRW INTEGER;
DECLARE VARIABLE V_DZL INTEGER;
BEGIN
    V_JEST = 0;
    SELECT 1, FK_SDZ_SRW, FK_SDZ_DZL FROM SERWIS_DZIALANIA WHERE ID = :PI_SDZ_ID
    INTO :V_JEST, :V_SRW, :V_DZL;
    IF (V_JEST = 0) THEN
    BEGIN
        PO_WYNIK = -911;
        EXIT;
    END

    PO_WYNIK = 1;
    IF (V_SRW IS NULL) THEN
        EXIT;

    INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC, ILOSC_WYKONANA, FK_SCZ_SDZ)
    SELECT NEXT VALUE FOR G_SCZ_ID, :V_SRW, C.PRD, C.ILOSC, 0, :PI_SDZ_ID
    FROM (SELECT FK_DCZ_PRD AS PRD, SUM(ILOSC) AS ILOSC
          FROM DZIALANIA_CZESCI
          WHERE FK_DCZ_DZL = :V_DZL AND FK_DCZ_PRD > 0
          GROUP BY FK_DCZ_PRD) C
    WHERE NOT EXISTS (SELECT 1 FROM SERWIS_CZESCI X WHERE X.FK_SCZ_SDZ = :PI_SDZ_ID AND X.FK_SCZ_PRD = C.PRD);
END^

SET TERM ; ^

COMMIT;
