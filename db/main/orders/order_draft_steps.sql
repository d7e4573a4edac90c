-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The production side of a customer order: what its approval makes (run by P_DEW_1TO2_KROKI) and
  what its return to draft undoes (run by P_DEW_2TO1_KROKI, and so by P_DEW_USUN of an approved order)
  before the status leaves 2:
  - P_ZO_PLANUJ_PRODUKCJE: nothing for any other document (PO_WYNIK 1). First each line whose detail
    names a recipe gets its missing serial units (NUMERY_SERYJNE), one per whole unit of its quantity:
    numbered by the detail's generated numbers (NSR_ZSZ) in their order, a number another unit holds
    passed over, else, with none left (no format configured), "NS" and the unit's key; a unit keeps
    its number when the order goes back to draft and is approved again. Then each serial unit of the order
    (NUMERY_SERYJNE of a detail, FK_ZSZ) whose detail names a recipe and that has no production item
    yet gets its unattached item (FK_ZPR NULL, STATUS 1, quantity 1: a unit is one numbered
    instance; the detail's recipe; its serial number as the batch number) and, per component of the
    recipe naming a product, a component row (recipe quantity for one unit: ILOSC / ILOSC_PRODUKTU)
    with its line on one draft "RPR" document of the production warehouse made for the order
    (FK_DEW_ZRODLO_ the order, DEW_ZRODLO 'GEN'). A unit without an order gets the order's key. A
    refusal of the document's maker is the answer; nothing is written then.
  - P_ZO_WYCOFAJ_PLANY: nothing for any other document (PO_WYNIK 1). -1601 when a serial unit of the
    order (NUMERY_SERYJNE.FK_DEW_ZAMOWIENIE) is beyond planning (STATUS_PRODUKCJI > 1); nothing is
    written then. Otherwise the units planned for transport (STATUS_TRANSPORTU 1) leave their waybill
    rows and the delivery-list lines of their production items, and every production item of the
    units (the unattached one made at approval and those planned on orders, none started) goes with
    its worker assignments, consumption rows and stages; the items' trigger takes the units'
    STATUS_PRODUKCJI back to 0 and the waybill triggers their STATUS_TRANSPORTU. PO_WYNIK 1.
  The pro forma invoice (link kind 9) is deleted by P_DEW_2TO1_KROKI itself, which holds P_DEW_USUN.
*/

SET TERM ^ ;

CREATE PROCEDURE P_ZO_PLANUJ_PRODUKCJE (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE RPR INTEGER;
    DECLARE NSR INTEGER;
    DECLARE RCP INTEGER;
    DECLARE ZPRPZ INTEGER;
    DECLARE DPZ INTEGER;
    DECLARE SRC INTEGER;
    DECLARE PRD INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE ZSZ INTEGER;
    DECLARE ILE INTEGER;
    DECLARE JEST INTEGER;
    DECLARE KOMPLET INTEGER;
    DECLARE CENA NUMERIC(18,4);
    DECLARE NUMER VARCHAR(20);
    DECLARE X INTEGER;
BEGIN
    PO_WYNIK = 1;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA
                    WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = -1)) THEN
        EXIT;

    /* The units of the lines made in production that have none yet. */
    FOR SELECT Z.ID, D.FK_PRD, CAST(FLOOR(MAXVALUE(D.ILOSC, 0)) AS INTEGER), Z.NUMER_KOMPLETU, D.RD__CENA_NETTO
        FROM DOKUMENTY_POZYCJE D
        JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.FK_DPZ = D.ID
        JOIN RECEPTURY R ON R.ID = Z.FK_RCP
        WHERE D.FK_DEW = :PI_DEW_ID
        ORDER BY D.LP, D.ID
        INTO :ZSZ, :PRD, :ILE, :KOMPLET, :CENA DO
    BEGIN
        JEST = (SELECT COUNT(*) FROM NUMERY_SERYJNE WHERE FK_ZSZ = :ZSZ);
        WHILE (JEST < ILE) DO
        BEGIN
            JEST = JEST + 1;
            NSR = NEXT VALUE FOR G_NSR_ID;
            NUMER = NULL;
            SELECT FIRST 1 G.NUMER_SERYJNY FROM NSR_ZSZ G
            WHERE G.FK_ZSZ = :ZSZ AND NOT EXISTS (SELECT 1 FROM NUMERY_SERYJNE N WHERE N.NUMER_SERYJNY = G.NUMER_SERYJNY)
            ORDER BY G.NSR_NUMER, G.ID
            INTO :NUMER;
            NUMER = COALESCE(NUMER, 'NS' || NSR);
            X = 0;
            WHILE (EXISTS (SELECT 1 FROM NUMERY_SERYJNE WHERE NUMER_SERYJNY = :NUMER)) DO
            BEGIN
                X = X + 1;
                NUMER = 'NS' || NSR || '-' || X;
            END
            INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ, FK_DEW_ZAMOWIENIE, FK_PRD, FK_PRD_BAZOWY,
                                        NUMER_KOMPLETU, CENA_SPRZEDAZY_NETTO, NSR_NUMER)
            SELECT :NSR, :NUMER, :ZSZ, :PI_DEW_ID, P.ID, COALESCE(NULLIF(P.FK_PRD_BAZOWY, 0), P.ID), :KOMPLET, :CENA,
                   :JEST
            FROM PRODUKTY P WHERE P.ID = :PRD;
        END
    END

    RPR = 0;
    /* The units to plan, each with its detail's recipe; a unit that has an item keeps it alone. */
    FOR SELECT N.ID, Z.FK_RCP FROM NUMERY_SERYJNE N
        JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.ID = N.FK_ZSZ
        JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ
        JOIN RECEPTURY R ON R.ID = Z.FK_RCP
        WHERE D.FK_DEW = :PI_DEW_ID AND N.SYSTEMOWY = 0
          AND NOT EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_NSR = N.ID)
        ORDER BY D.LP, D.ID, N.NSR_NUMER, N.ID
        INTO :NSR, :RCP DO
    BEGIN
        UPDATE NUMERY_SERYJNE SET FK_DEW_ZAMOWIENIE = :PI_DEW_ID WHERE ID = :NSR AND FK_DEW_ZAMOWIENIE = 0;
        ZPRPZ = NEXT VALUE FOR G_ZPRPZ_ID;
        INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, STATUS, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII,
               FK_ZPRPZ_RCP, FK_ZPRPZ_DEW_ZAMOWIENIE, UWAGI, UZT_ID)
        SELECT :ZPRPZ, NULL, 1, N.ID, 1, N.NUMER_SERYJNY, :RCP, :PI_DEW_ID, Z.UWAGI_DO_PRODUKCJI, E.UZT_ID
        FROM NUMERY_SERYJNE N
        JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.ID = N.FK_ZSZ
        JOIN DOKUMENTY_EWIDENCJA E ON E.ID = :PI_DEW_ID
        WHERE N.ID = :NSR;

        FOR SELECT S.ID, S.FK_PRD_SKLADNIK,
                   CAST(CAST(S.ILOSC AS DOUBLE PRECISION) / IIF(R.ILOSC_PRODUKTU > 0, R.ILOSC_PRODUKTU, 1)
                        AS NUMERIC(18,4))
            FROM SKLADNIKI_RECEPTURY S JOIN RECEPTURY R ON R.ID = S.FK_RCP
            JOIN PRODUKTY P ON P.ID = S.FK_PRD_SKLADNIK
            WHERE S.FK_RCP = :RCP ORDER BY S.ID
            INTO :SRC, :PRD, :ILOSC DO
        BEGIN
            /* The order's one RPR document, made with its first component line. */
            IF (RPR = 0) THEN
            BEGIN
                EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = 'RPR'),
                                               (SELECT MGZ_PRODUKCYJNY FROM STALE_SYSTEMOWE WHERE ID = 1),
                                               (SELECT FK_KNT FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID),
                                               CURRENT_DATE,
                                               (SELECT UZT_ID FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID), NULL)
                RETURNING_VALUES :PO_WYNIK, :RPR;
                IF (PO_WYNIK <= 0) THEN
                    EXIT;
                UPDATE DOKUMENTY_EWIDENCJA SET FK_DEW_ZRODLO_ = :PI_DEW_ID, DEW_ZRODLO = 'GEN' WHERE ID = :RPR;
            END
            DPZ = NEXT VALUE FOR G_DPZ_ID;
            INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, PRD_OPIS, JM_BAZOWA_KOD,
                                           JM_KOD, ILOSC, ILOSC_JM, FK_NSR, UZT_ID)
            SELECT :DPZ, :RPR, P.ID, P.FK_SVT_ZAKUP, P.KOD, P.NAZWA, P.OPIS, COALESCE(J.KOD, ''), COALESCE(J.KOD, ''),
                   :ILOSC, :ILOSC, :NSR, (SELECT UZT_ID FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)
            FROM PRODUKTY P LEFT JOIN JM J ON J.ID = P.FK_JM WHERE P.ID = :PRD;
            INSERT INTO ZUZYCIE_SUROWCOW (ID, ILOSC_RECEPTURA, ILOSC_ZUZYTA, FK_DPZ, FK_ZSR_ZPRPZ, FK_ZSR_SRC,
                   FK_ZSR_EPR, PRZEPISZ_PARTIE, UZYCIE_ZAMIENNIKA, RECEPTURA_DLA_ILOSCI, RECEPTURA_ILOSC_SUROWCA,
                   RD_FK_PRD, UZT_ID)
            SELECT NEXT VALUE FOR G_ZSR_ID, :ILOSC, :ILOSC, :DPZ, :ZPRPZ, S.ID, NULL, S.PRZEPISZ_PARTIE,
                   S.UZYCIE_ZAMIENNIKA, 1, S.ILOSC, :PRD, (SELECT UZT_ID FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)
            FROM SKLADNIKI_RECEPTURY S WHERE S.ID = :SRC;
        END
    END
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_ZO_WYCOFAJ_PLANY (PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 1;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA
                    WHERE ID = :PI_DEW_ID AND RD_DKM_GRUPA = 3 AND RD_DKM_KIERUNEK = -1)) THEN
        EXIT;
    IF (EXISTS (SELECT 1 FROM NUMERY_SERYJNE WHERE FK_DEW_ZAMOWIENIE = :PI_DEW_ID AND STATUS_PRODUKCJI > 1)) THEN
    BEGIN
        PO_WYNIK = -1601;
        EXIT;
    END

    DELETE FROM LISTY_PRZEWOZOWE_POZYCJE
    WHERE FK_NSR IN (SELECT ID FROM NUMERY_SERYJNE WHERE FK_DEW_ZAMOWIENIE = :PI_DEW_ID AND STATUS_TRANSPORTU = 1);
    DELETE FROM LISTY_PRZEWOZOWE_SPECYFIKACJA
    WHERE FK_LPRSP_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                             JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR
                             WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID AND N.STATUS_TRANSPORTU = 1);

    DELETE FROM PRZYDZIAL_PRACOWNIKOW
    WHERE FK_PPR_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                           JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
    DELETE FROM ZUZYCIE_SUROWCOW
    WHERE FK_ZSR_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                           JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
    DELETE FROM ETAPY_PRODUKCJI
    WHERE FK_ZPRPZ IN (SELECT I.ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE I
                       JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR WHERE N.FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
    DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE
    WHERE FK_NSR IN (SELECT ID FROM NUMERY_SERYJNE WHERE FK_DEW_ZAMOWIENIE = :PI_DEW_ID);
END^

SET TERM ; ^

COMMIT;
