-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A demanded product put on a supplier order: rows of the order's receipt buffer
  (stock/buffers/buffers_reservations.sql), which the order's lines window shows and P_DEW_0TO1 writes back
  into its items (documents/lines/line_buffers.sql).

  P_DPZ_ZAMOWIENIE_DO_DOSTAWCY  PI_DEW_ID a supplier order (kind ZD) not yet approved, else -321 (no
                                such order) or -111 (approved), and PI_PRD_ID an existing product,
                                else -1326; nothing is written then. The product gets PI_ILOSC in the
                                order unit: the unit of the contractor's terms for the product
                                (KNT_2_PRD, the default link first), else the product's default unit
                                (PRD_2_JM.DOMYSLNA), else its base unit. The price per that unit is the
                                terms' purchase price when above 0, else the product's base purchase
                                price converted; the VAT rate the product's purchase rate.
                                Bit 0 of PI_INNY_ASORTYMENT: every other product whose default
                                supplier is the order's contractor and whose row of the login
                                PI_LGW_ID in ZAPOTRZEBOWANIE shows a shortage gets that shortage:
                                unreserved demand, plus the minimum stock when PI_STAN_MINIMALNY is 1,
                                less the quantity ordered when PI_ILOSC_ZAMOWIONA is 1, less the
                                available quantity; in the order unit (times the denominator over the
                                numerator, a factor of 0 counting as 1), rounded up to the ordering
                                multiple (the terms', else the product's) when PI_ZAMAWIAC_PO is 1 and
                                the multiple is above 0, then to four places, halves up. Bit 1: every
                                other such product without shortage gets 0. A system contractor gets
                                no other products. A product already on the order (an ordinary row)
                                has that row raised by the quantity, never a second row. PO_WYNIK the
                                rows written or raised; only the order's buffer changes.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DPZ_ZAMOWIENIE_DO_DOSTAWCY (PI_DEW_ID INTEGER, PI_PRD_ID INTEGER, PI_ILOSC NUMERIC(18,4),
        PI_INNY_ASORTYMENT INTEGER, PI_STAN_MINIMALNY INTEGER, PI_ILOSC_ZAMOWIONA INTEGER, PI_ZAMAWIAC_PO INTEGER,
        PI_LGW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE KNT INTEGER;
    DECLARE STATUS INTEGER;
    DECLARE RODZAJ VARCHAR(35);
    DECLARE SYSTEMOWY INTEGER;
    DECLARE BRAKI SMALLINT;
    DECLARE DOSTEPNE SMALLINT;
    DECLARE PRD INTEGER;
    DECLARE GLOWNY SMALLINT;
    DECLARE POTRZEBA DOUBLE PRECISION;
    DECLARE DOSTEPNA DOUBLE PRECISION;
    DECLARE ILOSC DOUBLE PRECISION;
    DECLARE JM_KOD VARCHAR(35);
    DECLARE LICZNIK DOUBLE PRECISION;
    DECLARE MIANOWNIK DOUBLE PRECISION;
    DECLARE WIELOKROTNOSC DOUBLE PRECISION;
    DECLARE CENA DOUBLE PRECISION;
    DECLARE CENA_BAZOWA DOUBLE PRECISION;
    DECLARE ZNALEZIONE INTEGER;
    DECLARE RID INTEGER;
    DECLARE R_LICZNIK DOUBLE PRECISION;
    DECLARE R_MIANOWNIK DOUBLE PRECISION;
