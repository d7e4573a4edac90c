-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_dew_edc: 100,000 contractors, 1,000 warehouses, 500 price lists and one sale invoice of
  a contractor in the middle, with a price list and a target warehouse.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 1000) DO
    BEGIN
        INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID)
        VALUES (10000 + :I, 'MB' || :I, 'B' || :I, 0, 'Magazyn ' || :I, 0, 0);
        I = I + 1;
    END
    I = 0;
    WHILE (I < 500) DO
    BEGIN
        INSERT INTO CENNIKI (ID, FK_WLT, KOD) VALUES (10000 + :I, 1 + MOD(:I, 2), 'CB' || :I);
        I = I + 1;
    END
    I = 0;
    WHILE (I < 100000) DO
    BEGIN
        INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, ADRES, MIASTO, NIP, FK_SZP, FK_CNN, NIEAKTYWNY, SYSTEMOWY, FIRMA,
                                 FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA, ILOSC_KOPII_DOKUMENTOW, UZT_ID)
        VALUES (100000 + :I, 'KB' || :I, 'Kontrahent ' || :I, 'Ulica ' || :I, 'Miasto', '' || :I, 1,
                10000 + MOD(:I, 500), 0, 0, 0, 0, 1, 1, 1, 0);
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, FK_WLT, FK_CNN_, DATA_WYSTAWIENIA)
SELECT 900001, 'FA/1/2025', 1, ID, 10500, 150000, 150001, 1, 10250, DATE '2025-03-10' FROM DOKUMENTY WHERE KOD = 'FA';
COMMIT;
