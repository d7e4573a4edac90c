-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the document headers and lines (documents/headers/tables.sql) need of warehouses, contractors,
  currencies, users and VAT rates: their keys, and the triggers that keep the copied and computed
  columns.

  Headers (T_DOKUMENTY_EWIDENCJA_BIU): DEW_STATUS "NZN" and DEW_ZRODLO "DEW" when they arrive empty,
  KWL_KURS 1 when it arrives 0 or empty (a base-currency document), TERMIN_ZAPLATY the issue date when
  it arrives empty, FK_KNT the unspecified contractor and FK_WLT the base currency (STALE_SYSTEMOWE)
  when they arrive empty; on insert and when their key changes the kind's copies (RD_DKM_KIERUNEK,
  RD_DKM_GRUPA, RD_DKM_REZERWUJACY, RD_DKM_REZERWACJA_CZESCIOWA, DKM_NAZWA and the party labels DPD_KOD,
  DPD2_KOD, swapped when the kind's group is reversed), UZT_NAZWA and WLT_KOD. A later rename of a kind,
  user or currency stays out of issued documents. DEW_ZRODLO names the creator of a header: "DEW"
  entered by hand; the procedures that make documents from documents write their own codes ("KOR" a
  correction, "GEN" generated from a document, "KOL" a data collector, "IMP" an import).

  Lines (T_DOKUMENTY_POZYCJE_BIU): LP one above the document's highest when it arrives NULL;
  the header's copies (RD_FK_MGZ, RD_STATUS, RD_DATA_EWIDENCJI, RD_KWL_KURS, RD_DKM_KIERUNEK,
  RD_DKM_GRUPA, RD_DKM_AKTUALIZACJA_CEN_ZAKUPU, RD_REZERWACJA_CZESCIOWA,
  RD_REZERWACJA_AUTOMATYCZNA) and the VAT rate's (RD_SVT_KOD, RD_SVT_WARTOSC, RD_SVT_GRUPA);
  FK_PRD_BAZOWY the product's base product when 0 (a base product names itself); RD_REZERWACJA 1
  on a reserving kind for a stock-kept product (not a service); ILOSC_DO_KOREKTY(_JM) equal to
  ILOSC(_JM) while the document is not approved; RD_RABAT_OD_SUMY 0; the RD__ prices and amounts.

  Amounts of a line: an ordinary line (KOREKTA 0) by F_DPZ_KWOTA on its own quantity, price,
  discount and rate. A correcting item (KOREKTA 1 quantity down, 2 price or discount, 3 VAT rate,
  4 quantity up; FK_DPZ_ the corrected item) holds its signed effect on the corrected item:
    1, 4  the rule on its signed ILOSC_JM at the corrected item's price, discount and rate;
    2     the rule on q at its own price and discount minus the same at the price before it, q
          the corrected item's quantity after the approved quantity corrections (1 and 4); on an
          advance invoice's item, whose price is its gross advance, the advance (F_DPZ_ZALICZKA)
          of its own price minus that of the price before it, whatever the quantity;
    3     net 0, VAT round(net of q x its own rate / 100, 2) minus the VAT on q before it,
          gross = VAT.
  "Before" a price or rate correction is the corrected item as the approved price and rate
  corrections older than it left it (F_DPZ_STAN_CENY): each such row carries the whole state.
  A document's value is the sum of its lines, corrections included.

  Header and lines: a change of STATUS, FK_MGZ, DATA_EWIDENCJI, KWL_KURS, the kind or the
  reservation switches of a header reaches its lines (T_DOKUMENTY_EWIDENCJA_AU); RD_WARTOSC and
  RD_WARTOSC_WALUTA_SYSTEMOWA follow every insert, update and delete of lines as the sums of their
  gross values, on an advance invoice of their gross advances (T_DOKUMENTY_POZYCJE_AIUD, by the
  difference each row makes). The header trigger
  reacts only to the columns it carries, and the lines write only the two sums, so the two
  directions never feed each other.
*/

