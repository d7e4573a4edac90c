-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The program's role: what a workstation's database user needs and no more. The rows of every table
  and view (read, insert, update, delete; the change history HISTORIA only read and added to, its views
  only read), the procedures and functions (execute), the sequences and exceptions (usage); no change
  of the schema, no references, no grant onward. The role is
  granted to the program's own database user that the creation of a database makes
  (appbase/login/ufrBazaNowa.cpp). Listed last: it grants on every object the scripts before it made.
*/

CREATE ROLE TARVO_PROGRAM;

COMMIT;

SET TERM ^ ;

EXECUTE BLOCK
AS
    DECLARE NAZWA VARCHAR(63);
    DECLARE PRAWA VARCHAR(40);
BEGIN
    FOR SELECT TRIM(R.RDB$RELATION_NAME),
               CASE WHEN R.RDB$RELATION_NAME = 'HISTORIA' THEN 'SELECT, INSERT'
                    WHEN EXISTS (SELECT 1 FROM RDB$VIEW_RELATIONS V WHERE V.RDB$VIEW_NAME = R.RDB$RELATION_NAME
                                 AND V.RDB$RELATION_NAME = 'HISTORIA') THEN 'SELECT'
                    ELSE 'SELECT, INSERT, UPDATE, DELETE' END
        FROM RDB$RELATIONS R WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 INTO :NAZWA, :PRAWA DO
        EXECUTE STATEMENT 'GRANT ' || PRAWA || ' ON "' || NAZWA || '" TO ROLE TARVO_PROGRAM';
    FOR SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES
        WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL INTO :NAZWA DO
        EXECUTE STATEMENT 'GRANT EXECUTE ON PROCEDURE "' || NAZWA || '" TO ROLE TARVO_PROGRAM';
    FOR SELECT TRIM(RDB$FUNCTION_NAME) FROM RDB$FUNCTIONS
        WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$PACKAGE_NAME IS NULL INTO :NAZWA DO
        EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION "' || NAZWA || '" TO ROLE TARVO_PROGRAM';
    FOR SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :NAZWA DO
        EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE "' || NAZWA || '" TO ROLE TARVO_PROGRAM';
    FOR SELECT TRIM(RDB$EXCEPTION_NAME) FROM RDB$EXCEPTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 INTO :NAZWA DO
        EXECUTE STATEMENT 'GRANT USAGE ON EXCEPTION "' || NAZWA || '" TO ROLE TARVO_PROGRAM';
END^

SET TERM ; ^

COMMIT;
