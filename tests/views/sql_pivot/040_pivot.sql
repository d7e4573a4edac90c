-- SPDX-License-Identifier: GPL-3.0-or-later
-- Rows of the pivot frame tests: three thousand dated sales over three years in five groups and
-- eight customers, and their view.

CREATE TABLE T_PV_SPRZEDAZ (
    ID          INTEGER NOT NULL PRIMARY KEY,
    DATA        DATE,
    GRUPA       VARCHAR(20),
    KONTRAHENT  VARCHAR(20),
    ILOSC       INTEGER,
    KWOTA       NUMERIC(18,2),
    SYSTEMOWY   INTEGER DEFAULT 0 NOT NULL
);

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 3000) DO
    BEGIN
        INSERT INTO T_PV_SPRZEDAZ (ID, DATA, GRUPA, KONTRAHENT, ILOSC, KWOTA, SYSTEMOWY)
        VALUES (:I + 1,
                DATEADD(MOD(:I * 7919, 1095) DAY TO DATE '2013-01-01'),
                CASE MOD(:I, 5) WHEN 0 THEN 'Łożyska' WHEN 1 THEN 'Śruby' WHEN 2 THEN 'Zębatki'
                                WHEN 3 THEN 'Łańcuchy' ELSE 'Oleje' END,
                'K' || MOD(:I * 3, 8),
                MOD(:I, 9) + 1,
                MOD(:I * 13, 1000) / 10.0 + MOD(:I, 5) * 7,
                CASE WHEN MOD(:I, 100) = 0 THEN 1 ELSE 0 END);
        I = I + 1;
    END
END^
SET TERM ; ^

CREATE VIEW V_T_PV_SPRZEDAZ AS SELECT * FROM T_PV_SPRZEDAZ;

COMMIT;
