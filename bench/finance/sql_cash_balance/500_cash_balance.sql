-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_cash_balance: cash register 9001 in PLN with 2,000 daily reports from 2020-01-01, all but
  the last closed, each with 100 operations (every third a disbursement): 200,000 operations.
  The reports are written open and closed afterwards, as the cash desk does.
*/
INSERT INTO RACHUNKI_BANKOWE (ID, KOD, NAZWA, RODZAJ, FK_KNT, SALDO_BO) VALUES (9001, 'KB', 'Kasa bench', 0, 2, 1000);
COMMIT;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
    DECLARE J INTEGER;
    DECLARE DZIEN DATE;
BEGIN
    WHILE (I < 2000) DO
    BEGIN
        DZIEN = DATEADD(:I DAY TO DATE '2020-01-01');
        INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA)
        VALUES (100000 + :I, 9001, 'RK/' || :I, :DZIEN, :DZIEN);
        J = 0;
        WHILE (J < 100) DO
        BEGIN
            INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, NUMER, DATA_WYSTAWIENIA, KWOTA)
            VALUES (1000000 + :I * 100 + :J, 100000 + :I, IIF(MOD(:J, 3) = 2, -1, 1), 'KO/' || (:I * 100 + :J),
                    :I * 100 + :J + 1, :DZIEN, 1 + MOD(:J, 50));
            J = J + 1;
        END
        IF (I < 1999) THEN
            UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = 100000 + :I;
        I = I + 1;
    END
END^
SET TERM ; ^
ALTER SEQUENCE G_FNN_ID RESTART WITH 2000000;
COMMIT;
