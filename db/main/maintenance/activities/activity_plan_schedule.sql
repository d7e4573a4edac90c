-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The schedule's rows of the plan. Plan generation writes the plan rows only; the schedule
  (V_SERWIS_DZIALANIA) shows one row per planned day of an object and activity without an activity
  row, keyed by the day's first plan row's key made negative. Such a row shows what a stored one
  would have shown since the run that planned the day:

  - P_SDZ_UTRWAL(PI_SDZ_ID) stores the row of a negative key as an activity row (no order, WYKONANO 0,
    the plan row's day and time) and answers its key; a positive key is answered as it is. It answers
    the day's stored row without an order when the day has one already, and NULL when the day shows
    no such row (its plan rows went, or it is left out). Every write to a schedule row goes through it
    (P_SDZ_UTRWAL_LISTA for a list of keys).
  - The day's row is stored before its first plan row changes its day, time, object or activity or
    goes, and before another activity row comes to that day: the row keeps what it showed.
  - An activity row deleted or moved away from a planned day leaves the day out
    (SERWIS_DZIALANIA_POMINIETE), and so does a plan row moved (its day, object or activity edited) to a
    day without plan rows: the day shows no schedule row until the next generation of its period, which
    takes the marks of its period away. Plan rows come from the generation only, so inserting one fires
    nothing (a row inserted by hand shows at once).

  The transaction's context names the key of the row P_SDZ_UTRWAL stores (SDZ_UTRWAL), so that storing
  it does not store it again.
*/

SET TERM ^ ;

CREATE PROCEDURE P_SDZ_UTRWAL (PI_SDZ_ID INTEGER)
RETURNS (PO_SDZ_ID INTEGER)
AS
DECLARE VARIABLE V_MSZ INTEGER;
DECLARE VARIABLE V_DZL INTEGER;
DECLARE VARIABLE V_DATA DATE;
DECLARE VARIABLE V_CZAS INTEGER;
BEGIN
    PO_SDZ_ID = PI_SDZ_ID;
    IF (PI_SDZ_ID IS NULL OR PI_SDZ_ID > 0) THEN
        EXIT;
    PO_SDZ_ID = NULL;
    SELECT FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA, CZAS_PLANOWANY FROM DZIALANIA_PLAN WHERE ID = -:PI_SDZ_ID
    INTO :V_MSZ, :V_DZL, :V_DATA, :V_CZAS;
    IF (ROW_COUNT = 0 OR V_DATA IS NULL) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM SERWIS_DZIALANIA
                WHERE FK_SDZ_MSZ = :V_MSZ AND FK_SDZ_DZL = :V_DZL AND DATA_PLANOWANA = :V_DATA)) THEN
    BEGIN
        SELECT MIN(ID) FROM SERWIS_DZIALANIA
        WHERE FK_SDZ_MSZ = :V_MSZ AND FK_SDZ_DZL = :V_DZL AND DATA_PLANOWANA = :V_DATA AND FK_SDZ_SRW IS NULL
        INTO :PO_SDZ_ID;
        EXIT;
    END
    IF (EXISTS (SELECT 1 FROM SERWIS_DZIALANIA_POMINIETE
                WHERE FK_SDP_MSZ = :V_MSZ AND FK_SDP_DZL = :V_DZL AND DATA_PLANOWANA = :V_DATA)
        OR EXISTS (SELECT 1 FROM DZIALANIA_PLAN
                   WHERE FK_DPL_MSZ = :V_MSZ AND FK_DPL_DZL = :V_DZL AND DATA_PLANOWANA = :V_DATA
                     AND ID + 0 < -:PI_SDZ_ID)) THEN
        EXIT;
    PO_SDZ_ID = NEXT VALUE FOR G_SRWDZL_ID;
    RDB$SET_CONTEXT('USER_TRANSACTION', 'SDZ_UTRWAL', PO_SDZ_ID);
    INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO, GLOWNE, STAN_LICZNIKA,
                                  DATA_PLANOWANA, CZAS_PLANOWANY, REALIZACJA)
    VALUES (:PO_SDZ_ID, NULL, :V_DZL, :V_MSZ, 0, 0, 0, :V_DATA, :V_CZAS, 0);
END^

/* The keys of a list (comma-separated integers, blanks around a key and empty items ignored) as
   stored activity rows, in the list's order: a negative key through P_SDZ_UTRWAL, a positive one as it
   is; an item that is no key, or a key whose row is gone, is left out. */
