-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the view of serial numbers V_NUMERY_SERYJNE is created: the view
  under its real name, as far as an order's return to draft reads it (the order a unit belongs to,
  its production and transport state).
*/

CREATE VIEW V_NUMERY_SERYJNE (ID, FK_DEW_ZAMOWIENIE, STATUS_PRODUKCJI, NSR_STATUS_TRANSPORTU) AS
SELECT N.ID, N.FK_DEW_ZAMOWIENIE, N.STATUS_PRODUKCJI, N.STATUS_TRANSPORTU
FROM NUMERY_SERYJNE N;

COMMIT;
