-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The calendar views of working time and the readings view.
  - The calendar rows are whole-day events: START_DATE the first day, FINISH_DATE the last one
    (included); EVENT_TYPE, OPTIONS and STATE 0; LOCATION and MESSAGE empty; no reminder.
    A template day's CAPTION says its kind ("Dzień roboczy" with its hours, "Dzień wolny",
    "Święto") and its remarks, its LABEL_COLOR is the day's colour; a leave row's CAPTION is
    "U - Urlop" in the leave colour.
  - V_KND_PRC: the template days (FK_PRC empty, FK_KPS the template) and the leave rows (FK_PRC
    the employee, FK_KPS empty); their keys never meet (odd and even generators).
  - V_PRC_KLN: every template day once per employee following the template (FK_PRC_KPS).
  - V_URL_KLN: the leave rows, FK_KPS and the hours as text, as the calendar declares them.
  - V_ODCZYTY: the reading's card, device and employee by key, else the card and device by code
    (the first row of that code) and the employee as the card's holder; empty texts when
    nothing matches.
*/

SET TERM ^ ;

/* The caption of a template day: its kind with its hours, then its remarks. */
CREATE FUNCTION F_KSZ_OPIS (
    STATUS INTEGER,
    GODZINA_OD TIME,
    GODZINA_DO TIME,
    UWAGI VARCHAR(1000))
RETURNS VARCHAR(1100)
DETERMINISTIC
AS
BEGIN
    RETURN TRIM(DECODE(STATUS,
                       0, 'Dzień roboczy' || COALESCE(' ' || SUBSTRING(CAST(GODZINA_OD AS VARCHAR(13)) FROM 1 FOR 5)
                                                      || '-' || SUBSTRING(CAST(GODZINA_DO AS VARCHAR(13)) FROM 1 FOR 5),
                                                      ''),
                       1, 'Dzień wolny',
                       2, 'Święto',
                       '')
                || COALESCE(' ' || NULLIF(TRIM(UWAGI), ''), ''));
END^

SET TERM ; ^

CREATE VIEW V_KND_PRC (
    CAPTION, EVENT_TYPE, FINISH_DATE, ID, LABEL_COLOR, LOCATION, MESSAGE, OPTIONS, REMINDERDATE, START_DATE, STATE,
    FK_PRC, FK_KPS, STATUS, UWAGI, GODZINA_OD, GODZINA_DO
) AS
SELECT CAST(SUBSTRING(F_KSZ_OPIS(K.STATUS, K.GODZINA_OD, K.GODZINA_DO, K.UWAGI) FROM 1 FOR 103) AS VARCHAR(103)), 0,
       COALESCE(K.DZIEN_DO, K.DZIEN), K.ID, K.KOLOR_ZAZNACZANIA, CAST('' AS VARCHAR(1)), CAST('' AS VARCHAR(1)), 0,
       CAST(NULL AS CHAR(1)), K.DZIEN, 0, CAST(NULL AS INTEGER), K.FK_KSZ_KPS, K.STATUS, K.UWAGI, K.GODZINA_OD,
       K.GODZINA_DO
FROM KALENDARZ_PRACY_SZCZEGOLY K
UNION ALL
SELECT CAST('U - Urlop' AS VARCHAR(103)), 0, U.DATA_DO, U.ID, 65535, CAST('' AS VARCHAR(1)), CAST('' AS VARCHAR(1)),
       0, CAST(NULL AS CHAR(1)), U.DATA_OD, 0, U.FK_PRC, CAST(NULL AS INTEGER), CAST(NULL AS INTEGER),
       CAST(NULL AS VARCHAR(1000)), CAST(NULL AS TIME), CAST(NULL AS TIME)
FROM URLOPY U;

