/* SPDX-License-Identifier: GPL-3.0-or-later */
/*
  For bench_intrastat: an EU contractor 9101 with 5,000 approved arrivals ("WNT") of April 2025
  from DE, ten lines each of ten stock-kept products with a CN code and an origin (50,000 lines).
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE WNT INTEGER;
    DECLARE KCN INTEGER;
    DECLARE Z VARCHAR(255);
BEGIN
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    SELECT ID FROM DOKUMENTY WHERE KOD = 'WNT' INTO :WNT;
    INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NIP_KRAJ, KRAJ_STATUS) VALUES (9101, 'UE-IST', 'Dostawca UE', 'DE', 1);
    KCN = NEXT VALUE FOR G_KCN_ID;
    INSERT INTO KODY_CN (ID, KOD, OPIS) VALUES (:KCN, '7318 15 95', 'Wkręty');
    WHILE (I < 10) DO
    BEGIN
        INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN, WAGA_JM_NETTO, KRAJ_POCHODZENIA, FK_KCN)
        VALUES (910000 + :I, 'IST-B' || :I, 'Śruba ' || :I, 1, 0.25, 'CN', :KCN);
        I = I + 1;
    END
    I = 0;
    WHILE (I < 5000) DO
    BEGIN
        INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS,
                                         KRAJ_WYSYLKI, KOD_TRANSAKCJI)
        VALUES (6000000 + :I, 'WNT/B/' || :I, :I + 1, :WNT, 1, 9101, 1, DATEADD(MOD(:I, 30) DAY TO DATE '2025-04-01'), 1,
                'DE', 11);
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, RABAT,
                                           CENA_BRUTTO)
            VALUES (7000000 + :I * 10 + :J, 6000000 + :I, 910000 + :J, 1, 'IST-B' || :J, 4, 4, 12.5, 0, 0);
            J = J + 1;
        END
        /* Approved without the stock's movement, as a fixture's document. */
        Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', (6000000 + :I) || ':2');
        UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = 6000000 + :I;
        I = I + 1;
    END
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', NULL);
    Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
    /* A correcting declaration of the month with its goods list, for reading the lines; a later
       ordinary declaration still takes every line. */
    INSERT INTO INTRASTAT_EWIDENCJA (ID, TYP, OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA, DEKLARACJA_KORYGUJACA)
    VALUES (9000001, '1', '2025-04-01', '2025-04-30', '2025-05-05', 1);
    EXECUTE PROCEDURE P_INTRASTAT_SPECYFIKACJA(9000001) RETURNING_VALUES :I;
END^
SET TERM ; ^
ALTER SEQUENCE G_DEW_ID RESTART WITH 7000000;
ALTER SEQUENCE G_DPZ_ID RESTART WITH 8000000;
ALTER SEQUENCE G_IEW_ID RESTART WITH 9100000;
COMMIT;
