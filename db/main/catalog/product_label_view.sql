-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The product label view over the product view (catalog/product_view.sql), production orders
  (production/orders/orders.sql), recipes (production/recipes/recipes.sql) and serial numbers
  (stock/batches/batches_serial_numbers.sql): one row per product, so that a label print selects by product key.
  The order columns are those of the product's newest production-order item (the greatest key among the
  items whose recipe is of the product), with that item's batch number; the serial number is the
  product's newest one (the greatest key). Without either the columns are empty.
*/
CREATE VIEW V_PRD_ETYKIETA (ID, KOD, NAZWA, GRUPA, GRUPA_PRODUKCYJNA, JM_SYMBOL, KOD_KRESKOWY, NR_KATALOGOWY,
        NR_HANDLOWY, KOD_U_DOSTAWCY, PKWIU, KOD_CN, STAN_MIN, STAN_MAX, BAZOWA_CENA_ZAKUPU, MARZA_MINIMALNA,
        KRAJ_POCHODZENIA, OPIS, KNT_KOD_DOSTAWCY, KNT_NAZWA_DOSTAWCY, ZPR_ID, ZPR_KOD, ZPR_NUMER_WEWNETRZNY,
        ZPRPZ_NUMER_PARTII, NSR_NUMER_SERYJNY) AS
SELECT P.ID, P.KOD, P.NAZWA, P.GRUPA, P.GRUPA_PRODUKCYJNA, P.JM_SYMBOL, P.KOD_KRESKOWY, P.NR_KATALOGOWY,
       P.NR_HANDLOWY, P.KOD_U_DOSTAWCY, P.PKWIU, P.KOD_CN, P.STAN_MIN, P.STAN_MAX, P.BAZOWA_CENA_ZAKUPU,
       P.MARZA_MINIMALNA, P.KRAJ_POCHODZENIA, P.OPIS, P.KNT_KOD_DOSTAWCY, P.KNT_NAZWA_DOSTAWCY, Z.ID,
       Z.KOD, Z.NUMER_WEWNETRZNY, ZP.NUMER_PARTII, N.NUMER_SERYJNY
FROM V_PRODUKTY P
LEFT JOIN ZLECENIE_PRODUKCYJNE_POZYCJE ZP ON ZP.ID = (
    SELECT MAX(I.ID) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I JOIN RECEPTURY R ON R.ID = I.FK_ZPRPZ_RCP WHERE R.FK_PRD = P.ID)
LEFT JOIN ZLECENIE_PRODUKCYJNE Z ON Z.ID = ZP.FK_ZPR
LEFT JOIN NUMERY_SERYJNE N ON N.ID = (SELECT MAX(S.ID) FROM NUMERY_SERYJNE S WHERE S.FK_PRD = P.ID);

COMMIT;
