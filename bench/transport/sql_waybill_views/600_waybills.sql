-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_waybill_views: 100,000 waybills (keys 100000-199999), a quarter returned, a quarter on
  the road, the rest in planning; 3 delivery-list lines each (300,000), of which waybill I has
  MOD(I, 3) loaded (a third of the lines), each on its own item of 10,000 issue documents with 10
  items each (100,000 items). The lines of waybills 150000-150009 are also planned from document
  items, so the breakdown view's order-line joins find rows.
*/
INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (NEXT VALUE FOR G_TSM_ID, 'B-1', 1);
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
BEGIN
    WHILE (I < 10000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, NUMER)
        SELECT 100000 + :I, 'WZ/B/' || :I, ID, 1, 1, 1, CURRENT_DATE, :I + 1
        FROM DOKUMENTY WHERE KOD = 'WZ';
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA)
            VALUES (1000000 + :I * 10 + :J, 100000 + :I, 1, 1, 'P', 1, 1, 10);
            J = J + 1;
        END
        I = I + 1;
    END
END^

EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE L INTEGER;
    DECLARE DPZ INTEGER = 1000000;
    DECLARE TSM INTEGER;
    DECLARE DKM INTEGER;
BEGIN
    SELECT MIN(ID) FROM TABOR_SAMOCHODOWY INTO :TSM;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'LPR' INTO :DKM;
    WHILE (I < 100000) DO
    BEGIN
        INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, KOD, STATUS)
        VALUES (100000 + :I, :DKM, :TSM, 1, 1, 'LPR/B/' || :I, DECODE(MOD(:I, 4), 0, 3, 1, 2, 1));
        J = 0;
        WHILE (J < 3) DO
        BEGIN
            L = 1000000 + :I * 3 + :J;
            INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC)
            VALUES (:L, 100000 + :I, 1, 1);
            IF (J < MOD(:I, 3)) THEN
            BEGIN
                INSERT INTO LPRSP_2_DPZ (ID, FK_L2D_LPRSP, FK_L2D_DPZ) VALUES (:L, :L, :DPZ);
                DPZ = DPZ + 1;
            END
            J = J + 1;
        END
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

UPDATE LISTY_PRZEWOZOWE_SPECYFIKACJA SET FK_LPRSP_DPZ = ID - 100000
WHERE FK_LPRSP_LPE BETWEEN 150000 AND 150009;
COMMIT;
