-- SPDX-License-Identifier: GPL-3.0-or-later
-- Figures of every kind the views show by a column's name: a quantity, an amount, a price with
-- the configured decimals and with further stored ones, and a whole count; rows in a small tree.

CREATE TABLE T_FIGURY (
    ID              INTEGER NOT NULL PRIMARY KEY,
    PARENTID        INTEGER,
    NAZWA           VARCHAR(40),
    ILOSC           NUMERIC(15,4),
    WARTOSC_NETTO   NUMERIC(18,2),
    CENA_NETTO      NUMERIC(15,4),
    LICZBA_POZYCJI  INTEGER
);

INSERT INTO T_FIGURY VALUES (1, NULL, 'Wyroby', 1234.5, 1000, 12.4, 1200);
INSERT INTO T_FIGURY VALUES (2, 1, 'Śruby', 3, 24.59, 24.5877, 3);
INSERT INTO T_FIGURY VALUES (3, 1, 'Nakrętki', 0.25, 0.1, 1234.56, 0);
