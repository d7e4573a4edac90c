-- SPDX-License-Identifier: GPL-3.0-or-later
-- The master table of the dependent-list tests (T_FORMY.FK_MSZ refers to it).

CREATE TABLE T_FORMY_M (
    ID     INTEGER NOT NULL PRIMARY KEY,
    NAZWA  VARCHAR(60)
);
