-- SPDX-License-Identifier: GPL-3.0-or-later
-- Rows of the pivot tests: two years of dated rows in five product groups (Polish letters among
-- them), some quantities null, one row without a group.

CREATE TABLE T_PIVOT (
    ID     INTEGER NOT NULL PRIMARY KEY,
    DATA   DATE,
    GRUPA  VARCHAR(20),
    ILOSC  INTEGER,
    KWOTA  NUMERIC(18,2)
);

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 0;
BEGIN
    WHILE (I < 600) DO
    BEGIN
        INSERT INTO T_PIVOT (ID, DATA, GRUPA, ILOSC, KWOTA)
        VALUES (:I + 1,
                DATEADD(MOD(:I * 37, 730) DAY TO DATE '2023-01-01'),
                CASE MOD(:I, 5) WHEN 0 THEN 'Łożyska' WHEN 1 THEN 'Śruby' WHEN 2 THEN 'Zębatki'
                                WHEN 3 THEN 'łańcuchy' ELSE 'Oleje' END,
                CASE WHEN MOD(:I, 11) = 0 THEN NULL ELSE MOD(:I, 7) + 1 END,
                MOD(:I * 13, 1000) / 10.0);
        I = I + 1;
    END
END^
SET TERM ; ^

INSERT INTO T_PIVOT (ID, DATA, GRUPA, ILOSC, KWOTA) VALUES (601, DATE '2024-03-15', NULL, 2, 10.50);
