-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The detail rows of the production reports, which the report lists group by product, employee or
  raw material for a period (the date columns DATA and ZPRPZ_DATA_ZAKONCZENIA).

  - Finished production: the items at status 3 ("Produkt gotowy") and 4 ("Zakończona"), dated by
    their DATA_ZAKONCZENIA. V_RPRPRD_PRDBAZ and V_RPRPRD_PRD give one row per such item, ID its
    product (the same on every row of one product); V_RPRPRD_PRD's OPIS, captioned "Nazwa", is the
    product's name. The report per product groups by ID alone and takes KOD and OPIS after, one
    per product (V_RPRPRD_PRDBAZ's are PRODUKTY's own: GroupKeys ID, GroupNames PRODUKTY), never by
    the 1,000-character description.
  - Registered work: every finished work-time registration (DATA_STOP set), dated by its stop; ID
    the employee, CZAS the registration's time, KOSZT that time at the employee's rate,
    ZMIANA_PRACOWNIKA_STATUS the registration's kind (RODZAJ_OPERACJI).
  - Consumed raw materials: every consumption row of a finished item whose material is known, with
    the figures of V_ZUZYCIE_SUROWCOW (WARTOSC_SUROWCA the used quantity at the material's base
    purchase price); GPRUZ_KOD the material's warehouse group, KPR_KOD its category.
  - The items' finishing day and the registrations' stop are indexed for the period conditions.
    The products join their rows as outer joins, so that the server reads the period's rows first
    and looks each product up by its key (an inner join on the computed product may start from the
    products and scan the items once for each). The base product's, groups' and family's columns
    are subqueries: a report grouped by the product's key reads only the product.
*/

CREATE INDEX IX_ZPRPZ_DATA_ZAKONCZENIA ON ZLECENIE_PRODUKCYJNE_POZYCJE (DATA_ZAKONCZENIA);
CREATE INDEX IX_ECZ_DATA_STOP ON ETAPY_CZASY (DATA_STOP);

CREATE VIEW V_RPRPRD_PRDBAZ (
    ID, KOD, NAZWA, OPIS, ZPRPZ, DATA, KOD_PRD_BAZ, NAZWA_PRD_BAZ, GPRD_KOD, GPU_KOD, RDZ_KOD, REL_KOD, ZPRPZ_ILOSC
) AS
SELECT P.ID, P.KOD, P.NAZWA, P.OPIS, I.ID, I.DATA_ZAKONCZENIA,
       (SELECT B.KOD FROM PRODUKTY B WHERE B.ID = P.FK_PRD_BAZOWY),
       (SELECT B.NAZWA FROM PRODUKTY B WHERE B.ID = P.FK_PRD_BAZOWY),
       (SELECT G.KOD FROM GRUPA_PRODUKTOWA G WHERE G.ID = P.FK_GPR),
       (SELECT U.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = P.FK_GPU),
       (SELECT R.KOD FROM RODZINA R WHERE R.ID = P.FK_RDZ),
       (SELECT E.KOD FROM RODZINA_ELEMENTY E WHERE E.ID = P.FK_REL),
       I.ZPRPZ_ILOSC
FROM V_ZPRPZ_PRODUKT I
LEFT JOIN PRODUKTY P ON P.ID = I.FK_PRD
WHERE I.STATUS IN (3, 4) AND P.ID IS NOT NULL;

CREATE VIEW V_RPRPRD_PRD (ID, KOD, OPIS, ZPRPZ, DATA) AS
SELECT P.ID, P.KOD, P.NAZWA, I.ID, I.DATA_ZAKONCZENIA
FROM V_ZPRPZ_PRODUKT I
LEFT JOIN PRODUKTY P ON P.ID = I.FK_PRD
WHERE I.STATUS IN (3, 4) AND P.ID IS NOT NULL;

CREATE VIEW V_RPRPRD_PRC (ID, PRC_KOD, PRC_NAZWISKO, PRC_IMIE, KOSZT, CZAS, DATA, ZMIANA_PRACOWNIKA_STATUS) AS
SELECT P.ID, P.KOD, P.NAZWISKO, P.IMIE, CAST(W.CZAS * P.STAWKA AS NUMERIC(18,4)), W.CZAS, CAST(W.DATA_STOP AS DATE),
       W.RODZAJ_OPERACJI
FROM ETAPY_CZASY W
JOIN PRACOWNICY P ON P.ID = W.FK_ECZ_PRC
WHERE W.DATA_STOP IS NOT NULL;

CREATE VIEW V_RPRPRD_SRW (
    FK_PRD, PRD_KOD, PRD_NAZWA, GPRUZ_KOD, KPR_KOD, ILOSC_RECEPTURA, ILOSC_ZUZYTA, PRZEZNACZENIE, ILOSC_ROZNICA,
    ILOSC_ZMIANA, ILOSC_STATUS, WARTOSC_SUROWCA, JM_SYMBOL, ZPRPZ_DATA_ZAKONCZENIA, ZPR_KOD, ZPR_NUMER_WEWNETRZNY,
    ZPR_DATA_WYSTAWIENIA, RCP_KOD, RCP_ILOSC_PRODUKTU
) AS
SELECT U.FK_PRD, U.PRD_KOD, U.PRD_NAZWA, COALESCE(G.KOD, ''), COALESCE(K.SYMBOL, ''), U.ILOSC_RECEPTURA,
       U.ILOSC_ZUZYTA, U.PRZEZNACZENIE, U.ILOSC_ROZNICA, U.ILOSC_ZMIANA, U.ILOSC_STATUS, U.WARTOSC_SUROWCA, U.PRD_JM,
       I.DATA_ZAKONCZENIA, Z.KOD, Z.NUMER_WEWNETRZNY, Z.DATA_WYSTAWIENIA, R.KOD, R.ILOSC_PRODUKTU
FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
JOIN V_ZUZYCIE_SUROWCOW U ON U.FK_ZSR_ZPRPZ = I.ID
LEFT JOIN PRODUKTY P ON P.ID = U.FK_PRD
LEFT JOIN GRUPY_PRODUKTOW_UZYTKOWNIKA G ON G.ID = P.FK_GPU
LEFT JOIN KATEGORIE_PRODUKTOW K ON K.ID = P.FK_KPR
LEFT JOIN ZLECENIE_PRODUKCYJNE Z ON Z.ID = I.FK_ZPR
LEFT JOIN RECEPTURY R ON R.ID = I.FK_ZPRPZ_RCP
WHERE I.STATUS IN (3, 4) AND P.ID IS NOT NULL;

COMMIT;