ALTER TABLE DOKUMENTY_EWIDENCJA
    ADD CONSTRAINT FK_DEW_MGZ FOREIGN KEY (FK_MGZ) REFERENCES MAGAZYNY (ID),
    ADD CONSTRAINT FK_DEW_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID),
    ADD CONSTRAINT FK_DEW_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID);
ALTER TABLE DOKUMENTY_POZYCJE
    ADD CONSTRAINT FK_DPZ_SVT FOREIGN KEY (FK_SVT) REFERENCES STAWKI_VAT (ID);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_DOKUMENTY_EWIDENCJA_BIU FOR DOKUMENTY_EWIDENCJA BEFORE INSERT OR UPDATE AS
    DECLARE DPD1 INTEGER;
    DECLARE DPD2 INTEGER;
    DECLARE ODWROTNIE SMALLINT;
BEGIN
    IF (COALESCE(NEW.DEW_STATUS, '') = '') THEN
        NEW.DEW_STATUS = 'NZN';
    IF (COALESCE(NEW.DEW_ZRODLO, '') = '') THEN
        NEW.DEW_ZRODLO = 'DEW';
    IF (COALESCE(NEW.KWL_KURS, 0) = 0) THEN
        NEW.KWL_KURS = 1;
    IF (NEW.TERMIN_ZAPLATY IS NULL) THEN
        NEW.TERMIN_ZAPLATY = NEW.DATA_WYSTAWIENIA;
    IF (NEW.FK_KNT IS NULL OR NEW.FK_WLT IS NULL) THEN
        SELECT COALESCE(NEW.FK_KNT, KNT_NIEOKRESLONY), COALESCE(NEW.FK_WLT, WLT_PODSTAWOWA) FROM STALE_SYSTEMOWE
        WHERE ID = 1 INTO NEW.FK_KNT, NEW.FK_WLT;
    IF (INSERTING OR NEW.FK_DKM IS DISTINCT FROM OLD.FK_DKM) THEN
    BEGIN
        SELECT K.KIERUNEK, K.GRUPA, K.DOKUMENT_REZERWUJACY, K.REZERWACJA_CZESCIOWA, K.NAZWA,
               COALESCE(K.FK_DPD, G.FK_DGR_DPD1), COALESCE(K.FK_DPD2, G.FK_DGR_DPD2), COALESCE(G.ODWROTNIE, 0)
        FROM DOKUMENTY K
        LEFT JOIN DOKUMENTY_GRUPY G ON G.ID = K.FK_DKM_DGR
        WHERE K.ID = NEW.FK_DKM
        INTO NEW.RD_DKM_KIERUNEK, NEW.RD_DKM_GRUPA, NEW.RD_DKM_REZERWUJACY, NEW.RD_DKM_REZERWACJA_CZESCIOWA,
             NEW.DKM_NAZWA, :DPD1, :DPD2, :ODWROTNIE;
        IF (ODWROTNIE = 1) THEN
        BEGIN
            NEW.DPD_KOD = (SELECT KOD FROM DOKUMENTY_PODMIOTY WHERE ID = :DPD2);
            NEW.DPD2_KOD = (SELECT KOD FROM DOKUMENTY_PODMIOTY WHERE ID = :DPD1);
        END
        ELSE
        BEGIN
            NEW.DPD_KOD = (SELECT KOD FROM DOKUMENTY_PODMIOTY WHERE ID = :DPD1);
            NEW.DPD2_KOD = (SELECT KOD FROM DOKUMENTY_PODMIOTY WHERE ID = :DPD2);
        END
    END
    IF (INSERTING OR NEW.UZT_ID IS DISTINCT FROM OLD.UZT_ID) THEN
        NEW.UZT_NAZWA = (SELECT COALESCE(NAZWA, KOD) FROM UZYTKOWNICY WHERE ID = NEW.UZT_ID);
    IF (INSERTING OR NEW.FK_WLT IS DISTINCT FROM OLD.FK_WLT) THEN
        NEW.WLT_KOD = (SELECT KOD FROM WALUTY WHERE ID = NEW.FK_WLT);
    -- the contractor's code beside the name the form copies, for the lists and exports that show it
    IF (COALESCE(NEW.KNT_KOD, '') = '' OR (UPDATING AND NEW.FK_KNT IS DISTINCT FROM OLD.FK_KNT)) THEN
        NEW.KNT_KOD = (SELECT KOD FROM KONTRAHENCI WHERE ID = NEW.FK_KNT);
