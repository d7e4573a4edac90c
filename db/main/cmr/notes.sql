-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  CMR consignment notes (CMR): free-text boxes of the note; NOWY is 1 until the note is first saved
  through its edit form, the payment flags 0 or 1. The documents travelling with a note
  (CMR_2_DEW): one link row per document and note, each pair once; deleting a note deletes its links.
  The print group of the note (29) with its data-set bindings and its default template, so that a
  new database prints a note.
*/

CREATE TABLE CMR (
    ID                              INTEGER NOT NULL,
    MIEJSCE_ZALADUNKU               VARCHAR(100),
    DATA_ZALADUNKU                  DATE,
    DOKUMENTY                       VARCHAR(500),
    INSTRUKCJE_NADAWCY              VARCHAR(500),
    PRZEWOZNE                       VARCHAR(200),
    PRZEWOZNE_ZAPLACONE             INTEGER DEFAULT 0 NOT NULL,
    PRZEWOZNE_NIEZAPLACONE          INTEGER DEFAULT 0 NOT NULL,
    ZAPLATA                         VARCHAR(100),
    KOLEJNI_PRZEWOZNICY             VARCHAR(500),
    DATA_WYSTAWIENIA                DATE,
    MIEJSCE_WYSTAWIENIA             VARCHAR(100),
    POSTANOWIENIA_SPECJALNE         VARCHAR(500),
    MIEJSCE_PRZEZNACZENIA           VARCHAR(500),
    ODBIORCA                        VARCHAR(500),
    NOWY                            INTEGER DEFAULT 1 NOT NULL,
    PRZEWOZNIK                      VARCHAR(500),
    CONSTRAINT PK_CMR PRIMARY KEY (ID)
);

CREATE SEQUENCE G_CMR_ID;

CREATE TABLE CMR_2_DEW (
    ID                              INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    FK_CMR                          INTEGER NOT NULL,
    CONSTRAINT PK_CMR_2_DEW PRIMARY KEY (ID),
    CONSTRAINT UQ_CMR2DEW_PARA UNIQUE (FK_CMR, FK_DEW)
);

CREATE SEQUENCE G_CMRDOK_ID;

ALTER TABLE CMR_2_DEW
    ADD CONSTRAINT FK_CMR2DEW_CMR FOREIGN KEY (FK_CMR) REFERENCES CMR (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_CMR2DEW_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID);

INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (29, 'CMR', 'List przewozowy CMR', 1, 1, 'dsDokument', 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'List przewozowy CMR', 'List przewozowy CMR ze specyfikacją towarów', 29, 1, 1, NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="List przewozowy CMR">
 <dataSets>
  <dataSet name="dokument"/>
  <dataSet name="specyfikacja"/>
  <dataSet name="firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="40">
   <text name="Tytul" width="718" height="30" fontName="DejaVu Sans" fontSize="14" bold="true" align="center">MIĘDZYNARODOWY SAMOCHODOWY LIST PRZEWOZOWY CMR</text>
  </band>
  <band type="MasterData" name="MasterData1" top="50" height="420" dataSet="dokument" keepTogether="true">
   <text name="E_nadawca" top="0" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nadawca:</text>
   <text name="W_nadawca" left="175" top="0" width="543" height="18" fontName="DejaVu Sans" fontSize="9">[firma."NAZWA"]</text>
   <text name="E_odbiorca" top="18" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Odbiorca:</text>
   <text name="W_odbiorca" left="175" top="18" width="543" height="36" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[dokument."odbiorca"]</text>
   <text name="E_miejsce_przeznaczenia" top="54" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Miejsce przeznaczenia:</text>
   <text name="W_miejsce_przeznaczenia" left="175" top="54" width="543" height="36" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[dokument."miejsce_przeznaczenia"]</text>
   <text name="E_miejsce_zaladunku" top="90" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Miejsce załadunku:</text>
   <text name="W_miejsce_zaladunku" left="175" top="90" width="325" height="18" fontName="DejaVu Sans" fontSize="9">[dokument."miejsce_zaladunku"]</text>
   <text name="E_data_zaladunku" left="500" top="90" width="100" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data:</text>
   <text name="W_data_zaladunku" left="600" top="90" width="118" height="18" fontName="DejaVu Sans" fontSize="9">[dokument."data_zaladunku"]</text>
   <text name="E_dokumenty" top="108" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Załączone dokumenty:</text>
   <text name="W_dokumenty" left="175" top="108" width="543" height="18" fontName="DejaVu Sans" fontSize="9" wordWrap="true">[dokument."dokumenty"]</text>
   <text name="E_instrukcje_nadawcy" top="126" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Instrukcje nadawcy:</text>
   <text name="W_instrukcje_nadawcy" left="175" top="126" width="543" height="36" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[dokument."instrukcje_nadawcy"]</text>
   <text name="E_przewozne" top="162" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Przewoźne:</text>
   <text name="W_przewozne" left="175" top="162" width="543" height="18" fontName="DejaVu Sans" fontSize="9">[dokument."postanowienia_odn_przewoznego"]</text>
   <text name="E_przewozne_zaplacone" top="180" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Przewoźne zapłacone:</text>
   <text name="W_przewozne_zaplacone" left="175" top="180" width="200" height="18" fontName="DejaVu Sans" fontSize="9">[IIF(dokument."przewozne_zaplacone" = 1, ''Tak'', ''Nie'')]</text>
   <text name="E_przewozne_niezaplacone" left="350" top="180" width="170" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Przewoźne niezapłacone:</text>
   <text name="W_przewozne_niezaplacone" left="520" top="180" width="198" height="18" fontName="DejaVu Sans" fontSize="9">[IIF(dokument."przewozne_niezaplacone" = 1, ''Tak'', ''Nie'')]</text>
   <text name="E_zaplata" top="198" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Zapłata:</text>
   <text name="W_zaplata" left="175" top="198" width="543" height="18" fontName="DejaVu Sans" fontSize="9">[dokument."zaplata"]</text>
   <text name="E_przewoznik" top="216" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Przewoźnik:</text>
   <text name="W_przewoznik" left="175" top="216" width="543" height="36" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[dokument."przewoznik"]</text>
   <text name="E_kolejni_przewoznicy" top="252" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Kolejni przewoźnicy:</text>
   <text name="W_kolejni_przewoznicy" left="175" top="252" width="543" height="36" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[dokument."kolejni_przewoznicy"]</text>
   <text name="E_postanowienia_specjalne" top="288" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Postanowienia specjalne:</text>
   <text name="W_postanowienia_specjalne" left="175" top="288" width="543" height="36" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[dokument."postanowienia_specjalne"]</text>
   <text name="E_miejsce_wystawienia" top="324" width="175" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Wystawiono w:</text>
   <text name="W_miejsce_wystawienia" left="175" top="324" width="325" height="18" fontName="DejaVu Sans" fontSize="9">[dokument."miejsce_wystawienia"]</text>
   <text name="E_data_wystawienia" left="500" top="324" width="100" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Dnia:</text>
   <text name="W_data_wystawienia" left="600" top="324" width="118" height="18" fontName="DejaVu Sans" fontSize="9">[dokument."data_wystawienia"]</text>
   <text name="Naglowek_kod" top="360" width="100" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">Kod</text>
   <text name="Naglowek_nazwa" left="100" top="360" width="190" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">Nazwa</text>
   <text name="Naglowek_nr_statystyczny" left="290" top="360" width="90" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">Nr statystyczny</text>
   <text name="Naglowek_ilosc" left="380" top="360" width="70" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">Ilość</text>
   <text name="Naglowek_jm" left="450" top="360" width="40" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">J.m.</text>
   <text name="Naglowek_waga" left="490" top="360" width="80" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">Waga brutto</text>
   <text name="Naglowek_opakowanie" left="570" top="360" width="90" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">Opakowanie</text>
   <text name="Naglowek_opakowanie_ilosc" left="660" top="360" width="58" height="20" fontName="DejaVu Sans" fontSize="8" bold="true" frame="left,top,right,bottom">Liczba</text>
  </band>
  <band type="DetailData" name="DetailData1" top="480" height="18" dataSet="specyfikacja">
   <text name="W_kod" width="100" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."kod"]</text>
   <text name="W_nazwa" left="100" width="190" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."nazwa"]</text>
   <text name="W_nr_statystyczny" left="290" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."nr_statystyczny"]</text>
   <text name="W_ilosc" left="380" width="70" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."ilosc"]</text>
   <text name="W_jm" left="450" width="40" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."jm"]</text>
   <text name="W_waga" left="490" width="80" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."waga_brutto"]</text>
   <text name="W_opakowanie" left="570" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."opakowanie_kod"]</text>
   <text name="W_opakowanie_ilosc" left="660" width="58" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom">[specyfikacja."opakowanie_ilosc"]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="520" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

COMMIT;
