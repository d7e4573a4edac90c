-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test-only objects of the catalogue plug-in's tests, under test names, each registered by the
  tests at the number of the real object it stands for; to be removed when that object lands:
  - V_TST_STANY_MAGAZYNOWE for V_STANY_MAGAZYNOWE (the stock levels' view of MI_SMG).
*/

CREATE VIEW V_TST_STANY_MAGAZYNOWE (ID, FK_MGZ, ILOSC) AS
SELECT FK_PRD, FK_MGZ, ILOSC FROM STANY;

COMMIT;