CREATE PROCEDURE P_SDZ_UTRWAL_LISTA (PI_SDZ_IDS BLOB SUB_TYPE TEXT)
RETURNS (PO_SDZ_IDS BLOB SUB_TYPE TEXT)
AS
DECLARE VARIABLE V_RESZTA BLOB SUB_TYPE TEXT;
DECLARE VARIABLE V_PRZECINEK INTEGER;
DECLARE VARIABLE V_KLUCZ VARCHAR(32);
DECLARE VARIABLE V_ID INTEGER;
BEGIN
    PO_SDZ_IDS = '';
    V_RESZTA = COALESCE(PI_SDZ_IDS, '');
    /* The list's head is cut off item by item. */
    WHILE (CHAR_LENGTH(V_RESZTA) > 0) DO
    BEGIN
        V_PRZECINEK = POSITION(',' IN V_RESZTA || ',');
        V_KLUCZ = TRIM(CAST(LEFT(V_RESZTA, MINVALUE(V_PRZECINEK - 1, 32)) AS VARCHAR(32)));
        V_RESZTA = SUBSTRING(V_RESZTA FROM V_PRZECINEK + 1);
        IF (V_KLUCZ SIMILAR TO '\-?[0-9]{1,10}' ESCAPE '\') THEN
            IF (ABS(CAST(V_KLUCZ AS BIGINT)) <= 2147483647) THEN
            BEGIN
                EXECUTE PROCEDURE P_SDZ_UTRWAL(CAST(V_KLUCZ AS INTEGER)) RETURNING_VALUES :V_ID;
                IF (V_ID IS NOT NULL) THEN
                    PO_SDZ_IDS = PO_SDZ_IDS || IIF(PO_SDZ_IDS = '', '', ',') || V_ID;
            END
    END
END^

CREATE TRIGGER T_DZIALANIA_PLAN_HARMONOGRAM FOR DZIALANIA_PLAN
ACTIVE BEFORE UPDATE OR DELETE POSITION 30
AS
DECLARE VARIABLE V_SDZ INTEGER;
DECLARE VARIABLE V_DZIEN INTEGER = 0;
BEGIN
    IF (UPDATING) THEN
    BEGIN
        V_DZIEN = IIF(OLD.FK_DPL_MSZ <> NEW.FK_DPL_MSZ OR OLD.FK_DPL_DZL <> NEW.FK_DPL_DZL
                      OR OLD.DATA_PLANOWANA IS DISTINCT FROM NEW.DATA_PLANOWANA, 1, 0);
        IF (V_DZIEN = 0 AND OLD.CZAS_PLANOWANY = NEW.CZAS_PLANOWANY) THEN
            EXIT;
    END
    EXECUTE PROCEDURE P_SDZ_UTRWAL(-OLD.ID) RETURNING_VALUES :V_SDZ;
    IF (V_DZIEN = 1 AND NEW.DATA_PLANOWANA IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM DZIALANIA_PLAN
                        WHERE FK_DPL_MSZ = NEW.FK_DPL_MSZ AND FK_DPL_DZL = NEW.FK_DPL_DZL
                          AND DATA_PLANOWANA = NEW.DATA_PLANOWANA AND ID <> NEW.ID)) THEN
        UPDATE OR INSERT INTO SERWIS_DZIALANIA_POMINIETE (FK_SDP_MSZ, FK_SDP_DZL, DATA_PLANOWANA)
        VALUES (NEW.FK_DPL_MSZ, NEW.FK_DPL_DZL, NEW.DATA_PLANOWANA)
        MATCHING (FK_SDP_MSZ, FK_SDP_DZL, DATA_PLANOWANA);
END^

CREATE TRIGGER T_SERWIS_DZIALANIA_HARMONOGRAM FOR SERWIS_DZIALANIA
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 30
AS
DECLARE VARIABLE V_DPL INTEGER;
DECLARE VARIABLE V_SDZ INTEGER;
BEGIN
    IF (INSERTING AND CAST(NEW.ID AS VARCHAR(12)) = RDB$GET_CONTEXT('USER_TRANSACTION', 'SDZ_UTRWAL')) THEN
        EXIT;
    IF (UPDATING AND OLD.FK_SDZ_MSZ = NEW.FK_SDZ_MSZ AND OLD.FK_SDZ_DZL = NEW.FK_SDZ_DZL
        AND OLD.DATA_PLANOWANA IS NOT DISTINCT FROM NEW.DATA_PLANOWANA) THEN
        EXIT;
    IF (NOT DELETING AND NEW.DATA_PLANOWANA IS NOT NULL) THEN
    BEGIN
        SELECT MIN(ID) FROM DZIALANIA_PLAN
        WHERE FK_DPL_MSZ = NEW.FK_SDZ_MSZ AND FK_DPL_DZL = NEW.FK_SDZ_DZL AND DATA_PLANOWANA = NEW.DATA_PLANOWANA
        INTO :V_DPL;
        IF (V_DPL IS NOT NULL) THEN
            EXECUTE PROCEDURE P_SDZ_UTRWAL(-V_DPL) RETURNING_VALUES :V_SDZ;
    END
    IF (NOT INSERTING AND OLD.DATA_PLANOWANA IS NOT NULL
        AND EXISTS (SELECT 1 FROM DZIALANIA_PLAN
                    WHERE FK_DPL_MSZ = OLD.FK_SDZ_MSZ AND FK_DPL_DZL = OLD.FK_SDZ_DZL
                      AND DATA_PLANOWANA = OLD.DATA_PLANOWANA)) THEN
        UPDATE OR INSERT INTO SERWIS_DZIALANIA_POMINIETE (FK_SDP_MSZ, FK_SDP_DZL, DATA_PLANOWANA)
        VALUES (OLD.FK_SDZ_MSZ, OLD.FK_SDZ_DZL, OLD.DATA_PLANOWANA)
        MATCHING (FK_SDP_MSZ, FK_SDP_DZL, DATA_PLANOWANA);
END^

SET TERM ; ^

COMMIT;
