-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The serial numbers generated for an order item (NSR_ZSZ), one per whole unit of the item's line.

  The format and starting number are those P_NSR_KONFIGURACJA gives for the item's recipe and product;
  a number is the format in P_PRD_NUMER_SERYJNY's language ("#" the counter, [KOD] the code of the
  recipe or product that gave the format), NSR_NUMER its counter. The counter continues over the
  items numbered from the same source (the recipe; the product for its items whose recipe has no
  format; the configuration for the items of neither): the next is the highest given + 1, never
  below the starting number. The source's row is locked first, so two workstations numbering from
  one source never give a number twice; a lock another transaction holds answers -110. "%U" (numbers the user enters) or no format:
  none generated.

  - P_NSRZSZ_UAKTUALNIJ: the numbers of PI_ZSZ_ID_SRC move to PI_ZSZ_ID_DST when the two differ; then
    PI_ZSZ_ID_DST's numbers are fitted to its quantity: kept, the missing ones added after the
    counter, those beyond it removed from the highest counter down. PO_WYNIK 1.
  - P_NSRZSZ_GENERUJ: the numbers of a new item (the fitting above on the item itself); PO_WYNIK 1
    when the item has numbers, 0 when none was generated ("%U", no format, no whole unit).
  Refusals, nothing written: -1326 an unknown item, -1920 a number longer than NSR_ZSZ keeps, -110.
*/

SET TERM ^ ;

