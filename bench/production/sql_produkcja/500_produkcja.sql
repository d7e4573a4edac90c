-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_produkcja: 100 materials, a recipe with one component of each; 100 production orders
  (states 0, 1 and none in turn) with 10,000 items (being planned or in production), each using the
  100 materials but only 10 of them (100,000 consumption rows); an approved receipt whose 1,000 lines
  took in 100,000 batches, every other one under quality control and every fifth of those with a
  started or finished control. Beside them 1,000 finished orders of 100 finished items each (100,000
  items of the recipe's product, finished on the days of March 2026 in turn), every item with five
  stages of which the first is finished.
  For the planning: a technology of five stages with time norms, 500 serial numbers each with an
  unattached item of 2 (four components, each with its line of an RPR document), an empty order at 1
  (9300) to attach them to, and an order at 1 with 200 items at 1 (9301) to approve.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 100) DO
    BEGIN
        INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLA_JAKOSCI) VALUES (9200 + :I, 'BENCH-SUR-' || :I, 'Surowiec', 1);
        I = I + 1;
    END
END^
SET TERM ; ^
INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (9200, 1, 9200, 'BENCH-RCP');
INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC)
SELECT ID, 9200, ID, 1 FROM PRODUKTY WHERE ID BETWEEN 9200 AND 9299;
INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA)
SELECT 9200, 'BENCH/PZ', ID, 1, 1, 1, '2026-03-01' FROM DOKUMENTY WHERE KOD = 'PZ';
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE ZPR INTEGER;
    DECLARE ITEM INTEGER;
    DECLARE DKM INTEGER;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR' INTO :DKM;
    WHILE (I < 100) DO
    BEGIN
        ZPR = NEXT VALUE FOR G_ZPR_ID;
        INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, PLANOWANA_DATA_ROZPOCZECIA,
                                          PLANOWANA_DATA_ZAKONCZENIA)
        VALUES (:ZPR, 1, :DKM, 1, 'BENCH-ZP-' || :I, MOD(:I, 2), DATEADD(:I DAY TO DATE '2026-04-01'),
                DATEADD(:I + 10 DAY TO DATE '2026-04-01'));
        J = 0;
        WHILE (J < 100) DO
        BEGIN
            ITEM = NEXT VALUE FOR G_ZPRPZ_ID;
            INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, FK_ZPRPZ_RCP)
            VALUES (:ITEM, IIF(MOD(:I, 3) = 2, NULL, :ZPR), 'B', 10, 1 + MOD(:J, 2), 9200);
            INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, ILOSC_ZUZYTA)
            SELECT NEXT VALUE FOR G_ZSR_ID, :ITEM, ID, 2 FROM SKLADNIKI_RECEPTURY
            WHERE FK_RCP = 9200 AND MOD(ID, 10) = MOD(:J, 10);
            J = J + 1;
        END
        I = I + 1;
    END
END^

EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE PRT INTEGER;
BEGIN
    WHILE (I < 1000) DO
    BEGIN
        DPZ = NEXT VALUE FOR G_DPZ_ID;
        INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_ZAKUPU)
        VALUES (:DPZ, 9200, 9200 + MOD(:I, 100), 1, 'BENCH', 100, 100, 3);
        J = 0;
        WHILE (J < 100) DO
        BEGIN
            PRT = NEXT VALUE FOR G_PRT_ID;
            INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC, FK_PRT_DPZ, KONTROLA_JAKOSCI)
            VALUES (:PRT, 'BP-' || :I || '-' || :J, 9200 + MOD(:I, 100), 1, :DPZ, MOD(:J, 2));
            IF (MOD(:J, 10) = 1) THEN
                INSERT INTO KONTROLA_JAKOSCI (FK_UZT, FK_PRT, KJK_STATUS) VALUES (0, :PRT, MOD(:I, 2));
            J = J + 1;
        END
        I = I + 1;
    END
END^

-- Approved as the ledger lets it: its posting (the materials are not stock-kept) opens the change.
EXECUTE BLOCK AS
    DECLARE R INTEGER;
BEGIN
    SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(9200) INTO :R;
    UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = 9200;
END^
SET TERM ; ^
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE K INTEGER;
    DECLARE ZPR INTEGER;
    DECLARE ITEM INTEGER;
    DECLARE DKM INTEGER;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR' INTO :DKM;
    WHILE (I < 1000) DO
    BEGIN
        ZPR = NEXT VALUE FOR G_ZPR_ID;
        INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS)
        VALUES (:ZPR, 1, :DKM, 1, 'BENCH-ZK-' || :I, 3);
        J = 0;
        WHILE (J < 100) DO
        BEGIN
            ITEM = NEXT VALUE FOR G_ZPRPZ_ID;
            INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, FK_ZPRPZ_RCP,
                                                      DATA_ROZPOCZECIA, DATA_ZAKONCZENIA)
            VALUES (:ITEM, :ZPR, 'BK', 5, 3 + MOD(:J, 2), 9200, DATE '2026-03-01',
                    DATEADD(MOD(:I * 100 + :J, 31) DAY TO DATE '2026-03-01'));
            K = 1;
            WHILE (K <= 5) DO
            BEGIN
                INSERT INTO ETAPY_PRODUKCJI (FK_ZPRPZ, FK_OTC, KOD, LP, ROZPOCZETY, ZAKONCZONY, ILOSC_ZAKONCZONA)
                VALUES (:ITEM, 1, 'BENCH-E-' || :K, :K, IIF(:K = 1, 1, 0), IIF(:K = 1, 1, 0), IIF(:K = 1, 5, 0));
                K = K + 1;
            END
            J = J + 1;
        END
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

