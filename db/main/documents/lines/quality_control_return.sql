-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The return after quality control (db/README.md, "Document corrections"): a new correction of a receipt
  becomes the return of a controlled batch. It reads the quality-control tables
  (production/quality/quality_control.sql) and the batches (stock/batches/batches_serial_numbers.sql), and sorts after
  the corrections (documents/lines/corrections.sql).

  P_DEW_KOREKTA_Z_KONTROLI_JAKOSC  (PI_DEW_ID the new correction, PI_PRT_ID the batch,
                PI_GENERUJ_CALY_ZWROT) the return item of the receipt line that made the batch
                returns the batch's whole remaining quantity (PRT_ILOSC - PRT_ILOSC_MAX) with 1 and
                nothing with 0, the quantity left to the user; the batch's quality-control row (the
                batch's FK_PRT_KJK, else its latest control) names the correction in FK_KJK_DEW.
                Not a draft correction -611; a batch not received on the corrected document, or a
                line without a return item, -242, nothing written. PO_WYNIK the correction.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DEW_KOREKTA_Z_KONTROLI_JAKOSC (PI_DEW_ID INTEGER, PI_PRT_ID INTEGER, PI_GENERUJ_CALY_ZWROT INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
    DECLARE LINIA INTEGER;
    DECLARE POZYCJA INTEGER;
    DECLARE POZOSTALO NUMERIC(18,4);
    DECLARE PRZELICZNIK DOUBLE PRECISION;
    DECLARE KONTROLA INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -611;
    IF (STATUS = 2 OR NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID AND KOREKTA = 1)) THEN
        EXIT;
    PO_WYNIK = 0;
    IF (COALESCE(PI_PRT_ID, 0) = 0) THEN
        EXIT;
    SELECT L.ID, T.PRT_ILOSC - T.PRT_ILOSC_MAX, IIF(L.ILOSC = 0, 1, L.ILOSC_JM / L.ILOSC), T.FK_PRT_KJK
    FROM PARTIE T
    JOIN DOKUMENTY_POZYCJE L ON L.ID = T.FK_PRT_DPZ
    JOIN DOKUMENTY_EWIDENCJA E ON E.ID = :PI_DEW_ID AND E.FK_DEW_KORYGOWANY_ = L.FK_DEW
    WHERE T.ID = :PI_PRT_ID
    INTO :LINIA, :POZOSTALO, :PRZELICZNIK, :KONTROLA;
    SELECT FIRST 1 ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID AND FK_DPZ_ = :LINIA AND KOREKTA = 1
    ORDER BY ID INTO :POZYCJA;
    PO_WYNIK = -242;
    IF (POZYCJA IS NULL) THEN
        EXIT;
    /* One statement each, none of which a check can refuse any more. */
    UPDATE DOKUMENTY_POZYCJE SET ILOSC = -:POZOSTALO, ILOSC_JM = -:POZOSTALO * :PRZELICZNIK
    WHERE ID = :POZYCJA AND COALESCE(:PI_GENERUJ_CALY_ZWROT, 0) = 1;
    UPDATE KONTROLA_JAKOSCI SET FK_KJK_DEW = :PI_DEW_ID
    WHERE ID = COALESCE(:KONTROLA, (SELECT FIRST 1 K.ID FROM KONTROLA_JAKOSCI K WHERE K.FK_PRT = :PI_PRT_ID
                                    ORDER BY K.ID DESC));
    PO_WYNIK = PI_DEW_ID;
END^

SET TERM ; ^

COMMIT;
