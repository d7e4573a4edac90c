-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  P_INTRASTAT_SPECYFIKACJA (PI_FK_IEW): replaces a declaration's goods list by one item per line
  of a stock-kept product (KONTROLUJ_STAN 1) of every approved document (STATUS 2) of an EU
  contractor (KRAJ_STATUS 1) of the kind "WNT" (arrivals, TYP 1) or "WDT" (dispatches, TYP 0) or
  the kind of their corrections, dated (DATA_WYWOZU, else DATA_WYSTAWIENIA) from OD_DNIA to DO_DNIA.
  A declaration that is not correcting leaves out the lines on an earlier declaration of the same
  period and type (a lower NUMER_DEKLARACJI, or the same one and a lower key; correcting ones
  aside), so a partial declaration takes only what is new; a correcting one restates the period.
  An item: quantity in the base unit (ILOSC), net mass WAGA_JM_NETTO x quantity, net value in the
  base currency, the product's CN code (as stored, without spaces and dots, and the code with its
  description as it goes on the declaration), the product's country of origin, the country of
  consignment (the document's KRAJ_WYSYLKI, else its contractor's NIP_KRAJ) and the transaction code
  (the document's, 11 when 0). A line's net value in euro is its base-currency value at the
  document's KURS_EURO, its own value when the document is in euro, else at the euro's rate of the
  document's date of carriage (or of issue) or the latest day before it (the rate type the currency's
  look-up gives, P_TKR_TYP_KURSU_DLA_WLT); a line whose euro value lies below
  KONFIGURACJA.IEW_WARTOSC_CN99500000 goes under the code 9950 00 00. With that threshold set, a line
  that has no euro value (no rate) refuses the declaration (E_IEW_KURS_EURO naming its document,
  product and day), nothing written. PO_WYNIK the declaration's key (an empty goods list too); -736
  for an unknown declaration, nothing written.
*/

CREATE EXCEPTION E_IEW_KURS_EURO 'Brak kursu euro dla pozycji deklaracji.';

SET TERM ^ ;