BEGIN
    SELECT D.FK_KNT, D.STATUS, K.KOD FROM DOKUMENTY_EWIDENCJA D JOIN DOKUMENTY K ON K.ID = D.FK_DKM
    WHERE D.ID = :PI_DEW_ID
    INTO :KNT, :STATUS, :RODZAJ;
    PO_WYNIK = -321;
    IF (KNT IS NULL OR RODZAJ IS DISTINCT FROM 'ZD') THEN
        EXIT;
    PO_WYNIK = -111;
    IF (STATUS NOT IN (0, 1)) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (NOT EXISTS (SELECT 1 FROM PRODUKTY WHERE ID = :PI_PRD_ID)) THEN
        EXIT;

    SYSTEMOWY = COALESCE((SELECT SYSTEMOWY FROM KONTRAHENCI WHERE ID = :KNT), 0);
    BRAKI = IIF(BIN_AND(COALESCE(PI_INNY_ASORTYMENT, 0), 1) = 1 AND SYSTEMOWY <> 1, 1, 0);
    DOSTEPNE = IIF(BIN_AND(COALESCE(PI_INNY_ASORTYMENT, 0), 2) = 2 AND SYSTEMOWY <> 1, 1, 0);

    PO_WYNIK = 0;
    /* The product itself, then the login's demand rows of the contractor's other products. */
    FOR SELECT :PI_PRD_ID, 1, 0, 0 FROM RDB$DATABASE
        UNION ALL
        SELECT Z.FK_ZPT_PRD, 0,
               Z.ILOSC_NIEZAREZERWOWANA + IIF(:PI_STAN_MINIMALNY = 1, P.STAN_MIN, 0)
                   - IIF(:PI_ILOSC_ZAMOWIONA = 1, Z.ILOSC_ZAMOWIONA_RAZEM, 0),
               Z.ILOSC_RAZEM
        FROM ZAPOTRZEBOWANIE Z JOIN PRODUKTY P ON P.ID = Z.FK_ZPT_PRD
        WHERE Z.FK_ZPT_LGW = :PI_LGW_ID AND P.FK_KNT_DOSTAWCA = :KNT AND Z.FK_ZPT_PRD <> :PI_PRD_ID
          AND (:BRAKI = 1 OR :DOSTEPNE = 1)
        ORDER BY 2 DESC, 1
        INTO :PRD, :GLOWNY, :POTRZEBA, :DOSTEPNA DO
    BEGIN
        IF (GLOWNY = 1 OR (POTRZEBA > DOSTEPNA AND BRAKI = 1) OR (POTRZEBA <= DOSTEPNA AND DOSTEPNE = 1)) THEN
        BEGIN
            /* The order unit with its multiple and price. */
            JM_KOD = NULL;
            ZNALEZIONE = 0;
            SELECT FIRST 1 J.KOD, L.JM_PRZELICZNIK_LICZNIK, L.JM_PRZELICZNIK_MIANOWNIK, L.ZAMAWIAC_PO, L.CENA_ZAKUPU, 1
            FROM KNT_2_PRD L LEFT JOIN JM J ON J.ID = L.FK_K2P_JM
            WHERE L.FK_PRD = :PRD AND L.FK_KNT = :KNT
            ORDER BY L.DOMYSLNY DESC, L.ID
            INTO :JM_KOD, :LICZNIK, :MIANOWNIK, :WIELOKROTNOSC, :CENA, :ZNALEZIONE;
            IF (ZNALEZIONE = 0) THEN
            BEGIN
                CENA = 0;
                LICZNIK = 1;
                MIANOWNIK = 1;
                SELECT FIRST 1 J.KOD, U.PRZELICZNIK_LICZNIK, U.PRZELICZNIK_MIANOWNIK
                FROM PRD_2_JM U JOIN JM J ON J.ID = U.FK_JM
                WHERE U.FK_PRD = :PRD AND U.DOMYSLNA = 1
                ORDER BY U.ID
                INTO :JM_KOD, :LICZNIK, :MIANOWNIK;
                WIELOKROTNOSC = (SELECT ZAMAWIAC_PO FROM PRODUKTY WHERE ID = :PRD);
            END
            LICZNIK = IIF(COALESCE(LICZNIK, 0) = 0, 1, LICZNIK);
            MIANOWNIK = IIF(COALESCE(MIANOWNIK, 0) = 0, 1, MIANOWNIK);
            WIELOKROTNOSC = COALESCE(WIELOKROTNOSC, 0);
            SELECT COALESCE(:JM_KOD, J.KOD, ''), BAZOWA_CENA_ZAKUPU FROM PRODUKTY P LEFT JOIN JM J ON J.ID = P.FK_JM
            WHERE P.ID = :PRD
            INTO :JM_KOD, :CENA_BAZOWA;
            IF (COALESCE(CENA, 0) <= 0) THEN
                CENA = CENA_BAZOWA * LICZNIK / MIANOWNIK;

            /* The quantity in the order unit. */
            IF (GLOWNY = 1) THEN
                ILOSC = COALESCE(PI_ILOSC, 0);
            ELSE IF (POTRZEBA > DOSTEPNA) THEN
            BEGIN
                ILOSC = (POTRZEBA - DOSTEPNA) * MIANOWNIK / LICZNIK;
                IF (PI_ZAMAWIAC_PO = 1 AND WIELOKROTNOSC > 0) THEN
                    ILOSC = CEILING(ILOSC / WIELOKROTNOSC) * WIELOKROTNOSC;
            END
            ELSE
                ILOSC = 0;
            ILOSC = ROUND(ILOSC, 4);

            RID = NULL;
            SELECT FIRST 1 ID, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK FROM PRZYCHODY_BUFOR
            WHERE FK_DEW = :PI_DEW_ID AND FK_PRD = :PRD AND KOREKTA = 0
            ORDER BY LP, ID
            INTO :RID, :R_LICZNIK, :R_MIANOWNIK;
            IF (RID IS NULL) THEN
                INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, FK_DPZ_, KOREKTA, PRD_KOD, PRD_NAZWA,
                       PRD_OPIS, JM_BAZOWA_KOD, JM_KOD, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK, ILOSC,
                       ILOSC_JM, CENA_ZAKUPU, CENA_ZAKUPU_JM, NOWY)
                SELECT NEXT VALUE FOR G_PBF_ID, :PI_DEW_ID, P.ID, P.FK_SVT_ZAKUP, 0, 0, P.KOD,
                       SUBSTRING(P.NAZWA FROM 1 FOR 100), P.OPIS, COALESCE(J.KOD, ''), :JM_KOD, :LICZNIK, :MIANOWNIK,
                       CAST(:ILOSC * :LICZNIK / :MIANOWNIK AS NUMERIC(18,4)), :ILOSC,
                       CAST(:CENA * :MIANOWNIK / :LICZNIK AS NUMERIC(18,4)), :CENA, 0
                FROM PRODUKTY P LEFT JOIN JM J ON J.ID = P.FK_JM
                WHERE P.ID = :PRD;
            ELSE
            BEGIN
                /* Raised in the row's own unit: the order unit's quantity as it is when the factors
                   agree, converted through the base unit otherwise. */
                R_LICZNIK = IIF(COALESCE(R_LICZNIK, 0) = 0, 1, R_LICZNIK);
                R_MIANOWNIK = IIF(COALESCE(R_MIANOWNIK, 0) = 0, 1, R_MIANOWNIK);
                IF (R_LICZNIK * MIANOWNIK <> LICZNIK * R_MIANOWNIK) THEN
                    ILOSC = ROUND(ILOSC * LICZNIK / MIANOWNIK * R_MIANOWNIK / R_LICZNIK, 4);
                UPDATE PRZYCHODY_BUFOR SET ILOSC_JM = ILOSC_JM + :ILOSC,
                       ILOSC = CAST((ILOSC_JM + :ILOSC) * :R_LICZNIK / :R_MIANOWNIK AS NUMERIC(18,4))
                WHERE ID = :RID;
            END
            PO_WYNIK = PO_WYNIK + 1;
        END
    END
END^

SET TERM ; ^

COMMIT;
