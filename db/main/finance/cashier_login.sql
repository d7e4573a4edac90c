-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A point-of-sale cashier's work under a login (LOGOWANIA.FK_KSJ).
  P_KSJ_LOGUJ   (PI_LGW_ID, PI_KSJ_ID) writes the cashier into the login. It first locks the
                cashier's row, so two workstations logging one cashier in at once never both pass:
                the one that finds the row held is refused. Refused: an unknown login, an unknown or
                inactive cashier (-736); a cashier at work under another login that is still alive
                (F_LGW_AKTYWNY: a crashed session frees him once its keep-alive has expired) or whose
                row another workstation holds (-273). PO_WYNIK 1 when logged in.
  P_KSJ_WYLOGUJ (PI_LGW_ID) clears the login's cashier; 1 also when none was logged in, -736 for an
                unknown login.
*/

CREATE INDEX IX_LOGOWANIA_FK_KSJ ON LOGOWANIA (FK_KSJ);

COMMIT;

SET TERM ^ ;

CREATE PROCEDURE P_KSJ_LOGUJ (PI_LGW_ID INTEGER, PI_KSJ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE ID INTEGER;
    DECLARE NIEAKTYWNY INTEGER;
BEGIN
    PO_WYNIK = -736;
    IF (NOT EXISTS (SELECT 1 FROM LOGOWANIA WHERE ID = :PI_LGW_ID)) THEN
        EXIT;
    BEGIN
        FOR SELECT ID, NIEAKTYWNY FROM KASJERZY WHERE ID = :PI_KSJ_ID WITH LOCK INTO :ID, :NIEAKTYWNY DO
            ID = ID;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
        BEGIN
            PO_WYNIK = -273;
            EXIT;
        END
    END
    IF (ID IS NULL OR NIEAKTYWNY <> 0) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM LOGOWANIA L
                WHERE L.FK_KSJ = :PI_KSJ_ID AND L.ID <> :PI_LGW_ID
                  AND F_LGW_AKTYWNY(L.ZALOGOWANO, L.AKTYWNY, L.WYLOGOWANO) = 1)) THEN
    BEGIN
        PO_WYNIK = -273;
        EXIT;
    END
    UPDATE LOGOWANIA SET FK_KSJ = :PI_KSJ_ID WHERE ID = :PI_LGW_ID;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_KSJ_WYLOGUJ (PI_LGW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = -736;
    IF (NOT EXISTS (SELECT 1 FROM LOGOWANIA WHERE ID = :PI_LGW_ID)) THEN
        EXIT;
    UPDATE LOGOWANIA SET FK_KSJ = NULL WHERE ID = :PI_LGW_ID AND FK_KSJ IS NOT NULL;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
