-- SPDX-License-Identifier: GPL-3.0-or-later
-- 50 users (keys 1001..1050) and 100,000 calendar events of theirs over three years around the
-- first of January 2027, an hour or a whole day each, three in ten private. A reminder is set on one
-- event in five of those still to come, and left uncancelled on one in a hundred of the past ones.
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  WHILE (I <= 50) DO BEGIN
    UPDATE OR INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (1000 + :I, 'KLN' || :I);
    I = I + 1;
  END
END^
EXECUTE BLOCK AS
  DECLARE I INTEGER = 1;
  DECLARE P TIMESTAMP;
  DECLARE O INTEGER;
  DECLARE U INTEGER;
BEGIN
  WHILE (I <= 100000) DO BEGIN
    -- Spread over 1,095 days from 2025-07-01, at 8:00 to 17:45.
    P = DATEADD(MINUTE, 480 + 15 * MOD(:I * 37, 40), DATEADD(DAY, MOD(:I * 7919, 1095), TIMESTAMP '2025-07-01 00:00:00'));
    O = IIF(MOD(:I, 9) = 0, 1, 0);
    IF ((P > TIMESTAMP '2027-01-01 00:00:00' AND MOD(:I, 5) = 0) OR MOD(:I, 100) = 3) THEN
      O = O + 4;
    U = 1001 + MOD(:I, 50);
    INSERT INTO KALENDARZ (ID, UZT_ID, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA, TYP, TEMAT, TRESC, OPCJE, STAN,
        LOKALIZACJA, DATA_PRZYPOMNIENIA, KOLOR_ETYKIETY, MINUTY_DO_PRZYPOMNIENIA, FK_KLN_UZT_WLASCICIEL,
        KLN_PRYWATNY)
    VALUES (:I, :U, :P, IIF(:O IN (1, 5), :P, DATEADD(HOUR, 1, :P)), 0, 'Zdarzenie ' || :I, 'Opis zdarzenia ' || :I,
        :O, 0, 'Sala ' || MOD(:I, 12), IIF(:O >= 4, DATEADD(MINUTE, -15, :P), NULL), 8689404, 15, :U,
        IIF(MOD(:I, 10) < 3, 1, 0));
    I = I + 1;
  END
END^
SET TERM ; ^
ALTER SEQUENCE G_KLN_ID RESTART WITH 100000;
COMMIT;