END^

/* 1 when the document is an advance invoice ("FZA"), else 0. */
CREATE FUNCTION F_DEW_ZALICZKOWA (PI_DEW_ID INTEGER) RETURNS SMALLINT
AS
BEGIN
    RETURN IIF(EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM
                       WHERE E.ID = :PI_DEW_ID AND K.KOD = 'FZA'), 1, 0);
END^

/* What the lines copy of their header: touching them makes their trigger take it again. */
CREATE TRIGGER T_DOKUMENTY_EWIDENCJA_AU FOR DOKUMENTY_EWIDENCJA AFTER UPDATE AS
    DECLARE ZALICZKOWA SMALLINT;
BEGIN
    IF (NEW.STATUS IS DISTINCT FROM OLD.STATUS OR NEW.FK_MGZ IS DISTINCT FROM OLD.FK_MGZ
        OR NEW.DATA_EWIDENCJI IS DISTINCT FROM OLD.DATA_EWIDENCJI OR NEW.KWL_KURS IS DISTINCT FROM OLD.KWL_KURS
        OR NEW.DKM_REZERWACJA_AUTOMATYCZNA IS DISTINCT FROM OLD.DKM_REZERWACJA_AUTOMATYCZNA
        OR NEW.RD_DKM_REZERWACJA_CZESCIOWA IS DISTINCT FROM OLD.RD_DKM_REZERWACJA_CZESCIOWA
        OR NEW.DKM_AKTUALIZACJA_CEN_ZAKUPU IS DISTINCT FROM OLD.DKM_AKTUALIZACJA_CEN_ZAKUPU
        OR NEW.FK_DKM IS DISTINCT FROM OLD.FK_DKM) THEN
        UPDATE DOKUMENTY_POZYCJE SET RD_STATUS = NEW.STATUS WHERE FK_DEW = NEW.ID;
    /* A kind changed to or from an advance invoice changes what the lines add up to. */
    IF (NEW.FK_DKM IS DISTINCT FROM OLD.FK_DKM) THEN
        ZALICZKOWA = F_DEW_ZALICZKOWA(NEW.ID);
    IF (ZALICZKOWA IS DISTINCT FROM IIF(EXISTS (SELECT 1 FROM DOKUMENTY WHERE ID = OLD.FK_DKM AND KOD = 'FZA'), 1, 0)
        AND ZALICZKOWA IS NOT NULL) THEN
        UPDATE DOKUMENTY_EWIDENCJA E SET
            E.RD_WARTOSC = COALESCE((SELECT SUM(IIF(:ZALICZKOWA = 1, F_DPZ_ZALICZKA(L.CENA_WALUTA, L.RD_SVT_WARTOSC, 1, 2),
                                                    L.RD__WB_WALUTA)) FROM DOKUMENTY_POZYCJE L WHERE L.FK_DEW = E.ID), 0),
            E.RD_WARTOSC_WALUTA_SYSTEMOWA = COALESCE((SELECT SUM(IIF(:ZALICZKOWA = 1,
                F_DPZ_ZALICZKA(L.CENA_WALUTA, L.RD_SVT_WARTOSC, L.RD_KWL_KURS, 2), L.RD__WB))
                FROM DOKUMENTY_POZYCJE L WHERE L.FK_DEW = E.ID), 0)
        WHERE E.ID = NEW.ID;
END^

