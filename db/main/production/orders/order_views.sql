-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Production orders as their lists show them, the orders' employees and the employees' figures.

  - F_ZPR_STATUS_TXT: the text of an order's status, 0 "Nowy", 1 "Brudnopis", 2 "Produkcja
    rozpoczęta", 3 "Produkcja zakończona".
  - V_ZLECENIE_PRODUKCYJNE: DATA_ROZPOCZECIA and DATA_ZAKONCZENIA the first start and the last
    finish of the order's items; WARTOSC_SPRZEDAZY_NETTO the net value in the base currency of the
    customer orders that the order's items name, each order once (0 without any); RD_KOD_SORT the
    number in upper case (production/orders/order_sort.sql) that a list sorted by the number orders by.
  - V_ZPR_TRM: one row per order and employee assigned to it (ID the first of those assignments),
    STATUS the order's.
  - V_PRACOWNICY_PRODUKCJA: for every employee a row with FK_ZPR 0 and no figures, which the
    employee list keeps whatever order is chosen, and one row per order the employee is assigned
    stages of: the number of the items of those stages, the sums of their time norms and piece
    rates (PRZYDZIAL_PRACOWNIKOW_SUMY, production/orders/worker_order_totals.sql). CZAS_PRACY is the
    employee's working time.
*/

SET TERM ^ ;

CREATE FUNCTION F_ZPR_STATUS_TXT (STATUS INTEGER)
RETURNS VARCHAR(30)
DETERMINISTIC
AS
BEGIN
    RETURN DECODE(STATUS, 0, 'Nowy', 1, 'Brudnopis', 2, 'Produkcja rozpoczęta', 3, 'Produkcja zakończona', '');
END^

SET TERM ; ^

CREATE VIEW V_ZLECENIE_PRODUKCYJNE (
    ID, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA, DATA_WYSTAWIENIA, KOD, NUMER, SERIA, NUMER_WEWNETRZNY,
    TYDZIEN_PRODUKCYJNY, FK_MGZ, FK_DKM, ID_ZLECENIE_NADRZEDNE, UWAGI, UZT_ID, STATUS, STATUS_TEXT,
    WARTOSC_SPRZEDAZY_NETTO, FK_GPR, PRIORYTET, RD_KOD_SORT
) AS
SELECT Z.ID, (SELECT MIN(I.DATA_ROZPOCZECIA) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_ZPR = Z.ID),
       (SELECT MAX(I.DATA_ZAKONCZENIA) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_ZPR = Z.ID), Z.DATA_WYSTAWIENIA,
       Z.KOD, Z.NUMER, Z.SERIA, Z.NUMER_WEWNETRZNY, Z.TYDZIEN_PRODUKCYJNY, Z.FK_MGZ, Z.FK_DKM,
       Z.ID_ZLECENIE_NADRZEDNE, Z.UWAGI, Z.UZT_ID, Z.STATUS, F_ZPR_STATUS_TXT(Z.STATUS),
       (SELECT COALESCE(SUM(D.RD_WARTOSC_NETTO), 0) FROM DOKUMENTY_EWIDENCJA D
        WHERE D.ID IN (SELECT I.FK_ZPRPZ_DEW_ZAMOWIENIE FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_ZPR = Z.ID)),
       Z.FK_GPR, Z.PRIORYTET, Z.RD_KOD_SORT
FROM ZLECENIE_PRODUKCYJNE Z;

CREATE VIEW V_ZPR_TRM (ID, ZPR_KOD, FK_PRC, STATUS) AS
SELECT MIN(A.ID), Z.KOD, A.FK_PPR_PRC, Z.STATUS
FROM PRZYDZIAL_PRACOWNIKOW A
JOIN ZLECENIE_PRODUKCYJNE Z ON Z.ID = A.FK_PPR_ZPR
GROUP BY Z.ID, Z.KOD, A.FK_PPR_PRC, Z.STATUS;

CREATE VIEW V_PRACOWNICY_PRODUKCJA (
    ID, FK_GPC, KOD, IMIE, NAZWISKO, CZAS_PRACY, ILOSC_PRODUKTOW, NORMA_CZASOWA, FK_ZPR, STAWKA_ZA_AKORD,
    PRC_NIEAKTYWNY
) AS
SELECT P.ID, P.FK_GPR, P.KOD, P.IMIE, P.NAZWISKO, P.CZAS_PRACY, F.ILOSC_PRODUKTOW, F.NORMA_CZASOWA, F.FK_ZPR,
       F.STAWKA_ZA_AKORD, IIF(P.NIEAKTYWNY = 1, 1, 0)
FROM PRACOWNICY P
JOIN (
    SELECT S.FK_PRC, S.FK_ZPR, S.ILOSC_PRODUKTOW, S.NORMA_CZASOWA, S.STAWKA_ZA_AKORD
    FROM PRZYDZIAL_PRACOWNIKOW_SUMY S
    UNION ALL
    SELECT W.ID, 0, 0, CAST(0 AS NUMERIC(18,4)), CAST(0 AS NUMERIC(18,4)) FROM PRACOWNICY W) F ON F.FK_PRC = P.ID;

COMMIT;
