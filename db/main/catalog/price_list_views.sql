-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The views of price lists (catalog/price_lists.sql), feature modifiers and price groups
  (catalog/price_groups.sql) that show the codes of their currencies (finance/currencies.sql) and base
  products (catalog/products.sql).
*/
/* Price types as text: 0 net, 1 gross. */
CREATE VIEW V_CENNIKI (ID, KOD, FK_WLT, WLT_KOD, WLT_PODSTAWOWA, KOREKTA, BRUTTO, BRUTTO_, DOMYSLNY,
        CENA_AKTUALIZOWANA, ZAOKRAGLENIE, "OFFSET", NIEAKTYWNY) AS
SELECT C.ID, C.KOD, C.FK_WLT, W.KOD, W.PODSTAWOWA, C.KOREKTA, C.BRUTTO,
       CASE C.BRUTTO WHEN 1 THEN 'Brutto' ELSE 'Netto' END,
       C.DOMYSLNY, C.CENA_AKTUALIZOWANA, C.ZAOKRAGLENIE, C."OFFSET", C.NIEAKTYWNY
FROM CENNIKI C
JOIN WALUTY W ON W.ID = C.FK_WLT;

/*
  Feature modifiers on a price list with the variant's base product, the base product's price
  on that price list (0 without one) and the price the modifier gives, by the variant's kind of
  modifier: 0 the base price plus that many per cent, 1 the base price plus the amount, 2 the
  amount itself (a fixed price).
*/
CREATE VIEW V_MODYFIKATORY_CENNIKI (ID, FK_PCC, FK_CNN, KWOTA, CNN_KOD, FK_PRD_BAZOWY, CENA_BAZOWA, CENA, WLT_KOD) AS
SELECT M.ID, M.FK_PCC, M.FK_CNN, M.KWOTA, C.KOD, F.FK_PRD_BAZOWY, COALESCE(B.CENA_WALUTA, 0),
       CAST(CASE F.MODYFIKATOR
                 WHEN 0 THEN CAST(COALESCE(B.CENA_WALUTA, 0) AS DOUBLE PRECISION) * (100 + M.KWOTA) / 100
                 WHEN 2 THEN M.KWOTA
                 ELSE CAST(COALESCE(B.CENA_WALUTA, 0) AS DOUBLE PRECISION) + M.KWOTA END AS NUMERIC(18,6)),
       W.KOD
FROM MODYFIKATORY_CENNIKI M
JOIN CENNIKI C ON C.ID = M.FK_CNN
JOIN WALUTY W ON W.ID = C.FK_WLT
JOIN PRODUKTY_CECHY F ON F.ID = M.FK_PCC
LEFT JOIN CENY B ON B.FK_CNN = M.FK_CNN AND B.FK_PRD = F.FK_PRD_BAZOWY;

/*
  One row per price of a product price group (ID the price's key), in the price list's
  currency and price type. FK_WLT follows the listed columns: the price-group lists read it.
*/
CREATE VIEW V_GRUPY_CENOWE_PRODUKTOW (ID, KOD, FK_PRD, FK_GCNPR, FK_CNN, CENA, CNN_KOD, WLT_KOD, BRUTTO, FK_WLT) AS
SELECT N.ID, G.KOD, G.FK_PRD, G.ID, N.FK_CNN, N.CENA, C.KOD, W.KOD,
       CASE C.BRUTTO WHEN 1 THEN 'Brutto' ELSE 'Netto' END, C.FK_WLT
FROM GRUPY_CENOWE_CENY N
JOIN GRUPY_CENOWE_PRODUKTOW G ON G.ID = N.FK_GCNPR
JOIN CENNIKI C ON C.ID = N.FK_CNN
JOIN WALUTY W ON W.ID = C.FK_WLT;

COMMIT;
