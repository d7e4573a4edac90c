-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the settlements view V_ROZRACHUNKI is created: the view under its
  real name, as far as the document header form reads it (a contractor's receivables and payables
  with what is left to pay and the status that follows from it).
*/

CREATE VIEW V_ROZRACHUNKI AS
SELECT R.ID, R.KIERUNEK, R.FK_DEW_, R.DEW_KOD, R.FK_KNT, R.FK_WLT, R.WARTOSC,
       R.WARTOSC - R.RD_SUMA_WPLAT AS DO_ZAPLATY,
       CASE WHEN R.WARTOSC - R.RD_SUMA_WPLAT = 0 THEN 1 ELSE 0 END AS STATUS
FROM ROZRACHUNKI R;

COMMIT;
