-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The lines of an approved issue carried onto its sale document (P_DPW_DOKUMENT_SPRZEDAZY).

  PI_DEW_ZRODLO an approved issue (group 0, direction -1, not a correction), PI_DEW_CEL a sale document
  (group 1, direction -1, not a correction) not yet approved: a new one just saved by the header form
  (STATUS 0) is made a draft (P_DEW_0TO1), a draft stays one. Each line of the issue, in LP order, becomes
  a line of the target after its own lines, with the product, names, quantity, units, sale price,
  discount and VAT rate, FK_DPZ_ZRODLO_ the issue line, linked from it by a line link of kind 1. The link
  between the two documents is the caller's. The target valued by P_DEW_WARTOSC. PO_WYNIK the number
  of lines carried. Nothing moves stock here: the sale document's lines move none once the caller's link
  of kind 1 ties them to the issue (F_DPZ_RUCH).
  Refusals, nothing written: 0 for a key 0 or NULL, -911 an unknown document, -110 a header held
  elsewhere, -1326 a source that is not an approved issue or a target that is not a sale document (or
  the same document), -376 an approved target.
*/

SET TERM ^ ;

/*
  The opening both carrying procedures share: the source locked and approved, of group 0, direction
  PI_ZRODLO_KIERUNEK and not a correction; the target locked, not approved, of the issue side, of group
  PI_CEL_GRUPA (any when NULL), not a correction and not the source; a new target (STATUS 0) made a
  draft. PO_WYNIK 1, or the refusal of the procedures below, before anything is written.
*/
CREATE PROCEDURE P_DEW_ZRODLO_I_CEL (PI_DEW_ZRODLO INTEGER, PI_DEW_CEL INTEGER, PI_ZRODLO_KIERUNEK INTEGER,
        PI_CEL_GRUPA INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE KOD VARCHAR(35);
    DECLARE KIERUNEK INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_ZRODLO) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (STATUS <> 2 OR NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ZRODLO AND RD_DKM_GRUPA = 0
                                   AND RD_DKM_KIERUNEK = :PI_ZRODLO_KIERUNEK AND KOREKTA = 0)
        OR PI_DEW_CEL IS NOT DISTINCT FROM PI_DEW_ZRODLO) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_ZABLOKUJ(:PI_DEW_CEL) RETURNING_VALUES :PO_WYNIK, :STATUS, :KOD, :KIERUNEK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    PO_WYNIK = -376;
    IF (STATUS = 2) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_CEL AND RD_DKM_KIERUNEK = -1 AND KOREKTA = 0
                    AND RD_DKM_GRUPA = COALESCE(:PI_CEL_GRUPA, RD_DKM_GRUPA))) THEN
        EXIT;
    PO_WYNIK = 1;
    IF (STATUS = 0) THEN
        EXECUTE PROCEDURE P_DEW_0TO1(:PI_DEW_CEL) RETURNING_VALUES :PO_WYNIK;
END^

CREATE PROCEDURE P_DPW_DOKUMENT_SPRZEDAZY (PI_DEW_ZRODLO INTEGER, PI_DEW_CEL INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE LINIA INTEGER;
    DECLARE NOWA INTEGER;
    DECLARE LP INTEGER;
    DECLARE R INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
BEGIN
    EXECUTE PROCEDURE P_DEW_ZRODLO_I_CEL(:PI_DEW_ZRODLO, :PI_DEW_CEL, -1, 1) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;

    PO_WYNIK = 0;
    LP = COALESCE((SELECT MAX(LP) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_CEL), 0);
    FOR SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ZRODLO ORDER BY LP, ID INTO :LINIA DO
    BEGIN
        LP = LP + 1;
        NOWA = NEXT VALUE FOR G_DPZ_ID;
        INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_ZRODLO_, PRD_KOD, PRD_NAZWA, PRD_OPIS,
               PRD_KOD_U_DOSTAWCY, JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC,
               ILOSC_JM, CENA_ZAKUPU, CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, ZRODLO_CENY,
               FK_PRD_BAZOWY, FK_NSR, UZT_ID, LP)
        SELECT :NOWA, :PI_DEW_CEL, FK_PRD, FK_SVT, ID, PRD_KOD, PRD_NAZWA, PRD_OPIS, PRD_KOD_U_DOSTAWCY,
               JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_ZAKUPU,
               CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, ZRODLO_CENY, FK_PRD_BAZOWY, FK_NSR, UZT_ID, :LP
        FROM DOKUMENTY_POZYCJE WHERE ID = :LINIA;
        INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (ID, FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, TYP_POWIAZANIA, ILOSC_ZRODLO,
               ILOSC)
        SELECT NEXT VALUE FOR G_DPZPW_ID, :LINIA, :NOWA, 1, ILOSC, ILOSC FROM DOKUMENTY_POZYCJE WHERE ID = :LINIA;
        PO_WYNIK = PO_WYNIK + 1;
    END
    EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_DEW_CEL) RETURNING_VALUES :R, :WARTOSC;
END^

SET TERM ; ^

COMMIT;
