-- SPDX-License-Identifier: GPL-3.0-or-later
-- The MRP run's world: 12,000 products in six levels, each of the top five levels made by one
-- production item from five products of the level below (10,000 items in 1,000 orders, 50,000
-- consumption rows, 10,000 planned products), stock of every planned product in three warehouses,
-- 5,000 open lines of 500 approved supplier orders, all within January 2027; 50,000 lines of 500
-- approved customer orders beside them.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE I INTEGER;
  DECLARE J INTEGER;
  DECLARE R INTEGER;
  DECLARE Z VARCHAR(255);
BEGIN
  Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
  INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (101, 'MRP-1', 'MR1');
  INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (102, 'MRP-2', 'MR2');
  INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (103, 'MRP-3', 'MR3');
  -- Products 100001 .. 112000: level = (I - 1) / 2000; the planned ones have stock, sizes and lead times.
  I = 1;
  WHILE (I <= 12000) DO BEGIN
    INSERT INTO PRODUKTY (ID, KOD, STAN_MIN, MINIMALNA_WIELKOSC_DOSTAWY, ZAMAWIAC_PO, CZAS_REALIZACJI_DOSTAWY)
    VALUES (100000 + :I, 'MRP' || :I, MOD(:I, 4) * 5, MOD(:I, 5) * 10, MOD(:I, 3) * 6, MOD(:I, 3));
    IF (I > 2000) THEN BEGIN
      J = 1;
      WHILE (J <= 3) DO BEGIN
        INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, 100000 + :I, 100 + :J,
          MOD(:I * 7 + :J, 40));
        J = J + 1;
      END
    END
    I = I + 1;
  END
  -- 1,000 orders at status 1 in the three warehouses, ending on a day of January.
  I = 1;
  WHILE (I <= 1000) DO BEGIN
    INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, PLANOWANA_DATA_ROZPOCZECIA,
      PLANOWANA_DATA_ZAKONCZENIA)
    SELECT 100000 + :I, 101 + MOD(:I, 3), ID, 1, 'ZP-MRP-' || :I, 1, DATEADD(MOD(:I, 25) DAY TO DATE '2027-01-01'),
           DATEADD(MOD(:I, 25) + 5 DAY TO DATE '2027-01-01')
    FROM DOKUMENTY WHERE KOD = 'ZPR';
    I = I + 1;
  END
  -- Products 1 .. 10,000 of the top five levels: a recipe of five components of the level below, an
  -- item of ten orders' worth and its consumption rows.
  I = 1;
  WHILE (I <= 10000) DO BEGIN
    INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (100000 + :I, 1, 100000 + :I);
    INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, FK_ZPRPZ_RCP,
      ZPRPZ_ILOSC_WYPRODUKOWANA)
    VALUES (100000 + :I, 100001 + MOD(:I, 1000), 'P', 10, 1, 100000 + :I, 0);
    J = 0;
    WHILE (J < 5) DO BEGIN
      R = 100000 + :I * 10 + :J;
      INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC)
      VALUES (:R, 100000 + :I, 100000 + 2000 * (1 + (:I - 1) / 2000) + MOD(:I * 5 + :J, 2000) + 1, 1);
      INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, ILOSC_ZUZYTA)
      VALUES (:R, 100000 + :I, :R, 1 + MOD(:I + :J, 9));
      J = J + 1;
    END
    I = I + 1;
  END
  -- 500 approved supplier orders of ten open lines each, due on a day of January.
  I = 1;
  WHILE (I <= 500) DO BEGIN
    INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA)
    SELECT 100000 + :I, 'ZD/MRP/' || :I, ID, 101, 1, 1, '2026-12-01' FROM DOKUMENTY WHERE KOD = 'ZD';
    SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(100000 + :I) INTO :R;
    UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = 100000 + :I;
    J = 1;
    WHILE (J <= 10) DO BEGIN
      INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, RD_ILOSC_ZREALIZOWANA,
        TERMIN_REALIZACJI)
      VALUES (NEXT VALUE FOR G_DPZ_ID, 100000 + :I, 102001 + MOD(:I * 10 + :J, 10000), 1, 'P', 20, 20, 5,
        DATEADD(MOD(:I + :J, 31) DAY TO DATE '2027-01-01'));
      J = J + 1;
    END
    I = I + 1;
  END
  -- Beside the production's demand: 500 approved customer orders of 100 open lines each (50,000
  -- lines) in the three warehouses over the planned products; with the consumption rows 100,000
  -- demand lines. The MRP run reads none of them.
  I = 1;
  WHILE (I <= 500) DO BEGIN
    INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, TYDZIEN)
    SELECT 110000 + :I, 'ZO/MRP/' || :I, ID, 101 + MOD(:I, 3), 1, 1, '2026-12-01', 1 + MOD(:I, 8)
    FROM DOKUMENTY WHERE KOD = 'ZO';
    SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(110000 + :I) INTO :R;
    UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = 110000 + :I;
    J = 1;
    WHILE (J <= 100) DO BEGIN
      INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, RD_ILOSC_ZREALIZOWANA)
      VALUES (NEXT VALUE FOR G_DPZ_ID, 110000 + :I, 102001 + MOD(:I * 100 + :J, 10000), 1, 'P', 3, 3, 0);
      J = J + 1;
    END
    I = I + 1;
  END
END^
SET TERM ; ^
COMMIT;