CREATE PROCEDURE P_INTRASTAT_SPECYFIKACJA (PI_FK_IEW INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE TYP VARCHAR(1);
    DECLARE OD DATE;
    DECLARE DO_ DATE;
    DECLARE NUMER INTEGER;
    DECLARE KORYGUJACA INTEGER;
    DECLARE RODZAJ VARCHAR(35);
    DECLARE PROG NUMERIC(18,4);
    DECLARE EURO INTEGER;
    DECLARE RODZAJ_ID INTEGER;
    DECLARE KOREKTA_ID INTEGER;
    DECLARE WCZESNIEJSZE SMALLINT;
    DECLARE TKR_EURO INTEGER;
    DECLARE DEW_KOD VARCHAR(100);
    DECLARE PRD_KOD VARCHAR(100);
    DECLARE DZIEN DATE;
BEGIN
    PO_WYNIK = -736;
    SELECT TYP, OD_DNIA, DO_DNIA, NUMER_DEKLARACJI, DEKLARACJA_KORYGUJACA FROM INTRASTAT_EWIDENCJA
    WHERE ID = :PI_FK_IEW
    INTO :TYP, :OD, :DO_, :NUMER, :KORYGUJACA;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    RODZAJ = IIF(TYP = '1', 'WNT', 'WDT');
    SELECT COALESCE(MAX(IEW_WARTOSC_CN99500000), 0) FROM KONFIGURACJA INTO :PROG;
    SELECT WLT_EURO FROM STALE_SYSTEMOWE INTO :EURO;
    EXECUTE PROCEDURE P_TKR_TYP_KURSU_DLA_WLT(:EURO) RETURNING_VALUES :TKR_EURO, :PO_WYNIK;
    PO_WYNIK = -736;
    /* The kind and the kind of its corrections by key, so that the documents are read by the index
       of their kind; an earlier declaration's lines looked for only when there is one. */
    SELECT FIRST 1 ID, FK_DKM_DKM FROM DOKUMENTY WHERE KOD = :RODZAJ INTO :RODZAJ_ID, :KOREKTA_ID;
    WCZESNIEJSZE = IIF(KORYGUJACA = 0 AND EXISTS (
        SELECT 1 FROM INTRASTAT_EWIDENCJA E
        WHERE E.OD_DNIA = :OD AND E.TYP = :TYP AND E.ID <> :PI_FK_IEW AND E.DEKLARACJA_KORYGUJACA = 0
          AND (E.NUMER_DEKLARACJI < :NUMER OR (E.NUMER_DEKLARACJI = :NUMER AND E.ID < :PI_FK_IEW))), 1, 0);
    DELETE FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = :PI_FK_IEW;
    INSERT INTO INTRASTAT_SPECYFIKACJA (ID, FK_IEW, FK_DEW, FK_DPZ, FK_PRD, FK_KCN, KCN_KOD, KCN_KOD_NIESFORMATOWANY,
                                        KCN_KOD_KWALIFIKACJA, KCN_OPIS, ILOSC, MASA_NETTO_JM, MASA_NETTO,
                                        WARTOSC_NETTO, WARTOSC_EURO, KOD_KRAJU_POCHODZENIA, KOD_KRAJU_WYSYLKI,
                                        KOD_TRANSAKCJI)
    SELECT NEXT VALUE FOR G_ISP_ID, :PI_FK_IEW, X.FK_DEW, X.FK_DPZ, X.FK_PRD, X.FK_KCN,
           IIF(X.PONIZEJ = 1, '9950 00 00', X.KCN_KOD),
           IIF(X.PONIZEJ = 1, '99500000', REPLACE(REPLACE(X.KCN_KOD, ' ', ''), '.', '')),
           IIF(X.PONIZEJ = 1, '9950 00 00', TRIM(COALESCE(X.KCN_KOD, '') || ' ' || COALESCE(X.KCN_OPIS, ''))),
           IIF(X.PONIZEJ = 1, NULL, X.KCN_OPIS),
           X.ILOSC, X.WAGA, X.WAGA * X.ILOSC, X.WARTOSC, X.WARTOSC_EURO, X.POCHODZENIE, X.WYSYLKA, X.TRANSAKCJA
    FROM (
        SELECT Y.*, IIF(:PROG > 0 AND ABS(Y.WARTOSC_EURO) < :PROG, 1, 0) AS PONIZEJ
        FROM (
        SELECT L.FK_DEW, L.ID AS FK_DPZ, L.FK_PRD, P.FK_KCN, C.KOD AS KCN_KOD, C.OPIS AS KCN_OPIS,
               CAST(L.ILOSC AS NUMERIC(18,4)) AS ILOSC, P.WAGA_JM_NETTO AS WAGA, L.RD__WN_WALUTA_SYSTEMOWA AS WARTOSC,
               CAST(CASE WHEN D.KURS_EURO > 0 THEN L.RD__WN_WALUTA_SYSTEMOWA / D.KURS_EURO
                         WHEN D.FK_WLT = :EURO THEN L.RD__WN_WALUTA
                         ELSE L.RD__WN_WALUTA_SYSTEMOWA / (
                             SELECT FIRST 1 NULLIF(K.KURS, 0) FROM KURSY_WALUT K
                             WHERE K.FK_WLT = :EURO AND K.FK_TKR = :TKR_EURO
                               AND K.DATA <= COALESCE(D.DATA_WYWOZU, D.DATA_WYSTAWIENIA)
                             ORDER BY K.FK_WLT DESC, K.FK_TKR DESC, K.DATA DESC) END AS NUMERIC(18,4)) AS WARTOSC_EURO,
               CAST(SUBSTRING(P.KRAJ_POCHODZENIA FROM 1 FOR 3) AS VARCHAR(3)) AS POCHODZENIE,
               CAST(COALESCE(NULLIF(TRIM(D.KRAJ_WYSYLKI), ''), N.NIP_KRAJ) AS VARCHAR(3)) AS WYSYLKA,
               IIF(D.KOD_TRANSAKCJI = 0, 11, D.KOD_TRANSAKCJI) AS TRANSAKCJA
        FROM DOKUMENTY_EWIDENCJA D
        JOIN KONTRAHENCI N ON N.ID = D.FK_KNT
        JOIN DOKUMENTY_POZYCJE L ON L.FK_DEW = D.ID
        JOIN PRODUKTY P ON P.ID = L.FK_PRD
        LEFT JOIN KODY_CN C ON C.ID = P.FK_KCN
        WHERE D.STATUS = 2 AND N.KRAJ_STATUS = 1 AND P.KONTROLUJ_STAN = 1
          AND (D.FK_DKM = :RODZAJ_ID OR D.FK_DKM = :KOREKTA_ID)
          AND COALESCE(D.DATA_WYWOZU, D.DATA_WYSTAWIENIA) BETWEEN :OD AND :DO_
          AND (:WCZESNIEJSZE = 0 OR NOT EXISTS (
              SELECT 1 FROM INTRASTAT_SPECYFIKACJA S JOIN INTRASTAT_EWIDENCJA E ON E.ID = S.FK_IEW
              WHERE S.FK_DPZ = L.ID AND E.ID <> :PI_FK_IEW AND E.TYP = :TYP AND E.OD_DNIA = :OD
                AND E.DEKLARACJA_KORYGUJACA = 0
                AND (E.NUMER_DEKLARACJI < :NUMER OR (E.NUMER_DEKLARACJI = :NUMER AND E.ID < :PI_FK_IEW))))
        ) Y
    ) X;
    /* The threshold needs every line's euro value: a line without one refuses the whole list. */
    IF (PROG > 0) THEN
        FOR SELECT FIRST 1 D.KOD, L.PRD_KOD, COALESCE(D.DATA_WYWOZU, D.DATA_WYSTAWIENIA)
            FROM INTRASTAT_SPECYFIKACJA S
            JOIN DOKUMENTY_EWIDENCJA D ON D.ID = S.FK_DEW
            JOIN DOKUMENTY_POZYCJE L ON L.ID = S.FK_DPZ
            WHERE S.FK_IEW = :PI_FK_IEW AND S.WARTOSC_EURO IS NULL
            INTO :DEW_KOD, :PRD_KOD, :DZIEN DO
            EXCEPTION E_IEW_KURS_EURO 'Pozycja ' || COALESCE(PRD_KOD, '') || ' dokumentu ' || COALESCE(DEW_KOD, '')
                || ' nie ma wartości w euro: brak kursu euro z dnia ' || DZIEN
                || ' ani wcześniejszego. Należy wpisać kurs euro w dokumencie lub dodać kurs waluty EUR.';
    PO_WYNIK = PI_FK_IEW;
END^

SET TERM ; ^

COMMIT;
