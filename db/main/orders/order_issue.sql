-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The issue of a customer order's reserved goods (P_DPZ_WYDANIE_Z_ZAMOWIENIA), the move of one line's
  reservations onto another (P_RZW_PRZENIES) and an order line copied with its reservations onto a
  document (P_DPZ_Z_LINII_ZAMOWIENIA), which the documents drawn from orders share.

  PI_ID_DEW_ZAMOWIENIE an approved customer order (group 3, direction -1), PI_ID_DEW_WYDANIE a draft
  (STATUS below 2) issue-side document (direction -1, not an order, not a correction) of the order's
  warehouse. For every line of the order (only PI_DPZ_ID when it is above 0) that still holds
  reservations, one line on the target with the reserved quantity (at most PI_ILOSC when it is above
  0), the order line's product, unit, sale price, discount and VAT rate, FK_DPZ_ZAMOWIENIE_ the order
  line; the reservations (with their batches) move from the order line onto the new line, the last one
  split when PI_ILOSC leaves part of it, so the issue takes exactly the reserved stock. The link
  (order, issue, kind 2) once; the target's values (P_DEW_WARTOSC) at the end. PO_WYNIK the number of
  lines made, PO_DPZ_ID the last of them.
  Refusals, nothing written: 0 for an order key 0 or NULL, -911 an unknown document, -110 a header held
  elsewhere, -657 not a customer order, -373 an order not approved, -376 a target already approved,
  -1326 a target that is not a draft issue-side document of the order's warehouse, -518 nothing
  reserved. T_REZERWACJE_STANY keeps the reserved sums of STANY.
*/

SET TERM ^ ;

/* The reservations of line PI_DPZ_Z, up to PI_ILOSC, moved onto line PI_DPZ_NA in the issue order
   of their batches; the last one taken is split when only part of it goes. */
CREATE PROCEDURE P_RZW_PRZENIES (PI_DPZ_Z INTEGER, PI_DPZ_NA INTEGER, PI_ILOSC NUMERIC(18,4))
AS
    DECLARE RESZTA NUMERIC(18,4);
    DECLARE RZW INTEGER;
    DECLARE RZW_ILOSC NUMERIC(18,4);
BEGIN
    RESZTA = PI_ILOSC;
    FOR SELECT Z.ID, Z.RZW_ILOSC FROM REZERWACJE Z
        LEFT JOIN PARTIE P ON P.ID = Z.FK_RZW_PRT
        WHERE Z.FK_RZW_DPZ = :PI_DPZ_Z AND Z.RZW_ILOSC > 0
        ORDER BY P.TERMIN_WAZNOSCI NULLS LAST, P.ID NULLS LAST, Z.ID
        INTO :RZW, :RZW_ILOSC DO
    BEGIN
        IF (RESZTA > 0) THEN
        BEGIN
            IF (RZW_ILOSC <= RESZTA) THEN
                UPDATE REZERWACJE SET FK_RZW_DPZ = :PI_DPZ_NA WHERE ID = :RZW;
            ELSE
            BEGIN
                UPDATE REZERWACJE SET RZW_ILOSC = RZW_ILOSC - :RESZTA WHERE ID = :RZW;
                INSERT INTO REZERWACJE (ID, FK_RZW_DPZ_PARTIA, FK_RZW_DPZ, RZW_ILOSC, FK_RZW_PRT)
                SELECT NEXT VALUE FOR G_RZW_ID, FK_RZW_DPZ_PARTIA, :PI_DPZ_NA, :RESZTA, FK_RZW_PRT
                FROM REZERWACJE WHERE ID = :RZW;
            END
            RESZTA = RESZTA - MINVALUE(RZW_ILOSC, RESZTA);
        END
    END
END^

/* Order line PI_DPZ_ID copied onto document PI_DEW_ID as line PI_LP of PI_ILOSC in the base unit (its
   product, unit, sale price, discount and VAT rate, FK_DPZ_ZAMOWIENIE_ the order line), with that
   much of its reservations; the new line's key. */
CREATE PROCEDURE P_DPZ_Z_LINII_ZAMOWIENIA (PI_DPZ_ID INTEGER, PI_DEW_ID INTEGER, PI_ILOSC NUMERIC(18,4),
        PI_LP INTEGER, PI_UZT_ID INTEGER)
    RETURNS (PO_DPZ_ID INTEGER)
