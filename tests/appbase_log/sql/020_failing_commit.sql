-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A commit that fails after the statements succeeded: a version of the attachment of record
  99013 (MI 186) marks its transaction, and the commit of a marked transaction raises.
*/

CREATE EXCEPTION E_TST_COMMIT 'Zatwierdzenie odrzucone w teście.';

SET TERM ^ ;

CREATE TRIGGER T_TST_ZALACZNIKI_AI FOR ZALACZNIKI
ACTIVE AFTER INSERT POSITION 10
AS
BEGIN
    IF (NEW.MI = 186 AND NEW.ID_REKORDU = 99013) THEN
        RDB$SET_CONTEXT('USER_TRANSACTION', 'TST_FAIL_COMMIT', '1');
END^

CREATE TRIGGER T_TST_FAIL_COMMIT
ACTIVE ON TRANSACTION COMMIT POSITION 0
AS
BEGIN
    IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TST_FAIL_COMMIT') = '1') THEN
        EXCEPTION E_TST_COMMIT;
END^

SET TERM ; ^

COMMIT;
