-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the view of production order items V_ZLECENIE_PRODUKCYJNE_POZYCJE
  is created: the view under its real name, as far as the issue of goods reads it (the recipient
  FK_KNT2_ of the customer order an item serves).
*/

CREATE VIEW V_ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_KNT2_) AS
SELECT Z.ID, D.FK_KNT2_
FROM ZLECENIE_PRODUKCYJNE_POZYCJE Z
LEFT JOIN DOKUMENTY_EWIDENCJA D ON D.ID = Z.FK_ZPRPZ_DEW_ZAMOWIENIE;

COMMIT;
