-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  For bench_history: 1,000,000 change-history rows over the five years 2021-2025 (about 200,000 a
  year, one every 157 seconds), of 20 registers (MI 1-20) with 5,000 records each (10 rows a
  record, spread over the years), made during 1,000 logins of user 1.
*/
INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, ZALOGOWANO)
SELECT 100000 + N, 1, 1, TIMESTAMP '2021-01-01 00:00:00' FROM LICZBY_KOLEJNE WHERE N < 1000;
INSERT INTO HISTORIA (ID, MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, DATA, OPIS, FK_LGW, ZMIANY)
SELECT X.N + 1, 1 + MOD(X.N, 20), 1 + MOD(X.N / 20, 5000), 'K/' || (1 + MOD(X.N / 20, 5000)), MOD(X.N, 3),
       DATEADD(X.N * 157 SECOND TO TIMESTAMP '2021-01-01 00:00:00'), NULL, 100000 + MOD(X.N / 7, 1000),
       'Nazwa=Rekord ' || X.N || '; '
FROM (SELECT A.N * 4096 + B.N AS N FROM LICZBY_KOLEJNE A CROSS JOIN LICZBY_KOLEJNE B
      WHERE A.N <= 244 AND A.N * 4096 + B.N < 1000000) X;
ALTER SEQUENCE G_HST_ID RESTART WITH 2000000;
COMMIT;
