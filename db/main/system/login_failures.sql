-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Wrong login attempts in a row, per login as typed (KOD: the program's case-folded text, at most 100
  characters), so that a restart of the program does not forget them: LICZBA the count, OSTATNIA the
  database's time of the last one. P_LGN_NIEUDANE counts one more (PO_LICZBA the new count) and
  forgets logins without an attempt for a day; P_LGN_UDANE forgets the login after a right password.
  The program reads the count with the milliseconds since OSTATNIA to work out its wait.
*/

CREATE TABLE LOGOWANIA_NIEUDANE (
    KOD                              VARCHAR(100) NOT NULL,
    LICZBA                           INTEGER DEFAULT 0 NOT NULL,
    OSTATNIA                         TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
    CONSTRAINT PK_LOGOWANIA_NIEUDANE PRIMARY KEY (KOD)
);

CREATE INDEX IX_LOGOWANIA_NIEUDANE_OSTATNIA ON LOGOWANIA_NIEUDANE (OSTATNIA);

COMMIT;

SET TERM ^ ;

CREATE PROCEDURE P_LGN_NIEUDANE (PI_KOD VARCHAR(100))
    RETURNS (PO_LICZBA INTEGER)
AS
BEGIN
    DELETE FROM LOGOWANIA_NIEUDANE WHERE OSTATNIA < DATEADD(-1 DAY TO CURRENT_TIMESTAMP) AND KOD <> :PI_KOD;
    UPDATE OR INSERT INTO LOGOWANIA_NIEUDANE (KOD, LICZBA, OSTATNIA)
    VALUES (:PI_KOD, COALESCE((SELECT LICZBA FROM LOGOWANIA_NIEUDANE
                               WHERE KOD = :PI_KOD AND OSTATNIA >= DATEADD(-1 DAY TO CURRENT_TIMESTAMP)), 0) + 1,
            CURRENT_TIMESTAMP)
    MATCHING (KOD)
    RETURNING LICZBA INTO :PO_LICZBA;
END^

CREATE PROCEDURE P_LGN_UDANE (PI_KOD VARCHAR(100))
AS
BEGIN
    DELETE FROM LOGOWANIA_NIEUDANE WHERE KOD = :PI_KOD;
END^

SET TERM ; ^

COMMIT;
