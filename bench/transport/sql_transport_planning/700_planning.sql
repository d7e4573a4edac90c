-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_transport_planning: 1,000 products, 50 routes and 20,000 orders of ten lines each
  (200,000 order items): 18,000 outgoing customer orders (ZO) and 2,000 incoming ones (ZD), each on a
  route, issued over 2025; the tenth line of every order realised. 500 waybills in planning carry
  18,000 delivery lines of the first two lines of the first 9,000 customer orders: the first line's
  whole quantity (the item exhausted), one piece of the second. Left to plan: 18,000 x 9 - 9,000 =
  153,000 items.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 1000) DO
    BEGIN
        INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (40000 + :I, 'TP-' || :I, 'Produkt ' || :I);
        I = I + 1;
    END
    I = 0;
    WHILE (I < 50) DO
    BEGIN
        INSERT INTO TRASY (ID, KOD) VALUES (4000 + :I, 'TRASA-' || LPAD(:I, 2, '0'));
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
    DECLARE ZD INTEGER;
    DECLARE Z VARCHAR(255);
BEGIN
    /* Lines join approved documents as the ledger writes them: under its mark. */
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO' INTO :ZO;
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZD' INTO :ZD;
    WHILE (I < 20000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS, FK_TRS)
        VALUES (400000 + :I, 'TP/' || :I, :I, IIF(MOD(:I, 10) = 9, :ZD, :ZO), 1, 1, 1,
                DATEADD(MOD(:I * 37, 365) DAY TO DATE '2025-01-01'), 2, 4000 + MOD(:I * 7, 50));
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, LP,
                STATUS_REALIZACJI)
            VALUES (4000000 + :I * 10 + :J, 400000 + :I, 40000 + MOD(:I + :J * 100, 1000), 1,
                'TP-' || MOD(:I + :J * 100, 1000), 3, 3, 12.5, :J + 1, IIF(:J = 9, 2, 0));
            J = J + 1;
        END
        I = I + 1;
    END
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
END^
SET TERM ; ^
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE D INTEGER;
    DECLARE LPR INTEGER;
BEGIN
    INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS, STATUS, FK_PRC_KIEROWCA_DOMYSLNY) VALUES (4000, 'TP-TSM', 1, 0, 0);
    SELECT ID FROM DOKUMENTY WHERE KOD = 'LPR' INTO :LPR;
    WHILE (I < 500) DO
    BEGIN
        INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, STATUS, NOWY, KOD)
        VALUES (400000 + :I, :LPR, 4000, 4000 + MOD(:I, 50), 1, 1, 0, 'TP-LPE-' || :I);
        J = 0;
        WHILE (J < 40) DO
        BEGIN
            /* Order I * 20 + J / 2, skipped when it is an incoming one. */
            D = (:I * 20 + :J / 2);
            IF (MOD(D, 10) <> 9) THEN
                INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, FK_LPRSP_DPZ, ILOSC)
                VALUES (NEXT VALUE FOR G_LPRSP_ID, 400000 + :I, 40000 + MOD(:D + MOD(:J, 2) * 100, 1000),
                        4000000 + :D * 10 + MOD(:J, 2), IIF(MOD(:J, 2) = 0, 3, 1));
            J = J + 1;
        END
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;
