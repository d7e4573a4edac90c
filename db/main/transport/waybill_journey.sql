-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A waybill's departure and the vehicle's status that follows its waybills.
  - P_LPREW_1TO2 departs a planned waybill (STATUS 1 -> 2) with its departure, planned return and
    remark, holding the waybill's and the vehicle's rows: -856 no such waybill, -857 already
    departed or returned (STATUS 2, 3) or being departed by another transaction, -861 STATUS 0,
    -862 the vehicle on the road with another waybill or being dispatched by another transaction,
    -863 no departure date. The waybill's key on success.
  - TABOR_SAMOCHODOWY.STATUS: 1 "W trasie" while a waybill of the vehicle stands at 2; when the last
    one leaves 2, a vehicle at 1 goes back to 0 "Dostępny" (one set to 2 "Niedostępny" by hand
    meanwhile keeps it).
*/

SET TERM ^ ;

CREATE TRIGGER T_LPE_STATUS_TSM FOR LISTY_PRZEWOZOWE_EWIDENCJA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
    IF (NOT DELETING) THEN
        IF (NEW.STATUS = 2 AND (INSERTING OR OLD.STATUS IS DISTINCT FROM 2 OR OLD.FK_TSM <> NEW.FK_TSM)) THEN
            UPDATE TABOR_SAMOCHODOWY T SET T.STATUS = 1 WHERE T.ID = NEW.FK_TSM AND T.STATUS <> 1;
    IF (NOT INSERTING) THEN
        IF (OLD.STATUS = 2 AND (DELETING OR NEW.STATUS IS DISTINCT FROM 2 OR OLD.FK_TSM <> NEW.FK_TSM)) THEN
            IF (NOT EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_EWIDENCJA L
                            WHERE L.FK_TSM = OLD.FK_TSM AND L.STATUS = 2 AND L.ID <> OLD.ID)) THEN
                UPDATE TABOR_SAMOCHODOWY T SET T.STATUS = 0 WHERE T.ID = OLD.FK_TSM AND T.STATUS = 1;
END^

CREATE PROCEDURE P_LPREW_1TO2 (PI_LPREW_ID INTEGER, PI_DATA_WYJAZDU DATE, PI_CZAS_WYJZADU TIME,
    PI_DATA_POWROTU DATE, PI_CZAS_POWROTU TIME, PI_UWAGI VARCHAR(500))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STAN INTEGER;
    DECLARE TSM INTEGER;
    DECLARE ID INTEGER;
BEGIN
    PO_WYNIK = -856;
    BEGIN
        FOR SELECT L.STATUS, L.FK_TSM FROM LISTY_PRZEWOZOWE_EWIDENCJA L WHERE L.ID = :PI_LPREW_ID
            WITH LOCK INTO :STAN, :TSM DO
            PO_WYNIK = 0;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -857;
    END
    IF (PO_WYNIK <> 0) THEN
        EXIT;
    IF (STAN IN (2, 3)) THEN
        PO_WYNIK = -857;
    ELSE IF (STAN <> 1) THEN
        PO_WYNIK = -861;
    IF (PO_WYNIK = 0) THEN
    BEGIN
        BEGIN
            FOR SELECT T.ID FROM TABOR_SAMOCHODOWY T WHERE T.ID = :TSM WITH LOCK INTO :ID DO
            BEGIN
            END
            WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
                PO_WYNIK = -862;
        END
        IF (PO_WYNIK = 0 AND EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_EWIDENCJA L
                                     WHERE L.FK_TSM = :TSM AND L.STATUS = 2 AND L.ID <> :PI_LPREW_ID)) THEN
            PO_WYNIK = -862;
    END
    IF (PO_WYNIK = 0 AND PI_DATA_WYJAZDU IS NULL) THEN
        PO_WYNIK = -863;
    IF (PO_WYNIK = 0) THEN
    BEGIN
        UPDATE LISTY_PRZEWOZOWE_EWIDENCJA L SET
            L.DATA_WYJAZDU = :PI_DATA_WYJAZDU,
            L.GODZINA_WYJAZDU = :PI_CZAS_WYJZADU,
            L.PLANOWANA_DATA_POWROTU = :PI_DATA_POWROTU,
            L.PLANOWANA_GODZINA_POWROTU = :PI_CZAS_POWROTU,
            L.UWAGI_WYJAZD = :PI_UWAGI,
            L.STATUS = 2
        WHERE L.ID = :PI_LPREW_ID;
        PO_WYNIK = PI_LPREW_ID;
    END
END^

SET TERM ; ^
