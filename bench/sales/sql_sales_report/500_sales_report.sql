-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_sales_report: 20,000 approved invoices of January 2025, each with 10 lines (200,000 sold
  items) of 400 products in 4 warehouse groups, bought by 500 buyers; purchase prices below and
  above the sales prices.
  Keys: groups 900,001..900,004; products 900,001..900,400; buyers 900,001..900,500;
  documents 4,000,000 + n; lines 6,000,000 + 10n + l.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE N INTEGER = 0;
    DECLARE L INTEGER;
    DECLARE FA INTEGER;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FA' INTO :FA;
    /* The lines go straight onto approved documents, as the ledger's own writes do. */
    RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    WHILE (N < 4) DO
    BEGIN
        INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (900001 + :N, 'GB' || :N);
        N = N + 1;
    END
    N = 0;
    WHILE (N < 400) DO
    BEGIN
        INSERT INTO PRODUKTY (ID, KOD, NAZWA, OPIS, FK_GPU)
        VALUES (900001 + :N, 'PRD' || LPAD(:N, 4, '0'), 'Wyrób numer ' || :N, 'Opis wyrobu ' || :N,
            900001 + MOD(:N, 4));
        N = N + 1;
    END
    N = 0;
    WHILE (N < 500) DO
    BEGIN
        INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (900001 + :N, 'KB' || LPAD(:N, 4, '0'),
            'Nabywca numer ' || :N || ' sp. z o.o.');
        N = N + 1;
    END
    N = 0;
    WHILE (N < 20000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, DATA_WYSTAWIENIA,
            DATA_EWIDENCJI, STATUS)
        VALUES (4000000 + :N, 'FR/' || :N || '/2025', :FA, 1, 900001 + MOD(:N, 500), 1, 1,
            DATEADD(MOD(:N, 28) DAY TO DATE '2025-01-01'), DATEADD(MOD(:N, 28) DAY TO DATE '2025-01-01'), 2);
        L = 0;
        WHILE (L < 10) DO
        BEGIN
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA,
                CENA_ZAKUPU, LP)
            VALUES (6000000 + 10 * :N + :L, 4000000 + :N, 900001 + MOD(:N * 7 + :L * 13, 400), 1,
                'PRD' || LPAD(MOD(:N * 7 + :L * 13, 400), 4, '0'), 1 + MOD(:N + :L, 5), 1 + MOD(:N + :L, 5),
                10 + MOD(:N, 90), 8 + MOD(:L * 11, 90), :L + 1);
            L = L + 1;
        END
        N = N + 1;
    END
END^
SET TERM ; ^
COMMIT;
