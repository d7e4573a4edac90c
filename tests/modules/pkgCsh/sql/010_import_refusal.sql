-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only: the save of an operation whose NUMER_OBCY is 'ODMOWA TESTU' is refused, so that a
  statement's refused line can be seen rolling the whole import back.
*/

CREATE EXCEPTION E_TST_FNN_ODMOWA 'Test refusal of an operation';

SET TERM ^ ;

CREATE TRIGGER T_TST_FNN_ODMOWA FOR FINANSE ACTIVE BEFORE INSERT POSITION 90
AS
BEGIN
    IF (NEW.NUMER_OBCY = 'ODMOWA TESTU') THEN
        EXCEPTION E_TST_FNN_ODMOWA;
END^

SET TERM ; ^

COMMIT;