AS
BEGIN
    PO_DPZ_ID = NEXT VALUE FOR G_DPZ_ID;
    INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_ZAMOWIENIE_, PRD_KOD, PRD_NAZWA, PRD_OPIS,
           PRD_KOD_U_DOSTAWCY, JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC,
           ILOSC_JM, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, ZRODLO_CENY, FK_PRD_BAZOWY,
           FK_NSR, UZT_ID, LP)
    SELECT :PO_DPZ_ID, :PI_DEW_ID, FK_PRD, FK_SVT, ID, PRD_KOD, PRD_NAZWA, PRD_OPIS, PRD_KOD_U_DOSTAWCY,
           JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, :PI_ILOSC,
           IIF(:PI_ILOSC = ILOSC, ILOSC_JM,
               :PI_ILOSC * IIF(JM_PRZELICZNIK_MIANOWNIK = 0, 1, JM_PRZELICZNIK_MIANOWNIK)
               / IIF(JM_PRZELICZNIK_LICZNIK = 0, 1, JM_PRZELICZNIK_LICZNIK)),
           CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, ZRODLO_CENY, FK_PRD_BAZOWY, FK_NSR,
           COALESCE(:PI_UZT_ID, 0), :PI_LP
    FROM DOKUMENTY_POZYCJE WHERE ID = :PI_DPZ_ID;
    EXECUTE PROCEDURE P_RZW_PRZENIES(:PI_DPZ_ID, :PO_DPZ_ID, :PI_ILOSC);
END^

CREATE PROCEDURE P_DPZ_WYDANIE_Z_ZAMOWIENIA (PI_DPZ_ID INTEGER, PI_ID_DEW_ZAMOWIENIE INTEGER,
        PI_ID_DEW_WYDANIE INTEGER, PI_UZT_ID INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER, PO_DPZ_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE R INTEGER;
    DECLARE LINIA INTEGER;
    DECLARE REZ NUMERIC(18,4);
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE LP INTEGER;
    DECLARE NOWA INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
BEGIN
    PO_DPZ_ID = 0;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_ID_DEW_ZAMOWIENIE) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -657;
    SELECT FK_MGZ FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_ID_DEW_ZAMOWIENIE AND RD_DKM_GRUPA = 3
        AND RD_DKM_KIERUNEK = -1 INTO :MGZ;
    IF (MGZ IS NULL) THEN
        EXIT;
    PO_WYNIK = -373;
    IF (STATUS <> 2) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (COALESCE(PI_ID_DEW_WYDANIE, 0) = 0 OR PI_ID_DEW_WYDANIE = PI_ID_DEW_ZAMOWIENIE) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_ID_DEW_WYDANIE) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -376;
    IF (STATUS = 2) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_ID_DEW_WYDANIE AND RD_DKM_KIERUNEK = -1
                    AND RD_DKM_GRUPA <> 3 AND KOREKTA = 0 AND FK_MGZ = :MGZ)) THEN
        EXIT;
    PO_WYNIK = -518;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE L JOIN REZERWACJE Z ON Z.FK_RZW_DPZ = L.ID
                    WHERE L.FK_DEW = :PI_ID_DEW_ZAMOWIENIE AND (COALESCE(:PI_DPZ_ID, 0) <= 0 OR L.ID = :PI_DPZ_ID)
                      AND Z.RZW_ILOSC > 0)) THEN
        EXIT;

    PO_WYNIK = 0;
    LP = COALESCE((SELECT MAX(LP) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_ID_DEW_WYDANIE), 0);
    FOR SELECT L.ID, (SELECT SUM(Z.RZW_ILOSC) FROM REZERWACJE Z WHERE Z.FK_RZW_DPZ = L.ID)
        FROM DOKUMENTY_POZYCJE L
        WHERE L.FK_DEW = :PI_ID_DEW_ZAMOWIENIE AND (COALESCE(:PI_DPZ_ID, 0) <= 0 OR L.ID = :PI_DPZ_ID)
        ORDER BY L.LP, L.ID
        INTO :LINIA, :REZ DO
    BEGIN
        IF (COALESCE(REZ, 0) > 0) THEN
        BEGIN
            ILOSC = IIF(COALESCE(PI_ILOSC, 0) > 0 AND PI_ILOSC < REZ, PI_ILOSC, REZ);
            LP = LP + 1;
            EXECUTE PROCEDURE P_DPZ_Z_LINII_ZAMOWIENIA(:LINIA, :PI_ID_DEW_WYDANIE, :ILOSC, :LP, :PI_UZT_ID)
                RETURNING_VALUES :NOWA;
            PO_WYNIK = PO_WYNIK + 1;
            PO_DPZ_ID = NOWA;
        END
    END
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = :PI_ID_DEW_ZAMOWIENIE
                    AND FK_DEW_POWIAZANY = :PI_ID_DEW_WYDANIE AND RODZAJ_POWIAZANIA = 2)) THEN
        INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA, UZT_ID)
        VALUES (NEXT VALUE FOR G_DPW_ID, :PI_ID_DEW_ZAMOWIENIE, :PI_ID_DEW_WYDANIE, 2, COALESCE(:PI_UZT_ID, 0));
    EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_ID_DEW_WYDANIE) RETURNING_VALUES :R, :WARTOSC;
END^

SET TERM ; ^

COMMIT;
