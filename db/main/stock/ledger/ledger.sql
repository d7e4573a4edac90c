-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The stock ledger: STANY.ILOSC, the batches (PARTIE) and their document lines (PARTIE_DPZ) follow
  the approved documents (STATUS 2). One call posts a document and one unposts it; the procedures
  that approve a document or return it to draft call them in their own transaction, and the
  trigger T_DOKUMENTY_EWIDENCJA_STN refuses any other change of STATUS to or from 2.

  Which lines move stock (F_DPZ_RUCH, the multiplier of a line's ILOSC): a document of group 0 by
  its direction; one of group 1 by its direction only when no link of kind 1 or 18 ties it to a
  document of group 0 with a line of the same product (that document moves the goods) and it is
  neither the invoice to a sales receipt (kind 4) or a retail summary of receipts (kind 11), nor a
  trade correction made with an issue's correction (kind 8), nor a purchase invoice a trade document
  was attached to (kind 18); other groups, services and products with KONTROLUJ_STAN 0 never; a
  correcting line of kind 2 or 3 never, one of kind 1 or 4 by its signed ILOSC.
  The moved quantity is rounded to 4 decimals.

  A posted line keeps what it moved in PARTIE_DPZ, ILOSC with the sign of the line's ILOSC: the
  stock moves by the direction x ILOSC of each row. A receipt's rows name its own batches
  (FK_PRT_DPZ the line), whose PRT_ILOSC is the quantity received; every other row moves the
  batch's PRT_ILOSC_MAX (the quantity issued) against the stock: an issue raises it, a return of
  an issue lowers it. AUTOMAT 1 marks a batch the posting made or chose itself, 0 a batch entered
  for the receipt line or reserved by the issue line.

  Posting (P_STN_ZAKSIEGUJ) of a document that is not approved, line by line in LP order:
    receipt       the batches entered on the line's buffer row (FK_PRT_PBF) or naming the line take
                  it as FK_PRT_DPZ and must add up to the quantity (else -412); without any, one
                  batch of the quantity (expiry and entrusted flag from the line, blocked when the
                  product's deliveries need quality control); stock and purchase prices raised;
    issue         the line's reservations of batches first (consumed), its other reservations
                  released, the rest from the batches in the issue order of P_PRT_KOLEJNOSC, never a
                  blocked batch (PRT_BLOKADA, a status that blocks issues) the line did not reserve,
                  from one batch for a product with TYLKO_1_PARTIA; refused (-378) when the free
                  stock (other lines' reservations kept) or the batches do not cover it;
    return of an issue (correction of kind 1 giving stock back): to the batches the corrected
                  line drew, the latest first, never beyond what it and its corrections drew nor
                  the batch's PRT_ILOSC_MAX (else -621);
    return to the supplier (correction of kind 1 taking stock): from the corrected line's own
                  batches while they hold it (else -1021): those the return line reserved first
                  (consumed), then one whose quality control names the return's document, then
                  the latest.
  Then no product's balance may be negative on the document's day or any later day (-378): a
  back-dated issue a later day cannot afford is refused.
  A document that moves stock and is dated (DATA_EWIDENCJI) on or before the last day of a closed
  issue valuation (the latest DATA_DO of WYCENA_ROZCHODU with ZAMKNIETA 1) is neither posted (-379)
  nor unposted (-1266).
  Unposting (P_STN_WYCOFAJ) of an approved document reverses its rows of PARTIE_DPZ: a batch the
  posting made is deleted, one entered for the line loses FK_PRT_DPZ, the consumed reservations
  of batches come back; refused (-707) while a batch of a receipt has been issued from (even when
  returns gave it all back) or is reserved, and (-378) when taking back a return would leave too little; refused (-707) too when
  the running balance of the product in the warehouse, or of a batch it lowers, would fall below 0
  on the document's day or any later day (P_STN_NAJNIZSZY, P_PRT_NAJNIZSZY).
  A stock row is found by the pair key UQ_STANY_PRD_MGZ (product and warehouse), and no product
  order walks an index over every line.
  Both lock the STANY rows of the document's products in the document's warehouse in product order
  before they read them (making a missing row); the batches of a product in a warehouse change
  only under that lock. A lock held elsewhere answers -110 (as a held document header does) and
  undoes the whole call. A refusal undoes everything the call wrote and answers PO_WYNIK
  (the code) and PO_DPZ_ID (the failing line); success answers 1 and 0.
  Unposting a receipt restores the stock row's purchase prices (P_STN_CENY_WYCOFAJ) from the
  receipts that stay posted; the history row of a changed base price carries reason 2.
  The open quantities of STANY (to reserve, ordered from suppliers, entrusted) are recomputed for
  a document's products by P_STN_ILOSCI_OTWARTE, two reads per product (P_STN_ILOSCI_PARY): when its
  status changes (the trigger T_DEW_STN_ILOSCI), when its edit is saved or abandoned, before it is
  deleted and when its reservations are released (the document procedures of
  documents/headers/status_procedures.sql and documents/lines/order_receipt_release.sql); and
  for the line's product and warehouse whenever a line that counts in them is written
  (T_DPZ_STN_ILOSCI: inserted, deleted, its quantity, product, realisation or kind changed) or a
  reservation of such a line changes (T_REZERWACJE_STN_ILOSCI), but not for the reservations the
  posting of a document consumes (its status change follows).
  The quantity ordered for production (ILOSC_ZLEC_DO_PRODUKCJI) follows the production items (main/359).
*/

CREATE EXCEPTION E_STN_ODMOWA 'The stock ledger refused the document';
CREATE EXCEPTION E_DEW_STATUS_STANY
    'Dokument można zatwierdzić lub przywrócić do bufora tylko wraz z ruchem jego asortymentu na magazynie.';
CREATE EXCEPTION E_DPZ_ZATWIERDZONY
    'Operacja dozwolona tylko dla dokumentów w brudnopisie: pozycji zatwierdzonego dokumentu nie można zmienić.';
CREATE EXCEPTION E_STN_KSIEGA
    'Stany magazynowe i partie zmienia tylko zatwierdzenie dokumentu lub jego przywrócenie do brudnopisu.';

COMMIT;

SET TERM ^ ;

/* The multiplier of a line's ILOSC in the stock of its warehouse: 1, -1 or 0 (no move). */
CREATE FUNCTION F_DPZ_RUCH (PI_DPZ_ID INTEGER) RETURNS SMALLINT
AS
    DECLARE DEW INTEGER;
    DECLARE PRD INTEGER;
    DECLARE KOREKTA INTEGER;
    DECLARE GRUPA INTEGER;
    DECLARE KIERUNEK INTEGER;
    DECLARE KONTROLUJ INTEGER;
    DECLARE USLUGA INTEGER;
BEGIN
    SELECT D.FK_DEW, D.FK_PRD, D.KOREKTA, E.RD_DKM_GRUPA, E.RD_DKM_KIERUNEK, P.KONTROLUJ_STAN, P.USLUGA
    FROM DOKUMENTY_POZYCJE D
    JOIN DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW
    JOIN PRODUKTY P ON P.ID = D.FK_PRD
    WHERE D.ID = :PI_DPZ_ID
    INTO :DEW, :PRD, :KOREKTA, :GRUPA, :KIERUNEK, :KONTROLUJ, :USLUGA;
    IF (KONTROLUJ IS DISTINCT FROM 1 OR USLUGA = 1 OR KOREKTA IN (2, 3) OR GRUPA NOT IN (0, 1)) THEN
        RETURN 0;
    IF (GRUPA = 1 AND EXISTS (
            SELECT 1 FROM DOKUMENTY_POWIAZANIA W
            JOIN DOKUMENTY_EWIDENCJA M ON M.ID = IIF(W.FK_DEW = :DEW, W.FK_DEW_POWIAZANY, W.FK_DEW)
            WHERE (W.FK_DEW = :DEW OR W.FK_DEW_POWIAZANY = :DEW) AND W.RODZAJ_POWIAZANIA IN (1, 18)
              AND M.RD_DKM_GRUPA = 0
              AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE X WHERE X.FK_DEW = M.ID AND X.FK_PRD = :PRD))) THEN
        RETURN 0;
    /* An invoice to a sales receipt (kind 4), a retail summary of receipts (kind 11), a trade correction
       made with an issue's (kind 8) and a purchase invoice a trade document was attached to (kind 18):
       their sources move the goods. */
    IF (GRUPA = 1 AND EXISTS (SELECT 1 FROM DOKUMENTY_POWIAZANIA W
                              WHERE W.FK_DEW_POWIAZANY = :DEW
                                AND (W.RODZAJ_POWIAZANIA IN (4, 8, 11)
                                     OR (W.RODZAJ_POWIAZANIA = 18
                                         AND (SELECT RD_DKM_GRUPA FROM DOKUMENTY_EWIDENCJA WHERE ID = W.FK_DEW) = 1))))
        THEN
        RETURN 0;
    RETURN IIF(KIERUNEK < 0, -1, 1);
END^

/* Locks the STANY row of a product in a warehouse, making it (with the warehouse's price rule) when missing;
   the postings answer -110 when another transaction holds it. */
CREATE PROCEDURE P_STN_ZAJMIJ (PI_PRD INTEGER, PI_MGZ INTEGER)
AS
BEGIN
    UPDATE STANY SET ILOSC = ILOSC WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ;
    IF (ROW_COUNT = 0) THEN
        INSERT INTO STANY (ID, FK_PRD, FK_MGZ, RD_MGZ_CENY_SPRZEDAZY_ALGORYTM)
        SELECT NEXT VALUE FOR G_STN_ID, :PI_PRD, :PI_MGZ, CENY_SPRZEDAZY_ALGORYTM FROM MAGAZYNY WHERE ID = :PI_MGZ;
END^

/* Moves the stock of a product in a warehouse by PI_ILOSC (its row locked and present). */
CREATE PROCEDURE P_STN_ZMIEN (PI_PRD INTEGER, PI_MGZ INTEGER, PI_ILOSC NUMERIC(18,4))
AS
    DECLARE ZNAK VARCHAR(255);
    DECLARE POPRZEDNI VARCHAR(255);
BEGIN
    POPRZEDNI = RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA');
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    UPDATE STANY SET ILOSC = ILOSC + :PI_ILOSC WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', POPRZEDNI);
END^

/* The free stock: STANY.ILOSC less every reservation. */
CREATE PROCEDURE P_STN_WOLNE (PI_PRD INTEGER, PI_MGZ INTEGER)
    RETURNS (PO_ILOSC NUMERIC(18,4), PO_WOLNE NUMERIC(18,4))
AS
BEGIN
    PO_ILOSC = 0;
    PO_WOLNE = 0;
    SELECT ILOSC, ILOSC - ILOSC_REZ - ILOSC_REZ_PARTIE FROM STANY WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ
    INTO :PO_ILOSC, :PO_WOLNE;
    SUSPEND;
END^

/*
  The lowest balance of a product in a warehouse on PI_DATA or any later day: the stock now less
  what the approved lines dated after each day moved.
*/
CREATE PROCEDURE P_STN_NAJNIZSZY (PI_PRD INTEGER, PI_MGZ INTEGER, PI_DATA DATE)
    RETURNS (PO_NAJNIZSZY NUMERIC(18,4))
AS
    DECLARE BILANS NUMERIC(18,4);
    DECLARE SUMA NUMERIC(18,4);
    DECLARE DZIEN DATE;
BEGIN
    SELECT PO_ILOSC FROM P_STN_WOLNE(:PI_PRD, :PI_MGZ) INTO :BILANS;
    PO_NAJNIZSZY = BILANS;
    /* The product's lines first, each line's batch rows by it. */
    FOR SELECT X.DZIEN, SUM(X.RUCH)
        FROM (SELECT D.RD_DATA_EWIDENCJI AS DZIEN,
                     D.RD_DKM_KIERUNEK * COALESCE((SELECT SUM(R.ILOSC) FROM PARTIE_DPZ R WHERE R.FK_DPZ = D.ID), 0) AS RUCH
              FROM DOKUMENTY_POZYCJE D
              WHERE D.FK_PRD = :PI_PRD AND D.RD_FK_MGZ = :PI_MGZ AND D.RD_STATUS = 2 AND D.RD_DATA_EWIDENCJI > :PI_DATA) X
        GROUP BY 1
        ORDER BY 1 DESC
        INTO :DZIEN, :SUMA DO
    BEGIN
        BILANS = BILANS - SUMA;
        PO_NAJNIZSZY = MINVALUE(PO_NAJNIZSZY, BILANS);
    END
    SUSPEND;
END^

/*
  The lowest running balance of a batch at the end of PI_DATA and of every later day: what remains
  of it, walked back over the moves of approved lines dated after each day.
*/
CREATE PROCEDURE P_PRT_NAJNIZSZY (PI_PRT_ID INTEGER, PI_DATA DATE)
    RETURNS (PO_NAJNIZSZY NUMERIC(18,4))
AS
    DECLARE BILANS NUMERIC(18,4);
BEGIN
    SELECT PRT_ILOSC - PRT_ILOSC_MAX FROM PARTIE WHERE ID = :PI_PRT_ID INTO :BILANS;
    /* Each day's balance before it: what remains less the running sum of the later days' moves. */
    SELECT MINVALUE(:BILANS, COALESCE(MIN(Y.PRZED), :BILANS))
    FROM (SELECT :BILANS - SUM(X.RUCH) OVER (ORDER BY X.DZIEN DESC) AS PRZED
          FROM (SELECT D.RD_DATA_EWIDENCJI AS DZIEN, SUM(D.RD_DKM_KIERUNEK * R.ILOSC) AS RUCH
                FROM PARTIE_DPZ R JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ
                WHERE R.FK_PRT = :PI_PRT_ID AND D.RD_STATUS = 2 AND D.RD_DATA_EWIDENCJI > :PI_DATA
                GROUP BY 1) X) Y
    INTO :PO_NAJNIZSZY;
    SUSPEND;
END^

/*
  Takes what a batch can give of PI_RESZTA (at most PI_DOSTEPNE) for a line: one row of PARTIE_DPZ
  of the taken quantity with the sign PI_ZNAK_ILOSCI, the stock moving by it with the sign
  PI_ZNAK_RUCHU (the batch's PRT_ILOSC_MAX against it unless the batch is the line's own receipt).
  PO_RESZTA is what is still to take.
*/
CREATE PROCEDURE P_PRT_RUCH (PI_PRT_ID INTEGER, PI_DPZ_ID INTEGER, PI_DOSTEPNE NUMERIC(18,4), PI_RESZTA NUMERIC(18,4),
        PI_ZNAK_RUCHU SMALLINT, PI_ZNAK_ILOSCI SMALLINT, PI_AUTOMAT SMALLINT)
    RETURNS (PO_RESZTA NUMERIC(18,4))
AS
    DECLARE WEZ NUMERIC(18,4);
    DECLARE ZNAK VARCHAR(255);
    DECLARE POPRZEDNI VARCHAR(255);
BEGIN
    PO_RESZTA = PI_RESZTA;
    WEZ = MINVALUE(PI_DOSTEPNE, PI_RESZTA);
    IF (WEZ <= 0) THEN
        EXIT;
    POPRZEDNI = RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA');
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    UPDATE PARTIE SET PRT_ILOSC_MAX = PRT_ILOSC_MAX - :PI_ZNAK_RUCHU * :WEZ
    WHERE ID = :PI_PRT_ID AND FK_PRT_DPZ IS DISTINCT FROM :PI_DPZ_ID;
    INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC, AUTOMAT)
    VALUES (NEXT VALUE FOR G_PDPZ_ID, :PI_PRT_ID, :PI_DPZ_ID, :PI_ZNAK_ILOSCI * :WEZ, :PI_AUTOMAT);
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', POPRZEDNI);
    PO_RESZTA = PI_RESZTA - WEZ;
END^

/* The purchase prices of the stock row after a receipt of PI_ILOSC at the line's net price in the base currency. */
CREATE PROCEDURE P_STN_CENY (PI_DPZ_ID INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER, PI_ILOSC NUMERIC(18,4))
AS
    DECLARE CENA NUMERIC(18,4);
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE SREDNIA NUMERIC(18,4);
    DECLARE NAJWYZSZA NUMERIC(18,4);
    DECLARE NAJNIZSZA NUMERIC(18,4);
    DECLARE ALGORYTM INTEGER;
BEGIN
    SELECT CAST(RD__WN_WALUTA_SYSTEMOWA / NULLIF(ILOSC, 0) AS NUMERIC(18,4)) FROM DOKUMENTY_POZYCJE
    WHERE ID = :PI_DPZ_ID AND KOREKTA = 0 INTO :CENA;
    IF (COALESCE(CENA, 0) <= 0) THEN
        EXIT;
    SELECT S.ILOSC, S.SREDNIOWAZONA_CENA_ZAKUPU, S.NAJWYZSZA_CENA_ZAKUPU, S.NAJNIZSZA_CENA_ZAKUPU, M.CENY_SPRZEDAZY_ALGORYTM
    FROM STANY S JOIN MAGAZYNY M ON M.ID = S.FK_MGZ
    WHERE S.FK_PRD = :PI_PRD AND S.FK_MGZ = :PI_MGZ
    INTO :ILOSC, :SREDNIA, :NAJWYZSZA, :NAJNIZSZA, :ALGORYTM;
    /* ILOSC already holds the receipt. */
    SREDNIA = IIF(ILOSC - PI_ILOSC > 0 AND SREDNIA > 0 AND ILOSC > 0,
                  ((ILOSC - PI_ILOSC) * SREDNIA + PI_ILOSC * CENA) / ILOSC, CENA);
    NAJWYZSZA = MAXVALUE(NAJWYZSZA, CENA);
    NAJNIZSZA = IIF(NAJNIZSZA > 0, MINVALUE(NAJNIZSZA, CENA), CENA);
    UPDATE STANY SET OSTATNIA_CENA_ZAKUPU = :CENA, NAJWYZSZA_CENA_ZAKUPU = :NAJWYZSZA,
                     NAJNIZSZA_CENA_ZAKUPU = :NAJNIZSZA, SREDNIOWAZONA_CENA_ZAKUPU = :SREDNIA,
                     RD_MGZ_CENY_SPRZEDAZY_ALGORYTM = :ALGORYTM,
                     RD_CENA_ZAKUPU_PODSTAWOWA = CASE :ALGORYTM WHEN 1 THEN :NAJWYZSZA WHEN 2 THEN :NAJNIZSZA ELSE :CENA END,
                     PRZYCZYNA_ZMIANY_CENY = 1, FK_DPZ_PRZYCZYNA_ZMIANY_CENY = :PI_DPZ_ID
    WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ;
END^

/*
  The purchase prices of the stock row as they were before the receipt line PI_DPZ_ID of PI_ILOSC,
  which is being unposted (its stock still counted): the highest and lowest over the receipts that
  stay posted (lines with their own batches), the latest from the last of them when the line gave
  the current price, the weighted one with the line's quantity taken out again (the latest that
  stays once nothing would be left), all 0 without any receipt left; the base one by the
  warehouse's rule. A changed base price names the line with reason 2 (a receipt unposted), so
  T_STANY_AU writes its history row. A line that gave no price (none, or a correction) changes
  nothing.
*/
CREATE PROCEDURE P_STN_CENY_WYCOFAJ (PI_DPZ_ID INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER, PI_ILOSC NUMERIC(18,4))
AS
    DECLARE CENA NUMERIC(18,4);
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE SREDNIA NUMERIC(18,4);
    DECLARE OSTATNIA NUMERIC(18,4);
    DECLARE NAJWYZSZA NUMERIC(18,4);
    DECLARE NAJNIZSZA NUMERIC(18,4);
    DECLARE BAZOWA NUMERIC(18,4);
    DECLARE NOWA NUMERIC(18,4);
    DECLARE PRZYCZYNA INTEGER;
    DECLARE ALGORYTM INTEGER;
BEGIN
    SELECT CAST(RD__WN_WALUTA_SYSTEMOWA / NULLIF(ILOSC, 0) AS NUMERIC(18,4)) FROM DOKUMENTY_POZYCJE
    WHERE ID = :PI_DPZ_ID AND KOREKTA = 0 INTO :CENA;
    IF (COALESCE(CENA, 0) <= 0) THEN
        EXIT;
    SELECT S.ILOSC, S.SREDNIOWAZONA_CENA_ZAKUPU, S.OSTATNIA_CENA_ZAKUPU, S.RD_CENA_ZAKUPU_PODSTAWOWA,
           S.FK_DPZ_PRZYCZYNA_ZMIANY_CENY, M.CENY_SPRZEDAZY_ALGORYTM
    FROM STANY S JOIN MAGAZYNY M ON M.ID = S.FK_MGZ
    WHERE S.FK_PRD = :PI_PRD AND S.FK_MGZ = :PI_MGZ
    INTO :ILOSC, :SREDNIA, :OSTATNIA, :BAZOWA, :PRZYCZYNA, :ALGORYTM;
    SELECT MAX(X.CENA), MIN(X.CENA) FROM (
        SELECT CAST(D.RD__WN_WALUTA_SYSTEMOWA / D.ILOSC AS NUMERIC(18,4)) AS CENA
        FROM DOKUMENTY_POZYCJE D
        WHERE D.FK_PRD = :PI_PRD AND D.RD_FK_MGZ + 0 = :PI_MGZ AND D.ID <> :PI_DPZ_ID AND D.RD_STATUS = 2 AND D.KOREKTA = 0
          AND D.ILOSC > 0
          AND D.RD__WN_WALUTA_SYSTEMOWA > 0 AND EXISTS (SELECT 1 FROM PARTIE B WHERE B.FK_PRT_DPZ = D.ID)) X
    INTO :NAJWYZSZA, :NAJNIZSZA;
    IF (NAJWYZSZA IS NULL OR PRZYCZYNA = PI_DPZ_ID) THEN
        OSTATNIA = COALESCE((SELECT FIRST 1 CAST(D.RD__WN_WALUTA_SYSTEMOWA / D.ILOSC AS NUMERIC(18,4))
                             FROM DOKUMENTY_POZYCJE D
                             WHERE D.FK_PRD = :PI_PRD AND D.RD_FK_MGZ + 0 = :PI_MGZ AND D.ID <> :PI_DPZ_ID
                               AND D.RD_STATUS = 2 AND D.KOREKTA = 0 AND D.ILOSC > 0 AND D.RD__WN_WALUTA_SYSTEMOWA > 0
                               AND EXISTS (SELECT 1 FROM PARTIE B WHERE B.FK_PRT_DPZ = D.ID)
                             ORDER BY D.ID DESC), 0);
    SREDNIA = IIF(ILOSC - PI_ILOSC > 0 AND NAJWYZSZA IS NOT NULL,
                  MAXVALUE((ILOSC * SREDNIA - PI_ILOSC * CENA) / (ILOSC - PI_ILOSC), 0), OSTATNIA);
    NAJWYZSZA = COALESCE(NAJWYZSZA, 0);
    NAJNIZSZA = COALESCE(NAJNIZSZA, 0);
    NOWA = CASE ALGORYTM WHEN 1 THEN NAJWYZSZA WHEN 2 THEN NAJNIZSZA ELSE OSTATNIA END;
    UPDATE STANY SET OSTATNIA_CENA_ZAKUPU = :OSTATNIA, NAJWYZSZA_CENA_ZAKUPU = :NAJWYZSZA,
                     NAJNIZSZA_CENA_ZAKUPU = :NAJNIZSZA, SREDNIOWAZONA_CENA_ZAKUPU = :SREDNIA,
                     RD_CENA_ZAKUPU_PODSTAWOWA = :NOWA,
                     PRZYCZYNA_ZMIANY_CENY = IIF(:NOWA <> :BAZOWA, 2, PRZYCZYNA_ZMIANY_CENY),
                     FK_DPZ_PRZYCZYNA_ZMIANY_CENY = IIF(:NOWA <> :BAZOWA, :PI_DPZ_ID, FK_DPZ_PRZYCZYNA_ZMIANY_CENY)
    WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ;
END^

/* A receipt line of PI_ILOSC > 0 into its batches. */
CREATE PROCEDURE P_STN_PRZYJMIJ (PI_DPZ_ID INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PBF INTEGER;
    DECLARE PRT INTEGER;
    DECLARE ILE INTEGER;
    DECLARE SUMA NUMERIC(18,4);
BEGIN
    FOR SELECT ID FROM PRZYCHODY_BUFOR WHERE FK_DPZ_ = :PI_DPZ_ID INTO :PBF DO
        UPDATE PARTIE SET FK_PRT_DPZ = :PI_DPZ_ID WHERE FK_PRT_PBF = :PBF AND FK_PRT_DPZ IS NULL;
    SELECT COUNT(*), COALESCE(SUM(PRT_ILOSC), 0) FROM PARTIE WHERE FK_PRT_DPZ = :PI_DPZ_ID INTO :ILE, :SUMA;
    IF (ILE = 0) THEN
    BEGIN
        PRT = NEXT VALUE FOR G_PRT_ID;
        INSERT INTO PARTIE (ID, RD_FK_PRT_PRD, FK_PRT_DPZ, PRT_ILOSC, TERMIN_WAZNOSCI, MATERIAL_POWIERZONY,
                KONTROLA_JAKOSCI, PRT_BLOKADA, FK_PRT_ZRODLO)
        SELECT :PRT, D.FK_PRD, D.ID, :PI_ILOSC, D.TERMIN_WAZNOSCI, D.MATERIAL_POWIERZONY, P.KONTROLA_JAKOSCI,
               IIF(P.KONTROLA_JAKOSCI = 1, 1, 0), :PRT
        FROM DOKUMENTY_POZYCJE D JOIN PRODUKTY P ON P.ID = D.FK_PRD
        WHERE D.ID = :PI_DPZ_ID;
        EXECUTE PROCEDURE P_PRT_RUCH(:PRT, :PI_DPZ_ID, :PI_ILOSC, :PI_ILOSC, 1, 1, 1) RETURNING_VALUES :SUMA;
    END
    ELSE
    BEGIN
        PO_WYNIK = -412;
        IF (SUMA <> PI_ILOSC) THEN
            EXIT;
        FOR SELECT ID, PRT_ILOSC FROM PARTIE WHERE FK_PRT_DPZ = :PI_DPZ_ID ORDER BY ID INTO :PRT, :SUMA DO
            EXECUTE PROCEDURE P_PRT_RUCH(:PRT, :PI_DPZ_ID, :SUMA, :SUMA, 1, 1, 0) RETURNING_VALUES :SUMA;
    END
    EXECUTE PROCEDURE P_STN_ZMIEN(:PI_PRD, :PI_MGZ, :PI_ILOSC);
    EXECUTE PROCEDURE P_STN_CENY(:PI_DPZ_ID, :PI_PRD, :PI_MGZ, :PI_ILOSC);
    PO_WYNIK = 1;
END^

/* An issue line of PI_ILOSC > 0 from batches: its reserved batches first, then the issue order. */
CREATE PROCEDURE P_STN_WYDAJ (PI_DPZ_ID INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER, PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE RESZTA NUMERIC(18,4);
    DECLARE PRT INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE JEDNA SMALLINT;
BEGIN
    PO_WYNIK = -378;
    RESZTA = PI_ILOSC;
    FOR SELECT Z.FK_RZW_PRT, MINVALUE(Z.RZW_ILOSC, P.PRT_ILOSC - P.PRT_ILOSC_MAX)
        FROM REZERWACJE Z JOIN PARTIE P ON P.ID = Z.FK_RZW_PRT
        WHERE Z.FK_RZW_DPZ = :PI_DPZ_ID
        ORDER BY Z.ID
        INTO :PRT, :ILOSC DO
    BEGIN
        EXECUTE PROCEDURE P_PRT_RUCH(:PRT, :PI_DPZ_ID, :ILOSC, :RESZTA, -1, 1, 0) RETURNING_VALUES :RESZTA;
    END
    DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :PI_DPZ_ID;

    /* The whole quantity within the free stock that other lines leave. */
    SELECT PO_WOLNE FROM P_STN_WOLNE(:PI_PRD, :PI_MGZ) INTO :ILOSC;
    IF (ILOSC < PI_ILOSC) THEN
        EXIT;
    SELECT IIF(TYLKO_1_PARTIA = 1, 1, 0) FROM PRODUKTY WHERE ID = :PI_PRD INTO :JEDNA;
    IF (RESZTA > 0) THEN
        /* The procedure alone in the loop: joined to a table, it could be run once per row of the table. */
        FOR SELECT PO_PRT_ID, PO_WOLNE FROM P_PRT_KOLEJNOSC(:PI_PRD, :PI_MGZ, 0) INTO :PRT, :ILOSC DO
        BEGIN
            IF (EXISTS (SELECT 1 FROM PARTIE P JOIN STATUSY_PARTII S ON S.ID = P.FK_PRT_SPR
                        WHERE P.ID = :PRT AND S.BLOKUJ_WYDANIA = 1)) THEN
                CONTINUE;
            IF (JEDNA = 0 OR ILOSC >= RESZTA) THEN
                EXECUTE PROCEDURE P_PRT_RUCH(:PRT, :PI_DPZ_ID, :ILOSC, :RESZTA, -1, 1, 1) RETURNING_VALUES :RESZTA;
            IF (RESZTA <= 0) THEN
                LEAVE;
        END
    IF (RESZTA > 0) THEN
        EXIT;
    EXECUTE PROCEDURE P_STN_ZMIEN(:PI_PRD, :PI_MGZ, -:PI_ILOSC);
    PO_WYNIK = 1;
END^

/*
  A return of PI_ILOSC > 0 of the issue line PI_KORYGOWANA: back to the batches it drew, the latest
  first, each within what that line and its corrections drew and its PRT_ILOSC_MAX.
*/
CREATE PROCEDURE P_STN_ZWROT_WYDANIA (PI_DPZ_ID INTEGER, PI_KORYGOWANA INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER,
        PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE RESZTA NUMERIC(18,4);
    DECLARE PRT INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
BEGIN
    RESZTA = PI_ILOSC;
    FOR SELECT R.FK_PRT + 0 FROM PARTIE_DPZ R
        JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ
        WHERE D.ID = :PI_KORYGOWANA OR (D.FK_DPZ_ = :PI_KORYGOWANA AND D.KOREKTA IN (1, 4) AND D.RD_STATUS = 2)
        GROUP BY R.FK_PRT + 0
        ORDER BY MAX(R.ID) DESC
        INTO :PRT DO
    BEGIN
        /* What the line drew of the batch, as a return's reservation counts it (318). */
        SELECT MINVALUE(F_DPZ_PRT_DO_ZWROTU(:PI_KORYGOWANA, :PRT), PRT_ILOSC_MAX) FROM PARTIE WHERE ID = :PRT
        INTO :ILOSC;
        EXECUTE PROCEDURE P_PRT_RUCH(:PRT, :PI_DPZ_ID, :ILOSC, :RESZTA, 1, -1, 1) RETURNING_VALUES :RESZTA;
        IF (RESZTA <= 0) THEN
            LEAVE;
    END
    PO_WYNIK = -621;
    IF (RESZTA > 0) THEN
        EXIT;
    EXECUTE PROCEDURE P_STN_ZMIEN(:PI_PRD, :PI_MGZ, :PI_ILOSC);
    PO_WYNIK = 1;
END^

/* A return of PI_ILOSC > 0 to the supplier of the receipt line PI_KORYGOWANA: from its own batches. */
CREATE PROCEDURE P_STN_ZWROT_DOSTAWCY (PI_DPZ_ID INTEGER, PI_KORYGOWANA INTEGER, PI_PRD INTEGER, PI_MGZ INTEGER,
        PI_ILOSC NUMERIC(18,4))
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE RESZTA NUMERIC(18,4);
    DECLARE DEW INTEGER;
    DECLARE PRT INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
BEGIN
    RESZTA = PI_ILOSC;
    /* The corrected line's batches the return line reserved first (consumed), then a batch whose
       quality control names the return's document, then the latest. */
    FOR SELECT Z.FK_RZW_PRT, MINVALUE(Z.RZW_ILOSC, P.PRT_ILOSC - P.PRT_ILOSC_MAX)
        FROM REZERWACJE Z JOIN PARTIE P ON P.ID = Z.FK_RZW_PRT
        WHERE Z.FK_RZW_DPZ = :PI_DPZ_ID AND P.FK_PRT_DPZ = :PI_KORYGOWANA
        ORDER BY Z.ID
        INTO :PRT, :ILOSC DO
        EXECUTE PROCEDURE P_PRT_RUCH(:PRT, :PI_DPZ_ID, :ILOSC, :RESZTA, -1, -1, 0) RETURNING_VALUES :RESZTA;
    DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = :PI_DPZ_ID;
    SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = :PI_DPZ_ID INTO :DEW;
    FOR SELECT P.ID, P.PRT_ILOSC - P.PRT_ILOSC_MAX FROM PARTIE P WHERE P.FK_PRT_DPZ = :PI_KORYGOWANA
        ORDER BY IIF(EXISTS (SELECT 1 FROM KONTROLA_JAKOSCI K WHERE K.FK_PRT = P.ID AND K.FK_KJK_DEW = :DEW), 0, 1),
                 P.ID DESC
        INTO :PRT, :ILOSC DO
    BEGIN
        IF (RESZTA <= 0) THEN
            LEAVE;
        EXECUTE PROCEDURE P_PRT_RUCH(:PRT, :PI_DPZ_ID, :ILOSC, :RESZTA, -1, -1, 1) RETURNING_VALUES :RESZTA;
    END
    PO_WYNIK = -1021;
    IF (RESZTA > 0) THEN
        EXIT;
    PO_WYNIK = -378;
    SELECT PO_WOLNE FROM P_STN_WOLNE(:PI_PRD, :PI_MGZ) INTO :ILOSC;
    IF (ILOSC < PI_ILOSC) THEN
        EXIT;
    EXECUTE PROCEDURE P_STN_ZMIEN(:PI_PRD, :PI_MGZ, -:PI_ILOSC);
    PO_WYNIK = 1;
END^

/*
  Posts the stock of a document that is not approved; the caller then sets its STATUS to 2 in the
  same transaction. PO_WYNIK 1, or the refusal's code with the failing line in PO_DPZ_ID (0 when
  no line is to blame), nothing written.
*/
CREATE PROCEDURE P_STN_ZAKSIEGUJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DPZ_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE DATA_EW DATE;
    DECLARE DPZ INTEGER;
    DECLARE PRD INTEGER;
    DECLARE KOREKTA INTEGER;
    DECLARE KORYGOWANA INTEGER;
    DECLARE ZAMKNIETY DATE;
    DECLARE Q NUMERIC(18,4);
    DECLARE KOD INTEGER;
    DECLARE ZNAK VARCHAR(255);
BEGIN
    PO_WYNIK = -1326;
    PO_DPZ_ID = 0;
    SELECT STATUS, FK_MGZ, COALESCE(DATA_EWIDENCJI, CURRENT_DATE) FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID
    INTO :STATUS, :MGZ, :DATA_EW;
    /* The last day of a closed issue valuation: nothing dated on or before it moves any more. */
    SELECT MAX(DATA_DO) FROM WYCENA_ROZCHODU WHERE ZAMKNIETA = 1 INTO :ZAMKNIETY;
    IF (STATUS IS NULL OR STATUS = 2) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    BEGIN
        BEGIN
            FOR SELECT DISTINCT FK_PRD + 0 FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID AND F_DPZ_RUCH(ID) <> 0
                ORDER BY 1 INTO :PRD DO
            BEGIN
                KOD = -379;
                IF (DATA_EW <= ZAMKNIETY) THEN
                    EXCEPTION E_STN_ODMOWA;
                EXECUTE PROCEDURE P_STN_ZAJMIJ(:PRD, :MGZ);
            END
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGUJE', PI_DEW_ID);
            FOR SELECT ID, FK_PRD, KOREKTA, FK_DPZ_, CAST(ROUND(F_DPZ_RUCH(ID) * ILOSC, 4) AS NUMERIC(18,4))
                FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID ORDER BY LP, ID
                INTO :DPZ, :PRD, :KOREKTA, :KORYGOWANA, :Q DO
            BEGIN
                KOD = 1;
                PO_DPZ_ID = DPZ;
                IF (Q > 0 AND KOREKTA = 1) THEN
                    EXECUTE PROCEDURE P_STN_ZWROT_WYDANIA(:DPZ, :KORYGOWANA, :PRD, :MGZ, :Q) RETURNING_VALUES :KOD;
                ELSE IF (Q > 0) THEN
                    EXECUTE PROCEDURE P_STN_PRZYJMIJ(:DPZ, :PRD, :MGZ, :Q) RETURNING_VALUES :KOD;
                ELSE IF (Q < 0 AND KOREKTA = 1) THEN
                    EXECUTE PROCEDURE P_STN_ZWROT_DOSTAWCY(:DPZ, :KORYGOWANA, :PRD, :MGZ, -:Q) RETURNING_VALUES :KOD;
                ELSE IF (Q < 0) THEN
                    EXECUTE PROCEDURE P_STN_WYDAJ(:DPZ, :PRD, :MGZ, -:Q) RETURNING_VALUES :KOD;
                /* What the line takes must be there on the document's day and every later one. */
                IF (KOD > 0 AND Q < 0) THEN
                BEGIN
                    SELECT PO_NAJNIZSZY FROM P_STN_NAJNIZSZY(:PRD, :MGZ, :DATA_EW) INTO :Q;
                    IF (Q < 0) THEN
                        KOD = -378;
                END
                IF (KOD <= 0) THEN
                    EXCEPTION E_STN_ODMOWA;
            END
            PO_WYNIK = 1;
            PO_DPZ_ID = 0;
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGUJE', NULL);
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', PI_DEW_ID || ':2');
        END
        WHEN EXCEPTION E_STN_ODMOWA DO
        BEGIN
            PO_WYNIK = KOD;
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGUJE', NULL);
        END
        /* A stock row another transaction holds: -110, as a held document header answers. */
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
        BEGIN
            PO_WYNIK = -110;
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGUJE', NULL);
        END
    END
    SUSPEND;
END^

/*
  Unposts the stock of an approved document; the caller then sets its STATUS back below 2 (or
  deletes it) in the same transaction. Answers as P_STN_ZAKSIEGUJ.
*/
CREATE PROCEDURE P_STN_WYCOFAJ (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_DPZ_ID INTEGER)
AS
    DECLARE STATUS INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE DATA_EW DATE;
    DECLARE PDPZ INTEGER;
    DECLARE PRT INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE PRD INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE RUCH NUMERIC(18,4);
    DECLARE AUTOMAT SMALLINT;
    DECLARE WLASNA SMALLINT;
    DECLARE PRT_ILOSC NUMERIC(18,4);
    DECLARE WYDANO NUMERIC(18,4);
    DECLARE KOD INTEGER;
    DECLARE ZAMKNIETY DATE;
    DECLARE ZNAK VARCHAR(255);
    DECLARE NAJNIZSZY NUMERIC(18,4);
BEGIN
    PO_WYNIK = -1326;
    PO_DPZ_ID = 0;
    SELECT STATUS, FK_MGZ, COALESCE(DATA_EWIDENCJI, CURRENT_DATE) FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID
    INTO :STATUS, :MGZ, :DATA_EW;
    /* The last day of a closed issue valuation: nothing dated on or before it moves any more. */
    SELECT MAX(DATA_DO) FROM WYCENA_ROZCHODU WHERE ZAMKNIETA = 1 INTO :ZAMKNIETY;
    IF (STATUS IS DISTINCT FROM 2) THEN
    BEGIN
        SUSPEND;
        EXIT;
    END
    /* The ledger's own writes carry its mark, which the guards of STANY, PARTIE and PARTIE_DPZ ask. */
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    BEGIN
        BEGIN
            FOR SELECT DISTINCT D.FK_PRD + 0 FROM DOKUMENTY_POZYCJE D
                WHERE D.FK_DEW = :PI_DEW_ID AND EXISTS (SELECT 1 FROM PARTIE_DPZ R WHERE R.FK_DPZ = D.ID)
                ORDER BY 1 INTO :PRD DO
            BEGIN
                KOD = -1266;
                IF (DATA_EW <= ZAMKNIETY) THEN
                    EXCEPTION E_STN_ODMOWA;
                EXECUTE PROCEDURE P_STN_ZAJMIJ(:PRD, :MGZ);
            END
            FOR SELECT R.ID, R.FK_PRT, R.FK_DPZ, R.ILOSC, D.RD_DKM_KIERUNEK * R.ILOSC, R.AUTOMAT, D.FK_PRD,
                       IIF(P.FK_PRT_DPZ = D.ID, 1, 0)
                FROM DOKUMENTY_POZYCJE D
                JOIN PARTIE_DPZ R ON R.FK_DPZ = D.ID
                JOIN PARTIE P ON P.ID = R.FK_PRT
                WHERE D.FK_DEW = :PI_DEW_ID
                ORDER BY R.ID DESC
                INTO :PDPZ, :PRT, :DPZ, :ILOSC, :RUCH, :AUTOMAT, :PRD, :WLASNA DO
            BEGIN
                PO_DPZ_ID = DPZ;
                SELECT PRT_ILOSC, PRT_ILOSC_MAX FROM PARTIE WHERE ID = :PRT INTO :PRT_ILOSC, :WYDANO;
                IF (WLASNA = 1) THEN
                BEGIN
                    /* Drawn from, even when returns gave it all back: deleting the batch would take
                       the other lines' moves with it. */
                    KOD = -707;
                    IF (WYDANO <> 0 OR EXISTS (SELECT 1 FROM REZERWACJE WHERE FK_RZW_PRT = :PRT)
                        OR EXISTS (SELECT 1 FROM PARTIE_DPZ X WHERE X.FK_PRT = :PRT AND X.FK_DPZ <> :DPZ)) THEN
                        EXCEPTION E_STN_ODMOWA;
                    EXECUTE PROCEDURE P_STN_CENY_WYCOFAJ(:DPZ, :PRD, :MGZ, :RUCH);
                    IF (AUTOMAT = 1) THEN
                        DELETE FROM PARTIE WHERE ID = :PRT;
                    ELSE
                    BEGIN
                        DELETE FROM PARTIE_DPZ WHERE ID = :PDPZ;
                        UPDATE PARTIE SET FK_PRT_DPZ = NULL WHERE ID = :PRT;
                    END
                END
                ELSE
                BEGIN
                    KOD = -378;
                    IF (WYDANO + RUCH < 0 OR WYDANO + RUCH > PRT_ILOSC) THEN
                        EXCEPTION E_STN_ODMOWA;
                    /* What the batch loses must not be missed on any day from the document's on (a
                       batch an earlier-dated issue drew before its receipt stays as low as it was). */
                    IF (RUCH > 0) THEN
                        SELECT PO_NAJNIZSZY FROM P_PRT_NAJNIZSZY(:PRT, :DATA_EW) INTO :NAJNIZSZY;
                    UPDATE PARTIE SET PRT_ILOSC_MAX = PRT_ILOSC_MAX + :RUCH WHERE ID = :PRT;
                    DELETE FROM PARTIE_DPZ WHERE ID = :PDPZ;
                    KOD = -707;
                    IF (RUCH > 0 AND (SELECT MINVALUE(PO_NAJNIZSZY, 0) FROM P_PRT_NAJNIZSZY(:PRT, :DATA_EW))
                                     < MINVALUE(:NAJNIZSZY, 0)) THEN
                        EXCEPTION E_STN_ODMOWA;
                    /* A reserved batch the issue consumed is reserved again. */
                    IF (AUTOMAT = 0 AND RUCH < 0) THEN
                        EXECUTE PROCEDURE P_RZW_DODAJ(:DPZ, NULL, :PRT, ABS(:ILOSC));
                END
                EXECUTE PROCEDURE P_STN_ZMIEN(:PRD, :MGZ, -:RUCH);
            END
            /* What the unposting lowers must leave every day's balance and the reservations covered. */
            KOD = -378;
            PO_DPZ_ID = 0;
            IF (EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE D
                        JOIN STANY S ON S.FK_PRD = D.FK_PRD AND S.FK_MGZ = :MGZ
                        WHERE D.FK_DEW = :PI_DEW_ID AND S.ILOSC < S.ILOSC_REZ + S.ILOSC_REZ_PARTIE)) THEN
                EXCEPTION E_STN_ODMOWA;
            /* Nor may any day's balance from the document's day on fall below 0. */
            KOD = -707;
            FOR SELECT DISTINCT D.FK_PRD + 0 FROM DOKUMENTY_POZYCJE D
                WHERE D.FK_DEW = :PI_DEW_ID AND D.RD_DKM_KIERUNEK * D.ILOSC > 0 AND F_DPZ_RUCH(D.ID) <> 0
                INTO :PRD DO
                IF ((SELECT PO_NAJNIZSZY FROM P_STN_NAJNIZSZY(:PRD, :MGZ, :DATA_EW)) < 0) THEN
                    EXCEPTION E_STN_ODMOWA;
            PO_DPZ_ID = 0;
            PO_WYNIK = 1;
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', PI_DEW_ID || ':1');
        END
        WHEN EXCEPTION E_STN_ODMOWA DO
            PO_WYNIK = KOD;
        /* A stock row another transaction holds: -110, as a held document header answers. */
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            PO_WYNIK = -110;
        WHEN ANY DO
        BEGIN
            ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
            EXCEPTION;
        END
    END
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
    SUSPEND;
END^

/*
  The quantities of the stock rows of a document's kept products (its lines' warehouse, and
  PI_MGZ too when given: the warehouse the document left) that follow open documents rather than
  postings:
    ILOSC_DO_REZERWACJI  what the open lines of reserving documents (RD_REZERWACJA 1, not approved,
                         not realised, no correction) still miss of their quantity in reservations
                         (the figure P__TEST_STANY checks);
    ILOSC_ZAM_DOSTAWCY   what approved supplier orders (group 3, direction 1) not marked realised
                         still await: the quantity less what was realised, never below 0;
    ILOSC_POWIERZONA     what the entrusted batches (MATERIAL_POWIERZONY 1) received there on
                         approved lines still hold.
  PI_BEZ 1 leaves the document's own lines out (it is about to be deleted). A missing stock row is
  made only when one of them is not 0; a row already in step is not written. Two reads per product:
  its lines in the warehouse once for both document figures, its entrusted batches once.
*/
/* The open quantities of one kept product in one warehouse, as P_STN_ILOSCI_OTWARTE gives them. */
CREATE PROCEDURE P_STN_ILOSCI_PARY (PI_PRD INTEGER, PI_MGZ INTEGER, PI_BEZ INTEGER)
AS
    DECLARE DO_REZERWACJI NUMERIC(18,4);
    DECLARE ZAMOWIONE NUMERIC(18,4);
    DECLARE POWIERZONE NUMERIC(18,4);
BEGIN
    IF (PI_MGZ IS NULL OR NOT EXISTS (SELECT 1 FROM PRODUKTY WHERE ID = :PI_PRD AND KONTROLUJ_STAN = 1
                                      AND USLUGA = 0)) THEN
        EXIT;
    /* Each figure is read once into a variable: an expression of a derived table would be read again
       wherever a statement names it. */
    SELECT COALESCE(SUM(IIF(D.RD_REZERWACJA = 1 AND D.RD_STATUS < 2 AND D.STATUS_REALIZACJI <> 1 AND D.KOREKTA = 0,
                            MAXVALUE(CAST(D.ILOSC AS NUMERIC(18,4))
                                     - COALESCE((SELECT SUM(Z.RZW_ILOSC) FROM REZERWACJE Z
                                                 WHERE Z.FK_RZW_DPZ = D.ID), 0), 0), 0)), 0),
           COALESCE(SUM(IIF(D.RD_DKM_GRUPA = 3 AND D.RD_DKM_KIERUNEK = 1 AND D.RD_STATUS = 2
                              AND D.STATUS_REALIZACJI <> 1,
                            MAXVALUE(CAST(D.ILOSC - D.RD_ILOSC_ZREALIZOWANA AS NUMERIC(18,4)), 0), 0)), 0)
    FROM DOKUMENTY_POZYCJE D
    WHERE D.FK_PRD = :PI_PRD AND D.RD_FK_MGZ + 0 = :PI_MGZ AND D.FK_DEW + 0 <> :PI_BEZ
    INTO :DO_REZERWACJI, :ZAMOWIONE;
    SELECT COALESCE(SUM(B.PRT_ILOSC - B.PRT_ILOSC_MAX), 0)
    FROM PARTIE B
    WHERE B.RD_FK_PRT_PRD = :PI_PRD AND B.MATERIAL_POWIERZONY = 1
      AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE D WHERE D.ID = B.FK_PRT_DPZ AND D.RD_FK_MGZ + 0 = :PI_MGZ
                    AND D.RD_STATUS = 2 AND D.FK_DEW + 0 <> :PI_BEZ)
    INTO :POWIERZONE;
    UPDATE STANY SET ILOSC_DO_REZERWACJI = :DO_REZERWACJI, ILOSC_ZAM_DOSTAWCY = :ZAMOWIONE,
                     ILOSC_POWIERZONA = :POWIERZONE
    WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ
      AND (ILOSC_DO_REZERWACJI <> :DO_REZERWACJI OR ILOSC_ZAM_DOSTAWCY <> :ZAMOWIONE
           OR ILOSC_POWIERZONA <> :POWIERZONE);
    IF (ROW_COUNT = 0 AND (DO_REZERWACJI <> 0 OR ZAMOWIONE <> 0 OR POWIERZONE <> 0)
        AND NOT EXISTS (SELECT 1 FROM STANY WHERE FK_PRD = :PI_PRD AND FK_MGZ = :PI_MGZ)) THEN
        INSERT INTO STANY (ID, FK_PRD, FK_MGZ, RD_MGZ_CENY_SPRZEDAZY_ALGORYTM, ILOSC_DO_REZERWACJI,
                ILOSC_ZAM_DOSTAWCY, ILOSC_POWIERZONA)
        SELECT NEXT VALUE FOR G_STN_ID, :PI_PRD, :PI_MGZ, CENY_SPRZEDAZY_ALGORYTM, :DO_REZERWACJI, :ZAMOWIONE,
               :POWIERZONE
        FROM MAGAZYNY WHERE ID = :PI_MGZ;
END^

CREATE PROCEDURE P_STN_ILOSCI_OTWARTE (PI_DEW_ID INTEGER, PI_MGZ INTEGER, PI_BEZ SMALLINT)
AS
    DECLARE BEZ INTEGER;
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
BEGIN
    BEZ = IIF(PI_BEZ = 1, PI_DEW_ID, 0);
    FOR SELECT DISTINCT L.FK_PRD, L.RD_FK_MGZ FROM DOKUMENTY_POZYCJE L
        WHERE L.FK_DEW = :PI_DEW_ID AND L.RD_FK_MGZ IS NOT NULL
        UNION
        SELECT DISTINCT L.FK_PRD, CAST(:PI_MGZ AS INTEGER) FROM DOKUMENTY_POZYCJE L
        WHERE L.FK_DEW = :PI_DEW_ID AND :PI_MGZ IS NOT NULL
        INTO :PRD, :MGZ DO
        EXECUTE PROCEDURE P_STN_ILOSCI_PARY(:PRD, :MGZ, :BEZ);
END^

/* A document approved, returned to draft or moved to another warehouse: its products' open quantities. */
CREATE TRIGGER T_DEW_STN_ILOSCI FOR DOKUMENTY_EWIDENCJA AFTER UPDATE POSITION 20 AS
BEGIN
    IF (NEW.STATUS IS DISTINCT FROM OLD.STATUS OR NEW.FK_MGZ IS DISTINCT FROM OLD.FK_MGZ) THEN
        EXECUTE PROCEDURE P_STN_ILOSCI_OTWARTE(NEW.ID, IIF(NEW.FK_MGZ IS DISTINCT FROM OLD.FK_MGZ, OLD.FK_MGZ, NULL), 0);
END^

/* Whether a line counts in an open quantity: an open reserving line, or an approved supplier order's. */
CREATE FUNCTION F_DPZ_OTWARTA (PI_REZERWACJA SMALLINT, PI_STATUS INTEGER, PI_REALIZACJA INTEGER, PI_KOREKTA INTEGER,
        PI_GRUPA INTEGER, PI_KIERUNEK INTEGER) RETURNS SMALLINT
AS
BEGIN
    RETURN IIF(PI_REALIZACJA IS DISTINCT FROM 1
               AND ((PI_REZERWACJA = 1 AND PI_STATUS < 2 AND PI_KOREKTA = 0)
                    OR (PI_GRUPA = 3 AND PI_KIERUNEK = 1 AND PI_STATUS = 2)), 1, 0);
END^

/*
  Every other write of what the open quantities read follows in its own transaction: a line
  inserted, deleted or changed in quantity, product, realisation or kind (its status and warehouse
  come through the header), and a reservation of an open line. The posting consumes the
  reservations of the document it posts, whose status change recomputes them once.
*/
CREATE TRIGGER T_DPZ_STN_ILOSCI FOR DOKUMENTY_POZYCJE AFTER INSERT OR UPDATE OR DELETE POSITION 20 AS
    DECLARE BYLA SMALLINT = 0;
    DECLARE JEST SMALLINT = 0;
BEGIN
    IF (UPDATING AND NEW.ILOSC = OLD.ILOSC AND NEW.FK_PRD = OLD.FK_PRD
        AND NEW.STATUS_REALIZACJI = OLD.STATUS_REALIZACJI AND NEW.RD_ILOSC_ZREALIZOWANA = OLD.RD_ILOSC_ZREALIZOWANA
        AND NEW.KOREKTA = OLD.KOREKTA AND NEW.RD_REZERWACJA IS NOT DISTINCT FROM OLD.RD_REZERWACJA) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        BYLA = F_DPZ_OTWARTA(OLD.RD_REZERWACJA, OLD.RD_STATUS, OLD.STATUS_REALIZACJI, OLD.KOREKTA, OLD.RD_DKM_GRUPA,
                             OLD.RD_DKM_KIERUNEK);
    IF (NOT DELETING) THEN
        JEST = F_DPZ_OTWARTA(NEW.RD_REZERWACJA, NEW.RD_STATUS, NEW.STATUS_REALIZACJI, NEW.KOREKTA, NEW.RD_DKM_GRUPA,
                             NEW.RD_DKM_KIERUNEK);
    IF (BYLA = 1) THEN
        EXECUTE PROCEDURE P_STN_ILOSCI_PARY(OLD.FK_PRD, OLD.RD_FK_MGZ, 0);
    IF (JEST = 1 AND (BYLA = 0 OR NEW.FK_PRD IS DISTINCT FROM OLD.FK_PRD)) THEN
        EXECUTE PROCEDURE P_STN_ILOSCI_PARY(NEW.FK_PRD, NEW.RD_FK_MGZ, 0);
END^

CREATE TRIGGER T_REZERWACJE_STN_ILOSCI FOR REZERWACJE AFTER INSERT OR UPDATE OR DELETE POSITION 20 AS
    DECLARE PRD INTEGER;
    DECLARE MGZ INTEGER;
    DECLARE KSIEGOWANY INTEGER;
BEGIN
    IF (UPDATING AND NEW.RZW_ILOSC = OLD.RZW_ILOSC AND NEW.FK_RZW_DPZ IS NOT DISTINCT FROM OLD.FK_RZW_DPZ) THEN
        EXIT;
    KSIEGOWANY = CAST(RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGUJE') AS INTEGER);
    FOR SELECT DISTINCT D.FK_PRD, D.RD_FK_MGZ FROM DOKUMENTY_POZYCJE D
        WHERE D.ID IN (IIF(DELETING, NULL, NEW.FK_RZW_DPZ), IIF(INSERTING, NULL, OLD.FK_RZW_DPZ))
          AND D.FK_DEW IS DISTINCT FROM :KSIEGOWANY
          AND F_DPZ_OTWARTA(D.RD_REZERWACJA, D.RD_STATUS, D.STATUS_REALIZACJI, D.KOREKTA, D.RD_DKM_GRUPA,
                            D.RD_DKM_KIERUNEK) = 1
        INTO :PRD, :MGZ DO
        EXECUTE PROCEDURE P_STN_ILOSCI_PARY(:PRD, :MGZ, 0);
END^

/*
  STATUS reaches 2 or leaves it only after the ledger's call for that document in the same
  transaction; an approved document is deleted only after its unposting.
*/
CREATE TRIGGER T_DOKUMENTY_EWIDENCJA_STN FOR DOKUMENTY_EWIDENCJA BEFORE UPDATE OR DELETE POSITION 10 AS
    DECLARE ZNAK VARCHAR(255);
BEGIN
    IF (DELETING) THEN
    BEGIN
        IF (OLD.STATUS = 2 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_DEW') IS DISTINCT FROM OLD.ID || ':1') THEN
            EXCEPTION E_DEW_STATUS_STANY;
    END
    ELSE IF ((NEW.STATUS = 2 AND OLD.STATUS <> 2) OR (OLD.STATUS = 2 AND NEW.STATUS <> 2)) THEN
    BEGIN
        IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_DEW') IS DISTINCT FROM NEW.ID || IIF(NEW.STATUS = 2, ':2', ':1')) THEN
            EXCEPTION E_DEW_STATUS_STANY;
        ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_DEW', NULL);
    END
END^

/*
  Deletes a batch split off another (FK_PRT_ZRODLO names another batch) that was never issued
  from nor reserved: its quantity goes back into the first batch of its family (followed up
  FK_PRT_ZRODLO to the batch that names itself) and its document-line rows go with it. Any other
  batch stays, as the cost layer of its receipt (-523); a part issued from (-466) or reserved
  (-1228) stays too; -1326 an unknown batch.
*/
CREATE PROCEDURE P_PRT_USUN (PI_PRT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE ZRODLO INTEGER;
    DECLARE PIERWSZA INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE WYDANO NUMERIC(18,4);
    DECLARE KROKI INTEGER = 0;
    DECLARE ZNAK VARCHAR(255);
BEGIN
    PO_WYNIK = -1326;
    SELECT FK_PRT_ZRODLO, PRT_ILOSC, PRT_ILOSC_MAX FROM PARTIE WHERE ID = :PI_PRT_ID WITH LOCK
    INTO :ZRODLO, :ILOSC, :WYDANO;
    IF (ILOSC IS NULL) THEN
        EXIT;
    PO_WYNIK = -523;
    IF (ZRODLO IS NULL OR ZRODLO = PI_PRT_ID) THEN
        EXIT;
    PO_WYNIK = -466;
    IF (WYDANO <> 0) THEN
        EXIT;
    PO_WYNIK = -1228;
    IF (EXISTS (SELECT 1 FROM REZERWACJE WHERE FK_RZW_PRT = :PI_PRT_ID)) THEN
        EXIT;
    /* The family's first batch (a chain of splits, never a cycle beyond the batches there are). */
    PIERWSZA = ZRODLO;
    WHILE (KROKI < 1000) DO
    BEGIN
        ZRODLO = NULL;
        SELECT FK_PRT_ZRODLO FROM PARTIE WHERE ID = :PIERWSZA INTO :ZRODLO;
        IF (ZRODLO IS NULL OR ZRODLO = PIERWSZA OR ZRODLO = PI_PRT_ID) THEN
            LEAVE;
        PIERWSZA = ZRODLO;
        KROKI = KROKI + 1;
    END
    PO_WYNIK = -1326;
    IF (NOT EXISTS (SELECT 1 FROM PARTIE WHERE ID = :PIERWSZA)) THEN
        EXIT;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1');
    UPDATE PARTIE SET PRT_ILOSC = PRT_ILOSC + :ILOSC WHERE ID = :PIERWSZA;
    UPDATE PARTIE_DPZ SET FK_PRT = :PIERWSZA WHERE FK_PRT = :PI_PRT_ID;
    UPDATE PARTIE SET FK_PRT_ZRODLO = :PIERWSZA WHERE FK_PRT_ZRODLO = :PI_PRT_ID;
    DELETE FROM PARTIE WHERE ID = :PI_PRT_ID;
    ZNAK = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL);
    PO_WYNIK = 1;
END^

/*
  The guards beside the ledger (all of them let the ledger's mark through). A line of an approved
  document keeps what the ledger posted from it: no line joins or leaves such a document (but the lines of one deleted after its unposting,
  whose mark is 'id:1'), and its document, product, quantities, unit, prices, discount, VAT rate
  and corrected line stay until it returns to draft. The columns the database itself keeps on
  approved lines (the valuation's purchase price, the quantities corrected and realised, the
  realisation mark, the copies of the header) stay writable by their procedures and triggers.
*/
CREATE TRIGGER T_DPZ_ZATWIERDZONE FOR DOKUMENTY_POZYCJE BEFORE INSERT OR UPDATE OR DELETE POSITION 0 AS
    DECLARE STARY INTEGER;
    DECLARE NOWY INTEGER;
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    /* An update of none of the guarded columns (the valuation's price among them) passes unread. */
    IF (UPDATING AND NEW.FK_DEW IS NOT DISTINCT FROM OLD.FK_DEW AND NEW.FK_PRD IS NOT DISTINCT FROM OLD.FK_PRD
        AND NEW.ILOSC IS NOT DISTINCT FROM OLD.ILOSC AND NEW.ILOSC_JM IS NOT DISTINCT FROM OLD.ILOSC_JM
        AND NEW.JM_PRZELICZNIK_LICZNIK IS NOT DISTINCT FROM OLD.JM_PRZELICZNIK_LICZNIK
        AND NEW.JM_PRZELICZNIK_MIANOWNIK IS NOT DISTINCT FROM OLD.JM_PRZELICZNIK_MIANOWNIK
        AND NEW.CENA_WALUTA IS NOT DISTINCT FROM OLD.CENA_WALUTA
        AND NEW.CENA_BRUTTO IS NOT DISTINCT FROM OLD.CENA_BRUTTO AND NEW.RABAT IS NOT DISTINCT FROM OLD.RABAT
        AND NEW.FK_SVT IS NOT DISTINCT FROM OLD.FK_SVT AND NEW.KOREKTA IS NOT DISTINCT FROM OLD.KOREKTA
        AND NEW.FK_DPZ_ IS NOT DISTINCT FROM OLD.FK_DPZ_) THEN
        EXIT;
    IF (NOT INSERTING) THEN
        SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = OLD.FK_DEW INTO :STARY;
    IF (NOT DELETING) THEN
        SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = NEW.FK_DEW INTO :NOWY;
    IF (DELETING) THEN
    BEGIN
        IF (STARY = 2 AND RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_DEW') IS DISTINCT FROM OLD.FK_DEW || ':1') THEN
            EXCEPTION E_DPZ_ZATWIERDZONY;
    END
    ELSE IF (INSERTING) THEN
    BEGIN
        IF (NOWY = 2) THEN
            EXCEPTION E_DPZ_ZATWIERDZONY;
    END
    ELSE IF ((STARY = 2 OR NOWY = 2)
             AND (NEW.FK_DEW IS DISTINCT FROM OLD.FK_DEW OR NEW.FK_PRD IS DISTINCT FROM OLD.FK_PRD
                  OR NEW.ILOSC IS DISTINCT FROM OLD.ILOSC OR NEW.ILOSC_JM IS DISTINCT FROM OLD.ILOSC_JM
                  OR NEW.JM_PRZELICZNIK_LICZNIK IS DISTINCT FROM OLD.JM_PRZELICZNIK_LICZNIK
                  OR NEW.JM_PRZELICZNIK_MIANOWNIK IS DISTINCT FROM OLD.JM_PRZELICZNIK_MIANOWNIK
                  OR NEW.CENA_WALUTA IS DISTINCT FROM OLD.CENA_WALUTA
                  OR NEW.CENA_BRUTTO IS DISTINCT FROM OLD.CENA_BRUTTO OR NEW.RABAT IS DISTINCT FROM OLD.RABAT
                  OR NEW.FK_SVT IS DISTINCT FROM OLD.FK_SVT OR NEW.KOREKTA IS DISTINCT FROM OLD.KOREKTA
                  OR NEW.FK_DPZ_ IS DISTINCT FROM OLD.FK_DPZ_)) THEN
        EXCEPTION E_DPZ_ZATWIERDZONY;
END^

/*
  STANY.ILOSC, the batches' quantities and PARTIE_DPZ change only under the ledger's mark
  (USER_TRANSACTION 'STN_KSIEGA' '1', set by its writers around their writes and by the batch
  split, the deletion of a split batch and the stock repair of the consistency tests): a stock row's
  quantity, a batch's issued quantity, a batch received by an approved line (made, deleted, its
  quantity or receipt line changed), and every row of PARTIE_DPZ. The other columns (reservations, open quantities,
  prices, a batch's expiry, block, status and location) stay their procedures' and forms'.
*/
CREATE TRIGGER T_STANY_KSIEGA FOR STANY BEFORE INSERT OR UPDATE OR DELETE POSITION 0 AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF ((INSERTING AND NEW.ILOSC <> 0) OR (UPDATING AND NEW.ILOSC IS DISTINCT FROM OLD.ILOSC)
        OR (DELETING AND OLD.ILOSC <> 0)) THEN
        EXCEPTION E_STN_KSIEGA;
END^

CREATE TRIGGER T_PARTIE_KSIEGA FOR PARTIE BEFORE INSERT OR UPDATE OR DELETE POSITION 0 AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF (INSERTING) THEN
    BEGIN
        IF (EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE WHERE ID = NEW.FK_PRT_DPZ AND RD_STATUS = 2)) THEN
            EXCEPTION E_STN_KSIEGA;
    END
    ELSE IF (DELETING) THEN
    BEGIN
        IF (EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE WHERE ID = OLD.FK_PRT_DPZ AND RD_STATUS = 2)) THEN
            EXCEPTION E_STN_KSIEGA;
    END
    ELSE IF (NEW.PRT_ILOSC_MAX IS DISTINCT FROM OLD.PRT_ILOSC_MAX
             OR ((NEW.PRT_ILOSC IS DISTINCT FROM OLD.PRT_ILOSC OR NEW.FK_PRT_DPZ IS DISTINCT FROM OLD.FK_PRT_DPZ)
                 AND EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE
                             WHERE ID IN (OLD.FK_PRT_DPZ, NEW.FK_PRT_DPZ) AND RD_STATUS = 2))) THEN
        EXCEPTION E_STN_KSIEGA;
END^

CREATE TRIGGER T_PARTIE_DPZ_KSIEGA FOR PARTIE_DPZ BEFORE INSERT OR UPDATE OR DELETE POSITION 0 AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA') IS DISTINCT FROM '1') THEN
        EXCEPTION E_STN_KSIEGA;
END^

SET TERM ; ^

COMMIT;
