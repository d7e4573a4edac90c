-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Costs and work times of service orders:

  - The cost types (SERWIS_SZCZEGOLY_TYPY) the program gives a meaning, as system rows: 1 the work
    of an employee (a cost row of this type may name an employee; the automatic rows of the work
    times are of this type), 2 a part (a row may name a product), 3 any other cost. Users add
    further types from key 4 on.
  - P_SCS_SPRAWDZ(PI_SCS_ID, PI_DATA_OD, PI_DATA_DO, PI_PRC_ID) answers 1 when no other work time
    of the employee (any but PI_SCS_ID) overlaps the period; a period that only touches another
    (one ends when the other starts) passes. Times given in minutes only (no start) are never
    compared, and a period without a start passes. A period without an end stands for its start.
    An overlap answers -1851.
  The automatic cost rows of the work times read the employees' rates (employees/employees.sql):
  maintenance/service/service_cost_rows.sql.
*/

INSERT INTO SERWIS_SZCZEGOLY_TYPY (ID, KOD, OPIS, SYSTEMOWY) VALUES (1, 'PRACOWNIK', 'Koszt pracy pracownika', 1);
INSERT INTO SERWIS_SZCZEGOLY_TYPY (ID, KOD, OPIS, SYSTEMOWY) VALUES (2, 'CZĘŚĆ', 'Koszt części', 1);
INSERT INTO SERWIS_SZCZEGOLY_TYPY (ID, KOD, OPIS, SYSTEMOWY) VALUES (3, 'INNE', 'Inne koszty', 1);
ALTER SEQUENCE G_SST_ID RESTART WITH 3;

COMMIT;

CREATE INDEX IX_SERWIS_CZASY_FK_SCS_PRC ON SERWIS_CZASY (FK_SCS_PRC, DATA_OD);

SET TERM ^ ;

CREATE PROCEDURE P_SCS_SPRAWDZ (
    PI_SCS_ID INTEGER,
    PI_DATA_OD TIMESTAMP,
    PI_DATA_DO TIMESTAMP,
    PI_PRC_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_DO TIMESTAMP;
BEGIN
    PO_WYNIK = 1;
    IF (PI_DATA_OD IS NULL) THEN
        EXIT;
    V_DO = COALESCE(PI_DATA_DO, PI_DATA_OD);
    IF (EXISTS (SELECT 1 FROM SERWIS_CZASY C
                WHERE C.FK_SCS_PRC = :PI_PRC_ID AND C.ID <> COALESCE(:PI_SCS_ID, 0)
                  AND C.DATA_OD IS NOT NULL
                  AND C.DATA_OD < :V_DO AND :PI_DATA_OD < COALESCE(C.DATA_DO, C.DATA_OD))) THEN
        PO_WYNIK = -1851;
END^

SET TERM ; ^

COMMIT;