/*
  The row holding a line's price, discount and rate as its approved price and rate corrections
  (KOREKTA 2, 3) older than row PI_PRZED left it (all of them when NULL): the last of them, else
  the line itself. Each correction starts from the one before, so the last one carries the state.
*/
CREATE FUNCTION F_DPZ_STAN_CENY (PI_DPZ_ID INTEGER, PI_PRZED INTEGER) RETURNS INTEGER
AS
BEGIN
    RETURN COALESCE((SELECT MAX(C.ID) FROM DOKUMENTY_POZYCJE C
                     WHERE C.FK_DPZ_ = :PI_DPZ_ID AND C.KOREKTA IN (2, 3) AND C.RD_STATUS = 2
                       AND C.ID < COALESCE(:PI_PRZED, 2147483647)), :PI_DPZ_ID);
END^

CREATE TRIGGER T_DOKUMENTY_POZYCJE_BIU FOR DOKUMENTY_POZYCJE BEFORE INSERT OR UPDATE AS
    DECLARE REZERWUJACY INTEGER;
    DECLARE USLUGA INTEGER;
    DECLARE BAZOWY INTEGER;
    DECLARE K_ILOSC DOUBLE PRECISION;
    DECLARE K_CENA NUMERIC(18,4);
    DECLARE K_RABAT NUMERIC(18,4);
    DECLARE K_STAWKA NUMERIC(18,4);
    DECLARE K_BRUTTO INTEGER;
    DECLARE K_ZALICZKA SMALLINT;
    DECLARE Q DOUBLE PRECISION;
    DECLARE NETTO NUMERIC(18,2);
