-- SPDX-License-Identifier: GPL-3.0-or-later
-- Rows of the generated pivot: dates around the turns of the years that the week numbers test.

CREATE TABLE T_ANALIZA (
    ID     INTEGER NOT NULL PRIMARY KEY,
    DATA   DATE,
    GRUPA  VARCHAR(20),
    KWOTA  NUMERIC(18,2),
    ILOSC  INTEGER
);

INSERT INTO T_ANALIZA VALUES (1, DATE '2020-12-31', 'Łożyska', 100, 1);
INSERT INTO T_ANALIZA VALUES (2, DATE '2021-01-01', 'Łożyska', 50, 2);
INSERT INTO T_ANALIZA VALUES (3, DATE '2023-01-02', 'Oleje', 20, 3);
INSERT INTO T_ANALIZA VALUES (4, DATE '2024-01-01', 'Oleje', 30, 4);
INSERT INTO T_ANALIZA VALUES (5, DATE '2024-12-30', 'Śruby', 40, 5);
INSERT INTO T_ANALIZA VALUES (6, DATE '2024-03-15', 'Śruby', 60, 6);
