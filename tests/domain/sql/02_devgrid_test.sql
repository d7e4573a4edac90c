-- SPDX-License-Identifier: GPL-3.0-or-later
-- Rows of the chart and card views of the generated grid.

CREATE TABLE T_SPRZEDAZ (
    ID       INTEGER NOT NULL PRIMARY KEY,
    REGION   VARCHAR(20),
    MIESIAC  INTEGER,
    KWOTA    NUMERIC(18,4),
    NAZWA    VARCHAR(40)
);

INSERT INTO T_SPRZEDAZ VALUES (1, 'Północ', 1, 10, 'Alfa');
INSERT INTO T_SPRZEDAZ VALUES (2, 'Północ', 2, 40, 'Beta');
INSERT INTO T_SPRZEDAZ VALUES (3, 'Południe', 1, 25, 'Gamma');
INSERT INTO T_SPRZEDAZ VALUES (4, 'Południe', 2, 5, 'Delta');
INSERT INTO T_SPRZEDAZ VALUES (5, 'Południe', 2, 30, 'Epsilon');
