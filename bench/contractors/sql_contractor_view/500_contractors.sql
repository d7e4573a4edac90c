-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_contractor_view: 10,000 contractors (one in twenty inactive), each with two contact
  persons and 20 settlements (200,000: receivables and payables in turn, some in EUR, partly
  settled, due over the two years around today), and 50,000 activities of the contact persons.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
BEGIN
    WHILE (I < 10000) DO
    BEGIN
        INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, MAX_KREDYT, ODBIORCA, DOSTAWCA, NIEAKTYWNY, FK_CNN)
        VALUES (10000 + :I, 'K-' || LPAD(:I, 5, '0'), 'Kontrahent ' || :I, MOD(:I, 3) * 5000, 1, MOD(:I, 2),
            IIF(MOD(:I, 20) = 0, 1, 0), 1 + MOD(:I, 7) / 6);
        INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO) VALUES (20000 + 2 * :I, 10000 + :I, 'Osoba A' || :I);
        INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO) VALUES (20001 + 2 * :I, 10000 + :I, 'Osoba B' || :I);
        J = 0;
        WHILE (J < 20) DO
        BEGIN
            INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, WALUTA_KURS,
                WALUTA_WARTOSC, DEW_TERMIN_ZAPLATY, RD_SUMA_WPLAT)
            VALUES (NEXT VALUE FOR G_RZR_ID, IIF(MOD(:J, 2) = 0, 1, -1), 'R/' || :I || '/' || :J, 100 + :J, 1,
                10000 + :I, IIF(MOD(:I + :J, 9) = 0, 2, 1), IIF(MOD(:I + :J, 9) = 0, 4.3, 1),
                (100 + :J) * IIF(MOD(:I + :J, 9) = 0, 4.3, 1), DATEADD(MOD(:I * 13 + :J * 37, 730) - 365 DAY TO CURRENT_DATE),
                IIF(MOD(:J, 3) = 0, 50, 0));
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
BEGIN
    WHILE (I < 50000) DO
    BEGIN
        INSERT INTO AKTYWNOSC (ID, FK_OKN, RODZAJ_KONTAKTU, FK_UZT, DATA_KONTAKTU, CZAS_KONTAKTU, SZANSE_SPRZEDAZY,
            POZIOM_ZADOWOLENIA)
        VALUES (NEXT VALUE FOR G_AKT_ID, 20000 + MOD(:I * 7, 20000), IIF(MOD(:I, 2) = 0, 'Telefon', 'Spotkanie'), 0,
            DATEADD(-MOD(:I, 400) DAY TO CURRENT_DATE), TIME '08:00:00', IIF(MOD(:I, 3) = 0, NULL, MOD(:I, 100)),
            IIF(MOD(:I, 4) = 0, NULL, MOD(:I, 5)));
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;
