-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The material demand of one login: its rows of ZAPOTRZEBOWANIE (production/materials/mrp_demand.sql), one per
  product, made from the demand lines (V_ZPT_LINIE, production/materials/mrp_demand_views.sql).

  P_ZPT_GENERUJ_ZAPOTRZEBOWANIE  PI_LGW_ID the login, else -736 and nothing changed. The login's
                                 earlier rows are deleted and the new ones written in the caller's
                                 transaction; other logins' rows are never touched. Lines taken: the
                                 customer-order lines (state -1) when PI_ZPT_ZO is 1, the production
                                 lines of states 0, 1 and 2 when PI_ZPT_ZPRPZ_NIEZAPLANOWANA,
                                 _ZAPLANOWANA and _ROZPOCZETA are 1; each restricted to the customer
                                 order PI_DEW_ID_ZAMOWIENIE, the production order PI_FK_ZPR and the
                                 production week PI_DEW_TYDZIEN_PRODUKCYJNY when that input is given.
                                 Per product with a positive need: the needed quantity summed over its
                                 lines, split into the customer orders' (_ZO) and production's (_RPR);
                                 the reserved part of a line counts up to the line's need, so reserved
                                 plus unreserved is the need. ILOSC_RAZEM the free stock (stock less
                                 reserved) and ILOSC_REZ_RAZEM the reserved stock of warehouse PI_MGZ_ID,
                                 of every warehouse for 0 or NULL; ILOSC_ZAMOWIONA_RAZEM what approved
                                 supplier orders of that warehouse (or of all) still bring. PO_WYNIK 1,
                                 also when nothing is demanded.
*/

SET TERM ^ ;

CREATE PROCEDURE P_ZPT_GENERUJ_ZAPOTRZEBOWANIE (PI_LGW_ID INTEGER, PI_ZPT_ZO INTEGER, PI_DEW_ID_ZAMOWIENIE INTEGER,
        PI_ZPT_ZPRPZ_NIEZAPLANOWANA INTEGER, PI_ZPT_ZPRPZ_ZAPLANOWANA INTEGER, PI_ZPT_ZPRPZ_ROZPOCZETA INTEGER,
        PI_FK_ZPR INTEGER, PI_DEW_TYDZIEN_PRODUKCYJNY INTEGER, PI_MGZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE MGZ INTEGER;
BEGIN
    PO_WYNIK = -736;
    IF (PI_LGW_ID IS NULL) THEN
        EXIT;
    MGZ = COALESCE(PI_MGZ_ID, 0);

    DELETE FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = :PI_LGW_ID;

    INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_POTRZEBNA, ILOSC_POTRZEBNA_ZO, ILOSC_POTRZEBNA_RPR,
            ILOSC_ZAREZERWOWANA, ILOSC_NIEZAREZERWOWANA, ILOSC_RAZEM, ILOSC_REZ_RAZEM, ILOSC_ZAMOWIONA_RAZEM)
    SELECT :PI_LGW_ID, D.FK_PRD, D.POTRZEBNA, D.POTRZEBNA_ZO, D.POTRZEBNA_RPR, D.POTRZEBNA - D.NIEZAREZERWOWANA,
           D.NIEZAREZERWOWANA, COALESCE(S.WOLNE, 0), COALESCE(S.REZERWACJE, 0), COALESCE(O.ZAMOWIONE, 0)
    FROM (
        SELECT L.FK_PRD, SUM(L.ILOSC_POTRZEBNA) AS POTRZEBNA, SUM(L.ILOSC_POTRZEBNA_ZO) AS POTRZEBNA_ZO,
               SUM(L.ILOSC_POTRZEBNA_RPR) AS POTRZEBNA_RPR,
               SUM(MAXVALUE(L.ILOSC_POTRZEBNA - L.ILOSC_ZAREZERWOWANA, 0)) AS NIEZAREZERWOWANA
        FROM V_ZPT_LINIE L
        WHERE ((L.ZPRPZ_STATUS = -1 AND :PI_ZPT_ZO = 1)
               OR (L.ZPRPZ_STATUS = 0 AND :PI_ZPT_ZPRPZ_NIEZAPLANOWANA = 1)
               OR (L.ZPRPZ_STATUS = 1 AND :PI_ZPT_ZPRPZ_ZAPLANOWANA = 1)
               OR (L.ZPRPZ_STATUS = 2 AND :PI_ZPT_ZPRPZ_ROZPOCZETA = 1))
          AND (:PI_DEW_ID_ZAMOWIENIE IS NULL OR L.DEW_ID_ZAMOWIENIE = :PI_DEW_ID_ZAMOWIENIE)
          AND (:PI_FK_ZPR IS NULL OR L.FK_ZPR = :PI_FK_ZPR)
          AND (:PI_DEW_TYDZIEN_PRODUKCYJNY IS NULL OR L.DEW_TYDZIEN_PRODUKCYJNY = :PI_DEW_TYDZIEN_PRODUKCYJNY)
        GROUP BY L.FK_PRD
        HAVING SUM(L.ILOSC_POTRZEBNA) > 0) D
    LEFT JOIN (
        SELECT FK_PRD, SUM(ILOSC - ILOSC_REZ - ILOSC_REZ_PARTIE) AS WOLNE, SUM(ILOSC_REZ + ILOSC_REZ_PARTIE) AS REZERWACJE
        FROM STANY
        WHERE :MGZ = 0 OR FK_MGZ = :MGZ
        GROUP BY FK_PRD) S ON S.FK_PRD = D.FK_PRD
    LEFT JOIN (
        SELECT L.FK_PRD, SUM(L.ILOSC - L.RD_ILOSC_ZREALIZOWANA) AS ZAMOWIONE
        FROM DOKUMENTY_POZYCJE L
        JOIN DOKUMENTY_EWIDENCJA E ON E.ID = L.FK_DEW
        JOIN DOKUMENTY K ON K.ID = E.FK_DKM
        WHERE K.GRUPA = 3 AND K.KIERUNEK = 1 AND E.STATUS = 2 AND L.ILOSC - L.RD_ILOSC_ZREALIZOWANA > 0
          AND (:MGZ = 0 OR E.FK_MGZ = :MGZ)
        GROUP BY L.FK_PRD) O ON O.FK_PRD = D.FK_PRD;

    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
