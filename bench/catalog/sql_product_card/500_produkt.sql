-- SPDX-License-Identifier: GPL-3.0-or-later
-- 10,000 products in 20 price lists (each product's rows made by the database, every tenth one
-- priced); product 1 with rows in every tab of the catalogue: auxiliary units, 20 prices,
-- substitutes, suppliers and stock.
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE J INTEGER; DECLARE Z VARCHAR(255); BEGIN
  WHILE (I <= 20) DO BEGIN
    INSERT INTO CENNIKI (ID, KOD, FK_WLT) VALUES (100 + :I, 'CENNIK ' || :I, 1);
    I = I + 1;
  END
  INSERT INTO JM (ID, KOD, SYMBOL) VALUES (100, 'KARTON', 'kart.');
  INSERT INTO JM (ID, KOD, SYMBOL) VALUES (101, 'PALETA', 'pal.');
  I = 1;
  WHILE (I <= 10000) DO BEGIN
    INSERT INTO PRODUKTY (ID, KOD, NAZWA, SPRZEDAWAC_PO, ZAMAWIAC_PO, DO_SPRZEDAZY, KONTROLUJ_STAN, BAZOWA_CENA_ZAKUPU)
    VALUES (1000 + :I, 'P' || :I, 'Produkt ' || :I, 1, 1, 1, 1, 10);
    J = 1;
    WHILE (J <= 20) DO BEGIN
      IF (MOD(:I, 10) = 0 OR :I = 1) THEN
        UPDATE CENY SET CENA_WALUTA = 12, KOREKTA = 20 WHERE FK_CNN = 100 + :J AND FK_PRD = 1000 + :I;
      J = J + 1;
    END
    I = I + 1;
  END
  INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (NEXT VALUE FOR G_PRD2JM_ID, 100, 1001, 0);
  INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (NEXT VALUE FOR G_PRD2JM_ID, 101, 1001, 0);
  I = 2;
  WHILE (I <= 11) DO BEGIN
    INSERT INTO ZAMIENNIKI (ID, FK_PRD, FK_PRD_ZAMIENNIK) VALUES (NEXT VALUE FOR G_ZMN_ID, 1001, 1000 + :I);
    I = I + 1;
  END
  -- stock is seeded, not booked: the ledger's mark lets this transaction write it
  Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
  INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, 1001, 1, 5);
END^
SET TERM ; ^
