-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: a trigger that makes the status procedure refuse (-111) the approval of a header whose
  UWAGI is 'ODMOWA', so that the approval's one unit can be seen rolled back.
*/

SET TERM ^ ;

CREATE TRIGGER T_TST_DEW_ODMOWA FOR DOKUMENTY_EWIDENCJA ACTIVE AFTER UPDATE POSITION 90
AS
BEGIN
    IF (NEW.STATUS = 2 AND OLD.STATUS = 1 AND NEW.UWAGI = 'ODMOWA') THEN
        EXECUTE PROCEDURE P_DEW_ODMOWA(-111);
END^

SET TERM ; ^

COMMIT;
