-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Running totals of the meter readings, so that a meter's advance over a window of days is two look-ups
  instead of a read of every reading there (the plan's forecast, P_MSZ_LICZNIK_PROGNOZA in
  maintenance/activities/activity_plan_notifications.sql):

  - LICZNIKI_WPISY.SUMA_NARASTAJACO: the sum of STAN of the meter's readings up to this one in key order
    (every reading, resets included; a reset changes the state, not this sum).
  - LICZNIKI_STANY (maintenance/activities/activity_plan_indexes.sql) keeps beside the state the meter's last
    reading by key (OSTATNI_WPIS, its DATA_OSTATNIA and SUMA_NARASTAJACO) and ROSNACE: 1 while every
    reading is dated after the one before it by key, so that the readings from a day on are the keys
    from the first of them on. A meter with readings out of that order (or without a day) has ROSNACE 0
    and its forecast reads the readings themselves.

  A new reading with the meter's highest key adds to the last total, and deleting the last reading of a
  meter in day order changes no other total; any other change of a reading's key, meter, state or day,
  and any other delete, counts its meters' totals again (P_LCZ_SUMY; one statement changing many of a
  meter's readings so counts them once a row). Readings deleted with their meter count nothing. The
  totals are the database's: a write of SUMA_NARASTAJACO by a statement is ignored. The transaction's
  context LWP_SUMY marks the updates of P_LCZ_SUMY itself (like the other context marks, it is a
  convention of the database's own code, not a guard against a client that sets it).
*/

ALTER TABLE LICZNIKI_WPISY ADD SUMA_NARASTAJACO NUMERIC(18,4) DEFAULT 0 NOT NULL;

ALTER TABLE LICZNIKI_STANY
    ADD OSTATNI_WPIS INTEGER,
    ADD DATA_OSTATNIA TIMESTAMP,
    ADD SUMA_NARASTAJACO NUMERIC(18,4),
    ADD ROSNACE SMALLINT DEFAULT 1 NOT NULL;

COMMIT;

SET TERM ^ ;

/* Counts a meter's running totals and its row of LICZNIKI_STANY again, in key order. */
CREATE PROCEDURE P_LCZ_SUMY (PI_LCZ_ID INTEGER)
AS
DECLARE VARIABLE V_ID INTEGER;
DECLARE VARIABLE V_STAN NUMERIC(18,4);
DECLARE VARIABLE V_DATA TIMESTAMP;
DECLARE VARIABLE V_ZAPISANA NUMERIC(18,4);
DECLARE VARIABLE V_SUMA NUMERIC(18,4) = 0;
DECLARE VARIABLE V_OSTATNI INTEGER;
DECLARE VARIABLE V_OSTATNIA TIMESTAMP;
DECLARE VARIABLE V_ROSNACE SMALLINT = 1;
BEGIN
    RDB$SET_CONTEXT('USER_TRANSACTION', 'LWP_SUMY', '1');
    FOR SELECT ID, STAN, DATA, SUMA_NARASTAJACO FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = :PI_LCZ_ID ORDER BY ID + 0
        INTO :V_ID, :V_STAN, :V_DATA, :V_ZAPISANA
    DO
    BEGIN
        V_SUMA = V_SUMA + V_STAN;
        IF (V_OSTATNI IS NOT NULL AND (V_DATA IS NULL OR V_OSTATNIA IS NULL OR V_DATA <= V_OSTATNIA)) THEN
            V_ROSNACE = 0;
        IF (V_ZAPISANA <> V_SUMA) THEN
            UPDATE LICZNIKI_WPISY SET SUMA_NARASTAJACO = :V_SUMA WHERE ID = :V_ID;
        V_OSTATNI = V_ID;
        V_OSTATNIA = V_DATA;
    END
    RDB$SET_CONTEXT('USER_TRANSACTION', 'LWP_SUMY', NULL);
    UPDATE LICZNIKI_STANY
    SET OSTATNI_WPIS = :V_OSTATNI, DATA_OSTATNIA = :V_OSTATNIA,
        SUMA_NARASTAJACO = IIF(:V_OSTATNI IS NULL, NULL, :V_SUMA), ROSNACE = :V_ROSNACE
    WHERE FK_LCS_LCZ = :PI_LCZ_ID;
    WHEN ANY DO
    BEGIN
        RDB$SET_CONTEXT('USER_TRANSACTION', 'LWP_SUMY', NULL);
        EXCEPTION;
    END
END^

CREATE TRIGGER T_LICZNIKI_WPISY_SUMY_B FOR LICZNIKI_WPISY
ACTIVE BEFORE INSERT OR UPDATE POSITION 10
AS
BEGIN
    IF (INSERTING) THEN
        NEW.SUMA_NARASTAJACO = NEW.STAN + COALESCE((SELECT SUMA_NARASTAJACO FROM LICZNIKI_STANY
                                                    WHERE FK_LCS_LCZ = NEW.FK_LWP_LCZ), 0);
    ELSE IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'LWP_SUMY') IS NULL) THEN
        NEW.SUMA_NARASTAJACO = OLD.SUMA_NARASTAJACO;
