-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The life of a quality control (KONTROLA_JAKOSCI) and the rules of its defect lines (WKN_2_KJK).
  It reads the batches and their statuses (stock/), the deletion of a split batch (P_PRT_USUN,
  stock/ledger/ledger.sql) and the numbering of document kinds (documents/headers/numbering.sql).

  - F_KJK_ILOSC: the quantity a control covers. A batch: its received quantity (PRT_ILOSC) with the
    batches split off it under this control (FK_PRT_KJK the control); a stage or an item: the item's
    ZPRPZ_ILOSC (a stage's item when the control names none); 0 when it covers nothing.
  - P_KJK_WYPELNIJ (PI_KJK_ID, ...): numbers a new control by the kind "KJK" under the kind's row lock
    (P_DKM_ZABLOKUJ, -110 when held) by the kinds' one numbering (P_DKM_NUMERUJ_WIERSZ; the controls
    are the kind's documents, a code another control holds is passed over), sets the issue and
    control dates to today and, for a stage, its item. -2081 an unknown control.
  - P_KJK_SPRAWDZ (PI_KJK_ID): PO_ILOSC_POZOSTALA what the control covers less its defect lines
    (NUMERIC(18,4)); PO_WYNIK 1, -2081 an unknown control (remainder 0).
  - P_KJK_ZAKONCZ: 0 -> 1 (else -2021, -2081 an unknown control), the control date today when empty.
    The controlled batch leaves the control status: a positive result clears its status and block
    (issues allowed again), a negative one leaves it blocked without a status. Batches split off
    keep the status chosen for them.
  - P_KJK_1_TO_0: 1 -> 0 (else -2021, -2081), the batch back under control (status 3).
  - P_KJK_USUN: only a started control (-2021, -2081). Each batch split off under it goes back into
    the controlled batch's family through P_PRT_USUN; its refusal (a split batch issued or reserved
    since) is the answer and nothing is deleted. The defect lines go with the control; the
    controlled batch loses its control and status and is blocked as its receipt left it (a batch
    that needs a control waits for one blocked).
  - T_WKN_2_KJK_BIU_KONTROLA: a defect line written on a control that is not started is refused
    (E_W2K_STATUS), and so is one that takes the lines of a control covering something above what
    it covers (E_W2K_ILOSC_PARTII for a batch, E_W2K_ILOSC_POZYCJI for a stage or an item). The
    control's row is locked first, so two workstations writing lines of one control queue on it.
*/

CREATE EXCEPTION E_W2K_STATUS 'Nieodpowiedni status do tego typu operacji. [-304]';
CREATE EXCEPTION E_W2K_ILOSC_PARTII
    'Suma ilości asortymentu niedopuszczonego nie może być większa niż ilość w partii asortymentu. [-303]';
CREATE EXCEPTION E_W2K_ILOSC_POZYCJI
    'Suma ilości asortymentu niedopuszczonego nie może być większa niż ilość wynikająca z pozycji zlecenia produkcyjnego. [-302]';
CREATE EXCEPTION E_KJK_COFNIJ 'The deletion of the control is undone';

SET TERM ^ ;

CREATE FUNCTION F_KJK_ILOSC (PI_KJK_ID INTEGER)
RETURNS NUMERIC(18,4)
AS
    DECLARE PRT INTEGER;
    DECLARE EPR INTEGER;
    DECLARE ZPRPZ INTEGER;
BEGIN
    SELECT FK_PRT, FK_EPR, FK_ZPRPZ FROM KONTROLA_JAKOSCI WHERE ID = :PI_KJK_ID INTO :PRT, :EPR, :ZPRPZ;
    IF (PRT IS NOT NULL) THEN
        RETURN (SELECT COALESCE(SUM(PRT_ILOSC), 0) FROM PARTIE
                WHERE ID = :PRT OR (FK_PRT_KJK = :PI_KJK_ID AND ID <> :PRT));
    IF (ZPRPZ IS NULL AND EPR IS NOT NULL) THEN
        SELECT FK_ZPRPZ FROM ETAPY_PRODUKCJI WHERE ID = :EPR INTO :ZPRPZ;
    IF (ZPRPZ IS NOT NULL) THEN
        RETURN COALESCE((SELECT ZPRPZ_ILOSC FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = :ZPRPZ), 0);
    RETURN 0;
