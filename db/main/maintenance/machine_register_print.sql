-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of the object register card (37) with the bindings of its data sets, and its
  default template, so that a new database prints the card.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (37, 'REJESTR_OBIEKTU', 'Rejestr obiektu', 1, 1, 'dsMaszyny', 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Rejestr obiektu', 'Karta obiektu z jego cechami', 37, 1, 1, NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Rejestr obiektu">
 <dataSets>
  <dataSet name="maszyny"/>
  <dataSet name="specyfikacja"/>
  <dataSet name="firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="40">
   <text name="Tytul" width="718" height="30" fontName="DejaVu Sans" fontSize="14" bold="true" align="center">REJESTR MASZYNY</text>
  </band>
  <band type="MasterData" name="MasterData1" top="50" height="348" dataSet="maszyny" keepTogether="true">
   <text name="E_maszyny_obiekt_kod" top="10" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Kod maszyny:</text>
   <text name="W_maszyny_obiekt_kod" left="150" top="10" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_kod"]</text>
   <text name="E_maszyny_obiekt_nazwa" top="28" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nazwa:</text>
   <text name="W_maszyny_obiekt_nazwa" left="150" top="28" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_nazwa"]</text>
   <text name="E_maszyny_obiekt_numer_fabryczny" top="46" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nr fabryczny:</text>
   <text name="W_maszyny_obiekt_numer_fabryczny" left="150" top="46" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_numer_fabryczny"]</text>
   <text name="E_maszyny_obiekt_numer_inw" top="64" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nr inwentarzowy:</text>
   <text name="W_maszyny_obiekt_numer_inw" left="150" top="64" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_numer_inw"]</text>
   <text name="E_maszyny_obiekt_rok_produkcji" top="82" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Rok produkcji:</text>
   <text name="W_maszyny_obiekt_rok_produkcji" left="150" top="82" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_rok_produkcji"]</text>
   <text name="E_maszyny_obiekt_kod_kreskowy" top="100" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Kod kreskowy:</text>
   <text name="W_maszyny_obiekt_kod_kreskowy" left="150" top="100" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_kod_kreskowy"]</text>
   <text name="E_maszyny_obiekt_gniazdo_produkcyjne_kod" top="118" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Gniazdo produkcyjne:</text>
   <text name="W_maszyny_obiekt_gniazdo_produkcyjne_kod" left="150" top="118" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_gniazdo_produkcyjne_kod"]</text>
   <text name="E_maszyny_obiekt_grupa" top="136" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nazwa grupy:</text>
   <text name="W_maszyny_obiekt_grupa" left="150" top="136" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_grupa"]</text>
   <text name="E_maszyny_obiekt_typ" top="154" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Typ:</text>
   <text name="W_maszyny_obiekt_typ" left="150" top="154" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_typ"]</text>
   <text name="E_maszyny_obiekt_data_zakupu" top="172" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data zakupu:</text>
   <text name="W_maszyny_obiekt_data_zakupu" left="150" top="172" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_data_zakupu"]</text>
   <text name="E_maszyny_obiekt_data_odbioru" top="190" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data odbioru:</text>
   <text name="W_maszyny_obiekt_data_odbioru" left="150" top="190" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_data_odbioru"]</text>
   <text name="E_maszyny_obiekt_data_gwarancji" top="208" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data gwarancji:</text>
   <text name="W_maszyny_obiekt_data_gwarancji" left="150" top="208" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_data_gwarancji"]</text>
   <text name="E_maszyny_obiekt_producent_nazwa" top="226" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Wytwórca:</text>
   <text name="W_maszyny_obiekt_producent_nazwa" left="150" top="226" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_producent_nazwa"]</text>
   <text name="E_maszyny_obiekt_lokalizacja" top="244" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Lokalizacja:</text>
   <text name="W_maszyny_obiekt_lokalizacja" left="150" top="244" width="568" height="18" fontName="DejaVu Sans" fontSize="9">[maszyny."obiekt_lokalizacja"]</text>
   <text name="E_opis" top="262" width="150" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Opis:</text>
   <text name="W_opis" left="150" top="262" width="568" height="54" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[maszyny."obiekt_opis"]</text>
   <text name="Cechy" top="324" width="718" height="20" fontName="DejaVu Sans" bold="true">Cechy</text>
  </band>
  <band type="DetailData" name="DetailData1" top="450" height="18" dataSet="specyfikacja">
   <text name="CechaNazwa" width="250" height="18" fontName="DejaVu Sans" fontSize="9">[specyfikacja."nazwa"]</text>
   <text name="CechaWartosc" left="250" width="468" height="18" fontName="DejaVu Sans" fontSize="9">[specyfikacja."wartosc"]</text>
  </band>
  <band type="Footer" name="CechyStopka" top="480" height="16" footerOf="DetailData1">
  </band>
  <band type="PageFooter" name="FooterBand" top="520" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

COMMIT;
