-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The order items' own procedures: an item added to a customer order, an item moved to another
  customer order, and the value estimate of a recipe or an item. Each refuses with a code of the
  procedure-message table and writes nothing then.

  P_ZSZ_DODAJ: locks the order's header row first (two workstations adding to one order take their
  LP and set numbers one after the other); -701 for a key of no customer order, -111 for an order
  that is not a draft, -1331 for a missing product, -1262 for a quantity of 0 or below, -1326 for a
  recipe of neither the product nor its template, -431 for a set number the order does not hold. It
  writes the line (product, base quantity and unit, the ordered quantity, the price as both the
  currency price and the base-unit price, RABAT = -PI_RABAT, the rate given or the product's sale
  rate, the due date given or the header's, the next LP; the line trigger takes the header's
  reservation mode) and its detail (set flag and number: a set item with PI_NUMER_KOMPLETU 0 or
  below opens a new set, the order's highest + 1; quantity to produce = the quantity; serial
  settings at their defaults). PO_WYNIK the detail's key, PO_NUMER_KOMPLETU its set (0 outside sets).

  P_ZSZ_PRZEPNIJ: locks both headers; -1326 for an unknown item or the item's own order as the
  target, -701 for a target that is no customer order, -111 for a line already realised in part
  (a realised quantity or a realisation mark). The line moves to the end of the target (a set item
  into a new set of the target), its serial units' order and its reservations (by the line's key)
  with it; the source's lines are numbered again from 1, both orders' values recomputed, and each
  order gets a history row (MI 22, the order register; status 3, an operation) with PI_OPIS, under
  the session's login or else the last login of PI_UZT_ID. PO_WYNIK the item's key.

  P_ZSZ_SZACUJ_WARTOSC: the recipe PI_RCP_ID, or with PI_ZSZ_ID above 0 the item's recipe; the fixed
  components (KATEGORIA_PRD 0) at the component's basic purchase price times the quantity (formulas
  are not evaluated here), the piece-rate labour (the sum of the norms' STAWKA_ZA_AKORD) and the labour
  by norms (each norm's time in hours times the rate of the default employee of the default work
  centre of its operation's work-centre type, 0 where there is none), all for the recipe's
  ILOSC_PRODUKTU. For an item it also values the category components at their default product's
  basic purchase price and writes on the item, per
  unit of product, WARTOSC_SZACUNKOWA, ROBOCIZNA_NORMA, ROBOCIZNA_AKORD and today's
  DATA_SZACOWANIA_WARTOSCI. PO_WYNIK 1; -1326 for an unknown recipe or item.
*/

SET TERM ^ ;

CREATE PROCEDURE P_ZSZ_DODAJ (PI_DEW_ID INTEGER, PI_PRD_ID INTEGER, PI_RCP_ID INTEGER, PI_KOMPLET INTEGER,
    PI_UWAGI VARCHAR(1000), PI_CENA_SPRZEDAZY NUMERIC(18,4), PI_RABAT NUMERIC(18,4), PI_ILOSC NUMERIC(18,4),
    PI_FK_SVT INTEGER, PI_NUMER_KOMPLETU INTEGER, PI_KONFIGURACJA VARCHAR(1000), PI_TERMIN_REALIZACJI DATE)
    RETURNS (PO_WYNIK INTEGER, PO_NUMER_KOMPLETU INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE TERMIN DATE;
    DECLARE KOD VARCHAR(35);
    DECLARE NAZWA VARCHAR(100);
    DECLARE JM VARCHAR(20);
    DECLARE SVT INTEGER;
    DECLARE SZABLON INTEGER;
    DECLARE RCP_PRD INTEGER;
    DECLARE LINIA INTEGER;
BEGIN
    PO_WYNIK = -701;
    PO_NUMER_KOMPLETU = 0;
    FOR SELECT STATUS, TERMIN_REALIZACJI FROM DOKUMENTY_EWIDENCJA
        WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = -1 WITH LOCK
        INTO :STATUS, :TERMIN
    DO
        PO_WYNIK = 0;
    IF (PO_WYNIK = -701) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS >= 2) THEN
        EXIT;
    PO_WYNIK = -1331;
    SELECT KOD, NAZWA, RD_JM_SYMBOL, FK_SVT_SPRZEDAZ FROM PRODUKTY WHERE ID = :PI_PRD_ID
    INTO :KOD, :NAZWA, :JM, :SVT;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    PO_WYNIK = -1262;
    IF (COALESCE(PI_ILOSC, 0) <= 0) THEN
        EXIT;
    IF (COALESCE(PI_RCP_ID, 0) > 0) THEN
    BEGIN
        PO_WYNIK = -1326;
        SELECT FK_PRD FROM RECEPTURY WHERE ID = :PI_RCP_ID INTO :RCP_PRD;
        IF (ROW_COUNT = 0) THEN
            EXIT;
        SZABLON = (SELECT FIRST 1 FK_PRD_SZABLON FROM PRODUKTY_EGZEMPLARZE WHERE FK_PRD_EGZEMPLARZ = :PI_PRD_ID);
        IF (RCP_PRD IS DISTINCT FROM PI_PRD_ID AND RCP_PRD IS DISTINCT FROM SZABLON) THEN
            EXIT;
    END
    IF (COALESCE(PI_KOMPLET, 0) = 1) THEN
    BEGIN
        IF (COALESCE(PI_NUMER_KOMPLETU, 0) > 0) THEN
        BEGIN
            PO_WYNIK = -431;
            IF (NOT EXISTS (SELECT 1 FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE P ON P.ID = S.FK_DPZ
                            WHERE P.FK_DEW = :PI_DEW_ID AND S.KOMPLET = 1
                              AND S.NUMER_KOMPLETU = :PI_NUMER_KOMPLETU)) THEN
                EXIT;
            PO_NUMER_KOMPLETU = PI_NUMER_KOMPLETU;
        END
        ELSE
            PO_NUMER_KOMPLETU = COALESCE((SELECT MAX(S.NUMER_KOMPLETU) FROM ZAMOWIENIA_SZCZEGOLY S
                                          JOIN DOKUMENTY_POZYCJE P ON P.ID = S.FK_DPZ
                                          WHERE P.FK_DEW = :PI_DEW_ID), 0) + 1;
    END
    LINIA = NEXT VALUE FOR G_DPZ_ID;
    INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, JM_BAZOWA_KOD, JM_KOD, ILOSC,
           ILOSC_JM, ILOSC_ZAMOWIONA, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, RABAT, TERMIN_REALIZACJI, LP)
    VALUES (:LINIA, :PI_DEW_ID, :PI_PRD_ID, COALESCE(NULLIF(:PI_FK_SVT, 0), :SVT), :KOD, :NAZWA, :JM, :JM, :PI_ILOSC,
           :PI_ILOSC, :PI_ILOSC, COALESCE(:PI_CENA_SPRZEDAZY, 0), COALESCE(:PI_CENA_SPRZEDAZY, 0),
           -COALESCE(:PI_RABAT, 0), COALESCE(:PI_TERMIN_REALIZACJI, :TERMIN),
           COALESCE((SELECT MAX(LP) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID), 0) + 1);
    PO_WYNIK = NEXT VALUE FOR G_ZSZ_ID;
    INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, KOMPLET, NUMER_KOMPLETU, FK_RCP, UWAGI_DO_PRODUKCJI, KONFIGURACJA,
           ZSZ_ILOSC_DO_PRODUKCJI)
    VALUES (:PO_WYNIK, :LINIA, IIF(COALESCE(:PI_KOMPLET, 0) = 1, 1, 0), :PO_NUMER_KOMPLETU, COALESCE(:PI_RCP_ID, 0),
           :PI_UWAGI, :PI_KONFIGURACJA, :PI_ILOSC);