END^

CREATE PROCEDURE P_KJK_WYPELNIJ (PI_KJK_ID INTEGER, PI_EPR_ID INTEGER, PI_ZPRPZ_ID INTEGER, PI_PRT_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE DKM INTEGER;
    DECLARE EPR INTEGER;
BEGIN
    PO_WYNIK = -2081;
    SELECT FK_DKM, FK_EPR FROM KONTROLA_JAKOSCI WHERE ID = :PI_KJK_ID WITH LOCK INTO :DKM, :EPR;
    IF (DKM IS NULL) THEN
        EXIT;
    /* The kind's lock first: a held kind leaves the control as it was. */
    EXECUTE PROCEDURE P_DKM_ZABLOKUJ(:DKM) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    UPDATE KONTROLA_JAKOSCI SET DATA_WYSTAWIENIA = CURRENT_DATE, DATA_KONTROLI = CURRENT_DATE,
        FK_ZPRPZ = COALESCE(FK_ZPRPZ, (SELECT E.FK_ZPRPZ FROM ETAPY_PRODUKCJI E WHERE E.ID = :EPR))
    WHERE ID = :PI_KJK_ID;
    EXECUTE PROCEDURE P_DKM_NUMERUJ_WIERSZ('KONTROLA_JAKOSCI', :PI_KJK_ID) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK > 0) THEN
        PO_WYNIK = 1;
END^

CREATE PROCEDURE P_KJK_SPRAWDZ (PI_KJK_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_ILOSC_POZOSTALA NUMERIC(18,4))
AS
BEGIN
    PO_ILOSC_POZOSTALA = 0;
    PO_WYNIK = -2081;
    IF (NOT EXISTS (SELECT 1 FROM KONTROLA_JAKOSCI WHERE ID = :PI_KJK_ID)) THEN
        EXIT;
    PO_ILOSC_POZOSTALA = F_KJK_ILOSC(:PI_KJK_ID)
        - (SELECT COALESCE(SUM(ILOSC), 0) FROM WKN_2_KJK WHERE FK_KJK = :PI_KJK_ID);
    PO_WYNIK = 1;
END^

/* The control locked; PO_WYNIK -2081 when it is gone, -2021 when its status is not PI_STATUS, else 1. */
CREATE PROCEDURE P_KJK_ZABLOKUJ (PI_KJK_ID INTEGER, PI_STATUS INTEGER)
    RETURNS (PO_WYNIK INTEGER, PO_PRT_ID INTEGER, PO_WYNIK_KONTROLI INTEGER)
AS
    DECLARE STATUS INTEGER;
BEGIN
    PO_WYNIK = -2081;
    SELECT KJK_STATUS, FK_PRT, WYNIK FROM KONTROLA_JAKOSCI WHERE ID = :PI_KJK_ID WITH LOCK
    INTO :STATUS, :PO_PRT_ID, :PO_WYNIK_KONTROLI;
    IF (STATUS IS NULL) THEN
        EXIT;
    PO_WYNIK = IIF(STATUS = PI_STATUS, 1, -2021);
END^