/* A technology of 500 stages (93001..93500 in that order) with 700 links: each stage after the one
   before it, and stages 8..208 also after the stage seven places before. */
INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (9300, 1, 'BENCH-TPR');
COMMIT;
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 1;
BEGIN
    WHILE (I <= 500) DO
    BEGIN
        INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, KOLEJNOSC)
        VALUES (93000 + :I, 9300, 1, 'ETAP-' || :I, :I);
        I = I + 1;
    END
    I = 2;
    WHILE (I <= 500) DO
    BEGIN
        INSERT INTO OPERACJE_POWIAZANIA (FK_OPW_TOP, FK_OPW_TOP_POPRZEDNIK) VALUES (93000 + :I, 92999 + :I);
        IF (I BETWEEN 8 AND 208) THEN
            INSERT INTO OPERACJE_POWIAZANIA (FK_OPW_TOP, FK_OPW_TOP_POPRZEDNIK) VALUES (93000 + :I, 92993 + :I);
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE K INTEGER;
    DECLARE ITEM INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE DKM INTEGER;
BEGIN
    INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (9300, 'BENCH-MIN', 'm', 60);
    INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (9310, 1, 'BENCH-TPR-5');
    INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (9300, 9310, 9200, 'BENCH-RCP-5');
    WHILE (I < 5) DO
    BEGIN
        INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, KOLEJNOSC) VALUES (9310 + :I, 9310, 1, 'BE-' || :I, :I + 1);
        I = I + 1;
    END
    -- The database made the recipe's norm of each stage.
    UPDATE NORMY_CZASOWE SET FK_CJM = 9300, MINUTA = 10 WHERE FK_RCP = 9300;
    INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA)
    SELECT 9300, 'BENCH/RPR', ID, 1, 1, 1, '2026-03-01' FROM DOKUMENTY WHERE KOD = 'RPR';
    I = 0;
    WHILE (I < 500) DO
    BEGIN
        INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (93000 + :I, 'BENCH-NSR-' || :I, 9200);
        ITEM = NEXT VALUE FOR G_ZPRPZ_ID;
        INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, ZPRPZ_ILOSC, FK_ZPRPZ_RCP)
        VALUES (:ITEM, 93000 + :I, 'BP', 2, 9300);
        K = 0;
        WHILE (K < 4) DO
        BEGIN
            DPZ = NEXT VALUE FOR G_DPZ_ID;
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA)
            VALUES (:DPZ, 9300, 9201 + :K, 1, 'BENCH', 4, 4, 1);
            INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, ILOSC_ZUZYTA, RECEPTURA_DLA_ILOSCI)
            VALUES (NEXT VALUE FOR G_ZSR_ID, :ITEM, :DPZ, 4, 4, 2);
            K = K + 1;
        END
        I = I + 1;
    END
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR' INTO :DKM;
    INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES (9300, 1, :DKM, 1, 'BENCH-PLAN', 1);
    INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES (9301, 1, :DKM, 1, 'BENCH-ZATW', 1);
    I = 0;
    WHILE (I < 200) DO
    BEGIN
        INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, FK_ZPRPZ_RCP)
        VALUES (NEXT VALUE FOR G_ZPRPZ_ID, 9301, 'BZ', 1, 9300);
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

-- An order in production (9302) with one item of 10 and five stages: the first finished, the second
-- at 4; the stage step and its simulation act on the second.
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE K INTEGER = 1;
    DECLARE ITEM INTEGER;
    DECLARE DKM INTEGER;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR' INTO :DKM;
    INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES (9302, 1, :DKM, 1, 'BENCH-ETAP', 2);
    ITEM = NEXT VALUE FOR G_ZPRPZ_ID;
    INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS)
    VALUES (:ITEM, 9302, 'BE', 10, 2);
    WHILE (K <= 5) DO
    BEGIN
        INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, ROZPOCZETY, ZAKONCZONY, ILOSC_ZAKONCZONA)
        VALUES (NEXT VALUE FOR G_EPR_ID, :ITEM, 1, 'BENCH-ETAP-' || :K, :K, IIF(:K <= 2, 1, 0), IIF(:K = 1, 1, 0),
                IIF(:K = 1, 10, IIF(:K = 2, 4, 0)));
        K = K + 1;
    END
END^
SET TERM ; ^
COMMIT;
