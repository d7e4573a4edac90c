-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_vat_postings: 100,000 approved invoices, each posted into the sales or the purchase
  register (alternately) at its position there.
  Keys: document 3,000,000 + n; posting 1,000,000 + n.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE N INTEGER = 0;
    DECLARE FA INTEGER;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FA' INTO :FA;
    WHILE (N < 100000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS)
        VALUES (3000000 + :N, 'FA/V/' || :N, :FA, 1, 1, 1, '2025-01-01', '2025-01-01', 2);
        INSERT INTO KSIEGOWANIE_VAT (ID, FK_RVT, LP, FK_DEW, DATA_KSIEGOWANIA)
        VALUES (1000000 + :N, 1 + MOD(:N, 2), 1 + :N / 2, 3000000 + :N, '2025-01-31');
        N = N + 1;
    END
END^
SET TERM ; ^
COMMIT;
