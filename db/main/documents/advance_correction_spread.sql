-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The corrected advance of a whole invoice spread over its lines (P_DPZ_ZAL_PROPORCJONALNIE).

  PI_DEW_ID is the advance invoice's correction, PI_KWOTA_ZALICZKI its corrected gross advance. An
  advance line carries its gross advance amount in CENA_WALUTA; each issue line (ROZCHODY_BUFOR) of
  the document gets as CENA_WALUTA its share of the amount, in the proportion of its amount before
  the correction: the CENA_WALUTA of the item it corrects (FK_DPZ_), its own when it names none;
  lines that all weigh 0 share equally. Each share is rounded to the cent and what the rounding
  leaves goes to the line of the largest weight (the first in LP order among equals), so the
  shares add up exactly to the amount. PO_WYNIK 1; -911 an unknown document; -1326 a missing or
  negative amount or a document without lines; nothing is changed on a refusal.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DPZ_ZAL_PROPORCJONALNIE (PI_DEW_ID INTEGER, PI_KWOTA_ZALICZKI NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE KWOTA NUMERIC(18,2);
    DECLARE SUMA DOUBLE PRECISION;
    DECLARE ROWNO SMALLINT = 0;
    DECLARE NAJWIEKSZA INTEGER;
    DECLARE RBF_ID INTEGER;
    DECLARE WAGA DOUBLE PRECISION;
    DECLARE UDZIAL NUMERIC(18,2);
    DECLARE ROZDANO NUMERIC(18,2) = 0;
BEGIN
    PO_WYNIK = -911;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (PI_KWOTA_ZALICZKI IS NULL OR PI_KWOTA_ZALICZKI < 0) THEN
        EXIT;
    IF (NOT EXISTS (SELECT 1 FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID)) THEN
        EXIT;
    KWOTA = ROUND(PI_KWOTA_ZALICZKI, 2);
    SELECT SUM(COALESCE(K.CENA_WALUTA, B.CENA_WALUTA))
    FROM ROZCHODY_BUFOR B LEFT JOIN DOKUMENTY_POZYCJE K ON K.ID = B.FK_DPZ_
    WHERE B.FK_DEW = :PI_DEW_ID INTO :SUMA;
    IF (COALESCE(SUMA, 0) <= 0) THEN
    BEGIN
        ROWNO = 1;
        SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE FK_DEW = :PI_DEW_ID INTO :SUMA;
    END
    SELECT FIRST 1 B.ID FROM ROZCHODY_BUFOR B LEFT JOIN DOKUMENTY_POZYCJE K ON K.ID = B.FK_DPZ_
    WHERE B.FK_DEW = :PI_DEW_ID
    ORDER BY IIF(:ROWNO = 1, 1, COALESCE(K.CENA_WALUTA, B.CENA_WALUTA)) DESC, B.LP, B.ID INTO :NAJWIEKSZA;
    FOR SELECT B.ID, IIF(:ROWNO = 1, 1, COALESCE(K.CENA_WALUTA, B.CENA_WALUTA))
        FROM ROZCHODY_BUFOR B LEFT JOIN DOKUMENTY_POZYCJE K ON K.ID = B.FK_DPZ_
        WHERE B.FK_DEW = :PI_DEW_ID AND B.ID <> :NAJWIEKSZA
        INTO :RBF_ID, :WAGA
    DO
    BEGIN
        UDZIAL = ROUND(CAST(CAST(KWOTA AS DOUBLE PRECISION) * WAGA / SUMA AS NUMERIC(18,6)), 2);
        UPDATE ROZCHODY_BUFOR SET CENA_WALUTA = :UDZIAL WHERE ID = :RBF_ID;
        ROZDANO = ROZDANO + UDZIAL;
    END
    UPDATE ROZCHODY_BUFOR SET CENA_WALUTA = :KWOTA - :ROZDANO WHERE ID = :NAJWIEKSZA;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
