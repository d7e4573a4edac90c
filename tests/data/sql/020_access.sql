-- SPDX-License-Identifier: GPL-3.0-or-later
/* A table of goods with a view over it, for the table, view and grid tests. */

CREATE TABLE T_DT_TOWAR (
    ID INTEGER NOT NULL,
    KOD VARCHAR(35) NOT NULL,
    NAZWA VARCHAR(100),
    GRUPA INTEGER,
    ILOSC NUMERIC(18,4),
    DZIEN DATE,
    CONSTRAINT PK_T_DT_TOWAR PRIMARY KEY (ID)
);

CREATE VIEW V_DT_TOWAR (ID, KOD, NAZWA, GRUPA, ILOSC, DZIEN) AS
SELECT ID, KOD, NAZWA, GRUPA, ILOSC, DZIEN FROM T_DT_TOWAR;

SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER = 1;
BEGIN
    WHILE (I <= 20) DO
    BEGIN
        INSERT INTO T_DT_TOWAR (ID, KOD, NAZWA, GRUPA, ILOSC, DZIEN)
        VALUES (:I, 'K' || LPAD(:I, 2, '0'),
                DECODE(MOD(:I, 5), 0, 'Łożysko', 1, 'śruba', 2, 'Żarówka', 3, 'ćwiek', NULL),
                MOD(:I, 3) + 1, :I * 1.25, DATEADD(:I DAY TO DATE '2013-02-01'));
        I = I + 1;
    END
END^
SET TERM ; ^
COMMIT;

/* Moments of every kind, for the writes with bound values. */
CREATE TABLE T_DT_CHWILA (
    ID INTEGER NOT NULL,
    KOD VARCHAR(35),
    ILOSC NUMERIC(18,4),
    DZIEN DATE,
    GODZINA TIME,
    CHWILA TIMESTAMP,
    OPIS BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_T_DT_CHWILA PRIMARY KEY (ID)
);
COMMIT;