CREATE PROCEDURE P_NSRZSZ_UAKTUALNIJ (PI_ZSZ_ID_SRC INTEGER, PI_ZSZ_ID_DST INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE RCP INTEGER;
    DECLARE PRD INTEGER;
    DECLARE GPR INTEGER;
    DECLARE ILOSC INTEGER;
    DECLARE ZRODLO CHAR(1);
    DECLARE FORMAT VARCHAR(100);
    DECLARE POCZATEK INTEGER;
    DECLARE JEST INTEGER;
    DECLARE BRAK INTEGER;
    DECLARE LICZNIK INTEGER;
    DECLARE NUMER VARCHAR(200);
    DECLARE TABELA VARCHAR(63);
    DECLARE KLUCZ INTEGER;
    DECLARE X INTEGER;
BEGIN
    PO_WYNIK = -1326;
    SELECT Z.FK_RCP, D.FK_PRD, COALESCE(P.FK_GPR, 0), CAST(FLOOR(MAXVALUE(D.ILOSC, 0)) AS INTEGER)
    FROM ZAMOWIENIA_SZCZEGOLY Z
    JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ
    LEFT JOIN PRODUKTY P ON P.ID = D.FK_PRD
    WHERE Z.ID = :PI_ZSZ_ID_DST
    INTO :RCP, :PRD, :GPR, :ILOSC;
    IF (PRD IS NULL) THEN
        EXIT;
    IF (COALESCE(PI_ZSZ_ID_SRC, PI_ZSZ_ID_DST) <> PI_ZSZ_ID_DST
        AND NOT EXISTS (SELECT 1 FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = :PI_ZSZ_ID_SRC)) THEN
        EXIT;

    /* The format, and the source it came from (P_NSR_KONFIGURACJA's precedence). */
    EXECUTE PROCEDURE P_NSR_KONFIGURACJA(:RCP, :PRD, :GPR) RETURNING_VALUES :FORMAT, :POCZATEK, :X;
    ZRODLO = IIF(EXISTS (SELECT 1 FROM RECEPTURY WHERE ID = :RCP AND TRIM(NSR_FORMAT) <> ''), 'R',
                 IIF(EXISTS (SELECT 1 FROM PRODUKTY WHERE ID = :PRD AND TRIM(NSR_FORMAT) <> ''), 'P', 'K'));
    TABELA = IIF(ZRODLO = 'R', 'RECEPTURY', 'PRODUKTY');
    KLUCZ = IIF(ZRODLO = 'R', RCP, PRD);

    JEST = (SELECT COUNT(*) FROM NSR_ZSZ WHERE FK_ZSZ = :PI_ZSZ_ID_SRC AND :PI_ZSZ_ID_SRC <> :PI_ZSZ_ID_DST)
         + (SELECT COUNT(*) FROM NSR_ZSZ WHERE FK_ZSZ = :PI_ZSZ_ID_DST);
    BRAK = IIF(FORMAT = '%U' OR TRIM(FORMAT) = '', 0, ILOSC - JEST);
    IF (BRAK > 0) THEN
    BEGIN
        BEGIN
            IF (ZRODLO = 'R') THEN
                SELECT ID FROM RECEPTURY WHERE ID = :RCP WITH LOCK INTO :X;
            ELSE IF (ZRODLO = 'P') THEN
                SELECT ID FROM PRODUKTY WHERE ID = :PRD WITH LOCK INTO :X;
            ELSE
                FOR SELECT ID FROM KONFIGURACJA WITH LOCK INTO :X DO
                    LEAVE;
            WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
            BEGIN
                PO_WYNIK = -110;
                EXIT;
            END
        END
        IF (ZRODLO = 'R') THEN
            LICZNIK = (SELECT MAX(N.NSR_NUMER) FROM ZAMOWIENIA_SZCZEGOLY Z JOIN NSR_ZSZ N ON N.FK_ZSZ = Z.ID
                       WHERE Z.FK_RCP = :RCP);
        ELSE
            LICZNIK = (SELECT MAX(N.NSR_NUMER) FROM DOKUMENTY_POZYCJE D
                       JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.FK_DPZ = D.ID
                       JOIN NSR_ZSZ N ON N.FK_ZSZ = Z.ID
                       WHERE (:ZRODLO = 'K' OR D.FK_PRD = :PRD)
                         AND NOT EXISTS (SELECT 1 FROM RECEPTURY R WHERE R.ID = Z.FK_RCP AND TRIM(R.NSR_FORMAT) <> '')
                         AND (:ZRODLO = 'P' OR NOT EXISTS (SELECT 1 FROM PRODUKTY P
                                                          WHERE P.ID = D.FK_PRD AND TRIM(P.NSR_FORMAT) <> '')));
        LICZNIK = MAXVALUE(COALESCE(LICZNIK + 1, POCZATEK), POCZATEK);
        /* The last number is the longest: checked before anything is written. */
        EXECUTE PROCEDURE P_PRD_NUMER_SERYJNY(:FORMAT, :LICZNIK + :BRAK - 1, :TABELA, :KLUCZ) RETURNING_VALUES :NUMER;
        IF (CHAR_LENGTH(NUMER) > 20 OR NUMER = '') THEN
        BEGIN
            PO_WYNIK = -1920;
            EXIT;
        END
    END

    IF (PI_ZSZ_ID_SRC <> PI_ZSZ_ID_DST) THEN
        UPDATE NSR_ZSZ SET FK_ZSZ = :PI_ZSZ_ID_DST WHERE FK_ZSZ = :PI_ZSZ_ID_SRC;
    WHILE (BRAK > 0) DO
    BEGIN
        EXECUTE PROCEDURE P_PRD_NUMER_SERYJNY(:FORMAT, :LICZNIK, :TABELA, :KLUCZ) RETURNING_VALUES :NUMER;
        INSERT INTO NSR_ZSZ (ID, NUMER_SERYJNY, FK_ZSZ, NSR_NUMER)
        VALUES (NEXT VALUE FOR G_NSRZSZ_ID, :NUMER, :PI_ZSZ_ID_DST, :LICZNIK);
        LICZNIK = LICZNIK + 1;
        BRAK = BRAK - 1;
    END
    IF (JEST > ILOSC) THEN
        DELETE FROM NSR_ZSZ WHERE FK_ZSZ = :PI_ZSZ_ID_DST ORDER BY NSR_NUMER DESC, ID DESC ROWS (:JEST - :ILOSC);
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_NSRZSZ_GENERUJ (PI_ZSZ_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_NSRZSZ_UAKTUALNIJ(:PI_ZSZ_ID, :PI_ZSZ_ID) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK > 0 AND NOT EXISTS (SELECT 1 FROM NSR_ZSZ WHERE FK_ZSZ = :PI_ZSZ_ID)) THEN
        PO_WYNIK = 0;
END^

SET TERM ; ^

COMMIT;