END^

CREATE PROCEDURE P_ZSZ_PRZEPNIJ (PI_ZSZ_ID INTEGER, PI_DEW_ID_DOCELOWE INTEGER, PI_OPIS VARCHAR(1000),
    PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE LINIA INTEGER;
    DECLARE ZRODLO INTEGER;
    DECLARE KOMPLET INTEGER;
    DECLARE ZREALIZOWANA NUMERIC(18,4);
    DECLARE ZNACZNIK INTEGER;
    DECLARE X INTEGER;
    DECLARE LP INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
    DECLARE LGW INTEGER;
BEGIN
    PO_WYNIK = -1326;
    SELECT S.FK_DPZ, S.KOMPLET, P.FK_DEW, P.RD_ILOSC_ZREALIZOWANA, P.STATUS_REALIZACJI
    FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE P ON P.ID = S.FK_DPZ
    WHERE S.ID = :PI_ZSZ_ID INTO :LINIA, :KOMPLET, :ZRODLO, :ZREALIZOWANA, :ZNACZNIK;
    IF (ROW_COUNT = 0 OR ZRODLO IS NOT DISTINCT FROM PI_DEW_ID_DOCELOWE) THEN
        EXIT;
    PO_WYNIK = -701;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID_DOCELOWE
                    AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = -1)) THEN
        EXIT;
    /* Both headers in key order, so two moves between the same orders wait for each other. */
    FOR SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE ID IN (:ZRODLO, :PI_DEW_ID_DOCELOWE) ORDER BY ID WITH LOCK INTO :X
    DO
        X = 0;
    PO_WYNIK = -111;
    IF (ZREALIZOWANA > 0 OR ZNACZNIK > 0) THEN
        EXIT;
    UPDATE DOKUMENTY_POZYCJE
    SET FK_DEW = :PI_DEW_ID_DOCELOWE,
        LP = COALESCE((SELECT MAX(LP) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID_DOCELOWE), 0) + 1
    WHERE ID = :LINIA;
    IF (KOMPLET = 1) THEN
        UPDATE ZAMOWIENIA_SZCZEGOLY
        SET NUMER_KOMPLETU = COALESCE((SELECT MAX(S.NUMER_KOMPLETU) FROM ZAMOWIENIA_SZCZEGOLY S
                                       JOIN DOKUMENTY_POZYCJE P ON P.ID = S.FK_DPZ
                                       WHERE P.FK_DEW = :PI_DEW_ID_DOCELOWE AND S.ID <> :PI_ZSZ_ID), 0) + 1
        WHERE ID = :PI_ZSZ_ID;
    UPDATE NUMERY_SERYJNE SET FK_DEW_ZAMOWIENIE = :PI_DEW_ID_DOCELOWE WHERE FK_ZSZ = :PI_ZSZ_ID;
    LP = 0;
    FOR SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :ZRODLO ORDER BY LP, ID INTO :X
    DO BEGIN
        LP = LP + 1;
        UPDATE DOKUMENTY_POZYCJE SET LP = :LP WHERE ID = :X AND LP <> :LP;
    END
    EXECUTE PROCEDURE P_DEW_WARTOSC(:ZRODLO) RETURNING_VALUES :X, :WARTOSC;
    EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_DEW_ID_DOCELOWE) RETURNING_VALUES :X, :WARTOSC;
    LGW = COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER),
                   (SELECT MAX(ID) FROM LOGOWANIA WHERE UZT_ID = :PI_UZT_ID), 0);
    INSERT INTO HISTORIA (MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, OPIS, FK_LGW)
    SELECT 22, ID, KOD, 3, LEFT(COALESCE(:PI_OPIS, ''), 1000), :LGW
    FROM DOKUMENTY_EWIDENCJA WHERE ID IN (:ZRODLO, :PI_DEW_ID_DOCELOWE);
    PO_WYNIK = PI_ZSZ_ID;
