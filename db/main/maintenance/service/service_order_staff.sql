-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The staff of a new service order; it reads the employees (employees/employees.sql), so it runs after
  every numbered script (see maintenance/machines/machine_views.sql).

  P_SRW_PRZYDZIEL_PRACOWNIKOW gives every activity of the order one staff row (STATUS 0) per active
  employee (PRACOWNICY.NIEAKTYWNY 0) of the order's object (MASZYNY_PRACOWNICY) who is responsible
  for the order's kind: ODP_NAPRAWY, ODP_PRZEGLADY, ODP_REMONTY, ODP_KONSERWACJE for kinds 0 to 3;
  nobody for another kind. PI_RODZAJ_ID, when given, stands for the order's kind. A pair of
  activity and employee that has a row already is not doubled. A missing order answers -911.
*/

SET TERM ^ ;

CREATE PROCEDURE P_SRW_PRZYDZIEL_PRACOWNIKOW (
    PI_SRW_ID INTEGER,
    PI_RODZAJ_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_RODZAJ INTEGER;
BEGIN
    V_MSZ = NULL;
    SELECT FK_SRW_MSZ, COALESCE(:PI_RODZAJ_ID, TYP) FROM SERWIS WHERE ID = :PI_SRW_ID INTO :V_MSZ, :V_RODZAJ;
    IF (V_MSZ IS NULL) THEN
    BEGIN
        PO_WYNIK = -911;
        EXIT;
    END

    INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_PRC, FK_SPC_SRW, STATUS, FK_SPC_SDZ)
    SELECT NEXT VALUE FOR G_SPC_ID, X.PRC, :PI_SRW_ID, 0, X.SDZ
    FROM (SELECT DISTINCT SD.ID AS SDZ, MP.FK_MPR_PRC AS PRC
          FROM SERWIS_DZIALANIA SD
          JOIN MASZYNY_PRACOWNICY MP ON MP.FK_MPR_MSZ = :V_MSZ
          JOIN PRACOWNICY P ON P.ID = MP.FK_MPR_PRC AND P.NIEAKTYWNY = 0
          WHERE SD.FK_SDZ_SRW = :PI_SRW_ID
            AND 1 = CASE :V_RODZAJ
                        WHEN 0 THEN MP.ODP_NAPRAWY
                        WHEN 1 THEN MP.ODP_PRZEGLADY
                        WHEN 2 THEN MP.ODP_REMONTY
                        WHEN 3 THEN MP.ODP_KONSERWACJE
                    END
            AND NOT EXISTS (SELECT 1 FROM SERWIS_PRACOWNICY SP
                            WHERE SP.FK_SPC_SDZ = SD.ID AND SP.FK_SPC_PRC = MP.FK_MPR_PRC)) X;

    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
