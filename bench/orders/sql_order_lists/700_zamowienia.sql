-- SPDX-License-Identifier: GPL-3.0-or-later
-- For bench_order_lists: 500 products and 100,000 customer orders (kind ZO) over 2024, each of 5
-- lines (500,000 lines); every tenth order archived (ARC), every hundredth a system one (SST), every
-- third a draft, the others approved; the first line of every second order realised.
INSERT INTO PRODUKTY (ID, KOD, NAZWA)
SELECT 40000 + N, 'L-' || N, 'Produkt ' || N FROM LICZBY_KOLEJNE WHERE N < 500;
COMMIT;

-- Lines join approved documents as the ledger writes them: under its mark, which holds until the
-- next COMMIT.
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1'); END^
SET TERM ; ^
INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, STATUS, DEW_STATUS)
SELECT 400000 + X, 'L/' || X, X, (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZO'), 1, 1, 1,
    DATEADD(MOD(X * 37, 366) DAY TO DATE '2024-01-01'), IIF(MOD(X, 3) = 0, 1, 2),
    IIF(MOD(X, 100) = 0, 'SST', IIF(MOD(X, 10) = 0, 'ARC', 'NZN'))
FROM (SELECT A.N * 4096 + B.N AS X FROM LICZBY_KOLEJNE A CROSS JOIN LICZBY_KOLEJNE B WHERE A.N < 25) WHERE X < 100000;
INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, LP,
    RD_ILOSC_ZREALIZOWANA)
SELECT NEXT VALUE FOR G_DPZ_ID, 400000 + X, 40000 + MOD(X + J * 100, 500), 1, 'L', 3, 3, 12.5, J + 1,
    IIF(J = 0 AND MOD(X, 2) = 0, 3, 0)
FROM (SELECT A.N * 4096 + B.N AS X FROM LICZBY_KOLEJNE A CROSS JOIN LICZBY_KOLEJNE B WHERE A.N < 25) O
CROSS JOIN (SELECT N AS J FROM LICZBY_KOLEJNE WHERE N < 5) L
WHERE O.X < 100000;
COMMIT;
