-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The Polish statutory holidays of 2000-2099 in DNI_WOLNE, computed when the database is made:
  1 January, 6 January (from 2011), Easter Sunday and Monday, 1 and 3 May, Pentecost Sunday,
  Corpus Christi, 15 August, 1 and 11 November, 24 December (from 2025), 25 and 26 December.
  Easter follows the Gregorian computus (the anonymous algorithm); the moving days are counted
  from it. ROK is the day's year, UWAGI the holiday's name. The rows are written once: an
  administrator's added or removed days stay as they are.
*/

SET TERM ^ ;

EXECUTE BLOCK
AS
DECLARE VARIABLE Y INTEGER;
DECLARE VARIABLE A INTEGER;
DECLARE VARIABLE B INTEGER;
DECLARE VARIABLE C INTEGER;
DECLARE VARIABLE H INTEGER;
DECLARE VARIABLE L INTEGER;
DECLARE VARIABLE M INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE WIELKANOC DATE;
BEGIN
    Y = 2000;
    WHILE (Y <= 2099) DO
    BEGIN
        A = MOD(Y, 19);
        B = Y / 100;
        C = MOD(Y, 100);
        H = MOD(19 * A + B - B / 4 - (B - (B + 8) / 25 + 1) / 3 + 15, 30);
        L = MOD(32 + 2 * MOD(B, 4) + 2 * (C / 4) - H - MOD(C, 4), 7);
        M = (A + 11 * H + 22 * L) / 451;
        N = H + L - 7 * M + 114;
        WIELKANOC = CAST(Y || '-' || (N / 31) || '-' || (MOD(N, 31) + 1) AS DATE);

        INSERT INTO DNI_WOLNE (ID, DZIEN, ROK, UWAGI)
        SELECT NEXT VALUE FOR G_DWL_ID, D.DZIEN, :Y, D.NAZWA
        FROM (SELECT CAST(:Y || '-01-01' AS DATE) AS DZIEN, CAST('Nowy Rok' AS VARCHAR(40)) AS NAZWA
              FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-01-06' AS DATE), 'Trzech Króli' FROM RDB$DATABASE WHERE :Y >= 2011
              UNION ALL SELECT :WIELKANOC, 'Wielkanoc' FROM RDB$DATABASE
              UNION ALL SELECT :WIELKANOC + 1, 'Poniedziałek Wielkanocny' FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-05-01' AS DATE), 'Święto Pracy' FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-05-03' AS DATE), 'Święto Konstytucji 3 Maja' FROM RDB$DATABASE
              UNION ALL SELECT :WIELKANOC + 49, 'Zielone Świątki' FROM RDB$DATABASE
              UNION ALL SELECT :WIELKANOC + 60, 'Boże Ciało' FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-08-15' AS DATE), 'Wniebowzięcie Najświętszej Maryi Panny'
              FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-11-01' AS DATE), 'Wszystkich Świętych' FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-11-11' AS DATE), 'Narodowe Święto Niepodległości' FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-12-24' AS DATE), 'Wigilia Bożego Narodzenia' FROM RDB$DATABASE
              WHERE :Y >= 2025
              UNION ALL SELECT CAST(:Y || '-12-25' AS DATE), 'Boże Narodzenie' FROM RDB$DATABASE
              UNION ALL SELECT CAST(:Y || '-12-26' AS DATE), 'Drugi dzień Bożego Narodzenia'
              FROM RDB$DATABASE) D;
        Y = Y + 1;
    END
END^

SET TERM ; ^

COMMIT;
