-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_order_views: 1,000 products and 50,000 approved customer orders (kind ZO) over 2024, each
  of 10 lines (500,000 lines); the first four lines of every order have their item's detail (200,000
  items), the first line a reservation of 1 and a realised quantity of 1 in every second order.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 1000) DO
    BEGIN
        INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (30000 + :I, 'O-' || :I, 'Produkt ' || :I);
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
    DECLARE DPZ INTEGER;
    DECLARE Z VARCHAR(255);
BEGIN
    /* Lines join approved documents as the ledger writes them: under its mark. */
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO' INTO :ZO;
    WHILE (I < 50000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS)
        VALUES (300000 + :I, 'O/' || :I, :I, :ZO, 1, 1, 1, DATEADD(MOD(:I * 37, 366) DAY TO DATE '2024-01-01'), 2);
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            DPZ = NEXT VALUE FOR G_DPZ_ID;
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, LP,
                RD_ILOSC_ZREALIZOWANA)
            VALUES (:DPZ, 300000 + :I, 30000 + MOD(:I + :J * 100, 1000), 1, 'O', 3, 3, 12.5, :J + 1,
                IIF(:J = 0 AND MOD(:I, 2) = 0, 1, 0));
            IF (J < 4) THEN
                INSERT INTO ZAMOWIENIA_SZCZEGOLY (FK_DPZ, WARTOSC_SZACUNKOWA, ROBOCIZNA_NORMA) VALUES (:DPZ, 5, 1);
            IF (J = 0) THEN
                INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, :DPZ, 1);
            J = J + 1;
        END
        I = I + 1;
    END
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
END^
SET TERM ; ^
COMMIT;
