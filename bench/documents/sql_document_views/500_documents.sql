-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_document_views: 1,000 products and 100,000 approved documents of the kinds FA, WZ, PZ
  and FZ in turn, issued and sold over the five years 2021-2025, each with 10 lines (1,000,000 lines)
  of products spread so that every product has 10,000 lines, a quarter of them on sales invoices;
  then 75,000 more approved sales invoices of 10 lines over the same years (purchase prices 0, 5 and
  10, a fifth of the lines discounted), so that the sales lines number 1,000,000, some 16,700 a month.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 1000) DO
    BEGIN
        INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (20000 + :I, 'B-' || :I, 'Produkt ' || :I);
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE K INTEGER;
    DECLARE FA INTEGER;
    DECLARE WZ INTEGER;
    DECLARE PZ INTEGER;
    DECLARE FZ INTEGER;
    DECLARE Z VARCHAR(255);
BEGIN
    /* Lines join approved documents as the ledger writes them: under its mark. */
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FA' INTO :FA;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ' INTO :WZ;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ' INTO :PZ;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ' INTO :FZ;
    WHILE (I < 175000) DO
    BEGIN
        K = IIF(:I < 100000, DECODE(MOD(:I, 4), 0, :FA, 1, :WZ, 2, :PZ, :FZ), :FA);
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA,
            DATA_EWIDENCJI, STATUS)
        VALUES (100000 + :I, 'B/' || :I, :I, :K, 1, 1, 1, DATEADD(MOD(:I * 37, 1826) DAY TO DATE '2021-01-01'),
            DATEADD(MOD(:I * 37, 1826) DAY TO DATE '2021-01-01'), 2);
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA,
                CENA_ZAKUPU, RABAT, LP)
            VALUES (NEXT VALUE FOR G_DPZ_ID, 100000 + :I, 20000 + MOD(:I / 4 + :J * 100, 1000), 1, 'B', 2, 2,
                12.5, IIF(:I < 100000, 10, MOD(:J, 3) * 5), IIF(:I >= 100000 AND MOD(:I + :J, 5) = 0, -10, 0), :J + 1);
            J = J + 1;
        END
        I = I + 1;
    END
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
END^
SET TERM ; ^
COMMIT;

