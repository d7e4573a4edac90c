-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_mfg_listy: 100,000 production orders issued over the 30 days before the fill (states 0
  to 3 in turn, so 75,000 unfinished), and user 1 with the production period "Ostatnie 30 dni".
*/
UPDATE OR INSERT INTO UZYTKOWNICY (ID, KOD, FK_PCZ_PRODUKCYJNY) VALUES (1, 'BENCH', 16) MATCHING (ID);
INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, NUMER, STATUS, DATA_WYSTAWIENIA,
                                  TYDZIEN_PRODUKCYJNY, UWAGI)
SELECT 1000000 + X.N, 1, (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'ZP/' || X.N, X.N + 1, MOD(X.N, 4),
       DATEADD(-MOD(X.N, 30) DAY TO CURRENT_DATE), 1 + MOD(X.N, 52), 'Zlecenie ' || X.N
FROM (SELECT A.N * 4096 + B.N AS N FROM LICZBY_KOLEJNE A CROSS JOIN LICZBY_KOLEJNE B
      WHERE A.N <= 24 AND A.N * 4096 + B.N < 100000) X;
ALTER SEQUENCE G_ZPR_ID RESTART WITH 2000000;
