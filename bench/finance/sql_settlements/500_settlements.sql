-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_settlements: 1,000 contractors from 9100, each with 100 receivables or payables (every
  fourth a payable) in PLN of 100.00 due over 2025, 100,000 in all; 52 operations of 100.00 a
  contractor (operation J takes the direction of row J), 52,000 in all; 150,000 settlements: rows 0..49
  of every contractor settled by 10.00 from each of the operations J, J + 4 and J + 8 (modulo 52, so of
  the row's direction), each leaving 70.00 open.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE K INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE R INTEGER;
    DECLARE KIERUNEK INTEGER;
BEGIN
    WHILE (K < 1000) DO
    BEGIN
        INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (9100 + :K, 'RZK' || :K, 'Kontrahent ' || :K);
        J = 0;
        WHILE (J < 100) DO
        BEGIN
            R = :K * 100 + :J;
            KIERUNEK = IIF(MOD(:J, 4) = 3, -1, 1);
            INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC, FK_SZP,
                                     FK_KNT, FK_WLT, WALUTA_KURS, WALUTA_WARTOSC)
            VALUES (1000000 + :R, :KIERUNEK, 'FB/' || :R, DATEADD(MOD(:R, 360) DAY TO DATE '2025-01-01'),
                    DATEADD(MOD(:R * 7, 360) + 14 DAY TO DATE '2025-01-01'), 100, 1, 9100 + :K, 1, 1, 100);
            IF (J < 52) THEN
                INSERT INTO FINANSE (ID, KIERUNEK, KOD, NUMER, DATA_WYSTAWIENIA, KWOTA, FK_KNT, NUMER_OBCY)
                VALUES (2000000 + :R, :KIERUNEK, 'BO/' || :R, :R + 1, DATEADD(MOD(:R, 360) DAY TO DATE '2025-01-10'),
                        100, 9100 + :K, 'Tytułem FB/' || :R);
            J = J + 1;
        END
        K = K + 1;
    END
END^

EXECUTE BLOCK AS
    DECLARE K INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE N INTEGER = 0;
    DECLARE P INTEGER;
BEGIN
    WHILE (K < 1000) DO
    BEGIN
        J = 0;
        WHILE (J < 50) DO
        BEGIN
            P = 0;
            WHILE (P < 3) DO
            BEGIN
                INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA)
                VALUES (3000000 + :N, 1000000 + :K * 100 + :J, 2000000 + :K * 100 + MOD(:J + 4 * :P, 52),
                        DATEADD(MOD(:J * 5 + :P, 360) DAY TO DATE '2025-01-20'), 10);
                N = N + 1;
                P = P + 1;
            END
            J = J + 1;
        END
        K = K + 1;
    END
END^
SET TERM ; ^
ALTER SEQUENCE G_RZR_ID RESTART WITH 2000000;
ALTER SEQUENCE G_FNN_ID RESTART WITH 3000000;
ALTER SEQUENCE G_RZR2FNN_ID RESTART WITH 4000000;
COMMIT;