CREATE VIEW V_PRC_KLN (
    ID, CAPTION, EVENT_TYPE, FINISH_DATE, LABEL_COLOR, LOCATION, MESSAGE, OPTIONS, REMINDERDATE, START_DATE, STATE,
    FK_PRC, FK_KPS, STATUS, UWAGI, GODZINA_OD, GODZINA_DO, SYSTEMOWY, NIEAKTYWNY
) AS
SELECT K.ID, CAST(SUBSTRING(F_KSZ_OPIS(K.STATUS, K.GODZINA_OD, K.GODZINA_DO, K.UWAGI) FROM 1 FOR 551) AS VARCHAR(551)),
       0, COALESCE(K.DZIEN_DO, K.DZIEN), K.KOLOR_ZAZNACZANIA, CAST('' AS VARCHAR(1)), CAST('' AS VARCHAR(1)), 0,
       CAST(NULL AS CHAR(1)), K.DZIEN, 0, P.ID, K.FK_KSZ_KPS, K.STATUS, K.UWAGI, K.GODZINA_OD, K.GODZINA_DO,
       P.SYSTEMOWY, P.NIEAKTYWNY
FROM PRACOWNICY P
JOIN KALENDARZ_PRACY_SZCZEGOLY K ON K.FK_KSZ_KPS = P.FK_PRC_KPS;

CREATE VIEW V_URL_KLN (
    ID, CAPTION, EVENT_TYPE, FINISH_DATE, LABEL_COLOR, LOCATION, MESSAGE, OPTIONS, REMINDERDATE, START_DATE, STATE,
    FK_PRC, FK_KPS, STATUS, UWAGI, GODZINA_OD, GODZINA_DO, PRC_SYSTEMOWY, PRC_NIEAKTYWNY
) AS
SELECT U.ID, CAST('U - Urlop' AS VARCHAR(9)), 0, U.DATA_DO, CAST(65535 AS BIGINT), CAST('' AS VARCHAR(1)),
       CAST('' AS VARCHAR(1)), 0, CAST(NULL AS CHAR(1)), U.DATA_OD, 0, U.FK_PRC, CAST(NULL AS VARCHAR(1)),
       CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(1000)), CAST(NULL AS VARCHAR(8)), CAST(NULL AS VARCHAR(8)),
       P.SYSTEMOWY, P.NIEAKTYWNY
FROM URLOPY U
JOIN PRACOWNICY P ON P.ID = U.FK_PRC;

CREATE VIEW V_ODCZYTY (
    ID, DATACZAS_RJS, DATACZAS_ZAPIS, TYP, RODZAJ, KOD_RJS, KOD_KRT, UZT_ID, FK_ODC_PRC, FK_ODC_RJS, FK_ODC_KRT, UWAGI,
    PRC_KOD, PRC_PRACOWNIK, RJS_KOD, RJS_SYMBOL, KRT_KOD, KRT_SYMBOL
) AS
SELECT O.ID, O.DATACZAS_RJS, O.DATACZAS_ZAPIS, O.TYP, O.RODZAJ, O.KOD_RJS, O.KOD_KRT, O.UZT_ID, O.FK_ODC_PRC,
       O.FK_ODC_RJS, O.FK_ODC_KRT, O.UWAGI, COALESCE(P.KOD, ''),
       CAST(IIF(P.ID IS NULL, '', F_PRC_IMIE_NAZWISKO(P.IMIE, P.NAZWISKO)) AS VARCHAR(151)), COALESCE(J.KOD, ''),
       COALESCE(J.SYMBOL, ''), COALESCE(K.KOD, ''), COALESCE(K.SYMBOL, '')
FROM ODCZYTY O
LEFT JOIN KARTY K ON K.ID = COALESCE(O.FK_ODC_KRT,
                                     (SELECT MIN(C.ID) FROM KARTY C
                                      WHERE C.KOD = O.KOD_KRT AND TRIM(O.KOD_KRT) <> ''))
LEFT JOIN REJESTRATORY J ON J.ID = COALESCE(O.FK_ODC_RJS,
                                            (SELECT MIN(R.ID) FROM REJESTRATORY R
                                             WHERE R.KOD = O.KOD_RJS AND TRIM(O.KOD_RJS) <> ''))
LEFT JOIN PRACOWNICY P ON P.ID = COALESCE(O.FK_ODC_PRC, K.FK_KRT_PRC);
