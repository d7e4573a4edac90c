-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  V_ZSR_ZM: the consumption rows of a customer order's production items with what the recipe
  formulas need to recompute them (the order items' formula update reads it by FK_DEW).
  One row per consumption row (ID its key) whose item is known. FK_SRC, WZOR, UZYJ_WZOR the row's
  recipe component; RCP_ID, RCP_ILOSC_PRODUKTU, FK_PRD, PRD_KOD the component's recipe and its product;
  ZPRPZ_ILOSC the item's quantity; FK_DEW the customer order, the item's own (FK_ZPRPZ_DEW_ZAMOWIENIE)
  else its serial number's. ZM1_WARTOSC..ZM10_WARTOSC the variable values of the order item: the variant
  (PRODUKTY_EGZEMPLARZE, its first by key) of the product of the order line whose detail the item's
  serial number names, else of the item's own product.
*/

CREATE VIEW V_ZSR_ZM (ID, FK_SRC, WZOR, UZYJ_WZOR, ZM1_WARTOSC, ZM2_WARTOSC, ZM3_WARTOSC, ZM4_WARTOSC, ZM5_WARTOSC,
    ZM6_WARTOSC, ZM7_WARTOSC, ZM8_WARTOSC, ZM9_WARTOSC, ZM10_WARTOSC, PRD_KOD, FK_PRD, ZPRPZ_ILOSC, FK_DEW, RCP_ID,
    RCP_ILOSC_PRODUKTU) AS
SELECT Z.ID, Z.FK_ZSR_SRC, S.WZOR, S.UZYJ_WZOR, E.ZM1_WARTOSC, E.ZM2_WARTOSC, E.ZM3_WARTOSC, E.ZM4_WARTOSC,
       E.ZM5_WARTOSC, E.ZM6_WARTOSC, E.ZM7_WARTOSC, E.ZM8_WARTOSC, E.ZM9_WARTOSC, E.ZM10_WARTOSC, P.KOD, P.ID,
       I.ZPRPZ_ILOSC, COALESCE(NULLIF(I.FK_ZPRPZ_DEW_ZAMOWIENIE, 0), NULLIF(N.FK_DEW_ZAMOWIENIE, 0)), R.ID,
       R.ILOSC_PRODUKTU
FROM ZUZYCIE_SUROWCOW Z
JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = Z.FK_ZSR_ZPRPZ
LEFT JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR AND I.FK_NSR > 0
LEFT JOIN ZAMOWIENIA_SZCZEGOLY D ON D.ID = N.FK_ZSZ
LEFT JOIN DOKUMENTY_POZYCJE L ON L.ID = D.FK_DPZ
LEFT JOIN RECEPTURY IR ON IR.ID = I.FK_ZPRPZ_RCP
LEFT JOIN PRODUKTY_EGZEMPLARZE E ON E.ID = (SELECT MIN(X.ID) FROM PRODUKTY_EGZEMPLARZE X
                                            WHERE X.FK_PRD_EGZEMPLARZ = COALESCE(L.FK_PRD, IR.FK_PRD, N.FK_PRD))
LEFT JOIN SKLADNIKI_RECEPTURY S ON S.ID = Z.FK_ZSR_SRC
LEFT JOIN RECEPTURY R ON R.ID = S.FK_RCP
LEFT JOIN PRODUKTY P ON P.ID = R.FK_PRD;

COMMIT;
