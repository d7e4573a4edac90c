-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The issue documents of a waybill's load list (db/README.md, "Transport" and "Document
  procedures").
  - P_LPREW_WYDANIE (PI_LPREW_ID, PI_DKM_ID, PI_MGZ_ID) holds the waybill's row, then makes a draft
    issue for every load-list line no issue covers yet: for "WZ" (also for a kind NULL) one
    document per contractor and delivery address of the lines, from the waybill's loading warehouse,
    carrying the waybill's route; for "MM-" one transfer to PI_MGZ_ID. One item per line (product,
    quantity, the line's batch reserved on it, the line's order item as the item's source), the line
    tied to its item (LPRSP_2_DPZ), each document to the waybill (DOKUMENTY_TRANSPORT). Stock moves
    only when the warehouse approves the documents.
  - PO_WYNIK the number of documents made; -856 no such waybill, -861 a waybill in status 0 or 3,
    -864 nothing left to issue, -1326 a kind other than "WZ" and "MM-" or an "MM-" without a
    receiving warehouse or to the loading warehouse, -110 the waybill held by another transaction;
    a refusal of a step (the document maker's, a batch's reservation) answers its code. Every step
    runs as one statement (P_LPREW_WYDANIE_KROKI), so a failure leaves no document and no link.
*/

SET TERM ^ ;

CREATE PROCEDURE P_LPREW_WYDANIE_KROKI (PI_LPREW_ID INTEGER, PI_DKM_ID INTEGER, PI_MGZ_ID INTEGER,
    PI_PRZESUNIECIE SMALLINT)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE MGZ INTEGER;
    DECLARE TRS INTEGER;
    DECLARE KNT INTEGER;
    DECLARE ADR INTEGER;
    DECLARE DEW INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE LPRSP INTEGER;
    DECLARE PRD INTEGER;
    DECLARE PRT INTEGER;
    DECLARE ZRODLO INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE R INTEGER;
BEGIN
    PO_WYNIK = 0;
    SELECT FK_MGZ, FK_TRS FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = :PI_LPREW_ID INTO :MGZ, :TRS;
    /* A transfer is one document: its lines are not told apart by recipient. */
    FOR SELECT DISTINCT IIF(:PI_PRZESUNIECIE = 1, 0, COALESCE(S.FK_LPRSP_KNT, 0)),
               IIF(:PI_PRZESUNIECIE = 1, NULL, S.FK_LPRSP_ADR)
        FROM LISTY_PRZEWOZOWE_SPECYFIKACJA S
        WHERE S.FK_LPRSP_LPE = :PI_LPREW_ID
          AND NOT EXISTS (SELECT 1 FROM LPRSP_2_DPZ L WHERE L.FK_L2D_LPRSP = S.ID)
        INTO :KNT, :ADR DO
    BEGIN
        EXECUTE PROCEDURE P_DEW_UTWORZ(:PI_DKM_ID, :MGZ, :KNT, NULL, F_UZT_SESJI(), NULL) RETURNING_VALUES :R, :DEW;
        IF (R <= 0) THEN
            EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
        UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = :TRS, FK_DEW_ADR = :ADR,
            FK_MGZ_DOCELOWY_ = IIF(:PI_PRZESUNIECIE = 1, :PI_MGZ_ID, FK_MGZ_DOCELOWY_)
        WHERE ID = :DEW;
        INSERT INTO DOKUMENTY_TRANSPORT (ID, FK_LPREW, FK_DEW) VALUES (NEXT VALUE FOR G_DTR_ID, :PI_LPREW_ID, :DEW);
        FOR SELECT S.ID, S.FK_LPRSP_PRD, S.ILOSC, S.FK_LPRSP_PRT, COALESCE(S.FK_LPRSP_DPZ, 0)
            FROM LISTY_PRZEWOZOWE_SPECYFIKACJA S
            WHERE S.FK_LPRSP_LPE = :PI_LPREW_ID
              AND NOT EXISTS (SELECT 1 FROM LPRSP_2_DPZ L WHERE L.FK_L2D_LPRSP = S.ID)
              AND (:PI_PRZESUNIECIE = 1
                   OR (COALESCE(S.FK_LPRSP_KNT, 0) = :KNT AND S.FK_LPRSP_ADR IS NOT DISTINCT FROM :ADR))
            ORDER BY S.ID
            INTO :LPRSP, :PRD, :ILOSC, :PRT, :ZRODLO DO
        BEGIN
            EXECUTE PROCEDURE P_DPZ_DODAJ(:DEW, :PRD, :ILOSC, 0) RETURNING_VALUES :DPZ;
            IF (ZRODLO <> 0) THEN
                UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_ZRODLO_ = :ZRODLO WHERE ID = :DPZ;
            IF (PRT IS NOT NULL) THEN
            BEGIN
                EXECUTE PROCEDURE P_RZW_REZERWACJE(:ILOSC, :DPZ, NULL, :PRT, 2, 0) RETURNING_VALUES :R;
                IF (R <= 0) THEN
                    EXECUTE PROCEDURE P_DEW_ODMOWA(:R);
            END
            INSERT INTO LPRSP_2_DPZ (ID, FK_L2D_LPRSP, FK_L2D_DPZ) VALUES (NEXT VALUE FOR G_L2D_ID, :LPRSP, :DPZ);
        END
        PO_WYNIK = PO_WYNIK + 1;
    END
END^

CREATE PROCEDURE P_LPREW_WYDANIE (PI_LPREW_ID INTEGER, PI_DKM_ID INTEGER, PI_MGZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STAN INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE DKM INTEGER;
    DECLARE KOD VARCHAR(35);
BEGIN
    PO_WYNIK = -856;
    BEGIN
        FOR SELECT L.STATUS, L.FK_MGZ FROM LISTY_PRZEWOZOWE_EWIDENCJA L WHERE L.ID = :PI_LPREW_ID
            WITH LOCK INTO :STAN, :MGZ DO
            PO_WYNIK = 0;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
    END
    IF (PO_WYNIK <> 0) THEN
        EXIT;
    PO_WYNIK = -861;
    IF (STAN NOT IN (1, 2)) THEN
        EXIT;
    DKM = COALESCE(PI_DKM_ID, (SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ'));
    KOD = (SELECT KOD FROM DOKUMENTY WHERE ID = :DKM);
    PO_WYNIK = -1326;
    IF (KOD IS DISTINCT FROM 'WZ' AND KOD IS DISTINCT FROM 'MM-') THEN
        EXIT;
    IF (KOD = 'MM-' AND (COALESCE(PI_MGZ_ID, 0) = 0 OR PI_MGZ_ID = MGZ
                         OR NOT EXISTS (SELECT 1 FROM MAGAZYNY WHERE ID = :PI_MGZ_ID))) THEN
        EXIT;
    PO_WYNIK = -864;
    IF (NOT EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_SPECYFIKACJA S
                    WHERE S.FK_LPRSP_LPE = :PI_LPREW_ID
                      AND NOT EXISTS (SELECT 1 FROM LPRSP_2_DPZ L WHERE L.FK_L2D_LPRSP = S.ID))) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_LPREW_WYDANIE_KROKI(:PI_LPREW_ID, :DKM, :PI_MGZ_ID, IIF(:KOD = 'MM-', 1, 0))
        RETURNING_VALUES :PO_WYNIK;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
    END
END^

SET TERM ; ^

COMMIT;
