-- SPDX-License-Identifier: GPL-3.0-or-later
-- 100,000 rows of TEST_D for the base list frame's benchmark (every fiftieth a system row).

SET TERM ^ ;

EXECUTE BLOCK AS
DECLARE VARIABLE I INTEGER = 1;
BEGIN
    WHILE (I <= 100000) DO
    BEGIN
        INSERT INTO TEST_D (ID, KOD, NAZWA, SYSTEMOWY, WARTOSC, DATA, FK_M)
        VALUES (:I, 'K' || LPAD(:I, 6, '0'), 'Pozycja ' || :I, IIF(MOD(:I, 50) = 0, 1, 0),
                MOD(:I, 997) + 0.25, DATEADD(MOD(:I, 365) DAY TO DATE '2026-01-01'), MOD(:I, 100) + 1);
        I = I + 1;
    END
END^

SET TERM ; ^

COMMIT;
