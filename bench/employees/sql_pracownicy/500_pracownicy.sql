-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_pracownicy: 500 production orders of 10 items (every fifth item finished), each item with
  two stages; 5,000 employees with 20 assignments each (100,000: an item, an item's stage, or, once
  per employee, a whole order); 4 work-calendar templates with a day row for every day of 2026,
  followed by 200 employees.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE DKM INTEGER;
BEGIN
    SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR' INTO :DKM;
    WHILE (I < 500) DO
    BEGIN
        INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD)
        VALUES (100000 + :I, 1, :DKM, 1, 'ZP-' || LPAD(:I, 4, '0'));
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS)
            VALUES (100000 + :I * 10 + :J, 100000 + :I, 'P', 1 + MOD(:J, 4), IIF(MOD(:J, 5) = 4, 4, 1 + MOD(:J, 3)));
            INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, STAWKA_ZA_AKORD, ZAKONCZONY)
            VALUES (200000 + (:I * 10 + :J) * 2, 100000 + :I * 10 + :J, 1, 'E1', 2.5, 0);
            INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, STAWKA_ZA_AKORD, ZAKONCZONY, ROZPOCZETY,
                                         ILOSC_ZAKONCZONA)
            VALUES (200001 + (:I * 10 + :J) * 2, 100000 + :I * 10 + :J, 1, 'E2', 4, MOD(:J, 2), MOD(:J, 2),
                    IIF(MOD(:J, 2) = 1, 1 + MOD(:J, 4), 0));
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
    DECLARE ITEM INTEGER;
BEGIN
    WHILE (I < 5000) DO
    BEGIN
        INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, STAWKA, CZAS_PRACY, NUMER_SERYJNY)
        VALUES (10000 + :I, 'P-' || LPAD(:I, 5, '0'), 'Imię' || :I, 'Nazwisko' || :I, 20 + MOD(:I, 10), 8,
            'ID' || :I);
        INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_ZPR)
        VALUES (NEXT VALUE FOR G_PPR_ID, 10000 + :I, 100000 + MOD(:I, 500));
        J = 1;
        WHILE (J < 20) DO
        BEGIN
            ITEM = 100000 + MOD(:I * 19 + :J * 7, 5000);
            INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_ZPR, FK_PPR_ZPRPZ, FK_PPR_EPR)
            VALUES (NEXT VALUE FOR G_PPR_ID, 10000 + :I, 100000 + (:ITEM - 100000) / 10, :ITEM,
                IIF(MOD(:J, 2) = 0, NULL, 200000 + (:ITEM - 100000) * 2 + MOD(:J, 4) / 2));
            J = J + 1;
        END
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE T INTEGER = 0;
    DECLARE D DATE;
BEGIN
    WHILE (T < 4) DO
    BEGIN
        INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (100 + :T, 'ZMIANA-' || :T);
        D = DATE '2026-01-01';
        WHILE (D <= DATE '2026-12-31') DO
        BEGIN
            INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, STATUS, DZIEN, DZIEN_DO, GODZINA_OD, GODZINA_DO,
                KOLOR_ZAZNACZANIA)
            VALUES (NEXT VALUE FOR G_KSZ_ID, 100 + :T, IIF(EXTRACT(WEEKDAY FROM :D) IN (0, 6), 1, 0), :D, :D,
                TIME '06:00:00', TIME '14:00:00', 255);
            D = D + 1;
        END
        T = T + 1;
    END
    UPDATE PRACOWNICY SET FK_PRC_KPS = 100 + MOD(ID, 4) WHERE ID BETWEEN 10000 AND 10199;
END^
SET TERM ; ^
COMMIT;
