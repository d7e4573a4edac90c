-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_prc_kln: 4 work-calendar templates with a day row for every day of the first quarter of
  2027 (weekends free), 200 employees following them, and 400 leave rows (two per employee, three
  days each, in January and February).
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE T INTEGER = 0;
    DECLARE D DATE;
BEGIN
    WHILE (T < 4) DO
    BEGIN
        INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (100 + :T, 'ZMIANA-' || :T);
        D = DATE '2027-01-01';
        WHILE (D <= DATE '2027-03-31') DO
        BEGIN
            INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS, STATUS, DZIEN, DZIEN_DO, GODZINA_OD, GODZINA_DO,
                KOLOR_ZAZNACZANIA)
            VALUES (NEXT VALUE FOR G_KSZ_ID, 100 + :T, IIF(EXTRACT(WEEKDAY FROM :D) IN (0, 6), 1, 0), :D, :D,
                TIME '06:00:00', TIME '14:00:00', 255);
            D = D + 1;
        END
        T = T + 1;
    END
END^
SET TERM ; ^

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE N INTEGER = 0;
BEGIN
    WHILE (N < 200) DO
    BEGIN
        INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, NUMER_SERYJNY, FK_PRC_KPS)
        VALUES (10000 + :N, 'P-' || LPAD(:N, 3, '0'), 'Imię' || :N, 'Nazwisko' || :N, 'ID' || :N, 100 + MOD(:N, 4));
        N = N + 1;
    END
END^
SET TERM ; ^

INSERT INTO URLOPY (ID, FK_PRC, DATA_OD, DATA_DO, ILOSC_DNI)
SELECT NEXT VALUE FOR G_URP_ID, P.ID, DATE '2027-01-11' + MOD(P.ID, 20) + M.K * 35,
       DATE '2027-01-11' + MOD(P.ID, 20) + M.K * 35 + 2, 3
FROM PRACOWNICY P
CROSS JOIN (SELECT 0 AS K FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE) M
WHERE P.ID BETWEEN 10000 AND 10199;
COMMIT;
