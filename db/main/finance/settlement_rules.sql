-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What the database keeps of settlements (ROZRACHUNKI_2_FINANSE), whichever program writes them:
    - a settlement's KWOTA is above 0 (E_RZR2FNN_KWOTA), and its operation and receivable or payable
      share the currency (FK_WLT) and the direction (KIERUNEK: a receipt settles a receivable, a
      disbursement a payable) (E_RZR2FNN_ZGODNOSC);
    - one saved without DATA_WPLATY takes its operation's DATA_WYSTAWIENIA (today when empty);
    - the settled sums follow the settlements (T_RZR2FNN_AIUD, finance/cash_operations.sql, whose
      UPDATEs lock both rows); after them a settlement that took a receivable's settled sum above its
      WARTOSC (E_RZR2FNN_ROZRACHUNEK) or an operation's above its KWOTA (E_RZR2FNN_OPERACJA) is
      refused, under the locks of both rows, so two workstations settling one payment queue on its
      row and the second sees the first's sum or a lock conflict. The receivable is checked first.
      A settlement lowered (or a write that keeps its amount and pair) is never refused, so an
      operation's amount lowered below what it settled can be followed by its settlement's;
    - a receivable, payable or operation with settlements is not deleted (the keys of FK_RZR and
      FK_FNN, without a cascade).
  The two refusals over an amount name the document or operation and what was open before the
  settlement (decimal comma, two places): the message is the exception's own, filled by the
  database, and the program shows it as it stands.
*/

CREATE EXCEPTION E_RZR2FNN_KWOTA 'Kwota rozliczenia musi być większa od zera.';
CREATE EXCEPTION E_RZR2FNN_ZGODNOSC
    'Operacja finansowa i rozrachunek muszą mieć tę samą walutę i ten sam kierunek.';
CREATE EXCEPTION E_RZR2FNN_ROZRACHUNEK
    'Kwota rozliczenia przekracza kwotę pozostałą do zapłaty rozrachunku @1 (@2).';
CREATE EXCEPTION E_RZR2FNN_OPERACJA 'Kwota rozliczenia przekracza wolną kwotę operacji finansowej @1 (@2).';

SET TERM ^ ;

/* An amount as the refusals write it: two places, decimal comma. */
CREATE FUNCTION F_KWOTA_TXT (PI_KWOTA NUMERIC(18,4)) RETURNS VARCHAR(30)
AS
BEGIN
    RETURN REPLACE(CAST(CAST(PI_KWOTA AS NUMERIC(18,2)) AS VARCHAR(30)), '.', ',');
END^

CREATE TRIGGER T_RZR2FNN_BIU FOR ROZRACHUNKI_2_FINANSE
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (COALESCE(NEW.KWOTA, 0) <= 0) THEN
        EXCEPTION E_RZR2FNN_KWOTA;
    IF (NOT EXISTS (SELECT 1 FROM FINANSE F JOIN ROZRACHUNKI R ON R.ID = NEW.FK_RZR
                    WHERE F.ID = NEW.FK_FNN AND F.FK_WLT = R.FK_WLT AND F.KIERUNEK = R.KIERUNEK)
        AND EXISTS (SELECT 1 FROM FINANSE WHERE ID = NEW.FK_FNN)
        AND EXISTS (SELECT 1 FROM ROZRACHUNKI WHERE ID = NEW.FK_RZR)) THEN
        EXCEPTION E_RZR2FNN_ZGODNOSC;
    IF (NEW.DATA_WPLATY IS NULL) THEN
        NEW.DATA_WPLATY = COALESCE((SELECT DATA_WYSTAWIENIA FROM FINANSE WHERE ID = NEW.FK_FNN), CURRENT_DATE);
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_RZR2FNN_ID;
END^

/* After the sums moved (position 0 locked both rows): neither sum above its amount. */
CREATE TRIGGER T_RZR2FNN_AIU_LIMIT FOR ROZRACHUNKI_2_FINANSE
ACTIVE AFTER INSERT OR UPDATE POSITION 1
AS
    DECLARE KOD VARCHAR(35);
    DECLARE OTWARTE NUMERIC(18,4);
BEGIN
    IF (UPDATING AND NEW.FK_RZR = OLD.FK_RZR AND NEW.FK_FNN = OLD.FK_FNN AND NEW.KWOTA <= OLD.KWOTA) THEN
        EXIT;
    KOD = NULL;
    SELECT DEW_KOD, WARTOSC - RD_SUMA_WPLAT + NEW.KWOTA FROM ROZRACHUNKI
    WHERE ID = NEW.FK_RZR AND RD_SUMA_WPLAT > WARTOSC
    INTO :KOD, :OTWARTE;
    IF (KOD IS NOT NULL) THEN
        EXCEPTION E_RZR2FNN_ROZRACHUNEK USING (KOD, F_KWOTA_TXT(MAXVALUE(OTWARTE, 0)));
    SELECT KOD, KWOTA - RD_SUMA_WPLAT + NEW.KWOTA FROM FINANSE
    WHERE ID = NEW.FK_FNN AND RD_SUMA_WPLAT > KWOTA
    INTO :KOD, :OTWARTE;
    IF (KOD IS NOT NULL) THEN
        EXCEPTION E_RZR2FNN_OPERACJA USING (KOD, F_KWOTA_TXT(MAXVALUE(OTWARTE, 0)));
END^

SET TERM ; ^

COMMIT;
