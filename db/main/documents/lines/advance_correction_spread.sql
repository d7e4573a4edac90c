-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A gross advance spread over the lines of a document in proportion (P_DPZ_ZAL_PROPORCJONALNIE).

  PI_DEW_ID is the advance invoice's correction, or the advance invoice itself, PI_KWOTA_ZALICZKI
  its gross advance (corrected). An advance line carries its gross advance amount in CENA_WALUTA.
  Each issue line (ROZCHODY_BUFOR) of a correction gets as CENA_WALUTA its share of the amount, in
  the proportion of its amount before the correction: the CENA_WALUTA of the item it corrects
  (FK_DPZ_), its own when it names none. An advance invoice without issue lines spreads over its
  own lines, in the proportion of the gross value of the order line each comes from
  (FK_DPZ_ZAMOWIENIE_), its present advance when it names none (P_DPZ_ZAL_LINIE). Lines that all
  weigh 0 share equally. Each share is rounded to the cent and what the rounding leaves goes to the
  line of the largest weight (the first in LP order among equals), so the shares add up exactly to
  the amount. PO_WYNIK 1; -911 an unknown document; -1326 a missing or negative amount or a
  document without lines; nothing is changed on a refusal.
*/

SET TERM ^ ;

/*
  The lines the advance of document PI_DEW_ID is spread over, with their weights: its issue lines
  (ROZCHODY_BUFOR, PO_BUFOR 1) weighing the CENA_WALUTA of the item each corrects, their own when
  they name none; an advance invoice without issue lines, its own lines (PO_BUFOR 0) weighing the
  gross value of the order line each names (FK_DPZ_ZAMOWIENIE_), their own advance when they name none.
*/
CREATE PROCEDURE P_DPZ_ZAL_LINIE (PI_DEW_ID INTEGER)
    RETURNS (PO_BUFOR SMALLINT, PO_ID INTEGER, PO_LP INTEGER, PO_WAGA DOUBLE PRECISION)
AS
BEGIN
    PO_BUFOR = 1;
    FOR SELECT B.ID, B.LP, COALESCE(K.CENA_WALUTA, B.CENA_WALUTA)
        FROM ROZCHODY_BUFOR B LEFT JOIN DOKUMENTY_POZYCJE K ON K.ID = B.FK_DPZ_
        WHERE B.FK_DEW = :PI_DEW_ID INTO :PO_ID, :PO_LP, :PO_WAGA
    DO
        SUSPEND;
    IF (PO_ID IS NOT NULL OR F_DEW_ZALICZKOWA(:PI_DEW_ID) = 0) THEN
        EXIT;
    PO_BUFOR = 0;
    FOR SELECT L.ID, L.LP, COALESCE(Z.RD__WB_WALUTA, L.CENA_WALUTA)
        FROM DOKUMENTY_POZYCJE L LEFT JOIN DOKUMENTY_POZYCJE Z ON Z.ID = L.FK_DPZ_ZAMOWIENIE_
        WHERE L.FK_DEW = :PI_DEW_ID INTO :PO_ID, :PO_LP, :PO_WAGA
    DO
        SUSPEND;
END^

CREATE PROCEDURE P_DPZ_ZAL_PROPORCJONALNIE (PI_DEW_ID INTEGER, PI_KWOTA_ZALICZKI NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE KWOTA NUMERIC(18,2);
    DECLARE SUMA DOUBLE PRECISION;
    DECLARE LINII INTEGER;
    DECLARE ROWNO SMALLINT = 0;
    DECLARE NAJWIEKSZA INTEGER;
    DECLARE BUFOR SMALLINT;
    DECLARE LINIA INTEGER;
    DECLARE WAGA DOUBLE PRECISION;
    DECLARE UDZIAL NUMERIC(18,2);
    DECLARE ROZDANO NUMERIC(18,2) = 0;
    DECLARE PROCEDURE USTAW (PI_BUFOR SMALLINT, PI_ID INTEGER, PI_KWOTA NUMERIC(18,2))
    AS
    BEGIN
        IF (PI_BUFOR = 1) THEN
            UPDATE ROZCHODY_BUFOR SET CENA_WALUTA = :PI_KWOTA WHERE ID = :PI_ID;
        ELSE
            UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = :PI_KWOTA WHERE ID = :PI_ID;
    END
BEGIN
    PO_WYNIK = -911;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (PI_KWOTA_ZALICZKI IS NULL OR PI_KWOTA_ZALICZKI < 0) THEN
        EXIT;
    SELECT SUM(PO_WAGA), COUNT(*), MAX(PO_BUFOR) FROM P_DPZ_ZAL_LINIE(:PI_DEW_ID) INTO :SUMA, :LINII, :BUFOR;
    IF (LINII = 0) THEN
        EXIT;
    KWOTA = ROUND(PI_KWOTA_ZALICZKI, 2);
    IF (COALESCE(SUMA, 0) <= 0) THEN
    BEGIN
        ROWNO = 1;
        SUMA = LINII;
    END
    SELECT FIRST 1 PO_ID FROM P_DPZ_ZAL_LINIE(:PI_DEW_ID)
    ORDER BY IIF(:ROWNO = 1, 1, PO_WAGA) DESC, PO_LP, PO_ID INTO :NAJWIEKSZA;
    FOR SELECT PO_ID, IIF(:ROWNO = 1, 1, PO_WAGA) FROM P_DPZ_ZAL_LINIE(:PI_DEW_ID)
        WHERE PO_ID <> :NAJWIEKSZA INTO :LINIA, :WAGA
    DO
    BEGIN
        UDZIAL = ROUND(CAST(CAST(KWOTA AS DOUBLE PRECISION) * WAGA / SUMA AS NUMERIC(18,6)), 2);
        EXECUTE PROCEDURE USTAW(:BUFOR, :LINIA, :UDZIAL);
        ROZDANO = ROZDANO + UDZIAL;
    END
    EXECUTE PROCEDURE USTAW(:BUFOR, :NAJWIEKSZA, :KWOTA - :ROZDANO);
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
