-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The automatic cost rows of the work times (see maintenance/service/service_costs.sql); they read the
  employees' hourly rates (PRACOWNICY.STAWKA, employees/employees.sql), so they run after every numbered
  script (see maintenance/machines/machine_views.sql).

  - Every work time of an order has one cost row of type 1 that the database keeps: AUTOMAT 1,
    RZECZYWISTY 1, FK_SSZ_SCS the time, the employee, the order's activity and object, and KOSZT =
    minutes / 60 x the employee's STAWKA, rounded to grosze (V_SERWIS_CZASY.KOSZT shows the same
    amount). T_SERWIS_CZASY_KOSZT writes it when a time is added or changed; the row goes with its
    time (FK_SSZ_SCS ON DELETE CASCADE). The order of a time is FK_SCS_SRW, else the order of its
    activity; a time of no order has no cost row.
  - P_SRW_PRZYDZIEL_KOSZTY(PI_SRW_ID) rebuilds the automatic rows of an order's work times (after
    rates changed, say): they are deleted and written again by the trigger. Cost rows entered by
    hand and the rows of document lines (FK_SSZ_DPZ) stay. A missing order answers -911.
*/

SET TERM ^ ;

CREATE TRIGGER T_SERWIS_CZASY_KOSZT FOR SERWIS_CZASY
ACTIVE AFTER INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE V_SRW INTEGER;
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_SDZ INTEGER;
DECLARE VARIABLE V_KOSZT NUMERIC(18,2);
BEGIN
    V_SRW = NEW.FK_SCS_SRW;
    V_SDZ = NULL;
    SELECT ID, COALESCE(:V_SRW, FK_SDZ_SRW) FROM SERWIS_DZIALANIA WHERE ID = NEW.FK_SCS_SDZ INTO :V_SDZ, :V_SRW;
    IF (V_SRW IS NULL) THEN
    BEGIN
        DELETE FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SCS = NEW.ID AND AUTOMAT = 1;
        EXIT;
    END
    V_KOSZT = 0;
    SELECT CAST(NEW.CZAS * STAWKA / 60 AS NUMERIC(18,2)) FROM PRACOWNICY WHERE ID = NEW.FK_SCS_PRC INTO :V_KOSZT;
    SELECT FK_SRW_MSZ FROM SERWIS WHERE ID = :V_SRW INTO :V_MSZ;

    UPDATE SERWIS_SZCZEGOLY
    SET FK_SSZ_SRW = :V_SRW, FK_SSZ_PRC = NEW.FK_SCS_PRC, KOSZT = :V_KOSZT, FK_SSZ_SST = 1, RZECZYWISTY = 1,
        FK_SSZ_SDZ = :V_SDZ, FK_SSZ_MSZ = :V_MSZ
    WHERE FK_SSZ_SCS = NEW.ID AND AUTOMAT = 1;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, FK_SSZ_PRC, KOSZT, FK_SSZ_SST, AUTOMAT, RZECZYWISTY, FK_SSZ_SDZ,
                FK_SSZ_SCS, FK_SSZ_MSZ)
        VALUES (NEXT VALUE FOR G_SSZ_ID, :V_SRW, NEW.FK_SCS_PRC, :V_KOSZT, 1, 1, 1, :V_SDZ, NEW.ID, :V_MSZ);
END^

CREATE PROCEDURE P_SRW_PRZYDZIEL_KOSZTY (
    PI_SRW_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM SERWIS WHERE ID = :PI_SRW_ID)) THEN
    BEGIN
        PO_WYNIK = -911;
        EXIT;
    END
    DELETE FROM SERWIS_SZCZEGOLY
    WHERE FK_SSZ_SRW = :PI_SRW_ID AND AUTOMAT = 1 AND FK_SSZ_SCS IS NOT NULL;
    /* An update of each time lets its trigger write the row again. */
    UPDATE SERWIS_CZASY C SET C.CZAS = C.CZAS
    WHERE C.FK_SCS_SRW = :PI_SRW_ID
       OR (C.FK_SCS_SRW IS NULL AND EXISTS (SELECT 1 FROM SERWIS_DZIALANIA D
                                           WHERE D.ID = C.FK_SCS_SDZ AND D.FK_SDZ_SRW = :PI_SRW_ID));
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
