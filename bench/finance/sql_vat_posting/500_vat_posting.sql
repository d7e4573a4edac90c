-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_vat_posting: 200,000 approved documents over ten months of 2025 (20,000 a month) of
  four kinds that enter a VAT register (FA, KFA and PA sales, FZ purchases received three days
  after issue), numbered within each kind; May is posted already.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE K INTEGER;
    DECLARE FA INTEGER;
    DECLARE KFA INTEGER;
    DECLARE PA INTEGER;
    DECLARE FZ INTEGER;
    DECLARE DZIEN DATE;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FA' INTO :FA;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'KFA' INTO :KFA;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'PA' INTO :PA;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ' INTO :FZ;
    WHILE (I < 200000) DO
    BEGIN
        K = DECODE(MOD(:I, 4), 0, :FA, 1, :KFA, 2, :PA, :FZ);
        DZIEN = DATEADD(MOD(:I / 4, 28) DAY TO DATEADD(:I / 20000 MONTH TO DATE '2025-01-01'));
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA,
                                         DOKUMENT_DATA_WPLYWU, STATUS)
        VALUES (1000000 + :I, 'V/' || :I, :I / 4 + 1, :K, 1, 1, 1, :DZIEN,
                IIF(:K = :FZ, DATEADD(3 DAY TO :DZIEN), NULL), 2);
        I = I + 1;
    END
END^
SET TERM ; ^
ALTER SEQUENCE G_DEW_ID RESTART WITH 2000000;
COMMIT;
EXECUTE PROCEDURE P_KSG_KSIEGUJ('2025-05-01', '2025-05-31', 1);
COMMIT;
