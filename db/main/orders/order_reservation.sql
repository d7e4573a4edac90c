-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The reservation of a whole order, or of the raw-material lines of one production-order item or
  serial number (P_DEW_REZERWUJ).

  The lines: those of the document PI_DEW_ID; PI_ZPRPZ_ID narrows them to the lines of that
  production-order item's consumption rows, PI_NSR_ID to those of the items of that serial number
  (the lines the production lists show through V_DPZ_RPR); with PI_DEW_ID NULL the narrowing key
  alone chooses them.
  PI_ILOSC 0 with PI_MAX -1 is the release the order lists call: the reservations of every chosen line
  go. Any other call reserves: every reserving line (RD_REZERWACJA 1, not marked realised) that still
  lacks part of its quantity gets its missing quantity, PI_MAX as P_DPZ_REZERWUJ reads it (1 what free
  stock gives, 0 all or nothing), through H1's general reservation, or the automatic batch reservation
  (P_DPZ_RZW_PRT_AUTOMAT) for a product reserved from batches with the automatic choice; a product
  whose batch is chosen by hand is skipped and PO_WYMAGANA_REZERWACJA_PARTII is 1. The reserving
  procedures decide the free stock, each under the lock of its stock row.
  PO_WYNIK 1, or the first refusal of a line's reservation (-1227 too little free stock, as the line
  procedures answer it), the other lines reserved all the same. Refusals before anything is written:
  -1326 no key given, -911 an unknown document. T_REZERWACJE_STANY keeps the reserved sums of STANY.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DEW_REZERWUJ (PI_ZPRPZ_ID INTEGER, PI_NSR_ID INTEGER, PI_DEW_ID INTEGER,
        PI_ILOSC NUMERIC(18,4), PI_MAX INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_WYMAGANA_REZERWACJA_PARTII INTEGER)
AS
    DECLARE ZPRPZ INTEGER;
    DECLARE NSR INTEGER;
    DECLARE LINIA INTEGER;
    DECLARE PARTIE INTEGER;
    DECLARE AUTOMAT INTEGER;
    DECLARE BRAK NUMERIC(18,4);
    DECLARE R INTEGER;
BEGIN
    PO_WYMAGANA_REZERWACJA_PARTII = 0;
    ZPRPZ = IIF(PI_ZPRPZ_ID > 0, PI_ZPRPZ_ID, NULL);
    NSR = IIF(PI_NSR_ID > 0, PI_NSR_ID, NULL);
    PO_WYNIK = -1326;
    IF (PI_DEW_ID IS NULL AND ZPRPZ IS NULL AND NSR IS NULL) THEN
        EXIT;
    PO_WYNIK = -911;
    IF (PI_DEW_ID IS NOT NULL AND NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)) THEN
        EXIT;
    PO_WYNIK = 1;

    FOR SELECT D.ID, COALESCE(P.REZERWACJA_PARTII, 0), COALESCE(P.REZERWACJA_PARTII_AUTOMAT, 0),
               IIF(D.RD_REZERWACJA = 1 AND D.STATUS_REALIZACJI <> 1,
                   D.ILOSC - COALESCE((SELECT SUM(Z.RZW_ILOSC) FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = D.ID), 0), 0)
        FROM (SELECT D.ID FROM DOKUMENTY_POZYCJE D
              WHERE D.FK_DEW = :PI_DEW_ID AND :ZPRPZ IS NULL AND :NSR IS NULL
              UNION
              SELECT S.FK_DPZ FROM ZUZYCIE_SUROWCOW S WHERE S.FK_ZSR_ZPRPZ = :ZPRPZ AND S.FK_DPZ > 0
              UNION
              SELECT S.FK_DPZ FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
              JOIN ZUZYCIE_SUROWCOW S ON S.FK_ZSR_ZPRPZ = I.ID
              WHERE I.FK_NSR = :NSR AND :ZPRPZ IS NULL AND S.FK_DPZ > 0) K
        JOIN DOKUMENTY_POZYCJE D ON D.ID = K.ID
        LEFT JOIN PRODUKTY P ON P.ID = D.FK_PRD
        WHERE :PI_DEW_ID IS NULL OR D.FK_DEW = :PI_DEW_ID
        ORDER BY D.ID
        INTO :LINIA, :PARTIE, :AUTOMAT, :BRAK DO
    BEGIN
        IF (COALESCE(PI_ILOSC, 0) = 0 AND PI_MAX = -1) THEN
            DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :LINIA;
        ELSE IF (BRAK > 0) THEN
        BEGIN
            IF (PARTIE = 1 AND AUTOMAT <> 1) THEN
                PO_WYMAGANA_REZERWACJA_PARTII = 1;
            ELSE
            BEGIN
                IF (PARTIE = 1) THEN
                    EXECUTE PROCEDURE P_DPZ_RZW_PRT_AUTOMAT(:LINIA, NULL, 0) RETURNING_VALUES :R;
                ELSE
                    EXECUTE PROCEDURE P_DPZ_REZERWUJ(:LINIA, 0, :PI_MAX) RETURNING_VALUES :R;
                IF (R <= 0 AND PO_WYNIK > 0) THEN
                    PO_WYNIK = R;
            END
        END
    END
END^

SET TERM ; ^

COMMIT;
