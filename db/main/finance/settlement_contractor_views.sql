-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The settlements-with-contractors list and the match of a receivable with a payment, over the
  settlements, contractors, registers and the documents' shipments (transport/tables.sql).

  V_ROZRACHUNKI_KNT: V_ROZRACHUNKI's rows (one rule for the sums, the delay and the status) with the
  contractor's code and:
    STATUS_TEXT      "Rozliczono", "Częściowo" (an open row paid in part) or "Nierozliczono";
    STATUS_ZWLOKA    0 no delay, 1 a delay within DOPUSZCZALNA_ZWLOKA, 2 beyond it (settled rows too:
                     their delay runs up to the last payment);
    STATUS_KOLOR     1 settled; unsettled: 0 without delay, 2 past due within the allowed delay, 3
                     past due beyond it;
    PRZ_NUMER        the number of the document's first shipment (lowest key);
    JEST_KOREKTA     1 when a correction names the document;
    RBN_*_DOMYSLNY   code and number of the contractor's default bank account (DOMYSLNY 1, lowest key).

  P_RZR_DOPASUJ_FNN: for a receivable or payable, the payment that settles it by the shipment's
  number in its title: -736 an unknown row, -1311 its document has no shipment, -1312 no operation of
  its contractor, currency and direction with free amount whose title (NUMER_OBCY) holds the number
  and which does not settle the row yet; else PO_WYNIK 1 and the oldest such operation (issue date,
  then key). PO_FNN_ID 0 on a failure.
*/

/* The contractor is an outer join (FK_KNT is required and a foreign key, so no row changes): the
   receivables stay the first stream, and the list sorted by due date walks V_ROZRACHUNKI's index. */
CREATE VIEW V_ROZRACHUNKI_KNT (ID, KIERUNEK, FK_DEW_, DEW_KOD, GRUPA, DATA_WYSTAWIENIA, TERMIN_ZAPLATY, WARTOSC,
    DO_ZAPLATY, DO_ZAPLATY_PLN, NALEZNOSC, NALEZNOSC_PLN, ZOBOWIAZANIE, ZOBOWIAZANIE_PLN, SALDO_PLN, ZWLOKA,
    SPOSOB_ZAPLATY, OSTATNIA_WPLATA, UWAGI, FK_KNT, FK_WLT, WALUTA_KURS, WALUTA_WARTOSC, WALUTA_DATA_KURSU, STATUS,
    STATUS_TEXT, KNT_KOD, WLT_KOD, STATUS_ZWLOKA, STATUS_KOLOR, PRZ_NUMER, JEST_KOREKTA, RBN_KOD_DOMYSLNY,
    RBN_NUMER_DOMYSLNY) AS
SELECT V.ID, V.KIERUNEK, V.FK_DEW_, V.DEW_KOD, V.GRUPA, V.DATA_WYSTAWIENIA, V.TERMIN_ZAPLATY, V.WARTOSC,
       V.DO_ZAPLATY, V.DO_ZAPLATY_PLN, V.NALEZNOSC, V.NALEZNOSC_PLN, V.ZOBOWIAZANIE, V.ZOBOWIAZANIE_PLN, V.SALDO_PLN,
       V.ZWLOKA, V.SPOSOB_ZAPLATY, V.OSTATNIA_WPLATA, V.UWAGI, V.FK_KNT, V.FK_WLT, V.WALUTA_KURS, V.WALUTA_WARTOSC,
       V.WALUTA_DATA_KURSU, V.STATUS,
       CASE WHEN V.STATUS = 1 THEN CAST('Rozliczono' AS VARCHAR(13)) WHEN V.SUMA_WPLAT <> 0
            THEN CAST('Częściowo' AS VARCHAR(13)) ELSE CAST('Nierozliczono' AS VARCHAR(13)) END,
       K.KOD, V.WLT_KOD,
       CASE WHEN V.ZWLOKA = 0 THEN 0 WHEN V.ZWLOKA <= V.DOPUSZCZALNA_ZWLOKA THEN 1 ELSE 2 END,
       CASE WHEN V.STATUS = 1 THEN 1 WHEN V.ZWLOKA = 0 THEN 0 WHEN V.ZWLOKA <= V.DOPUSZCZALNA_ZWLOKA THEN 2
            ELSE 3 END,
       (SELECT FIRST 1 P.NUMER FROM PRZ_2_DEW L JOIN PRZESYLKI P ON P.ID = L.FK_PRZ
        WHERE L.FK_DEW = V.FK_DEW_ ORDER BY P.ID),
       IIF(EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA E WHERE E.FK_DEW_KORYGOWANY_ = V.FK_DEW_ AND E.KOREKTA = 1), 1, 0),
       B.KOD, B.NR_RACHUNKU
FROM V_ROZRACHUNKI V
LEFT JOIN KONTRAHENCI K ON K.ID = V.FK_KNT
LEFT JOIN RACHUNKI_BANKOWE B ON B.ID = (SELECT FIRST 1 D.ID FROM RACHUNKI_BANKOWE D
                                        WHERE D.FK_KNT = V.FK_KNT AND D.DOMYSLNY = 1 ORDER BY D.ID);

SET TERM ^ ;

CREATE PROCEDURE P_RZR_DOPASUJ_FNN (PI_ID_RZR INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_FNN_ID INTEGER)
AS
    DECLARE KNT INTEGER;
    DECLARE WLT INTEGER;
    DECLARE KIERUNEK INTEGER;
    DECLARE DEW INTEGER;
    DECLARE NUMER VARCHAR(50);
BEGIN
    PO_FNN_ID = 0;
    PO_WYNIK = -736;
    SELECT FK_KNT, FK_WLT, KIERUNEK, FK_DEW_ FROM ROZRACHUNKI WHERE ID = :PI_ID_RZR INTO :KNT, :WLT, :KIERUNEK, :DEW;
    IF (KNT IS NULL) THEN
        EXIT;
    PO_WYNIK = -1311;
    SELECT FIRST 1 P.NUMER FROM PRZ_2_DEW L JOIN PRZESYLKI P ON P.ID = L.FK_PRZ
    WHERE L.FK_DEW = :DEW AND COALESCE(P.NUMER, '') <> '' ORDER BY P.ID
    INTO :NUMER;
    IF (NUMER IS NULL) THEN
        EXIT;
    PO_WYNIK = -1312;
    PO_FNN_ID = NULL;
    /* The number is matched as text inside the title (CONTAINING: no pattern characters). */
    SELECT FIRST 1 F.ID FROM FINANSE F
    WHERE F.FK_KNT = :KNT AND F.FK_WLT = :WLT AND F.KIERUNEK = :KIERUNEK AND F.KWOTA > F.RD_SUMA_WPLAT
      AND F.NUMER_OBCY CONTAINING :NUMER
      AND NOT EXISTS (SELECT 1 FROM ROZRACHUNKI_2_FINANSE Q WHERE Q.FK_RZR = :PI_ID_RZR AND Q.FK_FNN = F.ID)
    ORDER BY F.DATA_WYSTAWIENIA, F.ID
    INTO :PO_FNN_ID;
    IF (PO_FNN_ID IS NULL) THEN
    BEGIN
        PO_FNN_ID = 0;
        EXIT;
    END
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
