-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Documents and document items loaded onto a waybill as units (LISTY_PRZEWOZOWE_POZYCJE).
  - The units of a document item are the units of its order detail (NUMERY_SERYJNE.FK_ZSZ, the
    detail's FK_DPZ the item) and the unit the item names itself (FK_NSR above 1, 1 being "BRAK").
    A unit is loaded only while it is on no waybill (STATUS_TRANSPORTU 0 and no loaded row), in the
    order of its key.
  - P_DEW_TO_LPP (PI_ID_LPE, PI_ID_DEW): every item of the document; P_DPZ_TO_LPP (PI_ID_LPE,
    PI_ID_DPZ, PI_ILOSC): one item, at most PI_ILOSC units (0 or NULL: all of them). Both hold the
    waybill's row first: -856 no such waybill, -861 a waybill not in status 0, -110 the waybill or a
    unit held by another transaction (nothing loaded then); -911 an unknown document, -1326 an
    unknown item. PO_WYNIK the number of units loaded, PO_ID_LPP the last one's key; 0 and none when
    nothing was free.
*/

SET TERM ^ ;

/* The free units of the items (one item, or every item of a document) loaded, at most PI_ILOSC. */
CREATE PROCEDURE P_LPP_WSTAW (PI_LPE_ID INTEGER, PI_DEW_ID INTEGER, PI_DPZ_ID INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER, PO_ID_LPP INTEGER)
AS
    DECLARE NSR INTEGER;
BEGIN
    PO_WYNIK = 0;
    PO_ID_LPP = NULL;
    FOR SELECT N.ID FROM NUMERY_SERYJNE N
        WHERE N.STATUS_TRANSPORTU = 0
          AND NOT EXISTS (SELECT 1 FROM LISTY_PRZEWOZOWE_POZYCJE P WHERE P.FK_NSR = N.ID)
          AND (EXISTS (SELECT 1 FROM ZAMOWIENIA_SZCZEGOLY Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ
                       WHERE Z.ID = N.FK_ZSZ AND (D.ID = :PI_DPZ_ID OR D.FK_DEW = :PI_DEW_ID))
               OR EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE D
                          WHERE D.FK_NSR = N.ID AND D.FK_NSR > 1 AND (D.ID = :PI_DPZ_ID OR D.FK_DEW = :PI_DEW_ID)))
        ORDER BY N.ID
        INTO :NSR DO
    BEGIN
        IF (COALESCE(PI_ILOSC, 0) > 0 AND PO_WYNIK >= PI_ILOSC) THEN
            LEAVE;
        PO_ID_LPP = NEXT VALUE FOR G_LPP_ID;
        INSERT INTO LISTY_PRZEWOZOWE_POZYCJE (ID, FK_LPE, FK_NSR) VALUES (:PO_ID_LPP, :PI_LPE_ID, :NSR);
        PO_WYNIK = PO_WYNIK + 1;
    END
END^

/* The waybill's row held for the planning that follows in the transaction: 0 when it stands in
   PI_STATUS, -856 no such waybill, -861 another status, -110 held by another transaction. */
CREATE PROCEDURE P_LPE_ZABLOKUJ (PI_LPE_ID INTEGER, PI_STATUS INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STAN INTEGER;
BEGIN
    PO_WYNIK = -856;
    BEGIN
        FOR SELECT L.STATUS FROM LISTY_PRZEWOZOWE_EWIDENCJA L WHERE L.ID = :PI_LPE_ID WITH LOCK INTO :STAN DO
            PO_WYNIK = IIF(STAN = PI_STATUS, 0, -861);
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
    END
END^

/* The waybill's row held, its status checked, then the units loaded as one statement. */
CREATE PROCEDURE P_LPP_ZALADUJ (PI_LPE_ID INTEGER, PI_DEW_ID INTEGER, PI_DPZ_ID INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER, PO_ID_LPP INTEGER)
AS
BEGIN
    PO_ID_LPP = NULL;
    EXECUTE PROCEDURE P_LPE_ZABLOKUJ(:PI_LPE_ID, 0) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <> 0) THEN
        EXIT;
    BEGIN
        EXECUTE PROCEDURE P_LPP_WSTAW(:PI_LPE_ID, :PI_DEW_ID, :PI_DPZ_ID, :PI_ILOSC) RETURNING_VALUES :PO_WYNIK, :PO_ID_LPP;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK, GDSCODE UNIQUE_KEY_VIOLATION DO
        BEGIN
            PO_WYNIK = -110;
            PO_ID_LPP = NULL;
        END
    END
END^

CREATE PROCEDURE P_DEW_TO_LPP (PI_ID_LPE INTEGER, PI_ID_DEW INTEGER)
    RETURNS (PO_ID_LPP INTEGER, PO_WYNIK INTEGER)
AS
BEGIN
    PO_ID_LPP = NULL;
    PO_WYNIK = -911;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_ID_DEW)) THEN
        EXECUTE PROCEDURE P_LPP_ZALADUJ(:PI_ID_LPE, :PI_ID_DEW, NULL, NULL) RETURNING_VALUES :PO_WYNIK, :PO_ID_LPP;
END^

CREATE PROCEDURE P_DPZ_TO_LPP (PI_ID_LPE INTEGER, PI_ID_DPZ INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_ID_LPP INTEGER, PO_WYNIK INTEGER)
AS
BEGIN
    PO_ID_LPP = NULL;
    PO_WYNIK = -1326;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE WHERE ID = :PI_ID_DPZ)) THEN
        EXECUTE PROCEDURE P_LPP_ZALADUJ(:PI_ID_LPE, NULL, :PI_ID_DPZ, :PI_ILOSC) RETURNING_VALUES :PO_WYNIK, :PO_ID_LPP;
END^

SET TERM ; ^

COMMIT;
