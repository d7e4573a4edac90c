-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when its view is created: V_REZERWACJE_DPZ (the batches reserved for
  the lines), under its real name, with the columns the document prints read.
*/

CREATE VIEW V_REZERWACJE_DPZ (ID, FK_DPZ, DEW_ID, LP, PRD_KOD, NUMER_PARTII, ILOSC, PRD_USLUGA) AS
SELECT R.ID, R.FK_RZW_DPZ, L.FK_DEW, L.LP, L.PRD_KOD, P.NUMER_PARTII, R.RZW_ILOSC, D.USLUGA
FROM REZERWACJE R
JOIN PARTIE P ON P.ID = R.FK_RZW_PRT
JOIN DOKUMENTY_POZYCJE L ON L.ID = R.FK_RZW_DPZ
JOIN PRODUKTY D ON D.ID = L.FK_PRD;

COMMIT;
