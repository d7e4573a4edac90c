-- SPDX-License-Identifier: GPL-3.0-or-later
-- Rows of the grid print tests: goods with Polish letters in mixed case, and their items.

CREATE TABLE T_PG_TOWAR (
    ID      INTEGER NOT NULL PRIMARY KEY,
    KOD     VARCHAR(20),
    NAZWA   VARCHAR(40),
    ILOSC   INTEGER,
    DATA    DATE
);

CREATE TABLE T_PG_POZYCJA (
    ID        INTEGER NOT NULL PRIMARY KEY,
    FK_TOWAR  INTEGER,
    OPIS      VARCHAR(40),
    ILOSC     INTEGER
);

SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
BEGIN
    WHILE (I <= 300) DO
    BEGIN
        INSERT INTO T_PG_TOWAR VALUES (:I, 'K' || MOD(:I, 7),
            CASE MOD(:I, 5) WHEN 0 THEN 'Łódź ' WHEN 1 THEN 'ŁÓDKA ' WHEN 2 THEN 'łódka ' WHEN 3 THEN 'Śruba '
            ELSE 'żuraw ' END || :I, MOD(:I, 13), DATEADD(:I DAY TO DATE '2024-01-01'));
        INSERT INTO T_PG_POZYCJA VALUES (:I, MOD(:I, 40) + 1,
            CASE MOD(:I, 3) WHEN 0 THEN 'Źródło' WHEN 1 THEN 'źRÓDło b' ELSE 'inne' END, MOD(:I, 5));
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;
