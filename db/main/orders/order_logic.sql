-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The order logic the program runs after its own steps on an order.

  An order item's deletion: refused (E_ZSZ_PRODUKCJA, the text of -1601) while a unit of the item has
  gone beyond planning (NUMERY_SERYJNE.STATUS_PRODUKCJI above 1); otherwise its serial rows (NSR_ZSZ,
  by their key) and its document line go with it. A line deleted first takes its detail along by the
  detail's key, and the detail's trigger then finds no line left to delete.

  P_DEW_NOWE_ZO (PI_DEW_ID), after a customer order was added, edited or cloned: DEW_STATUS "NZN"
  when empty, each line's completion date from the header's where it has none, the line's automatic
  reservation mode from the header's where it has none (the column is required and the line trigger
  copies the header's mode on insert, so only a line without a value would take it), the value
  through P_DEW_WARTOSC. PO_WYNIK 1; -701 for a key of no customer order.

  P_ZSZ_KLONUJ_POZYCJE (PI_DEW_ID the copy, PI_DEW_ID_KLONOWANY its source): every ordinary line of the
  source with its detail copied onto the copy in LP order under new keys: product, names, units,
  quantities, prices, discount, dates and the detail's set, recipe, configuration, notes and serial
  number settings; no realisation, reservation, serial number or estimate. PO_WYNIK the number of
  lines copied (0 for a source without lines); -701 for an unknown source or copy, -111 for a copy
  that is not a draft.

  P_DEW_ZD_2TO1 (PI_DEW_ID): an approved supplier order goes back to draft by the document status
  rule (P_DEW_2TO1: -111 when it is not approved); nothing else changes. -701 for a key of no
  supplier order.
*/

CREATE EXCEPTION E_ZSZ_PRODUKCJA 'Nie można usunąć tej pozycji dopóki nie zostanie zakończona produkcja tej partii. [1601]';

SET TERM ^ ;

CREATE TRIGGER T_ZSZ_BD FOR ZAMOWIENIA_SZCZEGOLY
ACTIVE BEFORE DELETE POSITION 0
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM NUMERY_SERYJNE WHERE FK_ZSZ = OLD.ID AND STATUS_PRODUKCJI > 1)) THEN
        EXCEPTION E_ZSZ_PRODUKCJA;
END^

CREATE TRIGGER T_ZSZ_AD FOR ZAMOWIENIA_SZCZEGOLY
ACTIVE AFTER DELETE POSITION 0
AS
BEGIN
    DELETE FROM DOKUMENTY_POZYCJE WHERE ID = OLD.FK_DPZ;
END^

CREATE PROCEDURE P_DEW_NOWE_ZO (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE TERMIN DATE;
    DECLARE TRYB INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
BEGIN
    PO_WYNIK = -701;
    SELECT TERMIN_REALIZACJI, DKM_REZERWACJA_AUTOMATYCZNA FROM DOKUMENTY_EWIDENCJA
    WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = -1
    INTO :TERMIN, :TRYB;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    UPDATE DOKUMENTY_EWIDENCJA SET DEW_STATUS = 'NZN'
    WHERE ID = :PI_DEW_ID AND COALESCE(TRIM(DEW_STATUS), '') = '';
    IF (TERMIN IS NOT NULL) THEN
        UPDATE DOKUMENTY_POZYCJE SET TERMIN_REALIZACJI = :TERMIN
        WHERE FK_DEW = :PI_DEW_ID AND TERMIN_REALIZACJI IS NULL;
    UPDATE DOKUMENTY_POZYCJE SET RD_REZERWACJA_AUTOMATYCZNA = :TRYB
    WHERE FK_DEW = :PI_DEW_ID AND RD_REZERWACJA_AUTOMATYCZNA IS NULL;
    EXECUTE PROCEDURE P_DEW_WARTOSC(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :WARTOSC;
    IF (PO_WYNIK > 0) THEN
        PO_WYNIK = 1;
END^

CREATE PROCEDURE P_ZSZ_KLONUJ_POZYCJE (PI_DEW_ID INTEGER, PI_DEW_ID_KLONOWANY INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE LINIA INTEGER;
    DECLARE NOWA INTEGER;
BEGIN
    PO_WYNIK = -701;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID_KLONOWANY)) THEN
        EXIT;
    SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID INTO :STATUS;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS >= 2) THEN
        EXIT;
    PO_WYNIK = 0;
    FOR SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID_KLONOWANY AND KOREKTA = 0 ORDER BY LP, ID
        INTO :LINIA
    DO BEGIN
        NOWA = NEXT VALUE FOR G_DPZ_ID;
        INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, PRD_OPIS, PRD_KOD_U_DOSTAWCY,
               JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_ZAKUPU,
               CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, ZRODLO_CENY, KAUCJA, UZT_ID, LP,
               DATA_ZAPOTRZEBOWANIA, TERMIN_REALIZACJI, WYLACZ_REZERWACJE_AUTOMATYCZNE)
        SELECT :NOWA, :PI_DEW_ID, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, PRD_OPIS, PRD_KOD_U_DOSTAWCY,
               JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_ZAKUPU,
               CENA_WALUTA, CENA_WALUTA_JM_BAZOWA, CENA_BRUTTO, RABAT, ZRODLO_CENY, KAUCJA, UZT_ID, LP,
               DATA_ZAPOTRZEBOWANIA, TERMIN_REALIZACJI, WYLACZ_REZERWACJE_AUTOMATYCZNE
        FROM DOKUMENTY_POZYCJE WHERE ID = :LINIA;
        INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, KOMPLET, UWAGI_DO_PRODUKCJI, FK_RCP, KONFIGURACJA, NUMER_KOMPLETU,
               ZSZ_ILOSC_DO_PRODUKCJI, NSR_FORMAT, NSR_NUMER_POCZATKOWY, NSR_UZYTKOWNIKA)
        SELECT NEXT VALUE FOR G_ZSZ_ID, :NOWA, KOMPLET, UWAGI_DO_PRODUKCJI, FK_RCP, KONFIGURACJA, NUMER_KOMPLETU,
               ZSZ_ILOSC_DO_PRODUKCJI, NSR_FORMAT, NSR_NUMER_POCZATKOWY, NSR_UZYTKOWNIKA
        FROM ZAMOWIENIA_SZCZEGOLY WHERE FK_DPZ = :LINIA;
        PO_WYNIK = PO_WYNIK + 1;
    END
END^

CREATE PROCEDURE P_DEW_ZD_2TO1 (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE X INTEGER;
BEGIN
    PO_WYNIK = -701;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA
                    WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = 1)) THEN
        EXIT;
    EXECUTE PROCEDURE P_DEW_2TO1(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK, :X;
END^

SET TERM ; ^
