-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What a reservation of a correcting line may hold of its batch (REZERWACJE.KOREKTA_ILOSC_MAX),
  written by T_REZERWACJE_KOREKTA_MAX whoever inserts the row (P_RZW_KOREKTA_MAX, which the
  reservation procedure's mode 2 asks before it raises such a reservation): for a reservation of a batch
  (FK_RZW_PRT) made by a correcting line (KOREKTA > 0, its document's KOREKTA 1, the corrected
  item in FK_DPZ_) of a document item or an issue-buffer row, what the corrected item moved
  through that batch less what the approved corrections of that item already moved back
  (F_DPZ_PRT_DO_ZWROTU); for a corrected receipt line the batch's remainder. NULL otherwise.
  An update keeps the value unless the row's line or batch changes.

  F_DPZ_PRT_DO_ZWROTU is what the corrected issue line PI_DPZ_ID and its approved corrections
  (kinds 1 and 4) drew of the batch PI_PRT_ID, the figure a return of that line goes back to.
*/

ALTER TABLE REZERWACJE ADD KOREKTA_ILOSC_MAX NUMERIC(18,4);

SET TERM ^ ;

CREATE FUNCTION F_DPZ_PRT_DO_ZWROTU (PI_DPZ_ID INTEGER, PI_PRT_ID INTEGER)
RETURNS NUMERIC(18,4)
AS
BEGIN
    RETURN (SELECT COALESCE(SUM(R.ILOSC), 0) FROM PARTIE_DPZ R JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ
            WHERE R.FK_PRT = :PI_PRT_ID
              AND (D.ID = :PI_DPZ_ID OR (D.FK_DPZ_ = :PI_DPZ_ID AND D.KOREKTA IN (1, 4) AND D.RD_STATUS = 2)));
END^

ALTER PROCEDURE P_RZW_KOREKTA_MAX (PI_DPZ_ID INTEGER, PI_RBF_ID INTEGER, PI_PRT_ID INTEGER)
    RETURNS (PO_MAX NUMERIC(18,4))
AS
    DECLARE KORYGOWANA INTEGER;
    DECLARE KIERUNEK INTEGER;
BEGIN
    PO_MAX = NULL;
    IF (PI_PRT_ID IS NOT NULL) THEN
    BEGIN
        IF (PI_DPZ_ID IS NOT NULL) THEN
            SELECT L.FK_DPZ_ FROM DOKUMENTY_POZYCJE L JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW
            WHERE L.ID = :PI_DPZ_ID AND L.KOREKTA > 0 AND E.KOREKTA = 1 INTO :KORYGOWANA;
        ELSE IF (PI_RBF_ID IS NOT NULL) THEN
            SELECT B.FK_DPZ_ FROM ROZCHODY_BUFOR B JOIN DOKUMENTY_EWIDENCJA E ON E.ID = B.FK_DEW
            WHERE B.ID = :PI_RBF_ID AND B.KOREKTA > 0 AND E.KOREKTA = 1 INTO :KORYGOWANA;
        IF (COALESCE(KORYGOWANA, 0) <> 0) THEN
        BEGIN
            SELECT RD_DKM_KIERUNEK FROM DOKUMENTY_POZYCJE WHERE ID = :KORYGOWANA INTO :KIERUNEK;
            IF (KIERUNEK = 1) THEN
                SELECT PRT_ILOSC - PRT_ILOSC_MAX FROM PARTIE WHERE ID = :PI_PRT_ID AND FK_PRT_DPZ = :KORYGOWANA
                INTO :PO_MAX;
            ELSE IF (KIERUNEK IS NOT NULL) THEN
                PO_MAX = ABS(F_DPZ_PRT_DO_ZWROTU(:KORYGOWANA, :PI_PRT_ID));
        END
    END
    SUSPEND;
END^

CREATE TRIGGER T_REZERWACJE_KOREKTA_MAX FOR REZERWACJE
ACTIVE BEFORE INSERT OR UPDATE POSITION 5
AS
BEGIN
    IF (UPDATING AND NEW.FK_RZW_PRT IS NOT DISTINCT FROM OLD.FK_RZW_PRT
        AND NEW.FK_RZW_DPZ IS NOT DISTINCT FROM OLD.FK_RZW_DPZ
        AND NEW.FK_RZW_RBF IS NOT DISTINCT FROM OLD.FK_RZW_RBF) THEN
        NEW.KOREKTA_ILOSC_MAX = OLD.KOREKTA_ILOSC_MAX;
    ELSE
        SELECT PO_MAX FROM P_RZW_KOREKTA_MAX(NEW.FK_RZW_DPZ, NEW.FK_RZW_RBF, NEW.FK_RZW_PRT)
        INTO NEW.KOREKTA_ILOSC_MAX;
END^

SET TERM ; ^

COMMIT;