END^

/* After the state's trigger (POSITION 20), which makes the meter's row of LICZNIKI_STANY. */
CREATE TRIGGER T_LICZNIKI_WPISY_SUMY FOR LICZNIKI_WPISY
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 30
AS
DECLARE VARIABLE V_OSTATNI INTEGER;
DECLARE VARIABLE V_OSTATNIA TIMESTAMP;
DECLARE VARIABLE V_ROSNACE SMALLINT;
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'LWP_SUMY') IS NOT NULL) THEN
        EXIT;
    IF (INSERTING) THEN
    BEGIN
        SELECT OSTATNI_WPIS, DATA_OSTATNIA, ROSNACE FROM LICZNIKI_STANY WHERE FK_LCS_LCZ = NEW.FK_LWP_LCZ
        INTO :V_OSTATNI, :V_OSTATNIA, :V_ROSNACE;
        IF (V_OSTATNI IS NULL OR NEW.ID > V_OSTATNI) THEN
        BEGIN
            V_ROSNACE = IIF(V_OSTATNI IS NULL OR (V_ROSNACE = 1 AND NEW.DATA > V_OSTATNIA), 1, 0);
            UPDATE LICZNIKI_STANY
            SET OSTATNI_WPIS = NEW.ID, DATA_OSTATNIA = NEW.DATA, SUMA_NARASTAJACO = NEW.SUMA_NARASTAJACO,
                ROSNACE = :V_ROSNACE
            WHERE FK_LCS_LCZ = NEW.FK_LWP_LCZ;
        END
        ELSE
            EXECUTE PROCEDURE P_LCZ_SUMY(NEW.FK_LWP_LCZ);
        EXIT;
    END
    IF (UPDATING AND NEW.ID = OLD.ID AND NEW.FK_LWP_LCZ = OLD.FK_LWP_LCZ AND NEW.STAN = OLD.STAN
        AND NEW.DATA IS NOT DISTINCT FROM OLD.DATA) THEN
        EXIT;
    IF (DELETING) THEN
    BEGIN
        /* A meter deleted takes its readings and its row along: nothing to count. */
        IF (NOT EXISTS (SELECT 1 FROM LICZNIKI WHERE ID = OLD.FK_LWP_LCZ)) THEN
            EXIT;
        /* The last reading of a meter in day order: no other total changes, the one before is the last. */
        SELECT OSTATNI_WPIS, ROSNACE FROM LICZNIKI_STANY WHERE FK_LCS_LCZ = OLD.FK_LWP_LCZ
        INTO :V_OSTATNI, :V_ROSNACE;
        IF (V_ROSNACE = 1 AND V_OSTATNI = OLD.ID) THEN
        BEGIN
            V_OSTATNI = (SELECT MAX(ID) FROM LICZNIKI_WPISY WHERE FK_LWP_LCZ = OLD.FK_LWP_LCZ);
            UPDATE LICZNIKI_STANY
            SET OSTATNI_WPIS = :V_OSTATNI,
                DATA_OSTATNIA = (SELECT DATA FROM LICZNIKI_WPISY WHERE ID = :V_OSTATNI),
                SUMA_NARASTAJACO = (SELECT SUMA_NARASTAJACO FROM LICZNIKI_WPISY WHERE ID = :V_OSTATNI)
            WHERE FK_LCS_LCZ = OLD.FK_LWP_LCZ;
            EXIT;
        END
    END
    EXECUTE PROCEDURE P_LCZ_SUMY(OLD.FK_LWP_LCZ);
    IF (UPDATING AND NEW.FK_LWP_LCZ <> OLD.FK_LWP_LCZ) THEN
        EXECUTE PROCEDURE P_LCZ_SUMY(NEW.FK_LWP_LCZ);
END^

/* The readings already there. */
EXECUTE BLOCK AS
DECLARE VARIABLE V_LCZ INTEGER;
BEGIN
    FOR SELECT FK_LCS_LCZ FROM LICZNIKI_STANY INTO :V_LCZ DO
        EXECUTE PROCEDURE P_LCZ_SUMY(:V_LCZ);
END^

SET TERM ; ^

COMMIT;
