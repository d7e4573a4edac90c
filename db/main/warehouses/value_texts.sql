-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  MGZ_WARTOSC_ASORTYMENT: one narrow row per product with the texts the stock-value list shows
  beside its sums (code, name, unit symbol, user group and the group's code), kept by triggers on
  the products and their user groups. The list groups many lines by product and price and joins
  these texts after (V_MGZ_WARTOSC_ASORTYMENT, warehouses/value_views.sql): hashing this table
  reads a few bytes a product where the products and their groups read every wide product row,
  which cost most of the list's reading over 100,000 products.
    - a product inserted gets its row; a change of its code, name, unit symbol or group rewrites it;
      a product deleted takes it away (the foreign key);
    - a change of a group's code rewrites the rows of its products.
  The texts keep the products' own types; the view casts them as the list reads them.
*/

CREATE TABLE MGZ_WARTOSC_ASORTYMENT (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    JM_SYMBOL                       VARCHAR(20),
    FK_GPU                          INTEGER,
    GPRUZ_KOD                       VARCHAR(35),
    RD_KOD_SORT                     VARCHAR(35),
    RD_NAZWA_SORT                   VARCHAR(100),
    CONSTRAINT PK_MGZ_WARTOSC_ASORTYMENT PRIMARY KEY (ID),
    CONSTRAINT FK_MWA_PRD FOREIGN KEY (ID) REFERENCES PRODUKTY (ID) ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX IX_MWA_GPU ON MGZ_WARTOSC_ASORTYMENT (FK_GPU);
/* The code's and the name's sort orders, ties by the key, in both directions (T_MWA_BIU_SORT). */
CREATE INDEX IX_MWA_KOD_SORT ON MGZ_WARTOSC_ASORTYMENT (RD_KOD_SORT, ID);
CREATE DESCENDING INDEX IX_MWA_KOD_SORT_DESC ON MGZ_WARTOSC_ASORTYMENT (RD_KOD_SORT, ID);
CREATE INDEX IX_MWA_NAZWA_SORT ON MGZ_WARTOSC_ASORTYMENT (RD_NAZWA_SORT, ID);
CREATE DESCENDING INDEX IX_MWA_NAZWA_SORT_DESC ON MGZ_WARTOSC_ASORTYMENT (RD_NAZWA_SORT, ID);
/* The unfolded changes of one product. */
CREATE INDEX IX_PWRZ_PRD ON POZYCJE_WARTOSCI_ZMIANY (FK_PRD);
/* One reading's differences not in the values per day yet, per product and price
   (P_MGZ_WARTOSC_WG_TEKSTU; a read-only transaction may write it). */
CREATE GLOBAL TEMPORARY TABLE MGZ_WARTOSC_ZMIANY_DNIA (
    FK_PRD                          INTEGER NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4),
    ILOSC                           NUMERIC(18,4),
    WARTOSC                         NUMERIC(18,2)
) ON COMMIT DELETE ROWS;
CREATE INDEX IX_MWZD_PRD ON MGZ_WARTOSC_ZMIANY_DNIA (FK_PRD);

COMMIT;

SET TERM ^ ;

/* The code and the name in upper case, in their own collation: the list sorted by either reads its first rows by index. */
CREATE TRIGGER T_MWA_BIU_SORT FOR MGZ_WARTOSC_ASORTYMENT BEFORE INSERT OR UPDATE POSITION 0 AS
BEGIN
    NEW.RD_KOD_SORT = UPPER(NEW.KOD);
    NEW.RD_NAZWA_SORT = UPPER(NEW.NAZWA);
END^

/*
  P_MGZ_WARTOSC_WG_TEKSTU: the stock-value list's grouped rows at a day in the order of a product text
  (KOLEJNOSC 1 the name, 2 the name descending, 3 the code, 4 the code descending; ties by the product,
  then the price, in the same direction): the products are read through the index of the kept upper
  case and each one's rows at the day by key (the value per day of the warehouse, 0 all of them,
  stock/ledger/line_values.sql, and what is not folded into it yet up to the day, summed once at the
  start), so the first rows cost a look-up or two each instead of grouping every product. CENY 0 (stock mode) gives one row per
  product, without price and value. Rows summing to 0 are left out.
*/
CREATE PROCEDURE P_MGZ_WARTOSC_WG_TEKSTU (DZIEN DATE, MAGAZYN INTEGER, KOLEJNOSC SMALLINT, CENY SMALLINT)
RETURNS (ID INTEGER, KOD VARCHAR(35), NAZWA VARCHAR(100), JM_SYMBOL VARCHAR(7), FK_GPU INTEGER,
         GPRUZ_KOD VARCHAR(35), CENA_ZAKUPU NUMERIC(18,4), ILOSC NUMERIC(18,4), WARTOSC NUMERIC(18,2))
AS
DECLARE MALEJACO SMALLINT;
/* The products in each text order through its index: cursors of their own, as a statement built
   at run time costs more a row than the product's own reading. */
DECLARE WG_NAZWY CURSOR FOR (SELECT ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD FROM MGZ_WARTOSC_ASORTYMENT
                             ORDER BY RD_NAZWA_SORT, ID);
DECLARE WG_NAZWY_MALEJACO CURSOR FOR (SELECT ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD
                                       FROM MGZ_WARTOSC_ASORTYMENT ORDER BY RD_NAZWA_SORT DESC, ID DESC);
DECLARE WG_KODU CURSOR FOR (SELECT ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD FROM MGZ_WARTOSC_ASORTYMENT
                            ORDER BY RD_KOD_SORT, ID);
DECLARE WG_KODU_MALEJACO CURSOR FOR (SELECT ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD
                                     FROM MGZ_WARTOSC_ASORTYMENT ORDER BY RD_KOD_SORT DESC, ID DESC);
BEGIN
    MALEJACO = IIF(KOLEJNOSC IN (2, 4), 1, 0);
    /* What the values per day do not hold yet up to the day, summed once per product and price: a
       product without any reads its values at the day alone. */
    DELETE FROM MGZ_WARTOSC_ZMIANY_DNIA;
    INSERT INTO MGZ_WARTOSC_ZMIANY_DNIA (FK_PRD, CENA_ZAKUPU, ILOSC, WARTOSC)
    SELECT FK_PRD, IIF(:CENY = 1, CENA_ZAKUPU, NULL), SUM(ILOSC), SUM(WARTOSC)
    FROM V_POZYCJE_WARTOSCI_DNI_ZMIANY
    WHERE FK_MGZ = :MAGAZYN AND COALESCE(DATA, DATE '9999-12-31') <= :DZIEN
    GROUP BY 1, 2;
    IF (KOLEJNOSC = 1) THEN
        OPEN WG_NAZWY;
    ELSE IF (KOLEJNOSC = 2) THEN
        OPEN WG_NAZWY_MALEJACO;
    ELSE IF (KOLEJNOSC = 3) THEN
        OPEN WG_KODU;
    ELSE
        OPEN WG_KODU_MALEJACO;
    WHILE (1 = 1) DO
    BEGIN
        IF (KOLEJNOSC = 1) THEN
            FETCH WG_NAZWY INTO :ID, :KOD, :NAZWA, :JM_SYMBOL, :FK_GPU, :GPRUZ_KOD;
        ELSE IF (KOLEJNOSC = 2) THEN
            FETCH WG_NAZWY_MALEJACO INTO :ID, :KOD, :NAZWA, :JM_SYMBOL, :FK_GPU, :GPRUZ_KOD;
        ELSE IF (KOLEJNOSC = 3) THEN
            FETCH WG_KODU INTO :ID, :KOD, :NAZWA, :JM_SYMBOL, :FK_GPU, :GPRUZ_KOD;
        ELSE
            FETCH WG_KODU_MALEJACO INTO :ID, :KOD, :NAZWA, :JM_SYMBOL, :FK_GPU, :GPRUZ_KOD;
        IF (ROW_COUNT = 0) THEN
            LEAVE;
        IF (CENY = 1 AND NOT EXISTS (SELECT 1 FROM MGZ_WARTOSC_ZMIANY_DNIA WHERE FK_PRD = :ID)) THEN
            FOR SELECT CENA_ZAKUPU, ILOSC, WARTOSC
                FROM POZYCJE_WARTOSCI_DNI
                WHERE FK_PRD = :ID AND FK_MGZ = :MAGAZYN AND DATA_DO > :DZIEN AND DATA_OD <= :DZIEN AND ILOSC <> 0
                ORDER BY IIF(:MALEJACO = 0, CENA_ZAKUPU, NULL), IIF(:MALEJACO = 1, CENA_ZAKUPU, NULL) DESC
                INTO :CENA_ZAKUPU, :ILOSC, :WARTOSC
            DO
                SUSPEND;
        ELSE
            FOR SELECT S.C, COALESCE(SUM(S.I), 0), COALESCE(SUM(S.W), 0)
                FROM (SELECT IIF(:CENY = 1, CENA_ZAKUPU, NULL) AS C, ILOSC AS I, WARTOSC AS W
                      FROM POZYCJE_WARTOSCI_DNI
                      WHERE FK_PRD = :ID AND FK_MGZ = :MAGAZYN AND DATA_DO > :DZIEN AND DATA_OD <= :DZIEN
                      UNION ALL
                      SELECT CENA_ZAKUPU, ILOSC, WARTOSC FROM MGZ_WARTOSC_ZMIANY_DNIA WHERE FK_PRD = :ID) S
                GROUP BY S.C
                HAVING COALESCE(SUM(S.I), 0) <> 0
                ORDER BY IIF(:MALEJACO = 0, S.C, NULL), IIF(:MALEJACO = 1, S.C, NULL) DESC
                INTO :CENA_ZAKUPU, :ILOSC, :WARTOSC
            DO
                SUSPEND;
    END
END^

/*
  P_MGZ_WARTOSC_WG_LICZBY: the same rows in the order of a figure (KOLEJNOSC 1 the quantity, 2 the
  quantity descending, 3 the price, 4 the price descending, 5 the value, 6 the value descending; ties
  by the product, then the price, in the same direction; NULL prices first going up, last going
  down, as the grouped statement orders them). Every group's row at the day (and its change rows up
  to the day) is summed and sorted on its key and figures alone, and the texts of a row are read by key as the row is fetched, so the first block
  never joins every group with its texts. CENY 0 (stock mode) gives one row per product, without
  price and value: its only order is the quantity's.
*/
CREATE PROCEDURE P_MGZ_WARTOSC_WG_LICZBY (DZIEN DATE, MAGAZYN INTEGER, KOLEJNOSC SMALLINT, CENY SMALLINT)
RETURNS (ID INTEGER, KOD VARCHAR(35), NAZWA VARCHAR(100), JM_SYMBOL VARCHAR(7), FK_GPU INTEGER,
         GPRUZ_KOD VARCHAR(35), CENA_ZAKUPU NUMERIC(18,4), ILOSC NUMERIC(18,4), WARTOSC NUMERIC(18,2))
AS
DECLARE KIERUNEK VARCHAR(5);
DECLARE KLUCZ SMALLINT;
BEGIN
    KIERUNEK = IIF(MOD(KOLEJNOSC, 2) = 0, ' DESC', '');
    KLUCZ = (KOLEJNOSC + 1) / 2;
    FOR EXECUTE STATEMENT ('SELECT S.P, S.C, COALESCE(SUM(S.I), 0), COALESCE(SUM(S.W), 0)
            FROM (SELECT FK_PRD AS P, IIF(:CENY = 1, CENA_ZAKUPU, NULL) AS C, ILOSC AS I, WARTOSC AS W
                  FROM POZYCJE_WARTOSCI_DNI WHERE FK_MGZ = :MAGAZYN AND DATA_DO > :DZIEN
                      AND DATA_OD <= :DZIEN
                  UNION ALL
                  SELECT FK_PRD, IIF(:CENY = 1, CENA_ZAKUPU, NULL), ILOSC, WARTOSC
                  FROM V_POZYCJE_WARTOSCI_DNI_ZMIANY WHERE FK_MGZ = :MAGAZYN
                      AND COALESCE(DATA, DATE ''9999-12-31'') <= :DZIEN) S
            GROUP BY S.P, S.C
            HAVING COALESCE(SUM(S.I), 0) <> 0
            ORDER BY ' || DECODE(KLUCZ, 2, '2', 3, '4', '3') || KIERUNEK || ', 1' || KIERUNEK
                        || IIF(KLUCZ = 2, '', ', 2' || KIERUNEK))
        (CENY := CENY, MAGAZYN := MAGAZYN, DZIEN := DZIEN)
        INTO :ID, :CENA_ZAKUPU, :ILOSC, :WARTOSC
    DO
    BEGIN
        SELECT T.KOD, T.NAZWA, T.JM_SYMBOL, T.FK_GPU, T.GPRUZ_KOD FROM MGZ_WARTOSC_ASORTYMENT T WHERE T.ID = :ID
            INTO :KOD, :NAZWA, :JM_SYMBOL, :FK_GPU, :GPRUZ_KOD;
        IF (ROW_COUNT > 0) THEN
            SUSPEND;
    END
END^

/* After the product's own BEFORE triggers, which fill its unit symbol. */
CREATE TRIGGER T_PRODUKTY_AIU_WARTOSC_TEKSTY FOR PRODUKTY AFTER INSERT OR UPDATE POSITION 30 AS
BEGIN
    IF (INSERTING) THEN
        INSERT INTO MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD)
        VALUES (NEW.ID, NEW.KOD, NEW.NAZWA, NEW.RD_JM_SYMBOL, NEW.FK_GPU,
                (SELECT U.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = NEW.FK_GPU));
    ELSE IF (NEW.ID IS DISTINCT FROM OLD.ID OR NEW.KOD IS DISTINCT FROM OLD.KOD
             OR NEW.NAZWA IS DISTINCT FROM OLD.NAZWA OR NEW.RD_JM_SYMBOL IS DISTINCT FROM OLD.RD_JM_SYMBOL
             OR NEW.FK_GPU IS DISTINCT FROM OLD.FK_GPU) THEN
        UPDATE OR INSERT INTO MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD)
        VALUES (NEW.ID, NEW.KOD, NEW.NAZWA, NEW.RD_JM_SYMBOL, NEW.FK_GPU,
                (SELECT U.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = NEW.FK_GPU))
        MATCHING (ID);
END^

CREATE TRIGGER T_GPU_AU_WARTOSC_TEKSTY FOR GRUPY_PRODUKTOW_UZYTKOWNIKA AFTER UPDATE POSITION 30 AS
BEGIN
    IF (NEW.KOD IS DISTINCT FROM OLD.KOD OR NEW.ID IS DISTINCT FROM OLD.ID) THEN
        UPDATE MGZ_WARTOSC_ASORTYMENT SET GPRUZ_KOD = NEW.KOD WHERE FK_GPU = NEW.ID;
END^

SET TERM ; ^

/* The products written before this script. */
INSERT INTO MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD)
SELECT P.ID, P.KOD, P.NAZWA, P.RD_JM_SYMBOL, P.FK_GPU,
       (SELECT U.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = P.FK_GPU)
FROM PRODUKTY P;

COMMIT;
