-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_dew_edc's receipts list: 100,000 goods receipts (PZ) of warehouse 10001 over the years
  2021-2025, from the contractors of 500_dane in turn, a tenth of them approved, with notes and
  source-document numbers, each linked to its purchase invoice (FZ, link kind 5, in warehouse
  10002); every hundredth is the receipt of a transfer (link kind 10) whose approved issue makes
  it "in transit".
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE PZ INTEGER;
    DECLARE MM INTEGER;
    DECLARE FZ INTEGER;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'FZ' INTO :FZ;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'PZ' INTO :PZ;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'WZ' INTO :MM;
    WHILE (I < 100000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA,
                                         DATA_EWIDENCJI, STATUS, UWAGI, DOKUMENT_KOD)
        VALUES (1000000 + :I, 'PZ/' || :I, :I, :PZ, 10001, 100000 + MOD(:I * 7, 100000), 1,
                DATEADD(MOD(:I * 37, 1826) DAY TO DATE '2021-01-01'),
                DATEADD(MOD(:I * 37, 1826) DAY TO DATE '2021-01-01'), IIF(MOD(:I, 10) = 0, 2, 1),
                'Uwagi ' || :I, 'FV/' || :I);
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS)
        VALUES (4000000 + :I, 'FZ/' || :I, :I, :FZ, 10002, 100000 + MOD(:I * 7, 100000), 1, DATE '2024-01-01', 1);
        INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA)
        VALUES (5000000 + :I, 1000000 + :I, 4000000 + :I, 5);
        IF (MOD(:I, 100) = 0) THEN
        BEGIN
            INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS)
            VALUES (2000000 + :I, 'MM/' || :I, :I, :MM, 10002, 1, 1, DATE '2024-01-01', 2);
            INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA)
            VALUES (3000000 + :I, 2000000 + :I, 1000000 + :I, 10);
        END
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;
