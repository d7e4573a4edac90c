-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Withdrawal of production items.

  P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA  the unattached items of the serial number PI_NSR_ID (FK_ZPR NULL) are
                                deleted with their components and those components' lines (their
                                reservations released with them); the serial number's STATUS_PRODUKCJI
                                becomes -1 ("Nie dotyczy"). PI_ILOSC is the unattached quantity the
                                caller read: another one (changed since) refuses. Refusals, nothing
                                written: -1078 an unknown serial number, -1601 an item of it on an
                                order, -1640 a quantity that is not the unattached one.
*/

SET TERM ^ ;

CREATE PROCEDURE P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA (PI_NSR_ID INTEGER, PI_ILOSC INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE POZ INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE WOLNE NUMERIC(18,4);
BEGIN
    PO_WYNIK = -1078;
    IF (NOT EXISTS (SELECT 1 FROM NUMERY_SERYJNE WHERE ID = :PI_NSR_ID)) THEN
        EXIT;
    PO_WYNIK = -1601;
    IF (EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = :PI_NSR_ID AND FK_ZPR IS NOT NULL)) THEN
        EXIT;
    PO_WYNIK = -1640;
    SELECT COALESCE(SUM(ZPRPZ_ILOSC), 0) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = :PI_NSR_ID
    INTO :WOLNE;
    IF (WOLNE IS DISTINCT FROM CAST(PI_ILOSC AS NUMERIC(18,4))) THEN
        EXIT;
    FOR SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = :PI_NSR_ID AND FK_ZPR IS NULL INTO :POZ DO
    BEGIN
        FOR SELECT FK_DPZ FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = :POZ AND FK_DPZ > 0 INTO :DPZ DO
        BEGIN
            UPDATE ZUZYCIE_SUROWCOW SET FK_DPZ = 0 WHERE FK_DPZ = :DPZ AND FK_ZSR_ZPRPZ = :POZ;
            DELETE FROM DOKUMENTY_POZYCJE WHERE ID = :DPZ;
        END
        DELETE FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = :POZ;
        DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :POZ;
    END
    UPDATE NUMERY_SERYJNE SET STATUS_PRODUKCJI = -1 WHERE ID = :PI_NSR_ID;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
