-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The components of production items as their forms change them, and the contractor of an item's
  issue documents.

  P_KNT_Z_ZPR        PO_WYNIK the contractor of the customer order the item PI_ZPR_ID serves, as
                     P_DEW_KONTRAHENCI gives it for that item: the unspecified contractor when there is
                     no order (or no such item), one rule for both.
  P_DPZ_RPR_DODAJ    a new component beside PI_ZSR_ID (same item) of the product PI_PRD_ID, on a new
                     line of quantity 0 on the same RPR document as the given component's line:
                     quantity and norm 0, RECEPTURA 0, ZAMIENNIK 0, no stage; PO_WYNIK its key.
                     -241 an item at 4, -1640 an unknown product or component or one without a line.
  P_ZSR_KOREKTA      the new total PI_ILOSC of the material PI_PRD_ID over the components of the
                     listed items (PI_ZPRPZ_ID_LIST, whole numbers through P_ZPRPZ_KLUCZE), spread in
                     proportion to their consumption (their norms when all consumed 0, equal shares when
                     the norms are 0 too), 4 places, the rounding rest on the largest share (the last of
                     equals), so that they add up to PI_ILOSC exactly. Each component's line follows its
                     new consumption; reservations above it are released, and with PI_REZERWACJA 1 the
                     line is reserved up to it (batches by the database's choice for a product reserved
                     in batches, else free stock). PI_PRZYCZYNA_KOREKTY 1 writes PI_PRZYCZYNA into
                     UWAGI. Refusals, nothing written: -1087 a total below 0, -1090 a malformed list,
                     -1086 an item at 4, -1085 no component of the material among the items, -1088 a
                     reservation that cannot follow (the whole call undone).
  P_DPZ_ZAMIENNIK    the component PI_ID_ZSR takes the substitute PI_ID_ZMN (a ZAMIENNIKI row of its
                     material): its line's reservations are released, the line gets the substitute's
                     product, its quantity and the component's consumption and norm converted by the
                     row's ratio (PRZELICZNIK_LICZNIK / PRZELICZNIK_MIANOWNIK of the material, 1 / 1 when
                     the row holds none), ZAMIENNIK 1. -241 an item at 4, -1640 an unknown component
                     or one without a line, a substitute of another material.

  A component's line on the item's RPR document holds the consumption of the components naming it
  (a trigger on the component; the reservations above it released), and a deleted line deletes the
  components naming it (their line key is no foreign key).
*/

SET TERM ^ ;