BEGIN
    /* The valuation's mark: the update writes only CENA_ZAKUPU, which nothing below reads. */
    IF (UPDATING AND RDB$GET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    SELECT FK_MGZ, STATUS, DATA_EWIDENCJI, KWL_KURS, RD_DKM_KIERUNEK, RD_DKM_GRUPA, DKM_AKTUALIZACJA_CEN_ZAKUPU,
           RD_DKM_REZERWACJA_CZESCIOWA, DKM_REZERWACJA_AUTOMATYCZNA, RD_DKM_REZERWUJACY
    FROM DOKUMENTY_EWIDENCJA WHERE ID = NEW.FK_DEW
    INTO NEW.RD_FK_MGZ, NEW.RD_STATUS, NEW.RD_DATA_EWIDENCJI, NEW.RD_KWL_KURS, NEW.RD_DKM_KIERUNEK, NEW.RD_DKM_GRUPA,
         NEW.RD_DKM_AKTUALIZACJA_CEN_ZAKUPU, NEW.RD_REZERWACJA_CZESCIOWA, NEW.RD_REZERWACJA_AUTOMATYCZNA, :REZERWUJACY;
    SELECT KOD, WARTOSC, GRUPA FROM STAWKI_VAT WHERE ID = NEW.FK_SVT
    INTO NEW.RD_SVT_KOD, NEW.RD_SVT_WARTOSC, NEW.RD_SVT_GRUPA;
    IF (NEW.LP IS NULL) THEN
        NEW.LP = COALESCE((SELECT FIRST 1 LP FROM DOKUMENTY_POZYCJE WHERE FK_DEW = NEW.FK_DEW
                           ORDER BY FK_DEW DESC, LP DESC), 0) + 1;
    SELECT USLUGA, FK_PRD_BAZOWY FROM PRODUKTY WHERE ID = NEW.FK_PRD INTO :USLUGA, :BAZOWY;
    IF (COALESCE(NEW.FK_PRD_BAZOWY, 0) = 0 OR NEW.FK_PRD IS DISTINCT FROM OLD.FK_PRD) THEN
        NEW.FK_PRD_BAZOWY = COALESCE(NULLIF(BAZOWY, 0), NEW.FK_PRD);
    NEW.RD_REZERWACJA = IIF(COALESCE(REZERWUJACY, 0) = 1 AND COALESCE(USLUGA, 0) = 0, 1, 0);
    IF (COALESCE(NEW.RD_STATUS, 0) < 2) THEN
    BEGIN
        NEW.ILOSC_DO_KOREKTY = NEW.ILOSC;
        NEW.ILOSC_DO_KOREKTY_JM = NEW.ILOSC_JM;
    END
    NEW.RD_RABAT_OD_SUMY = 0;
    NEW.KOREKTA = COALESCE(NEW.KOREKTA, 0);

    /* Unit prices: after the discount, in the base currency, net of VAT. */
    NEW.RD__CENA_WALUTA_RABAT = IIF(NEW.CENA_BRUTTO = 1, NEW.CENA_WALUTA * (100 + NEW.RABAT) / 100,
                                    F_DPZ_CENA_RABAT(NEW.CENA_WALUTA, NEW.RABAT));
    NEW.RD__CENA_WALUTA_SYSTEMOWA = NEW.CENA_WALUTA * NEW.RD_KWL_KURS;
    NEW.RD__CENA_WALUTA_SYSTEMOWA_RABAT = NEW.RD__CENA_WALUTA_RABAT * NEW.RD_KWL_KURS;
    NEW.RD__CENA_NETTO = IIF(NEW.CENA_BRUTTO = 1,
                             NEW.RD__CENA_WALUTA_RABAT * 100 / (100 + COALESCE(NEW.RD_SVT_WARTOSC, 0)),
                             NEW.RD__CENA_WALUTA_RABAT);

    IF (NEW.KOREKTA BETWEEN 1 AND 4) THEN
        SELECT L.ILOSC_JM, S.CENA_WALUTA, S.RABAT, S.RD_SVT_WARTOSC, S.CENA_BRUTTO, F_DEW_ZALICZKOWA(L.FK_DEW)
        FROM DOKUMENTY_POZYCJE L
        JOIN DOKUMENTY_POZYCJE S ON S.ID = IIF(NEW.KOREKTA IN (2, 3), F_DPZ_STAN_CENY(L.ID, NEW.ID), L.ID)
        WHERE L.ID = NEW.FK_DPZ_ INTO :K_ILOSC, :K_CENA, :K_RABAT, :K_STAWKA, :K_BRUTTO, :K_ZALICZKA;
    IF (K_CENA IS NULL) THEN
    BEGIN
        /* An ordinary line, or a correction whose item is gone: the rule on its own values. */
        NEW.RD__WN_WALUTA = F_DPZ_KWOTA(NEW.ILOSC_JM, NEW.CENA_WALUTA, NEW.RABAT, NEW.RD_SVT_WARTOSC, NEW.CENA_BRUTTO, 1, 0);
        NEW.RD__WB_WALUTA = F_DPZ_KWOTA(NEW.ILOSC_JM, NEW.CENA_WALUTA, NEW.RABAT, NEW.RD_SVT_WARTOSC, NEW.CENA_BRUTTO, 1, 2);
        NEW.RD__WN_WALUTA_SYSTEMOWA = F_DPZ_KWOTA(NEW.ILOSC_JM, NEW.CENA_WALUTA, NEW.RABAT, NEW.RD_SVT_WARTOSC,
                                                  NEW.CENA_BRUTTO, NEW.RD_KWL_KURS, 0);
        NEW.RD__WV = F_DPZ_KWOTA(NEW.ILOSC_JM, NEW.CENA_WALUTA, NEW.RABAT, NEW.RD_SVT_WARTOSC, NEW.CENA_BRUTTO,
                                 NEW.RD_KWL_KURS, 1);
        NEW.RD__WB = NEW.RD__WN_WALUTA_SYSTEMOWA + NEW.RD__WV;
    END
    ELSE IF (NEW.KOREKTA IN (1, 4)) THEN
    BEGIN
        NEW.RD__WN_WALUTA = F_DPZ_KWOTA(NEW.ILOSC_JM, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, 1, 0);
        NEW.RD__WB_WALUTA = F_DPZ_KWOTA(NEW.ILOSC_JM, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, 1, 2);
        NEW.RD__WN_WALUTA_SYSTEMOWA = F_DPZ_KWOTA(NEW.ILOSC_JM, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 0);
        NEW.RD__WV = F_DPZ_KWOTA(NEW.ILOSC_JM, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 1);
        NEW.RD__WB = NEW.RD__WN_WALUTA_SYSTEMOWA + NEW.RD__WV;
    END
    ELSE
    BEGIN
        /* The corrected item's quantity after the approved quantity corrections. */
        Q = K_ILOSC + COALESCE((SELECT SUM(P.ILOSC_JM) FROM DOKUMENTY_POZYCJE P
                                WHERE P.FK_DPZ_ = NEW.FK_DPZ_ AND P.KOREKTA IN (1, 4) AND P.RD_STATUS = 2
                                  AND P.ID IS DISTINCT FROM NEW.ID), 0);
        IF (NEW.KOREKTA = 2 AND K_ZALICZKA = 1) THEN
        BEGIN
            NEW.RD__WN_WALUTA = F_DPZ_ZALICZKA(NEW.CENA_WALUTA, K_STAWKA, 1, 0) - F_DPZ_ZALICZKA(K_CENA, K_STAWKA, 1, 0);
            NEW.RD__WB_WALUTA = F_DPZ_ZALICZKA(NEW.CENA_WALUTA, K_STAWKA, 1, 2) - F_DPZ_ZALICZKA(K_CENA, K_STAWKA, 1, 2);
            NEW.RD__WN_WALUTA_SYSTEMOWA = F_DPZ_ZALICZKA(NEW.CENA_WALUTA, K_STAWKA, NEW.RD_KWL_KURS, 0)
                                        - F_DPZ_ZALICZKA(K_CENA, K_STAWKA, NEW.RD_KWL_KURS, 0);
            NEW.RD__WV = F_DPZ_ZALICZKA(NEW.CENA_WALUTA, K_STAWKA, NEW.RD_KWL_KURS, 1)
                       - F_DPZ_ZALICZKA(K_CENA, K_STAWKA, NEW.RD_KWL_KURS, 1);
        END
        ELSE IF (NEW.KOREKTA = 2) THEN
        BEGIN
            NEW.RD__WN_WALUTA = F_DPZ_KWOTA(Q, NEW.CENA_WALUTA, NEW.RABAT, K_STAWKA, K_BRUTTO, 1, 0)
                              - F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, 1, 0);
            NEW.RD__WB_WALUTA = F_DPZ_KWOTA(Q, NEW.CENA_WALUTA, NEW.RABAT, K_STAWKA, K_BRUTTO, 1, 2)
                              - F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, 1, 2);
            NEW.RD__WN_WALUTA_SYSTEMOWA = F_DPZ_KWOTA(Q, NEW.CENA_WALUTA, NEW.RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 0)
                                        - F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 0);
            NEW.RD__WV = F_DPZ_KWOTA(Q, NEW.CENA_WALUTA, NEW.RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 1)
                       - F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 1);
        END
        ELSE
        BEGIN
            NETTO = F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, 1, 0);
            NEW.RD__WN_WALUTA = 0;
            NEW.RD__WB_WALUTA = ROUND(NETTO * COALESCE(NEW.RD_SVT_WARTOSC, 0) / 100, 2)
                              - F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, 1, 1);
            NETTO = F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 0);
            NEW.RD__WN_WALUTA_SYSTEMOWA = 0;
            NEW.RD__WV = ROUND(NETTO * COALESCE(NEW.RD_SVT_WARTOSC, 0) / 100, 2)
                       - F_DPZ_KWOTA(Q, K_CENA, K_RABAT, K_STAWKA, K_BRUTTO, NEW.RD_KWL_KURS, 1);
        END
        NEW.RD__WB = NEW.RD__WN_WALUTA_SYSTEMOWA + NEW.RD__WV;
    END