CREATE PROCEDURE P_KJK_ZAKONCZ (PI_KJK_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRT INTEGER;
    DECLARE WYNIK INTEGER;
BEGIN
    EXECUTE PROCEDURE P_KJK_ZABLOKUJ(:PI_KJK_ID, 0) RETURNING_VALUES :PO_WYNIK, :PRT, :WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    UPDATE KONTROLA_JAKOSCI SET KJK_STATUS = 1, DATA_KONTROLI = COALESCE(DATA_KONTROLI, CURRENT_DATE)
    WHERE ID = :PI_KJK_ID;
    UPDATE PARTIE SET FK_PRT_SPR = NULL, PRT_BLOKADA = IIF(:WYNIK = 1, 0, 1) WHERE ID = :PRT;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_KJK_1_TO_0 (PI_KJK_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRT INTEGER;
    DECLARE WYNIK INTEGER;
BEGIN
    EXECUTE PROCEDURE P_KJK_ZABLOKUJ(:PI_KJK_ID, 1) RETURNING_VALUES :PO_WYNIK, :PRT, :WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    UPDATE KONTROLA_JAKOSCI SET KJK_STATUS = 0 WHERE ID = :PI_KJK_ID;
    UPDATE PARTIE SET FK_PRT_SPR = 3 WHERE ID = :PRT;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_KJK_USUN (PI_KJK_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRT INTEGER;
    DECLARE WYNIK INTEGER;
    DECLARE CZESC INTEGER;
    DECLARE SCALONO INTEGER;
BEGIN
    EXECUTE PROCEDURE P_KJK_ZABLOKUJ(:PI_KJK_ID, 0) RETURNING_VALUES :PO_WYNIK, :PRT, :WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    /* The split batches merged back, the latest first; a refusal undoes the merges before it. */
    BEGIN
        FOR SELECT ID FROM PARTIE WHERE FK_PRT_KJK = :PI_KJK_ID AND ID IS DISTINCT FROM :PRT ORDER BY ID DESC
            INTO :CZESC DO
        BEGIN
            EXECUTE PROCEDURE P_PRT_USUN(:CZESC) RETURNING_VALUES :SCALONO;
            IF (SCALONO <= 0) THEN
                EXCEPTION E_KJK_COFNIJ;
        END
        WHEN EXCEPTION E_KJK_COFNIJ DO
            PO_WYNIK = SCALONO;
    END
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    DELETE FROM WKN_2_KJK WHERE FK_KJK = :PI_KJK_ID;
    UPDATE PARTIE SET FK_PRT_KJK = NULL, FK_PRT_SPR = NULL, PRT_BLOKADA = IIF(KONTROLA_JAKOSCI = 1, 1, 0)
    WHERE ID = :PRT;
    DELETE FROM KONTROLA_JAKOSCI WHERE ID = :PI_KJK_ID;
    PO_WYNIK = 1;
END^

CREATE TRIGGER T_WKN_2_KJK_BIU_KONTROLA FOR WKN_2_KJK
ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
    DECLARE STATUS INTEGER;
    DECLARE PRT INTEGER;
    DECLARE EPR INTEGER;
    DECLARE ZPRPZ INTEGER;
    DECLARE INNE NUMERIC(18,4);
BEGIN
    IF (UPDATING AND NEW.FK_KJK = OLD.FK_KJK AND NEW.ILOSC = OLD.ILOSC AND NEW.FK_WKN = OLD.FK_WKN) THEN
        EXIT;
    SELECT KJK_STATUS, FK_PRT, FK_EPR, FK_ZPRPZ FROM KONTROLA_JAKOSCI WHERE ID = NEW.FK_KJK WITH LOCK
    INTO :STATUS, :PRT, :EPR, :ZPRPZ;
    IF (STATUS IS DISTINCT FROM 0) THEN
        EXCEPTION E_W2K_STATUS;
    IF (PRT IS NULL AND EPR IS NULL AND ZPRPZ IS NULL) THEN
        EXIT;
    SELECT COALESCE(SUM(ILOSC), 0) FROM WKN_2_KJK WHERE FK_KJK = NEW.FK_KJK AND ID IS DISTINCT FROM NEW.ID
    INTO :INNE;
    IF (F_KJK_ILOSC(NEW.FK_KJK) - INNE - NEW.ILOSC < 0) THEN
    BEGIN
        IF (PRT IS NOT NULL) THEN
            EXCEPTION E_W2K_ILOSC_PARTII;
        EXCEPTION E_W2K_ILOSC_POZYCJI;
    END
END^

SET TERM ; ^

COMMIT;