CREATE PROCEDURE P_KNT_Z_ZPR (PI_ZPR_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE R INTEGER;
    DECLARE KNT2 INTEGER;
BEGIN
    EXECUTE PROCEDURE P_DEW_KONTRAHENCI(NULL, NULL, :PI_ZPR_ID) RETURNING_VALUES :R, :PO_WYNIK, :KNT2;
    PO_WYNIK = COALESCE(PO_WYNIK, (SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1));
END^

CREATE PROCEDURE P_DPZ_RPR_DODAJ (PI_ZSR_ID INTEGER, PI_PRD_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE ITEM INTEGER;
    DECLARE STATUS INTEGER;
    DECLARE DEW INTEGER;
    DECLARE DPZ INTEGER;
BEGIN
    PO_WYNIK = -1640;
    SELECT Z.FK_ZSR_ZPRPZ, I.STATUS, D.FK_DEW FROM ZUZYCIE_SUROWCOW Z
    JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = Z.FK_ZSR_ZPRPZ
    JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ
    WHERE Z.ID = :PI_ZSR_ID AND Z.FK_DPZ > 0
    INTO :ITEM, :STATUS, :DEW;
    IF (ITEM IS NULL OR NOT EXISTS (SELECT 1 FROM PRODUKTY WHERE ID = :PI_PRD_ID)) THEN
        EXIT;
    PO_WYNIK = -241;
    IF (STATUS = 4) THEN
        EXIT;
    EXECUTE PROCEDURE P_DPZ_DODAJ(:DEW, :PI_PRD_ID, 0, 0) RETURNING_VALUES :DPZ;
    PO_WYNIK = NEXT VALUE FOR G_ZSR_ID;
    INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, ILOSC_ZUZYTA, RECEPTURA, ZAMIENNIK,
                                  FK_ZSR_EPR, UZT_ID)
    VALUES (:PO_WYNIK, :ITEM, :DPZ, 0, 0, 0, 0, NULL, F_UZT_SESJI());
END^

/* The line of a corrected component has followed its consumption (the component's trigger); its
   reservation follows it when asked. */
CREATE PROCEDURE P_ZSR_KOREKTA_LINIA (PI_DPZ_ID INTEGER, PI_REZERWACJA INTEGER)
AS
    DECLARE PARTIE INTEGER;
    DECLARE BRAK NUMERIC(18,4);
    DECLARE R INTEGER;
BEGIN
    IF (PI_REZERWACJA <> 1) THEN
        EXIT;
    SELECT P.REZERWACJA_PARTII, D.ILOSC - COALESCE((SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_DPZ = D.ID), 0)
    FROM DOKUMENTY_POZYCJE D JOIN PRODUKTY P ON P.ID = D.FK_PRD WHERE D.ID = :PI_DPZ_ID
    INTO :PARTIE, :BRAK;
    IF (BRAK <= 0) THEN
        EXIT;
    IF (PARTIE = 1) THEN
        EXECUTE PROCEDURE P_DPZ_RZW_PRT_AUTOMAT(:PI_DPZ_ID, NULL, 0) RETURNING_VALUES :R;
    ELSE
        EXECUTE PROCEDURE P_DPZ_REZERWUJ(:PI_DPZ_ID, 0, 0) RETURNING_VALUES :R;
    IF (R <= 0) THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(-1088);
END^

CREATE PROCEDURE P_ZSR_KOREKTA_KROKI (PI_PRZYCZYNA VARCHAR(1000), PI_PRD_ID INTEGER,
        PI_ZPRPZ_ID_LIST BLOB SUB_TYPE TEXT, PI_ILOSC NUMERIC(18,4), PI_PRZYCZYNA_KOREKTY INTEGER,
        PI_REZERWACJA INTEGER, PI_PODSTAWA INTEGER, PI_SUMA NUMERIC(18,4))
AS
    DECLARE ZSR INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE WAGA NUMERIC(18,4);
    DECLARE UDZIAL NUMERIC(18,4);
    DECLARE RAZEM NUMERIC(18,4) = 0;
    DECLARE NAJWIEKSZY INTEGER;
    DECLARE NAJWIEKSZA NUMERIC(18,4) = -1;
BEGIN
    /* PI_PODSTAWA 0 the consumption, 1 the norms, 2 equal shares (PI_SUMA the count). */
    FOR SELECT Z.ID, IIF(:PI_PODSTAWA = 0, Z.ILOSC_ZUZYTA, IIF(:PI_PODSTAWA = 1, Z.ILOSC_RECEPTURA, 1))
        FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_ID_LIST) K JOIN ZUZYCIE_SUROWCOW Z ON Z.FK_ZSR_ZPRPZ = K.PO_ID
        WHERE Z.RD_FK_PRD = :PI_PRD_ID ORDER BY Z.ID
        INTO :ZSR, :WAGA DO
    BEGIN
        UDZIAL = ROUND(CAST(PI_ILOSC AS DOUBLE PRECISION) * WAGA / PI_SUMA, 4);
        RAZEM = RAZEM + UDZIAL;
        IF (UDZIAL >= NAJWIEKSZA) THEN
        BEGIN
            NAJWIEKSZA = UDZIAL;
            NAJWIEKSZY = ZSR;
        END
        UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = :UDZIAL,
            UWAGI = IIF(:PI_PRZYCZYNA_KOREKTY = 1, :PI_PRZYCZYNA, UWAGI)
        WHERE ID = :ZSR;
    END
    UPDATE ZUZYCIE_SUROWCOW SET ILOSC_ZUZYTA = ILOSC_ZUZYTA + (:PI_ILOSC - :RAZEM) WHERE ID = :NAJWIEKSZY;
    FOR SELECT Z.FK_DPZ
        FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_ID_LIST) K JOIN ZUZYCIE_SUROWCOW Z ON Z.FK_ZSR_ZPRPZ = K.PO_ID
        WHERE Z.RD_FK_PRD = :PI_PRD_ID AND Z.FK_DPZ > 0 ORDER BY Z.ID
        INTO :DPZ DO
        EXECUTE PROCEDURE P_ZSR_KOREKTA_LINIA(:DPZ, COALESCE(:PI_REZERWACJA, 0));
