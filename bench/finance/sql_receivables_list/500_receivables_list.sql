-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_receivables_list: 1,000 contractors from 20000, each with 100 receivables of 100.00 in PLN,
  100,000 in all, issued over a year and due 14 days later; 10 receipts of 1,000.00 a contractor,
  10,000 in all; 200,000 settlements: every receivable settled from the receipts J and J + 5 (modulo 10)
  of its contractor, by 50.00 each for an even J (settled) and by 10.00 each for an odd J (80.00 open),
  so half of the rows are open.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE K INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE R INTEGER;
    DECLARE KWOTA NUMERIC(18, 2);
BEGIN
    INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, FK_WLT) VALUES (9800, 'KASA-RZL', 0, 2, 1);
    INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA)
    VALUES (9800, 9800, 'RK/RZL', '2020-01-01', '2035-12-31');
    WHILE (K < 1000) DO
    BEGIN
        INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (20000 + :K, 'RZL' || :K, 'Kontrahent ' || :K);
        J = 0;
        WHILE (J < 10) DO
        BEGIN
            INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, NUMER, DATA_WYSTAWIENIA, KWOTA, FK_KNT, NUMER_OBCY)
            VALUES (4500000 + :K * 10 + :J, 9800, 1, 'RZL/' || (:K * 10 + :J), :K * 10 + :J + 1,
                    DATEADD(:J DAY TO DATE '2025-01-10'), 1000, 20000 + :K, 'Wpłata ' || :J);
            J = J + 1;
        END
        J = 0;
        WHILE (J < 100) DO
        BEGIN
            R = :K * 100 + :J;
            KWOTA = IIF(MOD(:J, 2) = 0, 50, 10);
            INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC, FK_SZP,
                                     FK_KNT, FK_WLT, FK_TKR, WALUTA_KURS, WALUTA_WARTOSC)
            VALUES (5500000 + :R, 1, 'FL/' || :R, DATEADD(MOD(:R * 7, 365) DAY TO DATE '2025-01-01'),
                    DATEADD(MOD(:R * 7, 365) + 14 DAY TO DATE '2025-01-01'), 100, 1, 20000 + :K, 1, 1, 1, 100);
            INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA)
            VALUES (6500000 + 2 * :R, 5500000 + :R, 4500000 + :K * 10 + MOD(:J, 10), '2025-02-01', :KWOTA);
            INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA)
            VALUES (6500000 + 2 * :R + 1, 5500000 + :R, 4500000 + :K * 10 + MOD(:J + 5, 10), '2025-02-01', :KWOTA);
            J = J + 1;
        END
        K = K + 1;
    END
END^
SET TERM ; ^

COMMIT;
