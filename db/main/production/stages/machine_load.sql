-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  V_MASZYNY_PRODUKCJA, the production load of maintained objects (machines): one row per object with
  FK_ZPR 0 and nothing produced, so that every object is listed, and one row per production stage
  planned on the object (ETAPY_PRODUKCJI.FK_MSZ) of an item that is not cancelled: FK_ZPR the order,
  ILOSC_PRODUKTOW the item's quantity and NORMA_CZASOWA the time norm of the item's recipe at the
  stage's technology stage (NORMY_CZASOWE, in its own unit) for that quantity, 0 without a norm.
  The list sums both per object over the rows of the chosen order and 0.
*/

CREATE VIEW V_MASZYNY_PRODUKCJA (ID, FK_GPRD, FK_GMS, FK_TMS, KOD, NAZWA, ILOSC_PRODUKTOW, NORMA_CZASOWA,
    FK_ZPR) AS
SELECT M.ID, M.FK_GPRD, M.FK_GMS, M.FK_TMS, M.KOD, M.NAZWA, 0, CAST(0 AS NUMERIC(18,4)), 0
FROM MASZYNY M
UNION ALL
SELECT M.ID, M.FK_GPRD, M.FK_GMS, M.FK_TMS, M.KOD, M.NAZWA, CAST(I.ZPRPZ_ILOSC AS INTEGER),
    CAST(COALESCE(CAST(N.NORMA * I.ZPRPZ_ILOSC AS NUMERIC(18,4)) / NULLIF(R.ILOSC_PRODUKTU, 0), 0)
         AS NUMERIC(18,4)),
    I.FK_ZPR
FROM ETAPY_PRODUKCJI E
JOIN MASZYNY M ON M.ID = E.FK_MSZ
JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = E.FK_ZPRPZ
LEFT JOIN RECEPTURY R ON R.ID = I.FK_ZPRPZ_RCP
LEFT JOIN NORMY_CZASOWE N ON N.FK_RCP = I.FK_ZPRPZ_RCP AND N.FK_TOP = E.FK_EPR_TOP
WHERE I.ANULOWANO = 0;

COMMIT;
