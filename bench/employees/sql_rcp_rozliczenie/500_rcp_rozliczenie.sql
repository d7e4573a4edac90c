-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_rcp_rozliczenie: 200 employees with a card each; every working day of March and April
  2025 four readings per employee (in 07:00, out 11:00, in 11:30, out 15:30) and six registrations of
  40 minutes on one production stage; a settlement period over March.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE D DATE;
    DECLARE DKM INTEGER;
    DECLARE R INTEGER;
    DECLARE T TIMESTAMP;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR' INTO :DKM;
    INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (100000, 1, :DKM, 1, 'ZP-RCP');
    INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC) VALUES (100000, 100000, 'P', 10);
    INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD) VALUES (100000, 100000, 1, 'E1');
    WHILE (I < 200) DO
    BEGIN
        INSERT INTO PRACOWNICY (ID, KOD) VALUES (10000 + :I, 'RCP-' || LPAD(:I, 3, '0'));
        INSERT INTO KARTY (ID, KOD, SYMBOL, FK_KRT_PRC) VALUES (10000 + :I, 'K-' || :I, 'K', 10000 + :I);
        D = DATE '2025-03-01';
        WHILE (D <= DATE '2025-04-30') DO
        BEGIN
            IF (EXTRACT(WEEKDAY FROM D) BETWEEN 1 AND 5) THEN
            BEGIN
                T = CAST(D AS TIMESTAMP);
                INSERT INTO ODCZYTY (ID, KOD_KRT, KOD_RJS, TYP, DATACZAS_RJS)
                VALUES (NEXT VALUE FOR G_ODC_ID, 'K-' || :I, ' ', 0, DATEADD(420 MINUTE TO :T));
                INSERT INTO ODCZYTY (ID, KOD_KRT, KOD_RJS, TYP, DATACZAS_RJS)
                VALUES (NEXT VALUE FOR G_ODC_ID, 'K-' || :I, ' ', 1, DATEADD(660 MINUTE TO :T));
                INSERT INTO ODCZYTY (ID, KOD_KRT, KOD_RJS, TYP, DATACZAS_RJS)
                VALUES (NEXT VALUE FOR G_ODC_ID, 'K-' || :I, ' ', 0, DATEADD(690 MINUTE TO :T));
                INSERT INTO ODCZYTY (ID, KOD_KRT, KOD_RJS, TYP, DATACZAS_RJS)
                VALUES (NEXT VALUE FOR G_ODC_ID, 'K-' || :I, ' ', 1, DATEADD(930 MINUTE TO :T));
                R = 0;
                WHILE (R < 6) DO
                BEGIN
                    INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, CZAS, DATA_START,
                                             DATA_STOP)
                    VALUES (NEXT VALUE FOR G_ECZ_ID, 10000 + :I, 100000, 100000, 100000, 40,
                            DATEADD(420 + :R * 60 MINUTE TO :T), DATEADD(460 + :R * 60 MINUTE TO :T));
                    R = R + 1;
                END
            END
            D = D + 1;
        END
        I = I + 1;
    END
    INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (100, '2025-03-01', '2025-03-31');
END^
SET TERM ; ^
COMMIT;
