-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the database keeps of currencies, rate types and rates:
    - one rate per currency, rate type and day (UQ_KURSY_WALUT_DZIEN): the download runs beside the
      users, so two workstations saving one day's rate cannot both succeed;
    - at most one base currency (WALUTY.PODSTAWOWA) and one default rate type (TYPY_KURSU.DOMYSLNY):
      marking one clears the mark of the other rows;
    - a rate saved with AKTUALIZACJA 1 that is the latest of its currency and type (no later day)
      updates the sale prices of the price lists in that currency and type: their KWL_KURS and
      KWL_Z_DNIA, and the net price in the base currency (CENY.CENA) from the list's price CENA_WALUTA
      by the price computation's rule (F_CEN_NETTO_PLN: the VAT part of a gross list's price off with
      the product's sale VAT rate, then at the rate); the price trigger writes one history row per
      changed price. An older rate changes nothing.
  The look-ups:
    P_KWL_POBIERZ_KURS_WALUTY  the base currency: PO_KURS 1 for the asked day, PO_WYNIK 1; any other:
                               the rate of that currency and type quoted on the asked day (today for
                               NULL) or the latest day before it, with its day and table number,
                               PO_WYNIK the rate's ID (the document form opens the rate list on it);
                               none: -262, the outputs empty.
    P_TKR_TYP_KURSU_DLA_WLT    the default type when it has a rate of the currency, else the system
                               type (STALE_SYSTEMOWE.TKR_SYSTEMOWY) when it has one, else the type of
                               the currency's latest rate; without rates the system type; -736 for
                               an unknown currency.
*/

ALTER TABLE KURSY_WALUT ADD CONSTRAINT UQ_KURSY_WALUT_DZIEN UNIQUE (FK_WLT, FK_TKR, DATA);

COMMIT;

SET TERM ^ ;

/* A rate as the lists' texts show it: four places, six where it has them ("4.3215", "0.013204"). */
CREATE FUNCTION F_KURS_TXT (PI_KURS NUMERIC(18,6)) RETURNS VARCHAR(30)
AS
BEGIN
    IF (PI_KURS = CAST(PI_KURS AS NUMERIC(18,4))) THEN
        RETURN CAST(CAST(PI_KURS AS NUMERIC(18,4)) AS VARCHAR(30));
    RETURN CAST(PI_KURS AS VARCHAR(30));
END^

CREATE TRIGGER T_WALUTY_AIU_PODSTAWOWA FOR WALUTY
ACTIVE AFTER INSERT OR UPDATE POSITION 1
AS
BEGIN
    IF (NEW.PODSTAWOWA = 1 AND (INSERTING OR OLD.PODSTAWOWA IS DISTINCT FROM 1)) THEN
        UPDATE WALUTY SET PODSTAWOWA = 0 WHERE PODSTAWOWA = 1 AND ID <> NEW.ID;
END^

CREATE TRIGGER T_TYPY_KURSU_AIU_DOMYSLNY FOR TYPY_KURSU
ACTIVE AFTER INSERT OR UPDATE POSITION 1
AS
BEGIN
    IF (NEW.DOMYSLNY = 1 AND (INSERTING OR OLD.DOMYSLNY IS DISTINCT FROM 1)) THEN
        UPDATE TYPY_KURSU SET DOMYSLNY = 0 WHERE DOMYSLNY = 1 AND ID <> NEW.ID;
END^

