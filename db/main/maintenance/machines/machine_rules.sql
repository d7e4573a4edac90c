-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the maintained objects need of the database beyond their tables (maintenance/machines/machine_tables.sql):
  - a blank object (only KOD and the dates given) can be inserted: a missing producer becomes the
    unspecified contractor and missing currencies the base currency (row 1 of STALE_SYSTEMOWE),
    a missing kind, approval flag, user and amounts 0;
  - the feature values of an object follow its group: when FK_GMS is written (on insert, or
    changed, also from or to NULL) the object's values are replaced by one empty value per feature
    of the new group; a feature added to a group (or moved to it) gives every object of the group
    its empty value;
  - link rows inserted without ID take it from their generator;
  - the register row of the object list: its rows carry the attachments and photos tabs;
  - indexes on the code and the barcode as the uniqueness checks of a save and of the spreadsheet
    import compare them (UPPER of the column): without them each check reads every object;
  - RD_NAZWA_SORT, the name in upper case (always computed: a value a caller writes is replaced),
    with indexes on it and the key in both directions: the object list sorted by the name on the
    server orders by it and the key (UPPER(NAZWA), ID) and reads only its first block.
*/

SET TERM ^ ;

CREATE TRIGGER T_MASZYNY_BI FOR MASZYNY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_MSZ_ID;
    IF (NEW.FK_KNT_PRODUCENT IS NULL) THEN
        SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1 INTO NEW.FK_KNT_PRODUCENT;
    IF (NEW.FK_MSZ_WLT_CENA_ZAKUPU IS NULL) THEN
        SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE WHERE ID = 1 INTO NEW.FK_MSZ_WLT_CENA_ZAKUPU;
    IF (NEW.FK_MSZ_WLT_WARTOSC IS NULL) THEN
        SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE WHERE ID = 1 INTO NEW.FK_MSZ_WLT_WARTOSC;
    NEW.RODZAJ = COALESCE(NEW.RODZAJ, 0);
    NEW.DOPUSZCZENIE_UDT = COALESCE(NEW.DOPUSZCZENIE_UDT, 0);
    NEW.UZT_ID = COALESCE(NEW.UZT_ID, 0);
    NEW.WARTOSC = COALESCE(NEW.WARTOSC, 0);
    NEW.CENA_ZAKUPU = COALESCE(NEW.CENA_ZAKUPU, 0);
END^

CREATE TRIGGER T_MASZYNY_BIU_NAZWA_SORT FOR MASZYNY
ACTIVE BEFORE INSERT OR UPDATE POSITION 13
AS
BEGIN
    NEW.RD_NAZWA_SORT = UPPER(NEW.NAZWA);
END^

CREATE TRIGGER T_MASZYNY_CECHY_GRUPY_AIU FOR MASZYNY
ACTIVE AFTER INSERT OR UPDATE POSITION 10
AS
BEGIN
    IF (INSERTING OR NEW.FK_GMS IS DISTINCT FROM OLD.FK_GMS) THEN
    BEGIN
        IF (UPDATING) THEN
            DELETE FROM MASZYNY_CECHY_WARTOSCI WHERE FK_MSZ = NEW.ID;
        INSERT INTO MASZYNY_CECHY_WARTOSCI (ID, WARTOSC, FK_MCC, FK_MSZ, UZT_ID)
        SELECT NEXT VALUE FOR G_MCW_ID, NULL, C.ID, NEW.ID, NEW.UZT_ID
        FROM MASZYNY_CECHY C
        WHERE C.FK_GMS = NEW.FK_GMS;
    END
END^

CREATE TRIGGER T_MASZYNY_CECHY_AIU FOR MASZYNY_CECHY
ACTIVE AFTER INSERT OR UPDATE POSITION 10
AS
BEGIN
    IF (INSERTING OR NEW.FK_GMS IS DISTINCT FROM OLD.FK_GMS) THEN
    BEGIN
        IF (UPDATING) THEN
            DELETE FROM MASZYNY_CECHY_WARTOSCI WHERE FK_MCC = NEW.ID;
        INSERT INTO MASZYNY_CECHY_WARTOSCI (ID, WARTOSC, FK_MCC, FK_MSZ, UZT_ID)
        SELECT NEXT VALUE FOR G_MCW_ID, NULL, NEW.ID, M.ID, 0
        FROM MASZYNY M
        WHERE M.FK_GMS = NEW.FK_GMS;
    END
END^

/* Key triggers of the link rows, one per table: BEFORE INSERT, ID from the table's generator. */
EXECUTE BLOCK
AS
DECLARE TABELA VARCHAR(63);
DECLARE GENERATOR VARCHAR(63);
BEGIN
    FOR SELECT TRIM(T), TRIM(G) FROM (
            SELECT 'MASZYNY_CECHY' AS T, 'G_MCC_ID' AS G FROM RDB$DATABASE
            UNION ALL SELECT 'MASZYNY_CECHY_WARTOSCI', 'G_MCW_ID' FROM RDB$DATABASE
            UNION ALL SELECT 'MASZYNY_AWARIE', 'G_MAW_ID' FROM RDB$DATABASE
            UNION ALL SELECT 'MASZYNY_DZIALANIA', 'G_MDZ_ID' FROM RDB$DATABASE
            UNION ALL SELECT 'MASZYNY_POWIAZANIA', 'G_MPW_ID' FROM RDB$DATABASE
            UNION ALL SELECT 'MASZYNY_ZAMIENNIKI', 'G_MZM_ID' FROM RDB$DATABASE
            UNION ALL SELECT 'MASZYNY_PRACOWNICY', 'G_MPR_ID' FROM RDB$DATABASE
            UNION ALL SELECT 'MSZ_2_PRD', 'G_M2P_ID' FROM RDB$DATABASE
            UNION ALL SELECT 'DOKUMENTY_MASZYNY_POZYCJE', 'G_DMP_ID' FROM RDB$DATABASE)
        INTO :TABELA, :GENERATOR
    DO
        EXECUTE STATEMENT 'CREATE TRIGGER T_' || TABELA || '_BI FOR ' || TABELA
            || ' ACTIVE BEFORE INSERT POSITION 0 AS BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR '
            || GENERATOR || '; END';
END^

SET TERM ; ^

COMMIT;

/* The object list (MI_MSZ, 186): attachments and photos filed under the objects' entity number. */
INSERT INTO EWIDENCJA (ID, MI, ZALACZNIKI, MODEL, MI_TABELA, ZDJECIA, NAZWA)
VALUES (186, 186, 1, 'MASZYNY', 186, 1, 'Obiekty');

COMMIT;

CREATE INDEX IX_MASZYNY_KOD ON MASZYNY COMPUTED BY (UPPER(KOD));
CREATE INDEX IX_MASZYNY_KOD_KRESKOWY ON MASZYNY COMPUTED BY (UPPER(KOD_KRESKOWY));
CREATE INDEX IX_MASZYNY_NAZWA_SORT ON MASZYNY (RD_NAZWA_SORT, ID);
CREATE DESCENDING INDEX IX_MASZYNY_NAZWA_SORT_DESC ON MASZYNY (RD_NAZWA_SORT, ID);

COMMIT;
