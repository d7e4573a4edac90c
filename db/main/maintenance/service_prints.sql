-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of failure reports (39), service orders (40) and the employees' work list (47)
  with the bindings of their data sets, and a default template of each, so that a new database
  prints them. The work list's rows go by employee whatever a template's order.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (39, 'ZGLOSZENIE', 'Zgłoszenie naprawy/przeglądu', 1, 1, 'dsZgloszenia');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (40, 'ZLECENIE_SERWISOWE', 'Zlecenie serwisowe', 1, 1, 'dsSerwis');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (47, 'CZYNNOSCI_PRACOWNIKOW', 'Czynności do wykonania', 1, 1, 'dsCzynnosci');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zgłoszenie', 'Zgłoszenie naprawy lub przeglądu', 39, 1, 1, NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Zgłoszenie naprawy/przeglądu">
 <dataSets>
  <dataSet name="zgloszenia"/>
  <dataSet name="firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="30">
   <text name="Tytul" width="718" height="26" fontName="DejaVu Sans" fontSize="11" bold="true">[_FIRMA_NAZWA_]</text>
  </band>
  <band type="MasterData" name="MasterData1" top="40" height="394" dataSet="zgloszenia" keepTogether="true">
   <text name="Naglowek" width="500" height="24" fontName="DejaVu Sans" fontSize="12" bold="true">Zgłoszenie naprawy/przeglądu nr [zgloszenia."zgloszenie_numer"]</text>
   <barcode name="BarCode1" left="540" width="178" height="40" type="Code128">[zgloszenia."zgloszenie_numer"]</barcode>
   <text name="E_zgloszenia_zgloszenie_data" top="44" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data zgłoszenia:</text>
   <text name="W_zgloszenia_zgloszenie_data" left="130" top="44" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zgloszenie_data"]</text>
   <text name="E_zgloszenia_zgloszenie_pracownik_kod" top="62" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Zgłaszający:</text>
   <text name="W_zgloszenia_zgloszenie_pracownik_kod" left="130" top="62" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zgloszenie_pracownik_kod"]</text>
   <text name="E_zgloszenia_zgloszenie_pracownik_imie_nazwisko" top="80" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Imię i nazwisko:</text>
   <text name="W_zgloszenia_zgloszenie_pracownik_imie_nazwisko" left="130" top="80" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zgloszenie_pracownik_imie_nazwisko"]</text>
   <text name="E_zgloszenia_obiekt_kod" top="98" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Obiekt:</text>
   <text name="W_zgloszenia_obiekt_kod" left="130" top="98" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."obiekt_kod"]</text>
   <text name="E_zgloszenia_obiekt_nazwa" top="116" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nazwa obiektu:</text>
   <text name="W_zgloszenia_obiekt_nazwa" left="130" top="116" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."obiekt_nazwa"]</text>
   <text name="E_zgloszenia_obiekt_numer_inw" top="134" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nr inwentarzowy:</text>
   <text name="W_zgloszenia_obiekt_numer_inw" left="130" top="134" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."obiekt_numer_inw"]</text>
   <text name="E_zgloszenia_obiekt_lokalizacja" top="152" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Lokalizacja:</text>
   <text name="W_zgloszenia_obiekt_lokalizacja" left="130" top="152" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."obiekt_lokalizacja"]</text>
   <text name="E_zgloszenia_zgloszenie_priorytet" top="170" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Priorytet:</text>
   <text name="W_zgloszenia_zgloszenie_priorytet" left="130" top="170" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zgloszenie_priorytet"]</text>
   <text name="E_zgloszenia_awaria_opis" top="188" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Awaria:</text>
   <text name="W_zgloszenia_awaria_opis" left="130" top="188" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."awaria_opis"]</text>
   <text name="E_zgloszenia_skutek_awarii_nazwa" top="206" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Skutek:</text>
   <text name="W_zgloszenia_skutek_awarii_nazwa" left="130" top="206" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."skutek_awarii_nazwa"]</text>
   <text name="E_zgloszenia_zgloszenie_przyczyna" top="224" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Przyczyna:</text>
   <text name="W_zgloszenia_zgloszenie_przyczyna" left="130" top="224" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zgloszenie_przyczyna"]</text>
   <text name="E_zgloszenia_zgloszenie_data_zatrzymania" top="242" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data zatrzymania:</text>
   <text name="W_zgloszenia_zgloszenie_data_zatrzymania" left="130" top="242" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zgloszenie_data_zatrzymania"]</text>
   <text name="E_zgloszenia_numer_zlecenia_produkcyjnego" top="260" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nr zlecenia prod.:</text>
   <text name="W_zgloszenia_numer_zlecenia_produkcyjnego" left="130" top="260" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."numer_zlecenia_produkcyjnego"]</text>
   <text name="E_zgloszenia_zlecenie_numer" top="278" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Zlecenie:</text>
   <text name="W_zgloszenia_zlecenie_numer" left="130" top="278" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zlecenie_numer"]</text>
   <text name="E_zgloszenia_zlecenie_status" top="296" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Status zlecenia:</text>
   <text name="W_zgloszenia_zlecenie_status" left="130" top="296" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[zgloszenia."zlecenie_status"]</text>
   <text name="E_opis" top="314" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Opis:</text>
   <text name="W_opis" left="130" top="314" width="588" height="72" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[zgloszenia."zgloszenie_opis"]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="514" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zlecenie serwisowe', 'Zlecenie z czynnościami, wykonawcami, częściami i kosztami', 40, 1, 1, NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Zlecenie serwisowe">
 <dataSets>
  <dataSet name="serwis"/>
  <dataSet name="serwis_czynnosci"/>
  <dataSet name="serwis_wykonawcy"/>
  <dataSet name="serwis_czesci"/>
  <dataSet name="koszty_planowane"/>
  <dataSet name="koszty_rzeczywiste"/>
  <dataSet name="firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="30">
   <text name="Tytul" width="718" height="26" fontName="DejaVu Sans" fontSize="11" bold="true">[_FIRMA_NAZWA_]</text>
  </band>
  <band type="MasterData" name="MasterData1" top="40" height="304" dataSet="serwis">
   <text name="Naglowek" width="500" height="24" fontName="DejaVu Sans" fontSize="12" bold="true">Zlecenie serwisowe nr [serwis."numer"]</text>
   <barcode name="BarCode1" left="540" width="178" height="40" type="Code128">[serwis."numer"]</barcode>
   <text name="E_serwis_zlecenie" top="44" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Zlecenie:</text>
   <text name="W_serwis_zlecenie" left="130" top="44" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."zlecenie"]</text>
   <text name="E_serwis_serwis_rodzaj_kod" top="62" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Rodzaj:</text>
   <text name="W_serwis_serwis_rodzaj_kod" left="130" top="62" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."serwis_rodzaj_kod"]</text>
   <text name="E_serwis_status" top="80" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Status:</text>
   <text name="W_serwis_status" left="130" top="80" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."status"]</text>
   <text name="E_serwis_data_przyjecia" top="98" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data przyjęcia:</text>
   <text name="W_serwis_data_przyjecia" left="130" top="98" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."data_przyjecia"]</text>
   <text name="E_serwis_data_planowana" top="116" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data planowana:</text>
   <text name="W_serwis_data_planowana" left="130" top="116" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."data_planowana"]</text>
   <text name="E_serwis_data_wykonania" top="134" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Data wykonania:</text>
   <text name="W_serwis_data_wykonania" left="130" top="134" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."data_wykonania"]</text>
   <text name="E_serwis_obiekt_kod" top="152" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Obiekt:</text>
   <text name="W_serwis_obiekt_kod" left="130" top="152" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."obiekt_kod"]</text>
   <text name="E_serwis_obiekt_nazwa" top="170" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nazwa obiektu:</text>
   <text name="W_serwis_obiekt_nazwa" left="130" top="170" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."obiekt_nazwa"]</text>
   <text name="E_serwis_obiekt_numer_inw" top="188" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Nr inwentarzowy:</text>
   <text name="W_serwis_obiekt_numer_inw" left="130" top="188" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."obiekt_numer_inw"]</text>
   <text name="E_serwis_obiekt_lokalizacja" top="206" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Lokalizacja:</text>
   <text name="W_serwis_obiekt_lokalizacja" left="130" top="206" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."obiekt_lokalizacja"]</text>
   <text name="E_serwis_serwis_zgloszenia_numer" top="224" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Zgłoszenie:</text>
   <text name="W_serwis_serwis_zgloszenia_numer" left="130" top="224" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."serwis_zgloszenia_numer"]</text>
   <text name="E_serwis_zakres" top="242" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Zakres:</text>
   <text name="W_serwis_zakres" left="130" top="242" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."zakres"]</text>
   <text name="E_serwis_uwagi" top="260" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Uwagi:</text>
   <text name="W_serwis_uwagi" left="130" top="260" width="588" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."uwagi"]</text>
   <text name="E_koszt" top="278" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Koszt planowany:</text>
   <text name="W_koszt" left="130" top="278" width="230" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."koszt_planowany"]</text>
   <text name="E_kosztr" left="360" top="278" width="130" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Koszt rzeczywisty:</text>
   <text name="W_kosztr" left="490" top="278" width="228" height="18" fontName="DejaVu Sans" fontSize="9">[serwis."koszt_rzeczywisty"]</text>
  </band>
  <band type="Header" name="Naglowek1" top="404" height="40" headerOf="Detail1">
   <text name="CzTytul" width="718" height="20" fontName="DejaVu Sans" bold="true">Czynności</text>
   <text name="CzT0" top="20" width="90" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Kod</text>
   <text name="CzT1" left="90" top="20" width="250" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Czynność</text>
   <text name="CzT2" left="340" top="20" width="110" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Data planowana</text>
   <text name="CzT3" left="450" top="20" width="90" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Czas planowany</text>
   <text name="CzT4" left="540" top="20" width="178" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Wynik</text>
  </band>
  <band type="DetailData" name="Detail1" top="454" height="18" dataSet="serwis_czynnosci">
   <text name="CzD0" width="90" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czynnosci."czynnosc_kod"]</text>
   <text name="CzD1" left="90" width="250" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czynnosci."czynnosc_opis"]</text>
   <text name="CzD2" left="340" width="110" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czynnosci."data_planowana"]</text>
   <text name="CzD3" left="450" width="90" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czynnosci."czas_planowany"]</text>
   <text name="CzD4" left="540" width="178" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czynnosci."wynik_czynnosci"]</text>
  </band>
  <band type="Header" name="Naglowek2" top="482" height="40" headerOf="Detail2">
   <text name="WkTytul" width="718" height="20" fontName="DejaVu Sans" bold="true">Wykonawcy</text>
   <text name="WkT0" top="20" width="120" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Pracownik</text>
   <text name="WkT1" left="120" top="20" width="250" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Imię i nazwisko</text>
   <text name="WkT2" left="370" top="20" width="348" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Czynność</text>
  </band>
  <band type="DetailData" name="Detail2" top="532" height="18" dataSet="serwis_wykonawcy">
   <text name="WkD0" width="120" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_wykonawcy."pracownik_kod"]</text>
   <text name="WkD1" left="120" width="250" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_wykonawcy."pracownik_imie_nazwisko"]</text>
   <text name="WkD2" left="370" width="348" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_wykonawcy."czynnosc_kod"]</text>
  </band>
  <band type="Header" name="Naglowek3" top="560" height="40" headerOf="Detail3">
   <text name="CsTytul" width="718" height="20" fontName="DejaVu Sans" bold="true">Części</text>
   <text name="CsT0" top="20" width="110" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Kod</text>
   <text name="CsT1" left="110" top="20" width="290" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Nazwa</text>
   <text name="CsT2" left="400" top="20" width="100" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Ilość</text>
   <text name="CsT3" left="500" top="20" width="70" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">J.m.</text>
   <text name="CsT4" left="570" top="20" width="148" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Czynność</text>
  </band>
  <band type="DetailData" name="Detail3" top="610" height="18" dataSet="serwis_czesci">
   <text name="CsD0" width="110" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czesci."czesc_kod"]</text>
   <text name="CsD1" left="110" width="290" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czesci."czesc_nazwa"]</text>
   <text name="CsD2" left="400" width="100" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czesci."ilosc"]</text>
   <text name="CsD3" left="500" width="70" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czesci."jednostka_miary_symbol"]</text>
   <text name="CsD4" left="570" width="148" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[serwis_czesci."czynnosc_kod"]</text>
  </band>
  <band type="Header" name="Naglowek4" top="638" height="40" headerOf="Detail4">
   <text name="KpTytul" width="718" height="20" fontName="DejaVu Sans" bold="true">Koszty planowane</text>
   <text name="KpT0" top="20" width="110" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Typ</text>
   <text name="KpT1" left="110" top="20" width="110" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Pracownik</text>
   <text name="KpT2" left="220" top="20" width="250" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Część</text>
   <text name="KpT3" left="470" top="20" width="128" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Czynność</text>
   <text name="KpT4" left="598" top="20" width="120" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Koszt</text>
  </band>
  <band type="DetailData" name="Detail4" top="688" height="18" dataSet="koszty_planowane">
   <text name="KpD0" width="110" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_planowane."typ"]</text>
   <text name="KpD1" left="110" width="110" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_planowane."pracownik_kod"]</text>
   <text name="KpD2" left="220" width="250" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_planowane."czesc_nazwa"]</text>
   <text name="KpD3" left="470" width="128" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_planowane."czynnosc_kod"]</text>
   <text name="KpD4" left="598" width="120" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_planowane."koszt"]</text>
  </band>
  <band type="Header" name="Naglowek5" top="716" height="40" headerOf="Detail5">
   <text name="KrTytul" width="718" height="20" fontName="DejaVu Sans" bold="true">Koszty rzeczywiste</text>
   <text name="KrT0" top="20" width="110" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Typ</text>
   <text name="KrT1" left="110" top="20" width="110" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Pracownik</text>
   <text name="KrT2" left="220" top="20" width="250" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Część</text>
   <text name="KrT3" left="470" top="20" width="128" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Czynność</text>
   <text name="KrT4" left="598" top="20" width="120" height="18" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true">Koszt</text>
  </band>
  <band type="DetailData" name="Detail5" top="766" height="18" dataSet="koszty_rzeczywiste">
   <text name="KrD0" width="110" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_rzeczywiste."typ"]</text>
   <text name="KrD1" left="110" width="110" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_rzeczywiste."pracownik_kod"]</text>
   <text name="KrD2" left="220" width="250" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_rzeczywiste."czesc_opis"]</text>
   <text name="KrD3" left="470" width="128" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_rzeczywiste."czynnosc_kod"]</text>
   <text name="KrD4" left="598" width="120" height="18" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[koszty_rzeczywiste."koszt"]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="814" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Czynności do wykonania', 'Czynności pracowników, każdy od nowej strony', 47, 1, 1, NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Czynności do wykonania">
 <dataSets>
  <dataSet name="czynnosci"/>
  <dataSet name="firma"/>
 </dataSets>
 <page name="Strona1" orientation="landscape">
  <band type="GroupHeader" name="GroupHeader1" height="70" headerOf="MasterData1" condition="czynnosci.&quot;pracownik_kod&quot;" startNewPage="true" resetPageNumbers="true">
   <text name="Pracownik" width="1020" height="24" fontName="DejaVu Sans" fontSize="12" bold="true">Lista czynności dla: [czynnosci."pracownik_kod"]</text>
   <text name="Tytul1" top="28" width="90" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Czynność</text>
   <text name="Tytul2" left="90" top="28" width="160" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Opis czynności</text>
   <text name="Tytul3" left="250" top="28" width="80" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Obiekt</text>
   <text name="Tytul4" left="330" top="28" width="130" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Przydzieleni pracownicy</text>
   <text name="Tytul5" left="460" top="28" width="80" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Data planowana</text>
   <text name="Tytul6" left="540" top="28" width="90" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Lokalizacja</text>
   <text name="Tytul7" left="630" top="28" width="100" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Grupa obiektów</text>
   <text name="Tytul8" left="730" top="28" width="100" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Grupa czynności</text>
   <text name="Tytul9" left="830" top="28" width="90" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Czas planowany (min)</text>
   <text name="Tytul10" left="920" top="28" width="100" height="40" fill="#e0e0e0" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" bold="true" wordWrap="true">Czas rzeczywisty (min)</text>
  </band>
  <band type="MasterData" name="MasterData1" top="80" height="20" dataSet="czynnosci" stretch="true">
   <text name="Komorka1" width="90" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."czynosc_kod"]</text>
   <text name="Komorka2" left="90" width="160" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."czynnosc_opis"]</text>
   <text name="Komorka3" left="250" width="80" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."obiekt_kod"]</text>
   <text name="Komorka4" left="330" width="130" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."pracownicy_przydzieleni"]</text>
   <text name="Komorka5" left="460" width="80" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."data_planowana"]</text>
   <text name="Komorka6" left="540" width="90" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."obiekt_lokalizacja"]</text>
   <text name="Komorka7" left="630" width="100" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."obiekt_grupa"]</text>
   <text name="Komorka8" left="730" width="100" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."grupa_czynnosci"]</text>
   <text name="Komorka9" left="830" width="90" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true">[czynnosci."czas_planowany"]</text>
   <text name="Komorka10" left="920" width="100" height="20" frame="left,top,right,bottom" fontName="DejaVu Sans" fontSize="8" wordWrap="true" stretch="true"></text>
  </band>
  <band type="PageFooter" name="FooterBand" top="130" height="20">
   <text name="Strona" width="1020" height="20" fontName="DejaVu Sans" fontSize="8" align="right">Strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

COMMIT;
