-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_transport_views: the kind WZ carried by transport; 100 routes; 100,000 WZ documents
  (keys 100000-199999) on the routes in turn (one in ten without a route), 10 items each
  (1,000,000); 1,000 waybills, each with 200 delivery-list lines planned from every fifth
  item (200,000), one line in ten loaded on
  another item.
*/
UPDATE DOKUMENTY SET TRANSPORT = 1 WHERE KOD = 'WZ';
INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (NEXT VALUE FOR G_TSM_ID, 'B-1', 1);
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 100) DO
    BEGIN
        INSERT INTO TRASY (ID, KOD, OPIS) VALUES (1000 + :I, 'TR-' || LPAD(:I, 3, '0'), 'Trasa ' || :I);
        I = I + 1;
    END
END^

EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
BEGIN
    WHILE (I < 100000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, NUMER, FK_TRS)
        SELECT 100000 + :I, 'WZ/B/' || :I, ID, 1, 1, 1, DATEADD(-MOD(:I, 700) DAY TO CURRENT_DATE), :I + 1,
            IIF(MOD(:I, 10) = 0, 0, 1000 + MOD(:I, 100))
        FROM DOKUMENTY WHERE KOD = 'WZ';
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA)
            VALUES (1000000 + :I * 10 + :J, 100000 + :I, 1, 1, 'P', 1 + :J, 1 + :J, 10);
            J = J + 1;
        END
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE L INTEGER;
BEGIN
    WHILE (I < 1000) DO
    BEGIN
        INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, KOD, STATUS)
        SELECT 5000 + :I, ID, (SELECT MIN(ID) FROM TABOR_SAMOCHODOWY), 1000 + MOD(:I, 100), 1, 'LPR/B/' || :I,
            IIF(MOD(:I, 4) = 0, 3, 1)
        FROM DOKUMENTY WHERE KOD = 'LPR';
        J = 0;
        WHILE (J < 200) DO
        BEGIN
            L = 300000 + :I * 200 + :J;
            INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, ILOSC, FK_LPRSP_DPZ)
            VALUES (:L, 5000 + :I, 1, 1, 1000000 + (:I * 200 + :J) * 5);
            IF (MOD(:J, 10) = 0) THEN
                INSERT INTO LPRSP_2_DPZ (ID, FK_L2D_LPRSP, FK_L2D_DPZ)
                VALUES (:L, :L, 1000000 + (:I * 200 + :J) * 5 + 1);
            J = J + 1;
        END
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;