END^

/*
  What a line adds to its header's two sums (document and base currency): its gross value, on an
  advance invoice its gross advance (F_DPZ_ZALICZKA of CENA_WALUTA).
*/
CREATE PROCEDURE P_DPZ_UDZIAL_W_WARTOSCI (PI_DEW_ID INTEGER, PI_CENA NUMERIC(18,4), PI_STAWKA NUMERIC(18,4),
        PI_KURS NUMERIC(18,4), PI_WB_WALUTA NUMERIC(18,4), PI_WB NUMERIC(18,4))
    RETURNS (PO_WALUTA NUMERIC(18,4), PO_SYSTEMOWA NUMERIC(18,4))
AS
BEGIN
    PO_WALUTA = PI_WB_WALUTA;
    PO_SYSTEMOWA = PI_WB;
    IF (F_DEW_ZALICZKOWA(:PI_DEW_ID) = 1) THEN
    BEGIN
        PO_WALUTA = F_DPZ_ZALICZKA(:PI_CENA, :PI_STAWKA, 1, 2);
        PO_SYSTEMOWA = F_DPZ_ZALICZKA(:PI_CENA, :PI_STAWKA, :PI_KURS, 2);
    END
END^

/* The header's sums follow its lines, by the difference each row makes. */
CREATE TRIGGER T_DOKUMENTY_POZYCJE_AIUD FOR DOKUMENTY_POZYCJE AFTER INSERT OR UPDATE OR DELETE AS
    DECLARE STARA NUMERIC(18,4) = 0;
    DECLARE STARA_SYSTEMOWA NUMERIC(18,4) = 0;
    DECLARE NOWA NUMERIC(18,4) = 0;
    DECLARE NOWA_SYSTEMOWA NUMERIC(18,4) = 0;
