-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_vat_export: 20,000 approved invoices of January 2025, sales and purchases alternately,
  each with two VAT rows (23 % and 8 %) in the register.
  Keys: document 3,000,000 + n; VAT rows 5,000,000 + 2n and + 2n + 1. Written under the valuation's
  mark, as the register rows of an approved document are (finance/closed_records.sql).
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE N INTEGER = 0;
    DECLARE FA INTEGER;
    DECLARE FZ INTEGER;
BEGIN
    RDB$SET_CONTEXT('USER_TRANSACTION', 'DVT_WARTOSC', '1');
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FA' INTO :FA;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ' INTO :FZ;
    WHILE (N < 20000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, DATA_WYSTAWIENIA,
            DATA_EWIDENCJI, DOKUMENT_DATA_WPLYWU, TERMIN_ZAPLATY, STATUS, KNT_KOD, KNT_NAZWA, KNT_ULICA, KNT_KODP,
            KNT_MIASTO, KNT_NIP)
        VALUES (3000000 + :N, 'FV/' || :N || '/2025', IIF(MOD(:N, 2) = 0, :FA, :FZ), 1, 1, 1, 1,
            DATEADD(MOD(:N, 28) DAY TO DATE '2025-01-01'), DATEADD(MOD(:N, 28) DAY TO DATE '2025-01-01'),
            DATEADD(MOD(:N, 28) DAY TO DATE '2025-01-01'), DATEADD(MOD(:N, 28) + 14 DAY TO DATE '2025-01-01'), 2,
            'K' || MOD(:N, 500), 'Kontrahent numer ' || MOD(:N, 500) || ' sp. z o.o.', 'ul. Długa ' || MOD(:N, 90),
            '00-' || LPAD(MOD(:N, 999), 3, '0'), 'Warszawa', '525' || LPAD(:N, 7, '0'));
        INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, REJESTR, WARTOSC_NETTO, WARTOSC_VAT,
            WARTOSC_BRUTTO)
        VALUES (5000000 + 2 * :N, 3000000 + :N, 1, '23%', 1, 1, 100 + MOD(:N, 100), 23, 123 + MOD(:N, 100));
        INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, REJESTR, WARTOSC_NETTO, WARTOSC_VAT,
            WARTOSC_BRUTTO)
        VALUES (5000000 + 2 * :N + 1, 3000000 + :N, 2, '8%', 1, 1, 50, 4, 54);
        N = N + 1;
    END
END^
SET TERM ; ^
COMMIT;
