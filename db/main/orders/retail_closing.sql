-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The closing of retail sales (P_DEW_SPRZEDAZ_DETALICZNA) into the built-in kind "DET".

  "DET" is a trade document of the issue side made only by this procedure, without settlements: its
  receipts were settled and moved the goods.
  PI_DATA_OD..PI_DATA_DO: the approved receipts ("PA") issued in the period that no summary names yet
  (no link of kind 11 from them) are taken while the closing holds the lock of the kind "DET"
  (P_DKM_ZABLOKUJ, which its numbering takes too), so two closings at once never put one receipt into
  two summaries (the second answers -110 while the first holds it, and finds the receipts taken after
  it commits). One lock, not one per receipt: a lock writes a new version of its row, and 20,000
  receipt headers rewritten cost a closing more than its own work. One draft "DET" of the retail
  contractor (KNT_DETAL), dated the period's end, in the warehouse of the first receipt, made by
  P_DEW_UTWORZ; one line per product, unit and VAT rate with the summed quantities and the summed
  gross value as a gross price per unit (its last unit a line of its own where that price misses the
  summed value: the summary's values are its receipts' to the grosz); each receipt linked to it by kind 11 (receipt first) in one
  pass over them; valued by P_DEW_WARTOSC.
  PO_DEW_ID the summary.
  Refusals, nothing written: -1326 a missing date or a start after the end, -261 no open receipt in the
  period, -110 another closing under way.
  A receipt a summary names (its link of kind 11) keeps the figures the summary took: its lines
  neither join, leave nor change their product, quantities, prices, discount or VAT rate, and its
  header keeps its status, kind, currency, rate and values and is not deleted (E_DEW_PODSUMOWANY,
  T_DPZ_PODSUMOWANY and T_DEW_PODSUMOWANY); deleting the summary's links frees it.
*/

INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, KOREKTA_ILOSCI,
        KOREKTA_WARTOSCI, KOREKTA_VAT, KOREKTA_ILOSCI_PLUS, ROZRACHUNKI, DOKUMENT_WALUTOWY, DOKUMENT_REZERWUJACY,
        REZERWACJA_CZESCIOWA, MAGAZYN, TYLKO_AUTOMAT, FINANSE, KOREKTA, VAT, CENY_SPRZEDAZY, SYSTEMOWY,
        AUTONUMEROWANIE, FK_DPD, FK_DPD2)
VALUES (NEXT VALUE FOR G_DKM_ID, 'DET', 'DET', 'Sprzedaż detaliczna', 1, 1, -1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
        0, 1, 1, 1, 1, 3, 2);

COMMIT;

SET TERM ^ ;

CREATE PROCEDURE P_DEW_SPRZEDAZ_DETALICZNA (PI_DATA_OD DATE, PI_DATA_DO DATE, PI_UZT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DEW_ID INTEGER)
AS
    DECLARE PA INTEGER;
    DECLARE DET INTEGER;
    DECLARE DEW INTEGER;
    DECLARE PARAGON INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE R INTEGER;
    DECLARE WARTOSC NUMERIC(18,4);
    DECLARE LP INTEGER;
    DECLARE LINIA INTEGER;
    DECLARE PRD INTEGER;
    DECLARE SVT INTEGER;
    DECLARE JM VARCHAR(35);
    DECLARE PRD_KOD VARCHAR(35);
    DECLARE PRD_NAZWA VARCHAR(200);
    DECLARE JM_BAZOWA VARCHAR(35);
    DECLARE LICZNIK NUMERIC(18,4);
    DECLARE MIANOWNIK NUMERIC(18,4);
    DECLARE ILOSC DOUBLE PRECISION;
    DECLARE ILOSC_JM DOUBLE PRECISION;
    DECLARE JEDNOSTKA DOUBLE PRECISION;
    DECLARE WB NUMERIC(18,4);
    DECLARE WARTOSC_LINII NUMERIC(18,4);
