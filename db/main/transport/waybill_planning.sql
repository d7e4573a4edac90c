-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A production order planned onto a waybill as delivery-list lines (LISTY_PRZEWOZOWE_SPECYFIKACJA).
  - P_LPR_Z_ZPR (PI_LPREW_ID, PI_ZPR_ID, PI_UZT_ID): one line for every item of the order that is not
    withdrawn (ANULOWANO 0) and carries a unit (FK_NSR above 1, 1 being "BRAK") that is on no waybill
    (STATUS_TRANSPORTU 0, no loaded row, no other line through its item), in the order of the item's
    key: the unit's product, the item's quantity, FK_LPRSP_ZPRPZ the item, FK_LPRSP_DPZ the unit's
    customer-order item (through its order detail) with that order's contractor and delivery
    address; a unit of no order item gets the unspecified contractor and no address. The line's
    unit then counts as planned (transport/states.sql), so a second run plans nothing.
  - -1326 an unknown production order; then the waybill's row is held: -856 no such waybill, -861 a
    waybill not in status 1, -110 the waybill or a unit held by another transaction (nothing made).
    PO_WYNIK the waybill's key, also when no line was made; PO_ILOSC_ZAPLANOWANA the lines made.
    PI_UZT_ID is taken as the record names it; a line keeps no user.
  - P_ZPR_Z_LPR (PI_ZPR_ID, PI_LPREW_ID, PI_GPR_ID), the same seen from production: the serial numbers
    the waybill carries (its loaded units, and the units of the customer-order items its delivery-list
    lines name) whose product is of group PI_GPR_ID and which still have an unattached item get that
    item attached to the order (P_ZPRPZ_ROZDZIEL_ILOSC, attach mode), in key order of the items.
    -856 no such waybill, -861 a waybill departed or returned, -110 it is held by another transaction;
    -470 an unknown order, -482 an order that takes no items; a refused attachment undoes the others
    and answers its code. PO_WYNIK the order's key, also when nothing was attached;
    PO_ILOSC_ZAPLANOWANA the items attached.
*/

CREATE EXCEPTION E_ZPR_Z_LPR_ODMOWA 'An item of the waybill was refused by the production order';

SET TERM ^ ;

/* The lines of the order's free items, as one statement. */
CREATE PROCEDURE P_LPRSP_Z_ZPR_WSTAW (PI_LPE_ID INTEGER, PI_ZPR_ID INTEGER)
    RETURNS (PO_ILOSC INTEGER)
AS
    DECLARE ZPRPZ INTEGER;
    DECLARE PRD INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE DPZ INTEGER;
    DECLARE KNT INTEGER;
    DECLARE ADR INTEGER;
BEGIN
    PO_ILOSC = 0;
    FOR SELECT Z.ID, N.FK_PRD, Z.ZPRPZ_ILOSC, D.ID, E.FK_KNT, E.FK_DEW_ADR
        FROM ZLECENIE_PRODUKCYJNE_POZYCJE Z
        JOIN NUMERY_SERYJNE N ON N.ID = Z.FK_NSR
        LEFT JOIN ZAMOWIENIA_SZCZEGOLY S ON S.ID = N.FK_ZSZ
        LEFT JOIN DOKUMENTY_POZYCJE D ON D.ID = S.FK_DPZ
        LEFT JOIN DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW
        WHERE Z.FK_ZPR = :PI_ZPR_ID AND Z.ANULOWANO = 0 AND Z.FK_NSR > 1
          AND N.STATUS_TRANSPORTU = 0
          AND NOT EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_POZYCJE P WHERE P.FK_NSR = N.ID)
          AND NOT EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_SPECYFIKACJA L
                          JOIN ZLECENIE_PRODUKCYJNE_POZYCJE O ON O.ID = L.FK_LPRSP_ZPRPZ
                          WHERE O.FK_NSR = N.ID)
        ORDER BY Z.ID
        INTO :ZPRPZ, :PRD, :ILOSC, :DPZ, :KNT, :ADR DO
    BEGIN
        IF (KNT IS NULL) THEN
            SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1 INTO :KNT;
        INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC, FK_LPRSP_ZPRPZ,
                FK_LPRSP_DPZ, FK_LPRSP_KNT, FK_LPRSP_ADR)
            VALUES (NEXT VALUE FOR G_LPRSP_ID, :PI_LPE_ID, :PRD, :ILOSC, :ZPRPZ, COALESCE(:DPZ, 0), :KNT,
                NULLIF(:ADR, 0));
        PO_ILOSC = PO_ILOSC + 1;
    END
