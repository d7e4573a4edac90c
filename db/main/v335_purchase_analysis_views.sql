-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The delivery pivot's rows (V_DPZ_DS_PV): one row per line of a warehouse receipt of the purchase
  kinds (document group 0, direction 1, kind group 1 "Przyjęcia i zakupy": PZ, PKA) with its
  document's dates, series, warehouse and status, the supplier (the contractor as it stands now),
  the product with its warehouse group and production group, the line's quantity, purchase price
  and value (quantity times price, rounded to grosze). Corrections of such receipts are lines like
  any other: their signed quantities net the deliveries.
*/

CREATE VIEW V_DPZ_DS_PV (ID, DATA_WYSTAWIENIA, DATA_PRZYJECIA, PRD_KOD, PRD_NAZWA, CENA_ZAKUPU, ILOSC, WARTOSC,
    DKM_SYGNATURA, KNT_KOD, DEW_SERIA, DEW_FK_MGZ, GPRUZ_KOD, KPR_SYMBOL, DEW_STATUS, KNT_NAZWA) AS
SELECT L.ID, E.DATA_WYSTAWIENIA, E.DATA_EWIDENCJI, P.KOD, P.NAZWA, L.CENA_ZAKUPU, CAST(L.ILOSC AS NUMERIC(18,4)),
       CAST(ROUND(L.ILOSC * L.CENA_ZAKUPU, 2) AS NUMERIC(18,2)), D.SYGNATURA, K.KOD, E.SERIA, E.FK_MGZ, G.KOD,
       C.SYMBOL, E.STATUS, K.NAZWA
FROM DOKUMENTY_POZYCJE L
JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW
JOIN DOKUMENTY D ON D.ID = E.FK_DKM
JOIN PRODUKTY P ON P.ID = L.FK_PRD
LEFT JOIN KONTRAHENCI K ON K.ID = E.FK_KNT
LEFT JOIN GRUPY_PRODUKTOW_UZYTKOWNIKA G ON G.ID = P.FK_GPU
LEFT JOIN KATEGORIE_PRODUKTOW C ON C.ID = P.FK_KPR
WHERE E.RD_DKM_GRUPA = 0 AND E.RD_DKM_KIERUNEK = 1 AND D.FK_DKM_DGR = 1;

COMMIT;
