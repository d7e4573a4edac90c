-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the view of the workers' assignments V_PRZYDZIAL_PRACOWNIKOW is
  created: the view under its real name with the record's columns, three assignments of two
  production-order items (10 and 11) without any table behind them.
*/

CREATE VIEW V_PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_AGR, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, FK_PPR_ZPR, PRC_KOD,
    PRC_NAZWISKO, PRC_IMIE, AGR_KOD, EPR_KOD, GPRC_KOD) AS
SELECT 1, 0, 1, 0, 10, 5, CAST('P-01' AS VARCHAR(35)), CAST('Kowalski' AS VARCHAR(100)),
       CAST('Jan' AS VARCHAR(100)), CAST('A1' AS VARCHAR(35)), CAST('CIĘCIE' AS VARCHAR(35)),
       CAST('G1' AS VARCHAR(35))
FROM RDB$DATABASE
UNION ALL
SELECT 2, 0, 2, 0, 10, 5, 'P-02', 'Nowak', 'Anna', 'A1', 'SPAWANIE', 'G1' FROM RDB$DATABASE
UNION ALL
SELECT 3, 0, 3, 0, 11, 5, 'P-03', 'Wiśniewski', 'Piotr', 'A2', 'MONTAŻ', 'G2' FROM RDB$DATABASE;

COMMIT;
