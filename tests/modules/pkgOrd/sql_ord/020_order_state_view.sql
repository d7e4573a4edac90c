-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: a customer-order view whose ZREALIZOWANO and REZERWACJA_PROCENT texts a test may set per
  order (T_TST_ZO_STAN), else V_DEW_ZO's; the order logic's checks read the record MI_DEWZO, which the
  test points here to try texts the real view never gives ("100.00").
*/

CREATE TABLE T_TST_ZO_STAN (
    ID                  INTEGER NOT NULL,
    ZREALIZOWANO        VARCHAR(10),
    REZERWACJA_PROCENT  VARCHAR(10),
    CONSTRAINT PK_T_TST_ZO_STAN PRIMARY KEY (ID)
);

CREATE VIEW V_TST_DEW_ZO (ID, ZREALIZOWANO, REZERWACJA_PROCENT) AS
SELECT Z.ID, COALESCE(T.ZREALIZOWANO, CAST(Z.ZREALIZOWANO AS VARCHAR(10))),
       COALESCE(T.REZERWACJA_PROCENT, CAST(Z.REZERWACJA_PROCENT AS VARCHAR(10)))
FROM V_DEW_ZO Z
LEFT JOIN T_TST_ZO_STAN T ON T.ID = Z.ID;

COMMIT;
