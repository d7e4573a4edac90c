-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Serial numbers over documents, batches, recipes and products.

  V_NUMER_SERYJNY_HISTORIA: one row per document line that moved a serial item (a serial number
  other than the built-in "BRAK", key 1): a line that names it in FK_NSR (a draft too, so that a
  receipt being entered shows), or a line without one that moved a batch received under it. PRT_ID
  the line's batch (a receipt line's own, another line's the batch it moved), PRT_ID_ZRODLO the batch
  the goods first came from, FK_ZPRPZ the production item of the serial number (else of the batch),
  STATUS the line's status, FK_NSR the serial number.
  P_NSR_KONFIGURACJA: the serial-number format and starting number of the recipe when it has a
  format, else of the product, else the configuration's format (from 0); "%U" stands for numbers the
  user enters; with no format anywhere an empty one. The product group names no format.
*/

CREATE VIEW V_NUMER_SERYJNY_HISTORIA (ID, FK_DEW, DKM_GRUPA, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_DATA_ZATWIERDZENIA,
    DEW_STATUS, KNT_KOD, FK_MGZ, MGZ_KOD, STATUS, KIERUNEK, PRT_ID, PRT_ID_ZRODLO, ILOSC, FK_ZPRPZ, FK_NSR) AS
SELECT H.DPZ_ID, E.ID, E.RD_DKM_GRUPA, E.KOD, E.DATA_WYSTAWIENIA, CAST(E.DEW_DATA_ZATWIERDZENIA AS DATE), E.STATUS,
    E.KNT_KOD, L.RD_FK_MGZ, M.KOD, L.RD_STATUS, E.RD_DKM_KIERUNEK, P.ID, COALESCE(P.FK_PRT_ZRODLO, P.ID), H.ILOSC,
    COALESCE((SELECT MIN(I.ID) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_NSR = H.FK_NSR), P.FK_PRT_ZPRPZ),
    H.FK_NSR
FROM (
    /* Lines that name the serial number: their own batch on a receipt, else the first batch they moved. */
    SELECT L.ID AS DPZ_ID, L.FK_NSR,
        COALESCE((SELECT MIN(B.ID) FROM PARTIE B WHERE B.FK_PRT_DPZ = L.ID),
                 (SELECT MIN(R.FK_PRT) FROM PARTIE_DPZ R WHERE R.FK_DPZ = L.ID)) AS PRT_ID,
        CAST(L.ILOSC AS NUMERIC(18,4)) AS ILOSC
    FROM DOKUMENTY_POZYCJE L
    WHERE L.FK_NSR > 1
    UNION ALL
    /* Lines without one that moved a batch received under a serial number. The "+ 0" keeps the
       join starting from the serial-numbered receipt lines instead of scanning every batch move. */
    SELECT R.FK_DPZ, Q.FK_NSR, B.ID, R.ILOSC
    FROM DOKUMENTY_POZYCJE Q
    JOIN PARTIE B ON B.FK_PRT_DPZ = Q.ID + 0
    JOIN PARTIE_DPZ R ON R.FK_PRT = B.ID + 0 AND R.FK_DPZ <> Q.ID
    JOIN DOKUMENTY_POZYCJE L ON L.ID = R.FK_DPZ AND L.FK_NSR <= 1
    WHERE Q.FK_NSR > 1) H
JOIN DOKUMENTY_POZYCJE L ON L.ID = H.DPZ_ID
JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW
JOIN MAGAZYNY M ON M.ID = L.RD_FK_MGZ
LEFT JOIN PARTIE P ON P.ID = H.PRT_ID;

SET TERM ^ ;

CREATE PROCEDURE P_NSR_KONFIGURACJA (
    PI_RCP_ID INTEGER,
    PI_PRD_ID INTEGER,
    PI_GPR_ID INTEGER)
RETURNS (
    PO_NSR_FORMAT VARCHAR(100),
    PO_NSR_NUMER_POCZATKOWY INTEGER,
    PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 1;
    SELECT NSR_FORMAT, NSR_NUMER_POCZATKOWY FROM RECEPTURY WHERE ID = :PI_RCP_ID AND TRIM(NSR_FORMAT) <> ''
    INTO :PO_NSR_FORMAT, :PO_NSR_NUMER_POCZATKOWY;
    IF (PO_NSR_FORMAT IS NULL) THEN
        SELECT NSR_FORMAT, NSR_NUMER_POCZATKOWY FROM PRODUKTY WHERE ID = :PI_PRD_ID AND TRIM(NSR_FORMAT) <> ''
        INTO :PO_NSR_FORMAT, :PO_NSR_NUMER_POCZATKOWY;
    IF (PO_NSR_FORMAT IS NULL) THEN
        SELECT FIRST 1 NSR_FORMAT, 0 FROM KONFIGURACJA WHERE TRIM(NSR_FORMAT) <> '' ORDER BY ID
        INTO :PO_NSR_FORMAT, :PO_NSR_NUMER_POCZATKOWY;
    PO_NSR_FORMAT = COALESCE(PO_NSR_FORMAT, '');
    PO_NSR_NUMER_POCZATKOWY = COALESCE(PO_NSR_NUMER_POCZATKOWY, 0);
END^

SET TERM ; ^

COMMIT;