END^

CREATE PROCEDURE P_LPR_Z_ZPR (PI_LPREW_ID INTEGER, PI_ZPR_ID INTEGER, PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_ILOSC_ZAPLANOWANA INTEGER)
AS
BEGIN
    PO_ILOSC_ZAPLANOWANA = 0;
    PO_WYNIK = -1326;
    IF (NOT EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE WHERE ID = :PI_ZPR_ID)) THEN
        EXIT;
    EXECUTE PROCEDURE P_LPE_ZABLOKUJ(:PI_LPREW_ID, 1) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <> 0) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_LPRSP_Z_ZPR_WSTAW(:PI_LPREW_ID, :PI_ZPR_ID) RETURNING_VALUES :PO_ILOSC_ZAPLANOWANA;
        PO_WYNIK = PI_LPREW_ID;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK, GDSCODE UNIQUE_KEY_VIOLATION,
            EXCEPTION E_NSR_NA_LISCIE DO
        BEGIN
            PO_WYNIK = -110;
            PO_ILOSC_ZAPLANOWANA = 0;
        END
    END
END^

/* The unattached items of the waybill's units of one product group attached to the order. */
CREATE PROCEDURE P_ZPR_Z_LPR (PI_ZPR_ID INTEGER, PI_LPREW_ID INTEGER, PI_GPR_ID INTEGER)
    RETURNS (PO_ILOSC_ZAPLANOWANA INTEGER, PO_WYNIK INTEGER)
AS
    DECLARE STAN INTEGER;
    DECLARE ZPRPZ INTEGER;
    DECLARE W INTEGER;
BEGIN
    PO_ILOSC_ZAPLANOWANA = 0;
    -- A waybill not on the road yet: new (status 0, loaded units) or in planning (status 1).
    EXECUTE PROCEDURE P_LPE_ZABLOKUJ(:PI_LPREW_ID, 1) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK = -861) THEN
        EXECUTE PROCEDURE P_LPE_ZABLOKUJ(:PI_LPREW_ID, 0) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <> 0) THEN
        EXIT;
    PO_WYNIK = -470;
    SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = :PI_ZPR_ID INTO :STAN;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    PO_WYNIK = -482;
    IF (STAN NOT IN (0, 1)) THEN
        EXIT;
    W = 1;
    BEGIN
        -- A block without a handler: a refusal inside it undoes all its attachments.
        BEGIN
            FOR SELECT I.ID
                FROM (SELECT P.FK_NSR AS NSR FROM LISTY_PRZEWOZOWE_POZYCJE P WHERE P.FK_LPE = :PI_LPREW_ID
                      UNION
                      SELECT N.ID FROM LISTY_PRZEWOZOWE_SPECYFIKACJA L
                      JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.FK_DPZ = L.FK_LPRSP_DPZ
                      JOIN NUMERY_SERYJNE N ON N.FK_ZSZ = Z.ID
                      WHERE L.FK_LPRSP_LPE = :PI_LPREW_ID AND L.FK_LPRSP_DPZ > 0) U
                JOIN NUMERY_SERYJNE N ON N.ID = U.NSR
                JOIN PRODUKTY R ON R.ID = N.FK_PRD
                JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.FK_NSR = N.ID
                WHERE R.FK_GPR = :PI_GPR_ID AND I.FK_ZPR IS NULL
                ORDER BY I.ID
                INTO :ZPRPZ DO
            BEGIN
                EXECUTE PROCEDURE P_ZPRPZ_ROZDZIEL_ILOSC(:ZPRPZ, 0, :PI_ZPR_ID, NULL) RETURNING_VALUES :W;
                IF (W < 1) THEN
                    EXCEPTION E_ZPR_Z_LPR_ODMOWA;
                PO_ILOSC_ZAPLANOWANA = PO_ILOSC_ZAPLANOWANA + 1;
            END
        END
        WHEN EXCEPTION E_ZPR_Z_LPR_ODMOWA, GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
        BEGIN
            PO_ILOSC_ZAPLANOWANA = 0;
            W = IIF(W < 1, W, -110);
        END
    END
    PO_WYNIK = IIF(W < 1, W, PI_ZPR_ID);
END^

SET TERM ; ^

COMMIT;
