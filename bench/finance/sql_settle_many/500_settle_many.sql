-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_settle_many: 100 contractors from 9600, each with 1,000 receivables of 100.00 in PLN,
  100,000 in all; 100 receipts of 200.00 a contractor, 10,000 in all; 200,000 settlements: every
  receivable settled by 10.00 from the receipts J and J + 50 (modulo 100) of its contractor, each
  leaving 80.00 open. One open report in PLN (key 9700) for the new operations.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE K INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE R INTEGER;
BEGIN
    INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, FK_WLT) VALUES (9700, 'KASA-RZM', 0, 2, 1);
    INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA)
    VALUES (9700, 9700, 'RK/RZM', '2020-01-01', '2035-12-31');
    WHILE (K < 100) DO
    BEGIN
        INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (9600 + :K, 'RZM' || :K, 'Kontrahent ' || :K);
        J = 0;
        WHILE (J < 100) DO
        BEGIN
            INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, NUMER, DATA_WYSTAWIENIA, KWOTA, FK_KNT, NUMER_OBCY)
            VALUES (4000000 + :K * 100 + :J, 9700, 1, 'RZM/' || (:K * 100 + :J), :K * 100 + :J + 1,
                    DATEADD(:J DAY TO DATE '2025-01-10'), 200, 9600 + :K, 'Wpłata ' || :J);
            J = J + 1;
        END
        J = 0;
        WHILE (J < 1000) DO
        BEGIN
            R = :K * 1000 + :J;
            INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC, FK_SZP,
                                     FK_KNT, FK_WLT, FK_TKR, WALUTA_KURS, WALUTA_WARTOSC)
            VALUES (5000000 + :R, 1, 'FM/' || :R, DATEADD(MOD(:R, 360) DAY TO DATE '2025-01-01'),
                    DATEADD(MOD(:R, 360) + 14 DAY TO DATE '2025-01-01'), 100, 1, 9600 + :K, 1, 1, 1, 100);
            INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA)
            VALUES (6000000 + 2 * :R, 5000000 + :R, 4000000 + :K * 100 + MOD(:J, 100), '2025-02-01', 10);
            INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA)
            VALUES (6000000 + 2 * :R + 1, 5000000 + :R, 4000000 + :K * 100 + MOD(:J + 50, 100), '2025-02-01', 10);
            J = J + 1;
        END
        K = K + 1;
    END
END^
SET TERM ; ^

ALTER SEQUENCE G_FNN_ID RESTART WITH 4100000;
ALTER SEQUENCE G_RZR_ID RESTART WITH 5200000;
ALTER SEQUENCE G_RZR2FNN_ID RESTART WITH 6300000;
COMMIT;