END^

CREATE PROCEDURE P_ZSR_KOREKTA (PI_PRZYCZYNA VARCHAR(1000), PI_PRD_ID INTEGER, PI_ZPRPZ_ID_LIST BLOB SUB_TYPE TEXT,
        PI_ILOSC NUMERIC(18,4), PI_PRZYCZYNA_KOREKTY INTEGER, PI_REZERWACJA INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE ILE INTEGER;
    DECLARE ZUZYTO NUMERIC(18,4);
    DECLARE NORMY NUMERIC(18,4);
    DECLARE PODSTAWA INTEGER;
    DECLARE SUMA NUMERIC(18,4);
BEGIN
    PO_WYNIK = -1087;
    IF (COALESCE(PI_ILOSC, -1) < 0) THEN
        EXIT;
    PO_WYNIK = -1090;
    IF (EXISTS (SELECT 1 FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_ID_LIST) WHERE PO_ID < 0)) THEN
        EXIT;
    PO_WYNIK = -1086;
    IF (EXISTS (SELECT 1 FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_ID_LIST) K
                JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = K.PO_ID WHERE I.STATUS = 4)) THEN
        EXIT;
    SELECT COUNT(*), COALESCE(SUM(Z.ILOSC_ZUZYTA), 0), COALESCE(SUM(Z.ILOSC_RECEPTURA), 0)
    FROM P_ZPRPZ_KLUCZE(:PI_ZPRPZ_ID_LIST) K JOIN ZUZYCIE_SUROWCOW Z ON Z.FK_ZSR_ZPRPZ = K.PO_ID
    WHERE Z.RD_FK_PRD = :PI_PRD_ID
    INTO :ILE, :ZUZYTO, :NORMY;
    PO_WYNIK = -1085;
    IF (ILE = 0) THEN
        EXIT;
    PODSTAWA = IIF(ZUZYTO > 0, 0, IIF(NORMY > 0, 1, 2));
    SUMA = IIF(PODSTAWA = 0, ZUZYTO, IIF(PODSTAWA = 1, NORMY, ILE));
    BEGIN
        EXECUTE PROCEDURE P_ZSR_KOREKTA_KROKI(:PI_PRZYCZYNA, :PI_PRD_ID, :PI_ZPRPZ_ID_LIST, :PI_ILOSC,
                                              :PI_PRZYCZYNA_KOREKTY, :PI_REZERWACJA, :PODSTAWA, :SUMA);
        PO_WYNIK = 1;
        WHEN EXCEPTION E_DEW_ODMOWA DO
            PO_WYNIK = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'DEW_ODMOWA') AS INTEGER);
    END
END^

