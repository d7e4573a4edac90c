-- SPDX-License-Identifier: GPL-3.0-or-later
-- The demand beside the production's: 500 approved customer orders of 100 open lines each (50,000
-- lines) in the three warehouses, over the 10,000 planned products; with the 50,000 consumption rows
-- 100,000 demand lines. The MRP run reads none of them.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE I INTEGER;
  DECLARE J INTEGER;
  DECLARE R INTEGER;
  DECLARE Z VARCHAR(255);
BEGIN
  Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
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
