-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The calendar entries as the lists and the reminders read them (V_KALENDARZ): WYSWIETL is 0 for
  a public entry, shown to every user, and the owner's key for a private one.
  A reminder is due for a user U now when OPCJE is 4 or 5, WYSWIETL is 0 or U and
  DATA_PRZYPOMNIENIA is at or before now. The reminder procedures take U from the login of the
  connection (the mark LGW_ID that P_LGW_LOGUJ sets, its LOGOWANIA row not logged out); on a
  connection without one they change nothing and count nothing.
*/

CREATE VIEW V_KALENDARZ (ID, UZT_ID, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA, TYP, TEMAT, TRESC, OPCJE, STAN,
        LOKALIZACJA, DATA_PRZYPOMNIENIA, KOLOR_ETYKIETY, MINUTY_DO_PRZYPOMNIENIA, FK_KLN_UZT_WLASCICIEL,
        KLN_PRYWATNY, WYSWIETL, FK_KNT, KONTRAHENT, FK_OKN, OSOBA_KONTAKTOWA) AS
SELECT E.ID, E.UZT_ID, E.DATA_ROZPOCZECIA, E.DATA_ZAKONCZENIA, E.TYP, E.TEMAT, E.TRESC, E.OPCJE, E.STAN,
       E.LOKALIZACJA, E.DATA_PRZYPOMNIENIA, E.KOLOR_ETYKIETY, E.MINUTY_DO_PRZYPOMNIENIA,
       E.FK_KLN_UZT_WLASCICIEL, E.KLN_PRYWATNY, IIF(E.KLN_PRYWATNY = 1, E.FK_KLN_UZT_WLASCICIEL, 0),
       E.FK_KLN_KNT, K.KOD, E.FK_KLN_OKN, O.NAZWISKO
FROM KALENDARZ E
LEFT JOIN KONTRAHENCI K ON K.ID = E.FK_KLN_KNT
LEFT JOIN OSOBY_KONTAKTOWE O ON O.ID = E.FK_KLN_OKN;

SET TERM ^ ;

/* The user of the connection's open login; NULL without one. */
CREATE FUNCTION F_KLN_UZYTKOWNIK_POLACZENIA
RETURNS INTEGER
AS
DECLARE VARIABLE V_LGW_ID VARCHAR(20);
BEGIN
    V_LGW_ID = RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID');
    IF (V_LGW_ID IS NULL) THEN
        RETURN NULL;
    RETURN (SELECT UZT_ID FROM LOGOWANIA WHERE ID = CAST(:V_LGW_ID AS INTEGER) AND WYLOGOWANO IS NULL);
END^

/*
  Cancels reminders: that of the entry PI_ID, or (PI_ID 0) every reminder due now for the
  connection's user, the entries of his own reminder list. Other users' private reminders and
  reminders not yet due stay. A cancelled reminder loses its bit 4 of OPCJE and its date.
  Result: 1 (also when nothing was set); 0 on a connection without a login and -1326 without
  PI_ID, nothing changed.
*/
CREATE PROCEDURE P_ODWOLAJ_PRZYPOMNIENIA (
    PI_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_UZT INTEGER;
DECLARE VARIABLE V_ID INTEGER;
BEGIN
    IF (PI_ID IS NULL) THEN
    BEGIN
        PO_WYNIK = -1326;
        EXIT;
    END
    V_UZT = F_KLN_UZYTKOWNIK_POLACZENIA();
    IF (V_UZT IS NULL) THEN
    BEGIN
        PO_WYNIK = 0;
        EXIT;
    END

    IF (PI_ID <> 0) THEN
        UPDATE KALENDARZ SET OPCJE = BIN_AND(OPCJE, -5), DATA_PRZYPOMNIENIA = NULL
        WHERE ID = :PI_ID;
    ELSE
        FOR SELECT ID FROM V_KALENDARZ
            WHERE OPCJE IN (4, 5)
              AND DATA_PRZYPOMNIENIA <= CURRENT_TIMESTAMP
              AND WYSWIETL IN (0, :V_UZT)
            INTO :V_ID DO
            UPDATE KALENDARZ SET OPCJE = BIN_AND(OPCJE, -5), DATA_PRZYPOMNIENIA = NULL
            WHERE ID = :V_ID;
    PO_WYNIK = 1;
END^

/* The number of reminders due now for the connection's user (0 without a login); result 1. */
CREATE PROCEDURE P_SA_PRZYPOMNIENIA
RETURNS (
    PO_WYNIK INTEGER,
    PO_COUNT INTEGER)
AS
DECLARE VARIABLE V_UZT INTEGER;
BEGIN
    V_UZT = F_KLN_UZYTKOWNIK_POLACZENIA();
    PO_COUNT = 0;
    IF (V_UZT IS NOT NULL) THEN
        SELECT COUNT(*) FROM V_KALENDARZ
        WHERE OPCJE IN (4, 5)
          AND DATA_PRZYPOMNIENIA <= CURRENT_TIMESTAMP
          AND WYSWIETL IN (0, :V_UZT)
        INTO :PO_COUNT;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