CREATE PROCEDURE P_DPZ_ZAMIENNIK (PI_ID_ZSR INTEGER, PI_ID_ZMN INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DPZ INTEGER;
    DECLARE STATUS INTEGER;
    DECLARE PRD INTEGER;
    DECLARE LICZNIK NUMERIC(15,4);
    DECLARE MIANOWNIK NUMERIC(15,4);
BEGIN
    PO_WYNIK = -1640;
    SELECT Z.FK_DPZ, I.STATUS, S.FK_PRD_ZAMIENNIK, S.PRZELICZNIK_LICZNIK, S.PRZELICZNIK_MIANOWNIK
    FROM ZUZYCIE_SUROWCOW Z
    JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = Z.FK_ZSR_ZPRPZ
    JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ
    JOIN ZAMIENNIKI S ON S.ID = :PI_ID_ZMN AND S.FK_PRD = D.FK_PRD
    WHERE Z.ID = :PI_ID_ZSR AND Z.FK_DPZ > 0
    INTO :DPZ, :STATUS, :PRD, :LICZNIK, :MIANOWNIK;
    IF (DPZ IS NULL) THEN
        EXIT;
    PO_WYNIK = -241;
    IF (STATUS = 4) THEN
        EXIT;
    IF (COALESCE(LICZNIK, 0) <= 0 OR COALESCE(MIANOWNIK, 0) <= 0) THEN
    BEGIN
        LICZNIK = 1;
        MIANOWNIK = 1;
    END
    DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :DPZ;
    UPDATE DOKUMENTY_POZYCJE D SET D.FK_PRD = :PRD,
        D.PRD_KOD = (SELECT KOD FROM PRODUKTY WHERE ID = :PRD),
        D.PRD_NAZWA = (SELECT NAZWA FROM PRODUKTY WHERE ID = :PRD),
        D.ILOSC = F_ZPR_UDZIAL(D.ILOSC, :LICZNIK, :MIANOWNIK),
        D.ILOSC_JM = F_ZPR_UDZIAL(D.ILOSC_JM, :LICZNIK, :MIANOWNIK)
    WHERE D.ID = :DPZ;
    UPDATE ZUZYCIE_SUROWCOW SET ZAMIENNIK = 1,
        ILOSC_ZUZYTA = F_ZPR_UDZIAL(ILOSC_ZUZYTA, :LICZNIK, :MIANOWNIK),
        ILOSC_RECEPTURA = F_ZPR_UDZIAL(ILOSC_RECEPTURA, :LICZNIK, :MIANOWNIK)
    WHERE ID = :PI_ID_ZSR;
    PO_WYNIK = 1;
END^

/* A component's line on its item's RPR document (group 4: no stock moves) holds what the components
   naming it consumed; its reservations above that are released. */
CREATE TRIGGER T_ZUZYCIE_SUROWCOW_AU_DPZ FOR ZUZYCIE_SUROWCOW AFTER UPDATE POSITION 20 AS
    DECLARE ILOSC NUMERIC(18,4);
BEGIN
    IF (NEW.FK_DPZ <= 0 OR NEW.ILOSC_ZUZYTA IS NOT DISTINCT FROM OLD.ILOSC_ZUZYTA) THEN
        EXIT;
    SELECT COALESCE(SUM(ILOSC_ZUZYTA), 0) FROM ZUZYCIE_SUROWCOW WHERE FK_DPZ = NEW.FK_DPZ INTO :ILOSC;
    UPDATE DOKUMENTY_POZYCJE SET ILOSC = :ILOSC, ILOSC_JM = :ILOSC
    WHERE ID = NEW.FK_DPZ AND RD_DKM_GRUPA = 4 AND ILOSC IS DISTINCT FROM :ILOSC;
    IF (ROW_COUNT > 0) THEN
        EXECUTE PROCEDURE P_RZW_PRZYTNIJ(NEW.FK_DPZ);
END^

/* A deleted line takes the components naming it (the line key is no foreign key, 0 for none). */
CREATE TRIGGER T_DOKUMENTY_POZYCJE_AD_ZSR FOR DOKUMENTY_POZYCJE AFTER DELETE POSITION 25 AS
BEGIN
    IF (OLD.ID > 0) THEN
        DELETE FROM ZUZYCIE_SUROWCOW WHERE FK_DPZ = OLD.ID;
END^

SET TERM ; ^

COMMIT;
