-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_order_lists: 500 products and 100,000 customer orders (kind ZO) over 2024, each of 5
  lines (500,000 lines); every tenth order archived (ARC), every hundredth a system one (SST), every
  third a draft, the others approved; the first line of every second order realised.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 500) DO
    BEGIN
        INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (40000 + :I, 'L-' || :I, 'Produkt ' || :I);
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE ZO INTEGER;
    DECLARE Z VARCHAR(255);
BEGIN
    /* Lines join approved documents as the ledger writes them: under its mark. */
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO' INTO :ZO;
    WHILE (I < 100000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS,
            DEW_STATUS)
        VALUES (400000 + :I, 'L/' || :I, :I, :ZO, 1, 1, 1, DATEADD(MOD(:I * 37, 366) DAY TO DATE '2024-01-01'),
            IIF(MOD(:I, 3) = 0, 1, 2), IIF(MOD(:I, 100) = 0, 'SST', IIF(MOD(:I, 10) = 0, 'ARC', 'NZN')));
        J = 0;
        WHILE (J < 5) DO
        BEGIN
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, LP,
                RD_ILOSC_ZREALIZOWANA)
            VALUES (NEXT VALUE FOR G_DPZ_ID, 400000 + :I, 40000 + MOD(:I + :J * 100, 500), 1, 'L', 3, 3, 12.5, :J + 1,
                IIF(:J = 0 AND MOD(:I, 2) = 0, 3, 0));
            J = J + 1;
        END
        I = I + 1;
    END
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
END^
SET TERM ; ^
COMMIT;