END^

CREATE PROCEDURE P_ZSZ_SZACUJ_WARTOSC (PI_ZSZ_ID INTEGER, PI_RCP_ID INTEGER)
    RETURNS (PO_WARTOSC_SKLADNIKOW_STALYCH NUMERIC(18,4), PO_ROBOCIZNA_AKORD NUMERIC(18,4),
             PO_ROBOCIZNA_NORMA NUMERIC(18,4), PO_WYNIK INTEGER)
AS
    DECLARE RCP INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE KATEGORIE NUMERIC(18,4);
BEGIN
    PO_WYNIK = -1326;
    PO_WARTOSC_SKLADNIKOW_STALYCH = 0;
    PO_ROBOCIZNA_AKORD = 0;
    PO_ROBOCIZNA_NORMA = 0;
    KATEGORIE = 0;
    RCP = PI_RCP_ID;
    IF (COALESCE(PI_ZSZ_ID, 0) > 0) THEN
    BEGIN
        SELECT FK_RCP FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = :PI_ZSZ_ID INTO :RCP;
        IF (ROW_COUNT = 0) THEN
            EXIT;
    END
    SELECT ILOSC_PRODUKTU FROM RECEPTURY WHERE ID = :RCP INTO :ILOSC;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    SELECT COALESCE(SUM(P.BAZOWA_CENA_ZAKUPU * C.ILOSC), 0) FROM SKLADNIKI_RECEPTURY C
    JOIN PRODUKTY P ON P.ID = C.FK_PRD_SKLADNIK
    WHERE C.FK_RCP = :RCP AND C.KATEGORIA_PRD = 0 INTO :PO_WARTOSC_SKLADNIKOW_STALYCH;
    SELECT COALESCE(SUM(N.STAWKA_ZA_AKORD), 0),
           COALESCE(SUM((N.GODZINA * 3600 + N.MINUTA * 60 + N.SEKUNDA) / 3600.0000
                        * COALESCE((SELECT FIRST 1 W.STAWKA FROM GNIAZDA_PRODUKCYJNE G
                                    JOIN PRACOWNICY W ON W.ID = G.FK_PRC_DOMYSLNY
                                    WHERE G.FK_TGN = O.FK_TGN AND G.DOMYSLNE = 1 ORDER BY G.ID), 0)), 0)
    FROM NORMY_CZASOWE N
    JOIN TECHNOLOGIE_OPERACJE T ON T.ID = N.FK_TOP
    JOIN OPERACJA_TECHNOLOGICZNA O ON O.ID = T.FK_OTC
    WHERE N.FK_RCP = :RCP INTO :PO_ROBOCIZNA_AKORD, :PO_ROBOCIZNA_NORMA;
    IF (COALESCE(PI_ZSZ_ID, 0) > 0) THEN
    BEGIN
        /* The category components at the price of their default product. */
        SELECT COALESCE(SUM(P.BAZOWA_CENA_ZAKUPU * C.ILOSC), 0) FROM SKLADNIKI_RECEPTURY C
        JOIN PRODUKTY P ON P.ID = C.FK_PRD_DOMYSLNY
        WHERE C.FK_RCP = :RCP AND C.KATEGORIA_PRD <> 0 INTO :KATEGORIE;
        IF (ILOSC <= 0) THEN
            ILOSC = 1;
        UPDATE ZAMOWIENIA_SZCZEGOLY
        SET WARTOSC_SZACUNKOWA = (:PO_WARTOSC_SKLADNIKOW_STALYCH + :KATEGORIE) / :ILOSC,
            ROBOCIZNA_NORMA = :PO_ROBOCIZNA_NORMA / :ILOSC,
            ROBOCIZNA_AKORD = :PO_ROBOCIZNA_AKORD / :ILOSC,
            DATA_SZACOWANIA_WARTOSCI = CURRENT_DATE
        WHERE ID = :PI_ZSZ_ID;
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