BEGIN
    /* The valuation's price write changes no line's share in its document's value. */
    IF (UPDATING AND RDB$GET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA') IS NOT DISTINCT FROM '1') THEN
        EXIT;
    IF (NOT INSERTING) THEN
        EXECUTE PROCEDURE P_DPZ_UDZIAL_W_WARTOSCI(OLD.FK_DEW, OLD.CENA_WALUTA, OLD.RD_SVT_WARTOSC, OLD.RD_KWL_KURS,
                                                  OLD.RD__WB_WALUTA, OLD.RD__WB)
        RETURNING_VALUES :STARA, :STARA_SYSTEMOWA;
    IF (NOT DELETING) THEN
        EXECUTE PROCEDURE P_DPZ_UDZIAL_W_WARTOSCI(NEW.FK_DEW, NEW.CENA_WALUTA, NEW.RD_SVT_WARTOSC, NEW.RD_KWL_KURS,
                                                  NEW.RD__WB_WALUTA, NEW.RD__WB)
        RETURNING_VALUES :NOWA, :NOWA_SYSTEMOWA;
    IF (UPDATING AND NEW.FK_DEW = OLD.FK_DEW) THEN
    BEGIN
        IF (NOWA <> STARA OR NOWA_SYSTEMOWA <> STARA_SYSTEMOWA) THEN
            UPDATE DOKUMENTY_EWIDENCJA
            SET RD_WARTOSC = RD_WARTOSC + :NOWA - :STARA,
                RD_WARTOSC_WALUTA_SYSTEMOWA = RD_WARTOSC_WALUTA_SYSTEMOWA + :NOWA_SYSTEMOWA - :STARA_SYSTEMOWA
            WHERE ID = NEW.FK_DEW;
        EXIT;
    END
    IF (NOT INSERTING) THEN
        UPDATE DOKUMENTY_EWIDENCJA
        SET RD_WARTOSC = RD_WARTOSC - :STARA,
            RD_WARTOSC_WALUTA_SYSTEMOWA = RD_WARTOSC_WALUTA_SYSTEMOWA - :STARA_SYSTEMOWA
        WHERE ID = OLD.FK_DEW;
    IF (NOT DELETING) THEN
        UPDATE DOKUMENTY_EWIDENCJA
        SET RD_WARTOSC = RD_WARTOSC + :NOWA,
            RD_WARTOSC_WALUTA_SYSTEMOWA = RD_WARTOSC_WALUTA_SYSTEMOWA + :NOWA_SYSTEMOWA
        WHERE ID = NEW.FK_DEW;
END^

SET TERM ; ^

COMMIT;
