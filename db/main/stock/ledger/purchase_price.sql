-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The purchase price of a serial number or of a product (P_CENA_ZAKUPU): CENA_ZAKUPU of the newest
  line of an approved receipt (direction 1, STATUS 2) that names the serial number PI_NSR_ID, else of
  the newest line of an approved receipt of the product PI_PRD_ID (the serial number's product when
  PI_PRD_ID is 0 or NULL). PO_WYNIK 1 when a line was found, 0 (and the price 0) when none was.
*/

SET TERM ^ ;

CREATE PROCEDURE P_CENA_ZAKUPU (PI_PRD_ID INTEGER, PI_NSR_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_CENA_ZAKUPU NUMERIC(18,4))
AS
    DECLARE PRODUKT INTEGER;
BEGIN
    PO_WYNIK = 0;
    PO_CENA_ZAKUPU = 0;
    SELECT FIRST 1 L.CENA_ZAKUPU
    FROM DOKUMENTY_POZYCJE L
    JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW
    WHERE L.FK_NSR = :PI_NSR_ID AND L.FK_NSR > 1 AND E.RD_DKM_KIERUNEK = 1 AND E.STATUS = 2
    ORDER BY L.ID DESC
    INTO :PO_CENA_ZAKUPU;
    IF (ROW_COUNT > 0) THEN
    BEGIN
        PO_WYNIK = 1;
        EXIT;
    END
    PRODUKT = NULLIF(PI_PRD_ID, 0);
    IF (PRODUKT IS NULL) THEN
        SELECT FK_PRD FROM NUMERY_SERYJNE WHERE ID = :PI_NSR_ID AND ID > 1 INTO :PRODUKT;
    IF (PRODUKT IS NULL) THEN
        EXIT;
    SELECT FIRST 1 L.CENA_ZAKUPU
    FROM DOKUMENTY_POZYCJE L
    JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW
    WHERE L.FK_PRD = :PRODUKT AND E.RD_DKM_KIERUNEK = 1 AND E.STATUS = 2
    ORDER BY L.ID DESC
    INTO :PO_CENA_ZAKUPU;
    IF (ROW_COUNT > 0) THEN
        PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