CREATE TRIGGER T_KURSY_WALUT_AIU_CENY FOR KURSY_WALUT
ACTIVE AFTER INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (NEW.AKTUALIZACJA <> 1 OR NEW.DATA IS NULL
        OR EXISTS (SELECT 1 FROM KURSY_WALUT K
                   WHERE K.FK_WLT = NEW.FK_WLT AND K.FK_TKR = NEW.FK_TKR AND K.DATA > NEW.DATA)) THEN
        EXIT;
    UPDATE CENY C
    SET C.KWL_KURS = NEW.KURS, C.KWL_Z_DNIA = NEW.DATA,
        C.CENA = F_CEN_NETTO_PLN(C.CENA_WALUTA,
                                 (SELECT S.WARTOSC FROM PRODUKTY P JOIN STAWKI_VAT S ON S.ID = P.FK_SVT_SPRZEDAZ
                                  WHERE P.ID = C.FK_PRD),
                                 (SELECT L.BRUTTO FROM CENNIKI L WHERE L.ID = C.FK_CNN),
                                 (SELECT W.PODSTAWOWA FROM WALUTY W WHERE W.ID = NEW.FK_WLT), NEW.KURS)
    WHERE C.FK_CNN IN (SELECT L.ID FROM CENNIKI L WHERE L.FK_WLT = NEW.FK_WLT AND L.FK_TKR = NEW.FK_TKR);
END^

CREATE PROCEDURE P_KWL_POBIERZ_KURS_WALUTY (PI_TKR_ID INTEGER, PI_DATA DATE, PI_WLT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_KURS NUMERIC(18,6), PO_DATA_KURSU DATE, PO_NUMER_TABELI VARCHAR(50))
AS
    DECLARE DZIEN DATE;
BEGIN
    DZIEN = COALESCE(PI_DATA, CURRENT_DATE);
    IF (EXISTS (SELECT 1 FROM WALUTY WHERE ID = :PI_WLT_ID AND PODSTAWOWA = 1)) THEN
    BEGIN
        PO_WYNIK = 1;
        PO_KURS = 1;
        PO_DATA_KURSU = DZIEN;
        EXIT;
    END
    PO_WYNIK = -262;
    /* The descending index of (currency, type, day) from the asked day down. */
    SELECT FIRST 1 ID, KURS, DATA, NUMER_TABELI FROM KURSY_WALUT
    WHERE FK_WLT = :PI_WLT_ID AND FK_TKR = :PI_TKR_ID AND DATA <= :DZIEN
    ORDER BY FK_WLT DESC, FK_TKR DESC, DATA DESC
    INTO :PO_WYNIK, :PO_KURS, :PO_DATA_KURSU, :PO_NUMER_TABELI;
END^

CREATE PROCEDURE P_TKR_TYP_KURSU_DLA_WLT (PI_WLT_ID INTEGER)
    RETURNS (PO_TKR_ID INTEGER, PO_WYNIK INTEGER)
AS
    DECLARE SYSTEMOWY INTEGER;
BEGIN
    PO_WYNIK = -736;
    IF (NOT EXISTS (SELECT 1 FROM WALUTY WHERE ID = :PI_WLT_ID)) THEN
        EXIT;
    PO_WYNIK = 1;
    SELECT TKR_SYSTEMOWY FROM STALE_SYSTEMOWE INTO :SYSTEMOWY;
    SELECT FIRST 1 T.ID FROM TYPY_KURSU T
    WHERE T.DOMYSLNY = 1
      AND EXISTS (SELECT 1 FROM KURSY_WALUT K WHERE K.FK_WLT = :PI_WLT_ID AND K.FK_TKR = T.ID)
    ORDER BY T.ID
    INTO :PO_TKR_ID;
    IF (PO_TKR_ID IS NOT NULL) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM KURSY_WALUT K WHERE K.FK_WLT = :PI_WLT_ID AND K.FK_TKR = :SYSTEMOWY)) THEN
    BEGIN
        PO_TKR_ID = SYSTEMOWY;
        EXIT;
    END
    SELECT FIRST 1 FK_TKR FROM KURSY_WALUT WHERE FK_WLT = :PI_WLT_ID
    ORDER BY DATA DESC NULLS LAST, ID DESC
    INTO :PO_TKR_ID;
    PO_TKR_ID = COALESCE(PO_TKR_ID, SYSTEMOWY);
END^

SET TERM ; ^

COMMIT;
