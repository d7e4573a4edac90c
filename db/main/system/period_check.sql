-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  P_OKRES_POPRAWNY (PI_TABELA, PI_POLE_OD, PI_POLE_DO, PI_DATA_OD, PI_DATA_DO, PI_ID): whether the
  range PI_DATA_OD..PI_DATA_DO collides with the range of another row of the table (both ends
  inclusive; the row PI_ID is left out). PO_ZAWIERA 1 when the first day lies in another row's range,
  else 2 when the last day does, else 3 when the range encloses another, 0 when nothing collides;
  PO_WYNIK 1.
  The names reach the statement only once the metadata shows them as a user table with an ID column
  and two of its date or timestamp columns, written double-quoted as the metadata spells them; any
  other name, or a range without both ends or ending before it begins, answers -740 and runs nothing.
*/

SET TERM ^ ;

CREATE PROCEDURE P_OKRES_POPRAWNY (PI_TABELA VARCHAR(63), PI_POLE_OD VARCHAR(63), PI_POLE_DO VARCHAR(63),
        PI_DATA_OD DATE, PI_DATA_DO DATE, PI_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_ZAWIERA INTEGER)
AS
    DECLARE TABELA VARCHAR(63);
    DECLARE POLE_OD VARCHAR(63);
    DECLARE POLE_DO VARCHAR(63);
BEGIN
    PO_WYNIK = -740;
    PO_ZAWIERA = 0;
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_OD > PI_DATA_DO) THEN
        EXIT;
    SELECT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R
    WHERE R.RDB$RELATION_NAME = UPPER(TRIM(:PI_TABELA)) AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0
      AND R.RDB$VIEW_BLR IS NULL
      AND EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS K
                  WHERE K.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND K.RDB$FIELD_NAME = 'ID')
    INTO :TABELA;
    SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
    WHERE RF.RDB$RELATION_NAME = :TABELA AND RF.RDB$FIELD_NAME = UPPER(TRIM(:PI_POLE_OD))
      AND F.RDB$FIELD_TYPE IN (12, 35)
    INTO :POLE_OD;
    SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
    WHERE RF.RDB$RELATION_NAME = :TABELA AND RF.RDB$FIELD_NAME = UPPER(TRIM(:PI_POLE_DO))
      AND F.RDB$FIELD_TYPE IN (12, 35)
    INTO :POLE_DO;
    IF (TABELA IS NULL OR POLE_OD IS NULL OR POLE_DO IS NULL) THEN
        EXIT;
    TABELA = '"' || REPLACE(TABELA, '"', '""') || '"';
    POLE_OD = '"' || REPLACE(POLE_OD, '"', '""') || '"';
    POLE_DO = '"' || REPLACE(POLE_DO, '"', '""') || '"';
    EXECUTE STATEMENT ('SELECT COALESCE(MIN(IIF(CAST(:OD AS DATE) BETWEEN ' || POLE_OD || ' AND ' || POLE_DO
                       || ', 1, IIF(CAST(:DO_ AS DATE) BETWEEN ' || POLE_OD || ' AND ' || POLE_DO || ', 2, 3))), 0) FROM '
                       || TABELA || ' WHERE "ID" IS DISTINCT FROM CAST(:ID AS INTEGER) AND ' || POLE_OD
                       || ' <= CAST(:DO_ AS DATE) AND ' || POLE_DO || ' >= CAST(:OD AS DATE)')
        (OD := :PI_DATA_OD, DO_ := :PI_DATA_DO, ID := :PI_ID)
        INTO :PO_ZAWIERA;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
