-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The realisation of order lines (lines of kinds of group 3), the one place that keeps it:
  - ILOSC_ZAMOWIONA follows the line's base quantity (ILOSC) while its order is not approved
    (T_DPZ_ILOSC_ZAMOWIONA, after the line trigger has copied the header's status and kind).
  - RD_ILOSC_ZREALIZOWANA of an order line (P_DPZ_ZREALIZOWANO) = the base quantity of the approved
    lines of other documents of the order's direction that name it in FK_DPZ_ZAMOWIENIE_ (receipts for
    a supplier order, issues and sales for a customer order), net of their approved quantity
    corrections (correcting items of kinds 1 and 4, whose ILOSC is signed, naming it themselves or
    through the item they correct); an advance invoice ("FZA") and its corrections name the order
    lines they advance on without realising them. Recomputed for every order line a document names
    when the document's STATUS reaches or leaves 2 (T_DEW_ZREALIZOWANO) and when a line naming one
    is deleted (T_DPZ_ZREALIZOWANO_AD).
*/

SET TERM ^ ;

CREATE PROCEDURE P_DPZ_ZREALIZOWANO (PI_DPZ_ID INTEGER)
AS
BEGIN
    IF (COALESCE(PI_DPZ_ID, 0) <= 0) THEN
        EXIT;
    UPDATE DOKUMENTY_POZYCJE Z
    SET RD_ILOSC_ZREALIZOWANA = COALESCE((
            SELECT CAST(SUM(L.ILOSC) AS NUMERIC(18,4))
            FROM DOKUMENTY_POZYCJE L
            JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW
            LEFT JOIN DOKUMENTY_POZYCJE K ON K.ID = L.FK_DPZ_ AND L.KOREKTA IN (1, 4)
            WHERE E.STATUS = 2 AND E.RD_DKM_GRUPA <> 3 AND E.RD_DKM_KIERUNEK = Z.RD_DKM_KIERUNEK
              AND L.KOREKTA IN (0, 1, 4)
              AND (L.FK_DPZ_ZAMOWIENIE_ = Z.ID OR K.FK_DPZ_ZAMOWIENIE_ = Z.ID)
              AND NOT EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE X JOIN DOKUMENTY_EWIDENCJA XE ON XE.ID = X.FK_DEW
                              JOIN DOKUMENTY XK ON XK.ID = XE.FK_DKM
                              WHERE X.ID = COALESCE(K.ID, L.ID) AND XK.KOD = 'FZA')), 0)
    WHERE Z.ID = :PI_DPZ_ID AND Z.RD_DKM_GRUPA = 3;
END^

CREATE TRIGGER T_DPZ_ILOSC_ZAMOWIONA FOR DOKUMENTY_POZYCJE BEFORE INSERT OR UPDATE POSITION 30 AS
BEGIN
    IF (NEW.RD_DKM_GRUPA = 3 AND NEW.RD_STATUS < 2) THEN
        NEW.ILOSC_ZAMOWIONA = NEW.ILOSC;
END^

CREATE TRIGGER T_DEW_ZREALIZOWANO FOR DOKUMENTY_EWIDENCJA AFTER UPDATE POSITION 40 AS
    DECLARE ZAMOWIONA INTEGER;
BEGIN
    IF (NEW.STATUS IS NOT DISTINCT FROM OLD.STATUS OR (NEW.STATUS <> 2 AND OLD.STATUS <> 2)
        OR NEW.RD_DKM_GRUPA = 3) THEN
        EXIT;
    FOR SELECT DISTINCT COALESCE(NULLIF(L.FK_DPZ_ZAMOWIENIE_, 0), K.FK_DPZ_ZAMOWIENIE_)
        FROM DOKUMENTY_POZYCJE L
        LEFT JOIN DOKUMENTY_POZYCJE K ON K.ID = L.FK_DPZ_ AND L.KOREKTA IN (1, 4)
        WHERE L.FK_DEW = NEW.ID AND (L.FK_DPZ_ZAMOWIENIE_ > 0 OR K.FK_DPZ_ZAMOWIENIE_ > 0)
        INTO :ZAMOWIONA DO
        EXECUTE PROCEDURE P_DPZ_ZREALIZOWANO(:ZAMOWIONA);
END^

CREATE TRIGGER T_DPZ_ZREALIZOWANO_AD FOR DOKUMENTY_POZYCJE AFTER DELETE POSITION 40 AS
    DECLARE ZAMOWIONA INTEGER;
BEGIN
    ZAMOWIONA = OLD.FK_DPZ_ZAMOWIENIE_;
    IF (ZAMOWIONA = 0 AND OLD.KOREKTA IN (1, 4)) THEN
        SELECT FK_DPZ_ZAMOWIENIE_ FROM DOKUMENTY_POZYCJE WHERE ID = OLD.FK_DPZ_ INTO :ZAMOWIONA;
    EXECUTE PROCEDURE P_DPZ_ZREALIZOWANO(:ZAMOWIONA);
END^

SET TERM ; ^

COMMIT;