BEGIN
    PO_DEW_ID = 0;
    PO_WYNIK = -1326;
    IF (PI_DATA_OD IS NULL OR PI_DATA_DO IS NULL OR PI_DATA_OD > PI_DATA_DO) THEN
        EXIT;
    PA = (SELECT ID FROM DOKUMENTY WHERE KOD = 'PA');
    DET = (SELECT ID FROM DOKUMENTY WHERE KOD = 'DET');
    /* The closings' lock, held to the end of the transaction. */
    EXECUTE PROCEDURE P_DKM_ZABLOKUJ(:DET) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    /* One pass over the open receipts: each linked, the summary made at the first. A lock conflict
       leaves the inner block, which undoes all it wrote. */
    BEGIN
        BEGIN
            FOR SELECT E.ID, E.FK_MGZ FROM DOKUMENTY_EWIDENCJA E
                WHERE E.FK_DKM = :PA AND E.STATUS = 2 AND E.DATA_WYSTAWIENIA BETWEEN :PI_DATA_OD AND :PI_DATA_DO
                  AND NOT EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W
                                  WHERE W.FK_DEW = E.ID AND W.RODZAJ_POWIAZANIA = 11)
                ORDER BY E.ID
                INTO :PARAGON, :MGZ DO
            BEGIN
                IF (DEW IS NULL) THEN
                BEGIN
                    EXECUTE PROCEDURE P_DEW_UTWORZ(:DET, :MGZ,
                                                   (SELECT KNT_DETAL FROM STALE_SYSTEMOWE WHERE ID = 1), :PI_DATA_DO,
                                                   :PI_UZT_ID, NULL)
                        RETURNING_VALUES :PO_WYNIK, :DEW;
                    IF (PO_WYNIK <= 0) THEN
                        EXIT;
                END
                INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA, UZT_ID)
                VALUES (NEXT VALUE FOR G_DPW_ID, :PARAGON, :DEW, 11, COALESCE(:PI_UZT_ID, 0));
            END
        END
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
        BEGIN
            PO_WYNIK = -110;
            EXIT;
        END
    END
    PO_WYNIK = -261;
    IF (DEW IS NULL) THEN
        EXIT;

    /* The lines summed over the receipts just linked. A price per unit of four decimals times the
       summed quantity may miss the summed value by a grosz or more (100,00 over 300 units is 0,3333,
       which makes 99,99): such a line keeps all its units but one, and the last unit is a line of its
       own priced at what is left, so the summary's values are its receipts' to the grosz. */
    LP = 0;
    FOR SELECT L.FK_PRD, L.FK_SVT, L.JM_KOD, MIN(L.PRD_KOD), MIN(L.PRD_NAZWA), MIN(L.JM_BAZOWA_KOD),
               MIN(L.JM_PRZELICZNIK_LICZNIK), MIN(L.JM_PRZELICZNIK_MIANOWNIK), SUM(L.ILOSC), SUM(L.ILOSC_JM),
               SUM(L.RD__WB_WALUTA)
        FROM DOKUMENTY_POWIAZANIA W
        JOIN DOKUMENTY_POZYCJE L ON L.FK_DEW = W.FK_DEW
        WHERE W.RODZAJ_POWIAZANIA = 11 AND W.FK_DEW_POWIAZANY = :DEW
        GROUP BY L.FK_PRD, L.FK_SVT, L.JM_KOD
        ORDER BY MIN(L.PRD_KOD), L.JM_KOD, L.FK_SVT
        INTO :PRD, :SVT, :JM, :PRD_KOD, :PRD_NAZWA, :JM_BAZOWA, :LICZNIK, :MIANOWNIK, :ILOSC, :ILOSC_JM, :WB DO
    BEGIN
        LP = LP + 1;
        INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, JM_KOD, JM_BAZOWA_KOD,
               JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_BRUTTO, CENA_WALUTA,
               CENA_WALUTA_JM_BAZOWA, UZT_ID, LP)
        VALUES (NEXT VALUE FOR G_DPZ_ID, :DEW, :PRD, :SVT, :PRD_KOD, :PRD_NAZWA, :JM, :JM_BAZOWA, :LICZNIK,
                :MIANOWNIK, :ILOSC, :ILOSC_JM, 1, IIF(:ILOSC_JM = 0, 0, :WB / :ILOSC_JM),
                IIF(:ILOSC = 0, 0, :WB / :ILOSC), COALESCE(:PI_UZT_ID, 0), :LP)
        RETURNING ID, RD__WB_WALUTA INTO :LINIA, :WARTOSC_LINII;
        IF (WARTOSC_LINII <> WB AND ILOSC_JM > 1) THEN
        BEGIN
            JEDNOSTKA = ILOSC / ILOSC_JM;
            UPDATE DOKUMENTY_POZYCJE SET ILOSC = :ILOSC - :JEDNOSTKA, ILOSC_JM = :ILOSC_JM - 1 WHERE ID = :LINIA
            RETURNING RD__WB_WALUTA INTO :WARTOSC_LINII;
            LP = LP + 1;
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, JM_KOD, JM_BAZOWA_KOD,
                   JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC, ILOSC_JM, CENA_BRUTTO, CENA_WALUTA,
                   CENA_WALUTA_JM_BAZOWA, UZT_ID, LP)
            VALUES (NEXT VALUE FOR G_DPZ_ID, :DEW, :PRD, :SVT, :PRD_KOD, :PRD_NAZWA, :JM, :JM_BAZOWA, :LICZNIK,
                    :MIANOWNIK, :JEDNOSTKA, 1, 1, :WB - :WARTOSC_LINII,
                    IIF(:JEDNOSTKA = 0, 0, (:WB - :WARTOSC_LINII) / :JEDNOSTKA), COALESCE(:PI_UZT_ID, 0), :LP);
        END
    END
    EXECUTE PROCEDURE P_DEW_WARTOSC(:DEW) RETURNING_VALUES :R, :WARTOSC;
    PO_DEW_ID = DEW;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;

