-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the view of serial numbers V_NUMERY_SERYJNE is created: the view
  under its real name, as far as the transfer receipt by reader reads it (the number, its product,
  production status and the warehouse the piece lies in).
*/

CREATE VIEW V_NUMERY_SERYJNE (ID, NUMER_SERYJNY, STATUS_PRODUKCJI, FK_PRD, FK_MGZ) AS
SELECT N.ID, N.NUMER_SERYJNY, N.STATUS_PRODUKCJI, N.FK_PRD, N.FK_NSR_MGZ
FROM NUMERY_SERYJNE N;

COMMIT;
