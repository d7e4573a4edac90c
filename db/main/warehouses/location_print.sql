-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of the locations of a document's lines (32) with the bindings of its data sets,
  and its default template: a picking list of the document's lines in the warehouse's order of
  locations, so that a new database prints it.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (32, 'LOKALIZACJE_DOKUMENTU', 'Lokalizacje pozycji dokumentu', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Lista kompletacyjna', 'Pozycje dokumentu w kolejności lokalizacji magazynu', 32, 1, 1, NULL,
'LKL_KOLEJNOSC, LKL_KOD, PRD_KOD',
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Lista kompletacyjna">
 <dataSets>
  <dataSet name="dokument"/>
  <dataSet name="dokument_specyfikacja"/>
  <dataSet name="_firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="30">
   <text name="Tytul" width="718" height="26" fontName="DejaVu Sans" fontSize="11" bold="true">[_FIRMA_NAZWA_]</text>
  </band>
  <band type="MasterData" name="MasterData1" top="40" height="50" dataSet="dokument">
   <text name="Naglowek" width="500" height="24" fontName="DejaVu Sans" fontSize="12" bold="true">Lista kompletacyjna [dokument."numer"]</text>
   <barcode name="BarCode1" left="540" width="178" height="40" type="Code128">[dokument."numer"]</barcode>
   <text name="Data" top="26" width="500" height="18" fontName="DejaVu Sans" fontSize="9">Data wystawienia: [dokument."data_wystawienia"]</text>
  </band>
  <band type="Header" name="Naglowek1" top="100" height="40" headerOf="Pozycje">
   <text name="PozycjeTytul" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Pozycje w kolejności lokalizacji</text>
   <text name="NgT0" top="20" width="100" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Lokalizacja</text>
   <text name="NgT1" left="100" top="20" width="110" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Kod</text>
   <text name="NgT2" left="210" top="20" width="238" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Nazwa</text>
   <text name="NgT3" left="448" top="20" width="70" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Ilość</text>
   <text name="NgT4" left="518" top="20" width="50" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">J.m.</text>
   <text name="NgT5" left="568" top="20" width="70" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Lokalizacji</text>
   <text name="NgT6" left="638" top="20" width="80" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Wiele</text>
  </band>
  <band type="DetailData" name="Pozycje" top="150" height="18" dataSet="dokument_specyfikacja">
   <text name="PzD0" width="100" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[dokument_specyfikacja."lokalizacja_kod"]</text>
   <text name="PzD1" left="100" width="110" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[dokument_specyfikacja."kod"]</text>
   <text name="PzD2" left="210" width="238" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[dokument_specyfikacja."nazwa"]</text>
   <text name="PzD3" left="448" width="70" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[dokument_specyfikacja."ilosc"]</text>
   <text name="PzD4" left="518" width="50" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[dokument_specyfikacja."jm"]</text>
   <text name="PzD5" left="568" width="70" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[dokument_specyfikacja."ilosc_lokalizacji"]</text>
   <text name="PzD6" left="638" width="80" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[IIF(dokument_specyfikacja."wiele_lokalizacji" = 1, ''wiele'', '''')]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="190" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

COMMIT;