CREATE EXCEPTION E_DEW_PODSUMOWANY
    'Paragon został ujęty w zestawieniu sprzedaży detalicznej, więc nie można zmienić jego pozycji i wartości ani go usunąć.';

COMMIT;

SET TERM ^ ;

/* An update of none of the summed columns passes without reading the links. */
CREATE TRIGGER T_DPZ_PODSUMOWANY FOR DOKUMENTY_POZYCJE BEFORE INSERT OR UPDATE OR DELETE POSITION 10 AS
BEGIN
    IF (UPDATING AND NEW.FK_DEW IS NOT DISTINCT FROM OLD.FK_DEW AND NEW.FK_PRD IS NOT DISTINCT FROM OLD.FK_PRD
        AND NEW.ILOSC IS NOT DISTINCT FROM OLD.ILOSC AND NEW.ILOSC_JM IS NOT DISTINCT FROM OLD.ILOSC_JM
        AND NEW.JM_KOD IS NOT DISTINCT FROM OLD.JM_KOD AND NEW.CENA_WALUTA IS NOT DISTINCT FROM OLD.CENA_WALUTA
        AND NEW.CENA_BRUTTO IS NOT DISTINCT FROM OLD.CENA_BRUTTO AND NEW.RABAT IS NOT DISTINCT FROM OLD.RABAT
        AND NEW.FK_SVT IS NOT DISTINCT FROM OLD.FK_SVT) THEN
        EXIT;
    IF ((NOT INSERTING AND EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W
                                   WHERE W.FK_DEW = OLD.FK_DEW AND W.RODZAJ_POWIAZANIA = 11))
        OR (NOT DELETING AND EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W
                                     WHERE W.FK_DEW = NEW.FK_DEW AND W.RODZAJ_POWIAZANIA = 11))) THEN
        EXCEPTION E_DEW_PODSUMOWANY;
END^

CREATE TRIGGER T_DEW_PODSUMOWANY FOR DOKUMENTY_EWIDENCJA BEFORE UPDATE OR DELETE POSITION 5 AS
BEGIN
    IF (UPDATING AND NEW.STATUS IS NOT DISTINCT FROM OLD.STATUS AND NEW.FK_DKM IS NOT DISTINCT FROM OLD.FK_DKM
        AND NEW.FK_WLT IS NOT DISTINCT FROM OLD.FK_WLT AND NEW.KWL_KURS IS NOT DISTINCT FROM OLD.KWL_KURS
        AND NEW.RD_WARTOSC IS NOT DISTINCT FROM OLD.RD_WARTOSC
        AND NEW.RD_WARTOSC_WALUTA_SYSTEMOWA IS NOT DISTINCT FROM OLD.RD_WARTOSC_WALUTA_SYSTEMOWA) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W WHERE W.FK_DEW = OLD.ID AND W.RODZAJ_POWIAZANIA = 11)) THEN
        EXCEPTION E_DEW_PODSUMOWANY;
END^

SET TERM ; ^

COMMIT;
